/*
 * A small round information button that opens a speech bubble with rich text. Each click creates
 * an InfoButtonOverlay as a child of the button's window; it measures its text, places itself
 * above or below the button's row and paints a body with a pointer. Event filters keep it in place
 * when things move and close it on a press elsewhere. The bubble deletes itself, so the button
 * keeps no pointer to it.
 */
#include "qtaux_widgets_base/infobutton.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/popupbox.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qreal BubbleAspectRatio = 2.0;
constexpr int BubbleWindowInsetInDip = 4;
constexpr int BubblePointerHeightInDip = 7;
constexpr int BubbleMarginInDip = 10;
constexpr int BubbleRadiusInDip = 6;

} // namespace

InfoButton::InfoButton(QWidget* parent)
    : InfoButton(QString(), parent)
{ }

InfoButton::InfoButton(const QString& text, QWidget* parent)
    : MButton(Glyphs::information(), parent)
    , m_text(text)
{
    setFocusPolicy(Qt::NoFocus);
    setStyle(InfoButtonStyle::global());
    // The bubble opens on the turn after the click, once the press is over.
    connect(this, &QAbstractButton::clicked, this, &InfoButton::onClicked, Qt::QueuedConnection);
}

void InfoButton::setText(const QString& text)
{
    if (text == m_text)
        return;
    // A bubble that is already open keeps its old text, because it copies the text when it is
    // built.
    m_text = text;
    update();
}

void InfoButton::onClicked()
{
    setCursor(Qt::ArrowCursor);
    auto* bubble = new InfoButtonOverlay(this);
    // Must precede show(), as it computes the placement that both the position and the outline
    // depend on.
    bubble->updateGeometry();
    bubble->show();
    repaint();
}

InfoButtonStyle* InfoButtonStyle::global()
{
    static InfoButtonStyle style;
    return &style;
}

QSize InfoButtonStyle::iconSizeInDip() const
{
    return QSize(16, 16);
}

QMargins InfoButtonStyle::paddingInDip() const
{
    return QMargins(2, 2, 2, 2);
}

double InfoButtonStyle::borderRadiusInDip() const
{
    return iconSizeInDip().width();
}

// Being a child of the window, the bubble can overlap the button's neighbours but is clipped at
// the window's edge. The body size is settled here once; later moves change only the position and
// the side of the pointer.
InfoButtonOverlay::InfoButtonOverlay(InfoButton* button)
    : QWidget(button->window())
    , m_button(button)
    , m_label(new QLabel(this))
    , m_pointerHeight(DpiInfo(button).dipToLogicalY(BubblePointerHeightInDip))
    , m_margin(DpiInfo(button).dipToLogicalX(BubbleMarginInDip))
{
    setObjectName(QStringLiteral("InfoButtonOverlay"));
    const QPalette& palette = MPalette::instance(button)->qpalette();
    // Rich text takes its link colour from the document, not the label's palette.
    const QString link = palette.color(QPalette::Link).name();
    m_label->setText(QStringLiteral("<html><head><style>a {color: ") + link + QStringLiteral(";}</style></head><body>") + button->text()
        + QStringLiteral("</body></html>"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_label->setWordWrap(true);
    m_label->setForegroundRole(QPalette::WindowText);
    m_label->setPalette(palette);
    connect(m_label, &QLabel::linkActivated, this, [this](const QString& link) {
        LinkOpener::open(QUrl(link, QUrl::TolerantMode));
        deleteLater();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->setContentsMargins(m_margin, m_margin, m_margin, m_margin);
    // Needs the label's text, palette and word wrap set beforehand, since wrapping is what gives
    // the label a height for a width. The margins are added around the measured text.
    m_bodySize = sizeForAspectRatio(BubbleAspectRatio, m_label).grownBy(QMargins(m_margin, m_margin, m_margin, m_margin));
    // Holds room for one pointer, whichever side it ends up on, so the size stays fixed when the
    // bubble changes sides.
    setFixedSize(m_bodySize.width(), m_bodySize.height() + m_pointerHeight);

    button->installEventFilter(this);
    button->window()->installEventFilter(this);
    // The application-wide filter sees presses on any widget, which is how a click outside the
    // bubble is noticed.
    qApp->installEventFilter(this);
    // The button keeps no hover look under the bubble.
    QCoreApplication::postEvent(button, new QEvent(QEvent::Leave));
}

// Works from its arguments alone, in window coordinates. With a window 300 high, pointer 7, inset
// 4 and body 80 high, a row from 100 to 119 leaves 88 above, so the body goes above with its top
// at 99 - 7 - 80 = 12. A row from 50 to 69 leaves only 38, so it goes below, at 78.
InfoButtonOverlay::Placement InfoButtonOverlay::place(
    const QSize& windowSize, const QRect& button, const QRect& row, const QSize& bodySize, int pointerHeight, int inset)
{
    Placement result;
    const int x = button.center().x();
    const int roomAbove = row.top() - 1 - pointerHeight - inset;
    const int roomBelow = windowSize.height() - inset - (row.bottom() + 2 + pointerHeight);
    // Above is preferred. Below is chosen only if above is too small and below either fits or has
    // more room.
    result.below = roomAbove < bodySize.height() && (roomBelow >= bodySize.height() || roomBelow > roomAbove);
    result.tip = QPoint(x, result.below ? row.bottom() + 1 : row.top() - 1);
    const int top = result.below ? result.tip.y() + 1 + pointerHeight : result.tip.y() - pointerHeight - bodySize.height();
    const int left = x - bodySize.width() / 2;
    // The inset is applied last, so a body too large for the window keeps its left and top edges
    // in view.
    result.body = QRect(QPoint(std::max(inset, std::min(left, windowSize.width() - inset - bodySize.width())),
                            std::max(inset, std::min(top, windowSize.height() - inset - bodySize.height()))),
        bodySize);
    return result;
}

// Unites the button with the siblings beside it, so that the bubble covers none of that row. The
// result is in window coordinates.
QRect InfoButtonOverlay::rowOf(const QWidget* button)
{
    QRect row = button->geometry();
    const QWidget* parent = button->parentWidget();
    if (parent == nullptr)
        return row;
    const QRect own = button->geometry();
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        // isVisibleTo() asks whether the sibling would show along with its parent, so it also
        // works before the window is shown. Open bubbles are skipped, as they are no part of the
        // row.
        if (sibling == nullptr || sibling == button || sibling->isWindow() || !sibling->isVisibleTo(parent)
            || qobject_cast<const InfoButtonOverlay*>(sibling) != nullptr)
            continue;
        const QRect other = sibling->geometry();
        // A sibling counts if it overlaps the button vertically and is at most four times as high:
        // for a 20-high button, up to 80. Taller neighbours would push the bubble far away.
        if (other.height() <= 4 * own.height() && other.top() <= own.bottom() && other.bottom() >= own.top())
            row |= other;
    }
    return row.translated(parent->mapTo(button->window(), QPoint(0, 0)));
}

// Searches for a width at which the target is about aspectRatio times as wide as high. From 1024
// with a height of 20 the ratio is far above 2, so the next width is 921. Returns (-1, -1) if the
// target cannot be measured.
QSize InfoButtonOverlay::sizeForAspectRatio(qreal aspectRatio, QWidget* target)
{
    if (!target->hasHeightForWidth()) {
        qCritical() << "The target must implement QWidget::hasHeightForWidth";
        return QSize(-1, -1);
    }
    int width = 1024;
    double step = 0.1;
    QList<QSize> seen;
    while (true) {
        const int height = target->heightForWidth(width);
        if (height <= 0) {
            qCritical() << "Wrong QWidget::heightForWidth():" << height;
            return QSize(-1, -1);
        }
        const QSize size(width, height);
        // A size seen before means that the search is going in circles. The step limit ends it in
        // any case, after about 70 rounds.
        if (seen.contains(size) || step < 0.05)
            return size;
        seen.append(size);
        // Too wide narrows, too tall widens, by a shrinking step.
        width = aspectRatio < double(width) / height ? int(width * (1 - step)) : int(width * (1 + step));
        step *= 0.99;
    }
}

void InfoButtonOverlay::updateGeometry()
{
    if (!m_button)
        return;
    const QWidget* window = m_button->window();
    const QRect button(m_button->mapTo(window, QPoint(0, 0)), m_button->size());
    const int inset = DpiInfo(this).dipToLogicalX(BubbleWindowInsetInDip);
    m_placement = place(window->size(), button, rowOf(m_button), m_bodySize, m_pointerHeight, inset);
    const int pointer = m_placement.below ? m_pointerHeight : 0;
    // The pointer's height goes to the top margin when the bubble is below the row and to the
    // bottom margin otherwise, which keeps the label inside the body.
    layout()->setContentsMargins(m_margin, m_margin + pointer, m_margin, m_margin + m_pointerHeight - pointer);
    setGeometry(QRect(m_placement.body.topLeft() - QPoint(0, pointer), size()));
}

bool InfoButtonOverlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // The application filter also reports the bubble's own moves. That ends by itself, since
        // placing it again at the same geometry sends no further event.
        updateGeometry();
        break;
    case QEvent::MouseButtonPress: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // Compared in global coordinates, because the press may have been aimed at any widget.
        if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global))
            deleteLater();
        break;
    }
    case QEvent::Destroy:
        if (watched == m_button) {
            hide();
            deleteLater();
        }
        break;
    default:
        break;
    }
    // Only observes: every event still reaches its receiver, so the press that closes the bubble
    // also acts on what was clicked.
    return false;
}

// A press on the bubble's bare margin or pointer, where no child lies, closes it.
void InfoButtonOverlay::mousePressEvent(QMouseEvent* event)
{
    // A press the label ignored goes on to the window below.
    if (childAt(event->position().toPoint()) == nullptr)
        deleteLater();
    else
        event->ignore();
}

QPainterPath InfoButtonOverlay::outline() const
{
    // In the widget's coordinates, on half pixels so that a one-pixel line is sharp.
    const QRectF body = QRectF(m_placement.body.translated(-pos())).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = DpiInfo(this).dipToLogicalX(BubbleRadiusInDip);
    // Half the pointer's base equals its height, so its sides slope at 45 degrees.
    const double half = m_pointerHeight;
    // Keeps the pointer's base clear of the rounded corners when the body was pushed sideways by
    // the window's edge. The body must be at least twice radius + half wide for the bounds to be
    // in order.
    const double tipX = std::clamp(double(m_placement.tip.x() - x()) + 0.5, body.left() + radius + half, body.right() - radius - half);
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    QPainterPath pointer;
    if (m_placement.below) {
        // The base starts one pixel inside the body, so the two shapes overlap and united() yields
        // one outline with no line between them.
        pointer.moveTo(tipX - half, body.top() + 1);
        pointer.lineTo(tipX, body.top() - m_pointerHeight);
        pointer.lineTo(tipX + half, body.top() + 1);
    } else {
        pointer.moveTo(tipX - half, body.bottom() - 1);
        pointer.lineTo(tipX, body.bottom() + m_pointerHeight);
        pointer.lineTo(tipX + half, body.bottom() - 1);
    }
    pointer.closeSubpath();
    return path.united(pointer);
}

void InfoButtonOverlay::paintEvent(QPaintEvent*)
{
    if (!m_button)
        return;
    // The surface and edge of the console's boxes: one design in both modes.
    const MPalette* palette = MPalette::instance(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette->outline(), 1));
    painter.setBrush(PopupBoxSection::surface(palette));
    painter.drawPath(outline());
}
