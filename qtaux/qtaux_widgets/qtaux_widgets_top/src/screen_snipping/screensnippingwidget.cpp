/*
 * Freezes a screen's picture, then tracks a left-button drag over it and paints the result. The
 * mouse handlers only store the two ends of the drag, unclipped; selection() and paintEvent()
 * derive everything else from them. Coordinates are logical and are multiplied by the picture's
 * device pixel ratio only to read from the pixmap.
 */
#include "qtaux_widgets_top/src/screen_snipping/screensnippingwidget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

int rounded(double value)
{
    return int(std::lround(value));
}

} // namespace

ScreenSnippingWidget::ScreenSnippingWidget(QScreen* screen)
    : QWidget(
        nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::NoDropShadowWindowHint)
{
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NativeWindow);
    // Forces the native window into being; without it windowHandle() could be null on the next
    // line.
    winId();
    windowHandle()->setScreen(screen);

    m_screenGeometry = screen->geometry();
    // Taken before showFullScreen(), so the widget does not appear in its own picture.
    m_picture = screen->grabWindow(0, m_screenGeometry.x(), m_screenGeometry.y(), m_screenGeometry.width(), m_screenGeometry.height());
    m_picture.setDevicePixelRatio(screen->devicePixelRatio());

    setGeometry(m_screenGeometry);
    showFullScreen();
}

ScreenSnippingWidget::ScreenSnippingWidget(const QPixmap& picture, const QRect& screenGeometry, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_screenGeometry(screenGeometry)
{
    setAttribute(Qt::WA_NoSystemBackground);
    resize(screenGeometry.size());
}

QRect ScreenSnippingWidget::selection() const
{
    // The ends may lie outside the widget when a drag crosses screens, hence the clipping; the
    // result is empty where the drag does not touch this screen.
    return rect() & QRect(m_start, m_end).normalized();
}

void ScreenSnippingWidget::enterEvent(QEnterEvent*)
{
    setCursor(Qt::CrossCursor);
}

void ScreenSnippingWidget::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void ScreenSnippingWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_start = event->position().toPoint();
    m_end = m_start;
}

void ScreenSnippingWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports no button of its own, so the held buttons are tested; plain hovering
    // leaves the selection alone.
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    // The old area is repainted as well, so that a shrinking selection gets its light cover back.
    const QRect before = selection();
    m_end = event->position().toPoint();
    // At once, so the outline keeps up with the pointer.
    repaint(QRegion(before) | QRegion(selection()));
}

void ScreenSnippingWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        // The window deletes itself on close when it was made for a screen, so no member may be
        // touched afterwards.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenSnippingWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const double ratio = m_picture.devicePixelRatio();
    const QRect exposed = event->rect();
    // With ratio 2, an exposed area at x 10 that is 50 wide reads 100 pixels from x 20; the
    // pixmap's own ratio brings them back to 50 when drawn.
    const QRect source(
        rounded(exposed.x() * ratio), rounded(exposed.y() * ratio), rounded(exposed.width() * ratio), rounded(exposed.height() * ratio));
    painter.drawPixmap(exposed.topLeft(), m_picture, source);

    const QRect selected = selection();
    painter.setPen(QPen(Qt::transparent));
    painter.setBrush(QColor(255, 255, 255, 128));
    // The region splits into rectangles that do not overlap, so the half-transparent white covers
    // each pixel once and evenly.
    for (const QRect& outside : QRegion(rect()) - QRegion(selected))
        painter.drawRect(outside);

    QPen outline(Qt::red, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // The unclipped ends are used on purpose of shape: where a selection runs on to another
    // screen, no edge is drawn along the border between them. The start is repeated to close the
    // outline.
    const QPoint corners[] = { m_start, QPoint(m_end.x(), m_start.y()), m_end, QPoint(m_start.x(), m_end.y()), m_start };
    painter.drawPolyline(corners, 5);
}
