/*
 * Draws three pulsing dots. A timer owned by the widget advances a frame counter and repaints, and
 * the painting asks dots() for the geometry of that frame. The counter keeps running while the
 * widget is hidden, so the animation resumes at a later phase.
 */
#include "qtaux_widgets_base/typingindicator.h"

#include "qtaux_gui/mpalette.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

TypingIndicator::TypingIndicator(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &TypingIndicator::onTimeout);
    m_timer->start(FrameIntervalMillis);
}

void TypingIndicator::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TypingIndicator::onTimeout()
{
    ++m_frame;
    if (isVisible())
        repaint();
}

bool TypingIndicator::hasHeightForWidth() const
{
    return true;
}

int TypingIndicator::heightForWidth(int width) const
{
    return width / 3 + (width % 3 > 0 ? 1 : 0);
}

QList<TypingIndicator::Dot> TypingIndicator::dots() const
{
    // Snapped to device pixels; std::round rounds half away from zero.
    const double ratio = devicePixelRatioF();
    const double y = std::round(height() * ratio / 2.0) / ratio;
    const double unit = std::round((width() * ratio - 2.0) / 6.0) / ratio;
    const double pixel = 1.0 / ratio;
    QList<Dot> result;
    for (int i = 0; i < 3; ++i) {
        // The radius swings between 1/2 and 5/6 of a unit, so dots two units apart never touch. At
        // width 32 and ratio 1 the unit is 5, the centres lie at 6, 16 and 26, and the radius runs
        // from 2.5 to about 4.17.
        const double radius = 2.0 / 3.0 * unit + unit / 6.0 * std::sin(m_frame / 10.0 - i * 2.0 * std::numbers::pi / 3.0);
        result.append(Dot { QPointF((2 * i + 1) * unit + pixel, y), radius });
    }
    return result;
}

void TypingIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color.isValid() ? m_color : MPalette::instance(this)->link);
    for (const Dot& dot : dots())
        painter.drawEllipse(dot.centre, dot.radius, dot.radius);
}
