#pragma once

#include <QImage>
#include <QWidget>

namespace text_message_pane_impl {

/// A clicked message image over the window: pixel for pixel when it fits,
/// shrunk to fit otherwise, centred. No zoom, no scrolling; it closes with its
/// overlay.
class ImageViewWidget : public QWidget
{
    Q_OBJECT

public:
    ImageViewWidget(const QImage& image, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    const QImage& image() const { return m_image; }
    /// The copy last drawn, at device pixels; null until the first paint.
    const QImage& scaledToFitImage() const { return m_scaledToFitImage; }

    struct Placement
    {
        /// Where the image goes, in logical pixels.
        QRect target;
        /// The pixel size of the copy drawn there.
        QSize deviceSize;
    };
    /// An image of `imageSize` pixels in a widget of `widgetSize` logical pixels.
    static Placement placement(const QSize& imageSize, const QSize& widgetSize, double devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateScaledToFitImageIfNecessary(const QSize& deviceSize);

    QImage m_image;
    QImage m_scaledToFitImage;
};

} // namespace text_message_pane_impl
