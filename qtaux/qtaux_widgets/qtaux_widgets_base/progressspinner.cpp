/*
 * A repeating timer advances a frame counter, and each paint derives the whole wheel from that
 * counter and the widget's size, so no other animation state is kept between frames.
 */
#include "qtaux_widgets_base/progressspinner.h"

#include "qtaux_gui/mpalette.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int SpokeCount = 12;

} // namespace

ProgressSpinner::ProgressSpinner(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ProgressSpinner::onTimeout);
    m_timer->start(FrameIntervalMillis);
}

void ProgressSpinner::onTimeout()
{
    ++m_frame;
    if (isVisible())
        repaint();
}

int ProgressSpinner::penWidth() const
{
    // Truncated: a shorter side of 48 gives 24 / 7 = 3. Below 14 the result is 0, which QPen draws
    // as a one-pixel line.
    return int(std::min(width(), height()) / 2.0 / 7.0);
}

QList<ProgressSpinner::Spoke> ProgressSpinner::spokes() const
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = std::min(width(), height()) / 2.0;
    const double inner = radius / 2.0;
    // The gap of a fourteenth is half the untruncated pen width, which leaves room for the round
    // cap.
    const double outer = radius - radius / 14.0;
    // Thirty degrees, which has to match SpokeCount. Frame 1 starts at -30 degrees less 0.02
    // radians of drift.
    const double step = std::numbers::pi / 6.0;
    // The y axis points down: a growing angle turns counter-clockwise on the screen.
    const double first = -(m_frame % SpokeCount) * step - m_frame / 50.0;
    QList<Spoke> result;
    result.reserve(SpokeCount);
    double opacity = 0.8;
    for (int k = 0; k < SpokeCount; ++k) {
        const double angle = first + k * step;
        const QPointF direction(std::cos(angle), -std::sin(angle));
        result.append(Spoke { QLineF(centre + inner * direction, centre + outer * direction), opacity });
        opacity *= 0.9;
    }
    return result;
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(MPalette::instance(this)->text(0), penWidth(), Qt::SolidLine, Qt::RoundCap));
    for (const Spoke& spoke : spokes()) {
        painter.setOpacity(spoke.opacity);
        painter.drawLine(spoke.line);
    }
}
