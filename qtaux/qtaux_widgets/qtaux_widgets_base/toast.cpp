/*
 * Shows short notices that fade out in the middle of a window. popup() creates a Toast as a child
 * of the window; it draws its image once, makes sure the window has a ToastArranger, and waits for
 * its lifetime to end before it fades and deletes itself. Independently, the arranger looks up the
 * window's toasts on each tick, drops the oldest surplus ones and moves the rest, and removes
 * itself when none are left.
 */
#include "qtaux_widgets_base/toast.h"

#include "qtaux_core_middle/greentimer.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/imageutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QDebug>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr double FontScale = 1.125;
constexpr double FadeFactor = 0.95;
// The fade ends below this value: 0.95 to the power of 77 is the first below 0.02, so at 20 ms a
// step it takes about 1.5 seconds.
constexpr double FadedOpacity = 0.02;
constexpr int GapInDip = 10;

} // namespace

int Toast::fadeStepMs = 20;
int ToastArranger::tickMs = 10;

void Toast::popup(const QString& text, QObject* context, long long lifetimeMs)
{
    if (QWidget* window = WidgetUtil::findWindow(context))
        new Toast(text, lifetimeMs, window);
}

Toast::Toast(const QString& text, long long lifetimeMs, QWidget* parent)
    : QWidget(parent)
    , m_id(nextToastId())
{
    // Clicks pass through to the widgets beneath the toast.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_image = createToastImage(text);
    ToastArranger::instance(parent);
    auto* lifetime = new GreenTimer(this);
    connect(lifetime, &GreenTimer::timeout, this, &Toast::onTimeout);
    connect(lifetime, &GreenTimer::timeout, lifetime, &QObject::deleteLater);
    lifetime->setInterval(int(lifetimeMs));
    lifetime->setSingleShot(true);
    lifetime->start();
    show();
}

Toast::~Toast() = default;

int Toast::nextToastId()
{
    static int next = 0;
    return next++;
}

QSize Toast::sizeHint() const
{
    // The image is measured in device pixels: 301 pixels at a ratio of 2 are 150.5, rounded to
    // 151.
    const double ratio = m_image.devicePixelRatio();
    return QSize(
        qtaux_gui_impl::roundHalfAwayFromZero(m_image.width() / ratio), qtaux_gui_impl::roundHalfAwayFromZero(m_image.height() / ratio));
}

QSize Toast::minimumSizeHint() const
{
    return sizeHint();
}

QImage Toast::createToastImage(const QString& text) const
{
    const double ratio = devicePixelRatioF();
    QFont font = this->font();
    FontUtil::scaleFontSize(ratio * FontScale, &font);
    const QImage textImage = ImageUtil::textLineToImage(text, font, QColor(0xFF, 0xFF, 0xFF));
    const int w = textImage.isNull() ? 0 : textImage.width();
    const int h = textImage.isNull() ? 0 : textImage.height();
    // Leaves one text height free on each side: text of 100 by 20 gives a pill of 140 by 50, with
    // the text at 20,15.
    QImage pill(w + 2 * h, int(h * 2.5), QImage::Format_ARGB32_Premultiplied);
    pill.fill(Qt::transparent);
    if (!pill.isNull()) {
        QPainter painter(&pill);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor highlight = MPalette::instance(this)->highlight;
        painter.setPen(highlight);
        painter.setBrush(highlight);
        const int radius = pill.height() / 2;
        painter.drawRoundedRect(pill.rect(), radius, radius);
        painter.drawImage(QPoint((pill.width() - w) / 2, (pill.height() - h) / 2), textImage);
    }
    // Set only after painting, so the code above works in plain device pixels.
    pill.setDevicePixelRatio(ratio);
    return pill;
}

void Toast::onTimeout()
{
    auto* fade = new QTimer(this);
    connect(fade, &QTimer::timeout, this, &Toast::decreaseOpacity);
    fade->start(fadeStepMs);
}

void Toast::decreaseOpacity()
{
    m_opacity *= FadeFactor;
    // The deletion waits for the event loop, so the repaint below still has a live object.
    if (m_opacity < FadedOpacity)
        deleteLater();
    repaint();
}

void Toast::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawImage(QPoint(0, 0), m_image);
}

ToastArranger::ToastArranger(QWidget* window)
    : QObject(window)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ToastArranger::arrange);
    m_timer->start(tickMs);
}

ToastArranger::~ToastArranger() = default;

ToastArranger* ToastArranger::instance(QWidget* window)
{
    if (auto* existing = window->findChild<ToastArranger*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ToastArranger(window);
}

void ToastArranger::arrange()
{
    QWidget* parent = qobject_cast<QWidget*>(this->parent());
    if (parent == nullptr) {
        qCritical() << "Parent widget expected";
        return;
    }
    QList<Toast*> toasts = parent->findChildren<Toast*>();
    if (toasts.isEmpty()) {
        // The window's next toast makes a new one.
        setParent(nullptr);
        // Detached first, so that instance() cannot find and return an arranger that is about to
        // be deleted.
        deleteLater();
        return;
    }
    // raise() below reorders the window's children, so the order in which they are found is not
    // the order of creation.
    std::sort(toasts.begin(), toasts.end(), [](const Toast* a, const Toast* b) { return a->id() < b->id(); });
    while (toasts.size() > MaxToasts)
        toasts.takeFirst()->deleteLater();

    const int gap = DpiInfo(parent).dipToLogicalY(GapInDip);
    int total = 0;
    for (const Toast* toast : toasts)
        total += toast->sizeHint().height();
    total += gap * int(toasts.size() - 1);
    // Centres the whole stack: three toasts of 50 with gaps of 10 take 170, so in a height of 600
    // the first belongs at 215.
    int target = (parent->height() - total) / 2;
    const Toast* previous = nullptr;
    for (Toast* toast : toasts) {
        toast->raise();
        toast->resize(toast->sizeHint());
        const int x = (parent->width() - toast->width()) / 2;
        const int top = toast->y();
        // A y of 0 stands for a toast not placed yet.
        if (top != 0) {
            // Placed before: glide one pixel toward its place.
            const int y = top + (target > top ? 1 : target < top ? -1 : 0);
            toast->move(x, y);
            // Follows the actual position, not the final one, so the toasts below keep their
            // distance while the stack glides.
            target = y + toast->height() + gap;
        } else if (previous != nullptr) {
            // A new toast goes straight below the one before it, without gliding.
            toast->move(x, previous->y() + previous->height() + gap);
        } else {
            toast->move(x, target);
            target = toast->y() + toast->height() + gap;
        }
        previous = toast;
    }
}
