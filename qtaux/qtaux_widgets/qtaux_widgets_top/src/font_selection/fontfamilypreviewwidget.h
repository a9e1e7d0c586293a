#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

/// One tile of the font family dialog: the family's name in the interface
/// font over a sample of the family, drawn on the thread pool when the tile
/// is first painted.
class FontFamilyPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    FontFamilyPreviewWidget(const QString& fontFamily, QWidget* parent);

    const QString& fontFamily() const { return m_fontFamily; }
    /// Null before the first paint, a transparent pixel until the preview arrives.
    const QImage& previewImage() const { return m_previewImage; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

public Q_SLOTS:
    void onDrawFontPreviewImageTaskDone(const QImage& fontFamilyPreviewImage);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QString m_fontFamily;
    QImage m_previewImage;
};
