#include "qtaux_widgets_top/src/font_selection/drawfontfamilypreviewimagetask.h"

#include "execution_monitor/executionmonitor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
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
    // A name longer than the tile loses its middle, not its end: the families
    // of one collection differ in their last words.
    const QPoint origin = textOrigin(m_imageSize);
    const int room = m_imageSize.width() - 2 * origin.x();
    painter.drawText(origin, QFontMetrics(font).elidedText(m_fontFamily, Qt::ElideMiddle, std::max(room, 0)));
    painter.end();
    emit done(image);
}
