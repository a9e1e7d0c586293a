/*
 * Covers the page area with a child layer that paints pictures of two pages sliding past, while
 * the carousel has already switched the real pages underneath. animateTransition creates the layer
 * and starts its timer; each tick advances the frame and repaints, and the paint event turns the
 * frame into an offset. The pictures are taken in the first paint and reused after that. A page
 * deleted during the slide does no harm to it, since the pages are held by guarded pointers.
 */
#include "qtaux_widgets_top/src/carousel/carouselwidgettransitionanimator.h"

#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_top/src/carousel/carouselwidget.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

void CarouselWidgetTransitionAnimator::animateTransition(QWidget* outgoing, QWidget* incoming, CarouselWidget* carousel)
{
    if (outgoing == nullptr || incoming == nullptr || carousel == nullptr)
        return;
    auto* animator = new CarouselWidgetTransitionAnimator(outgoing, incoming, carousel);
    animator->startAndDeleteLater();
}

int CarouselWidgetTransitionAnimator::slideOffset(int frame, int width)
{
    // An ease in and out, applied twice: slow at both ends, quick in between.
    constexpr double pi = std::numbers::pi;
    // s runs from 0 to 1 as the frame runs from 0 to FrameCount; beyond that range the sine would
    // turn back. For a width of 400, frame 0 gives 0, frame 10 gives s 0.25 and offset 58, and
    // frame 30 gives 400.
    const double s = (std::sin((double(frame) / FrameCount + 1.5) * pi) + 1) * 0.5;
    const double x = std::sin((s + 1.5) * pi);
    return int(width * (x + 1) * 0.5);
}

CarouselWidgetTransitionAnimator::CarouselWidgetTransitionAnimator(QWidget* outgoing, QWidget* incoming, CarouselWidget* carousel)
    : QWidget(carousel)
    , m_outgoing(outgoing)
    , m_incoming(incoming)
    , m_carousel(carousel)
    , m_timer(new QTimer(this))
    , m_forward(carousel->indexOf(outgoing) < carousel->indexOf(incoming))
{
    setAutoFillBackground(true);
    // The two pictures cover the layer: it fills its background itself only
    // where a page went before its picture was taken.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Just the page area is covered, so the title bar stays visible and usable during the slide.
    setGeometry(carousel->widgetGeometry());
    raise();
    show();
}

void CarouselWidgetTransitionAnimator::startAndDeleteLater()
{
    m_timer->setInterval(FrameIntervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] { onAnimationTimerTick(); });
    m_timer->start();
    // The first step is taken at once instead of after one interval, so frame 1 is the first one
    // requested.
    onAnimationTimerTick();
}

void CarouselWidgetTransitionAnimator::onAnimationTimerTick()
{
    // Checked before counting up, so frame 30 is painted and stays for one more interval; the tick
    // after it ends the layer.
    if (m_frame >= FrameCount) {
        m_timer->stop();
        deleteLater();
        return;
    }
    ++m_frame;
    // repaint paints at once, where update could merge several frames into one.
    repaint();
}

void CarouselWidgetTransitionAnimator::freezeAt(int frame)
{
    // With the timer stopped, no later tick deletes the layer, so it stays until its parent or the
    // caller destroys it.
    m_timer->stop();
    m_frame = std::clamp(frame, 0, FrameCount);
    repaint();
}

QPixmap CarouselWidgetTransitionAnimator::snapshotOf(QWidget* page) const
{
    // Laid once over the background the layer fills anyway: an opaque
    // picture is copied, not blended, in each of the thirty frames.
    const QPixmap rendered = WidgetUtil::render(page);
    QPixmap opaque(rendered.size());
    // Set before the painter opens, so that drawing at (0, 0) in logical units fills the pixmap
    // exactly. At a ratio of 2, an 800 by 600 picture counts as 400 by 300.
    opaque.setDevicePixelRatio(rendered.devicePixelRatio());
    opaque.fill(palette().color(backgroundRole()));
    QPainter painter(&opaque);
    painter.drawPixmap(0, 0, rendered);
    return opaque;
}

void CarouselWidgetTransitionAnimator::paintEvent(QPaintEvent*)
{
    if (m_outgoingSnapshot.isNull() && m_outgoing != nullptr)
        m_outgoingSnapshot = snapshotOf(m_outgoing);
    if (m_incomingSnapshot.isNull() && m_incoming != nullptr)
        m_incomingSnapshot = snapshotOf(m_incoming);
    const int width = m_carousel != nullptr ? m_carousel->widgetGeometry().width() : this->width();
    const int offset = slideOffset(m_frame, width);
    QPainter painter(this);
    // A missing picture draws nothing, and with WA_OpaquePaintEvent Qt clears nothing either, so
    // the gap has to be filled here.
    if (m_outgoingSnapshot.isNull() || m_incomingSnapshot.isNull())
        painter.fillRect(rect(), palette().color(backgroundRole()));
    // The pictures touch edge to edge. At width 400 and offset 100, forward puts the old page at
    // -100 and the new one at 300; backward puts them at 100 and -300.
    if (m_forward) {
        painter.drawPixmap(-offset, 0, m_outgoingSnapshot);
        painter.drawPixmap(width - offset, 0, m_incomingSnapshot);
    } else {
        painter.drawPixmap(offset, 0, m_outgoingSnapshot);
        painter.drawPixmap(offset - width, 0, m_incomingSnapshot);
    }
}
