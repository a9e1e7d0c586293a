#include "geo_location_map_view/src/impl/themebuilder.h"

#include "geo_location_map_view/src/impl/resources.h"
#include "qtaux_gui/colorutil.h"

#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace geo_location_map_view_impl {

namespace {

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage renderSvg(const QByteArray& svg, int width, int height)
{
    QImage image = transparentImage(width, height);
    QSvgRenderer renderer(svg);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    return image;
}

} // namespace

ThemeBuilder::ThemeBuilder(const GeoMapColorScheme& map)
    : m_mapSurfaces { map.land, map.oceanTop, map.oceanBottom }
{ }

Theme ThemeBuilder::build() const
{
    // The dark grey-teal vanishes on a dark map: it keeps its hue and gets
    // light enough to stand out from land and sea (3:1, as a control's edge).
    QColor notChatting = QColor::fromString(QLatin1String(NotChattingColour));
    for (const QColor& surface : m_mapSurfaces) {
        if (ColorUtil::contrastRatio(notChatting, surface) < 3.0 && surface.lightnessF() < 0.5)
            notChatting = ColorUtil::withContrast(notChatting, surface, 3.0);
    }
    return Theme(drawVisitorMark(), drawChattingMark(QStringLiteral("#00ff00")), drawChattingMark(QStringLiteral("#ff8000")),
        drawChattingMark(notChatting.name()), drawNewVisitorMark(), drawNavigationAnimation());
}

QImage ThemeBuilder::drawVisitorMark() const
{
    // A colour keeps one meaning in both modes: a visitor is a red dot, a page
    // opened a green pulse, like the green mark of a chat in the current room.
    QImage image = transparentImage(m_visitorMarkSize, m_visitorMarkSize);
    QPainter painter(&image);
    painter.setRenderHints(m_renderHints);
    painter.setPen(QPen(QColor("#800000"), 1));
    painter.setBrush(QColor("#ff0000"));
    painter.drawEllipse(QRect(1, 1, m_visitorMarkSize - 2, m_visitorMarkSize - 2));
    return image;
}

QImage ThemeBuilder::drawChattingMark(const QString& color) const
{
    QByteArray svg = Resources::global().chattingMarkSvg;
    svg.replace("<path ", "<path style=\"fill:" + color.toUtf8() + ";\" ");
    return renderSvg(svg, 40, 40);
}

QImage ThemeBuilder::drawNewVisitorMark() const
{
    return renderSvg(Resources::global().newVisitorMarkSvg, 40, 60);
}

float ThemeBuilder::navigationFrameOpacity(int frame)
{
    const float ratio = float(frame) / 40.0f;
    const double opacity = 1.8 * double(std::log(2.0f - ratio));
    return float(std::min(1.0, std::max(0.0, opacity)));
}

QList<QImage> ThemeBuilder::drawNavigationAnimation() const
{
    const QPen pen(QColor("#008000"), 1);
    const QBrush brush(QColor("#00ff00"));
    QList<QImage> frames;
    frames.reserve(NavigationFrameCount);
    for (int i = 0; i < NavigationFrameCount; ++i) {
        QImage frame = transparentImage(80, 80);
        QPainter painter(&frame);
        painter.setOpacity(navigationFrameOpacity(i));
        painter.setRenderHints(m_renderHints);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawEllipse(QRect(QPoint(39 - i, 39 - i), QPoint(40 + i, 40 + i)));
        painter.end();
        frames.append(frame);
    }
    return frames;
}

} // namespace geo_location_map_view_impl
