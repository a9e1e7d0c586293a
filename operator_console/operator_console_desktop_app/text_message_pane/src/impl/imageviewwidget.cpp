/*
 * Paints one image centred in the widget, at its own size or shrunk to fit. Each paint gets the
 * target rectangle and the device pixel size from placement(), brings the cached copy to that size
 * and draws it, so a repaint at an unchanged size scales nothing.
 */
#include "text_message_pane/src/impl/imageviewwidget.h"

#include <QPainter>

#include <cmath>

namespace text_message_pane_impl {

namespace {

QSize scaledRounded(const QSize& size, double factor)
{
    return QSize(int(std::round(size.width() * factor)), int(std::round(size.height() * factor)));
}

} // namespace

ImageViewWidget::ImageViewWidget(const QImage& image, QWidget* parent)
    : QWidget(parent)
    , m_image(image)
{ }

QSize ImageViewWidget::sizeHint() const
{
    // 300 image pixels at a ratio of 1.5 ask for 200 logical pixels.
    return scaledRounded(m_image.size(), 1.0 / devicePixelRatioF());
}

QSize ImageViewWidget::minimumSizeHint() const
{
    return sizeHint();
}

ImageViewWidget::Placement ImageViewWidget::placement(const QSize& imageSize, const QSize& widgetSize, double devicePixelRatio)
{
    const int w = widgetSize.width();
    const int h = widgetSize.height();
    // The image's pixels against the widget's logical size: one logical pixel
    // per image pixel when it fits.
    const QSize target = imageSize.width() <= w && imageSize.height() <= h ? imageSize : imageSize.scaled(w, h, Qt::KeepAspectRatio);
    // An 800x400 image in a 400x400 widget gets a 400x200 target at (0, 100) and, at a ratio of 2,
    // an 800x400 copy.
    return Placement { QRect(QPoint(w / 2 - target.width() / 2, h / 2 - target.height() / 2), target),
        scaledRounded(target, devicePixelRatio) };
}

void ImageViewWidget::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    const Placement placed = placement(m_image.size(), size(), devicePixelRatioF());
    updateScaledToFitImageIfNecessary(placed.deviceSize);
    QPainter painter(this);
    painter.drawImage(placed.target, m_scaledToFitImage, m_scaledToFitImage.rect());
}

void ImageViewWidget::updateScaledToFitImageIfNecessary(const QSize& deviceSize)
{
    if (m_scaledToFitImage.size() == deviceSize)
        return;
    if (m_image.size() == deviceSize) {
        m_scaledToFitImage = m_image;
        return;
    }
    // placement() has already kept the proportions. The size must be met exactly, or the check
    // above would fail and each paint would scale again.
    m_scaledToFitImage = m_image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_scaledToFitImage.setDevicePixelRatio(devicePixelRatioF());
}

} // namespace text_message_pane_impl
