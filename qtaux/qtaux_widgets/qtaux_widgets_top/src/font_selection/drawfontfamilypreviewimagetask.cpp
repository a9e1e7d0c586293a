#include "qtaux_widgets_top/src/font_selection/drawfontfamilypreviewimagetask.h"

#include "execution_monitor/executionmonitor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Of the image's height: the margin around both lines, the name's band.
constexpr double MarginRatio = 0.12;
constexpr double NameBandRatio = 0.38;
constexpr double SampleSizeRatio = 0.36;
constexpr double SmallestNameScale = 0.8;

} // namespace

DrawFontFamilyPreviewImageTask::DrawFontFamilyPreviewImageTask(
    const QString& fontFamily, const QSize& imageSize, const QColor& textColor, const QFont& nameFont)
    : m_fontFamily(fontFamily)
    , m_imageSize(imageSize)
    , m_textColor(textColor)
    , m_nameFont(nameFont)
{ }

void DrawFontFamilyPreviewImageTask::run()
{
    ExecutionMonitor::execute([this] { runMonitored(); });
}

const QString& DrawFontFamilyPreviewImageTask::sampleText()
{
    static const QString text = QStringLiteral("AaBbCc 0123");
    return text;
}

int DrawFontFamilyPreviewImageTask::samplePixelSize(const QSize& imageSize)
{
    return std::max(1, int(std::lround(SampleSizeRatio * imageSize.height())));
}

QRect DrawFontFamilyPreviewImageTask::nameRect(const QSize& imageSize)
{
    const int margin = int(std::lround(MarginRatio * imageSize.height()));
    const int band = int(std::lround(NameBandRatio * imageSize.height()));
    return QRect(margin, margin / 2, std::max(0, imageSize.width() - 2 * margin), band);
}

QRect DrawFontFamilyPreviewImageTask::sampleRect(const QSize& imageSize)
{
    const QRect name = nameRect(imageSize);
    return QRect(name.left(), name.bottom() + 1, name.width(), std::max(0, imageSize.height() - name.bottom() - 1 - name.top()));
}

QString DrawFontFamilyPreviewImageTask::fittedName(const QString& name, int width, QFont* font)
{
    const double size = font->pixelSize() > 0 ? font->pixelSize() : font->pointSizeF();
    const auto setSize = [font](double value) {
        if (font->pixelSize() > 0)
            font->setPixelSize(std::max(1, int(value)));
        else
            font->setPointSizeF(value);
    };
    for (double scale = 1.0; scale >= SmallestNameScale - 1e-9; scale -= 0.05) {
        setSize(size * scale);
        if (QFontMetrics(*font).horizontalAdvance(name) <= width)
            return name;
    }
    return QFontMetrics(*font).elidedText(name, Qt::ElideMiddle, std::max(width, 0));
}

void DrawFontFamilyPreviewImageTask::runMonitored()
{
    QImage image(m_imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(m_textColor);

    // The name in the interface font: a symbol font would write its own name in symbols.
    const QRect nameBand = nameRect(m_imageSize);
    QFont nameFont = m_nameFont;
    const QString name = fittedName(m_fontFamily, nameBand.width(), &nameFont);
    painter.setFont(nameFont);
    painter.setClipRect(nameBand);
    painter.drawText(nameBand, int(Qt::AlignLeft | Qt::AlignVCenter), name);

    // The family's look, in a band of its own that its tallest marks do not leave.
    const QRect sampleBand = sampleRect(m_imageSize);
    QFont sampleFont;
    sampleFont.setFamily(m_fontFamily);
    sampleFont.setPixelSize(samplePixelSize(m_imageSize));
    painter.setFont(sampleFont);
    painter.setClipRect(sampleBand);
    painter.drawText(sampleBand, int(Qt::AlignLeft | Qt::AlignVCenter),
        QFontMetrics(sampleFont).elidedText(sampleText(), Qt::ElideRight, sampleBand.width()));
    painter.end();
    emit done(image);
}
