#include "qtaux_widgets_top/src/font_selection/drawfontfamilypreviewimagetask.h"

#include "execution_monitor/executionmonitor.h"

#include <QPainter>

#include <cmath>

DrawFontFamilyPreviewImageTask::DrawFontFamilyPreviewImageTask(const QString& fontFamily, const QSize& imageSize, const QColor& textColor)
    : m_fontFamily(fontFamily)
    , m_imageSize(imageSize)
    , m_textColor(textColor)
{ }

void DrawFontFamilyPreviewImageTask::run()
{
    ExecutionMonitor::execute([this] { runMonitored(); });
}

int DrawFontFamilyPreviewImageTask::pixelSize(const QSize& imageSize)
{
    return imageSize.height() / 2;
}

QPoint DrawFontFamilyPreviewImageTask::textOrigin(const QSize& imageSize)
{
    const int x = int(std::lround(0.28 * imageSize.height()));
    return QPoint(x, imageSize.height() - x);
}

void DrawFontFamilyPreviewImageTask::runMonitored()
{
    QImage image(m_imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QFont font;
    font.setFamily(m_fontFamily);
    font.setPixelSize(std::max(1, pixelSize(m_imageSize)));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(m_textColor);
    painter.drawText(textOrigin(m_imageSize), m_fontFamily);
    painter.end();
    emit done(image);
}
