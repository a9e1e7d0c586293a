// Corner notifications in the screenshot gallery: three stacked in the top
// right corner of the screen, photographed from the screen itself, since they
// are windows of their own.

#include "screenshot_gallery/gallery.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_top/src/notification_area/impl/notificationmanagerimpl.h"
#include "qtaux_widgets_top/src/notification_area/notificationmanager.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Shared by the cards and by the screen cut-out below, which adds 40 pixels to it; changing it
// keeps the two in step.
constexpr int CardWidth = 300;

/// A notification as the console's toasts are: a title and a line of text on a card.
class Card : public QWidget
{
public:
    // A card has no parent, being a window of its own, so it cannot inherit a palette from the
    // host. The caller passes the host's palette instead.
    Card(const QString& title, const QString& text, MPalette* palette)
    {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        new MPaletteWatcher(palette, this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(14, 10, 14, 12);
        auto* heading = new MLabel(title, this);
        // Works on a copy of the label's font, so that only the weight changes and family and size
        // stay.
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        auto* body = new MLabel(text, this);
        body->setTextContrastLevel(1);
        body->setTextElidingEnabled(true);
        layout->addWidget(heading);
        layout->addWidget(body);
        setFixedWidth(CardWidth);
    }

protected:
    // The edges are drawn after the fill, which would otherwise cover them. The background is
    // another palette level in dark mode than in light mode.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const MPalette* palette = MPalette::instance(this);
        painter.fillRect(rect(), palette->isDark() ? palette->bg(2) : palette->bg(0));
        PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->frame(), &painter);
    }
};

/// Shows the screen's top right corner as it is when painted.
class ScreenCorner : public QWidget
{
public:
    explicit ScreenCorner(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(CardWidth + 40, 260);
    }

protected:
    // Grabs the screen anew at each paint, so the cards show up only if they are on the screen by
    // then.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect available = notification_area_impl::screenAreas().available;
        // QRect::right() is the last column inside the rectangle, hence the + 1. For an available
        // area from 0 with width 1920, right() is 1919 and the cut-out, 340 wide, starts at 1580
        // and ends flush with the edge.
        const QRect corner(available.right() + 1 - width(), available.top(), width(), height());
        painter.drawPixmap(0, 0, screen->grabWindow(0, corner.x(), corner.y(), corner.width(), corner.height()));
    }
};

// Puts up the three cards first, then adds a caption and the cut-out that photographs them to the
// host.
[[maybe_unused]] const bool stacked = gallery::registerState(TALVORA_GALLERY, "three_stacked_notifications", [](QWidget* host) {
    // Lives on the heap because the notifications must still be up after this lambda returns, when
    // the picture is taken. It is deleted when the host is destroyed.
    auto* manager = new NotificationManager;
    QObject::connect(host, &QObject::destroyed, [manager] { delete manager; });
    MPalette* palette = MPalette::instance(host);
    const QList<QPair<QString, QString>> texts { { QStringLiteral("New visitor"),
                                                     QStringLiteral("A visitor from Lisbon opened the prices page") },
        { QStringLiteral("New message"), QStringLiteral("Visitor 4711: Hello, is anyone there?") },
        { QStringLiteral("Anna Berg is online"), QStringLiteral("Support desk") } };
    // All three cards go to the same corner, which is what makes them stack.
    for (const auto& [title, text] : texts)
        manager->putNotification(new Card(title, text, palette), 60'000, Qt::TopRightCorner);
    auto* caption = new MLabel(QStringLiteral("The top right corner of the screen"), host);
    caption->setTextContrastLevel(1);
    host->layout()->addWidget(caption);
    host->layout()->addWidget(new ScreenCorner(host));
    return host;
});

} // namespace
