#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRunnable>
#include <QSize>
#include <QString>

/// Draws a font family's tile into an image, on the thread pool: the
/// family's name in the interface font, readable whatever the family draws,
/// over a sample of the family itself. The pool deletes the task after it ran.
class DrawFontFamilyPreviewImageTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    /// The size in device pixels; the name's font sized in device pixels too.
    DrawFontFamilyPreviewImageTask(const QString& fontFamily, const QSize& imageSize, const QColor& textColor, const QFont& nameFont);

    void run() override;

    /// What the sample line writes in the family.
    static const QString& sampleText();
    /// The sample's pixel size in an image of that size.
    static int samplePixelSize(const QSize& imageSize);
    /// The room of the name and of the sample in an image of that size.
    static QRect nameRect(const QSize& imageSize);
    static QRect sampleRect(const QSize& imageSize);
    /// The name as it fits `width` pixels: in the font made smaller down to
    /// four fifths of its size first, and only then cut in the middle, so
    /// that the words that tell families apart stay.
    static QString fittedName(const QString& name, int width, QFont* font);

Q_SIGNALS:
    /// From the pool thread.
    void done(const QImage& fontFamilyPreviewImage);

private:
    void runMonitored();

    const QString m_fontFamily;
    const QSize m_imageSize;
    const QColor m_textColor;
    const QFont m_nameFont;
};
