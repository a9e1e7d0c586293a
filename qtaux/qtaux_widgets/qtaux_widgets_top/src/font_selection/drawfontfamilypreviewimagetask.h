#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRunnable>
#include <QSize>
#include <QString>

/// Draws a font family's name in that family into an image, on the thread
/// pool; the pool deletes the task after it ran.
class DrawFontFamilyPreviewImageTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    /// The size in device pixels.
    DrawFontFamilyPreviewImageTask(const QString& fontFamily, const QSize& imageSize, const QColor& textColor);

    void run() override;

    /// The name's pixel size and baseline origin in an image of that size.
    static int pixelSize(const QSize& imageSize);
    static QPoint textOrigin(const QSize& imageSize);

Q_SIGNALS:
    /// From the pool thread.
    void done(const QImage& fontFamilyPreviewImage);

private:
    void runMonitored();

    const QString m_fontFamily;
    const QSize m_imageSize;
    const QColor m_textColor;
};
