/*
 * Paints an icon from a cached image that already contains the colour, the size and the disabled
 * look. Whatever changes one of these calls refresh(), which drops the cache, and the next paint
 * builds it again. A new input to the image therefore needs its own call to refresh().
 */
#include "qtaux_widgets_base/svgiconwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/imageutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"

#include <QEvent>
#include <QPainter>

SvgIconWidget::SvgIconWidget(const SvgIcon& icon, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
{
    connect(MPalette::instance(this), &MPalette::changed, this, &SvgIconWidget::refresh);
}

SvgIconWidget::SvgIconWidget(QWidget* parent)
    : SvgIconWidget(SvgIcon(), parent)
{ }

void SvgIconWidget::setSvgIcon(const SvgIcon& icon)
{
    // An equal icon keeps the cached image and causes no repaint.
    if (!(icon != m_icon))
        return;
    m_icon = icon;
    refresh();
}

void SvgIconWidget::setContrastLevel(int level)
{
    if (level == m_contrastLevel)
        return;
    m_contrastLevel = level;
    refresh();
}

void SvgIconWidget::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    refresh();
}

void SvgIconWidget::refresh()
{
    // The null image is the sign to render again; update() only schedules the paint, so several
    // changes in a row can share one rendering.
    m_image = QImage();
    update();
}

QSize SvgIconWidget::sizeHint() const
{
    return DpiInfo(this).dipToLogicalSize(16);
}

QSize SvgIconWidget::minimumSizeHint() const
{
    return sizeHint();
}

void SvgIconWidget::paintEvent(QPaintEvent*)
{
    if (m_icon.isNull())
        return;
    const QRect content = contentsRect();
    if (m_image.isNull()) {
        // Rendered in device pixels to stay sharp: a width of 15 at ratio 1.5 is 22.5, rounded to
        // 23.
        const double ratio = devicePixelRatioF();
        // The icon keeps its proportions inside the content rectangle.
        m_image = m_icon.toImage(QSize(qtaux_gui_impl::roundHalfAwayFromZero(content.width() * ratio),
                                     qtaux_gui_impl::roundHalfAwayFromZero(content.height() * ratio)),
            Qt::KeepAspectRatio);
        m_image.setDevicePixelRatio(ratio);
        // A valid explicit colour wins over the contrast level, which then has no effect.
        const QColor color = m_color.isValid() ? m_color : MPalette::instance(this)->text(m_contrastLevel);
        m_image = HslFilter(0, 0, 0, color).apply(m_image);
        if (!isEnabled())
            m_image = ImageUtil::setOpacity(HslFilter(0, -100, 50).apply(m_image), 0.4);
    }
    QPainter painter(this);
    painter.drawImage(content.topLeft(), m_image);
}

void SvgIconWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The cached image was rendered for the old content rectangle.
    refresh();
}

void SvgIconWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refresh();
}
