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
{
    // Land and sea as the map shows them: under each time zone's stripe, and
    // in the night's shadow.
    for (const QColor& ground : { map.land, map.oceanTop, map.oceanBottom }) {
        for (const QColor& stripe : { QColor(Qt::transparent), map.timeZones1, map.timeZones2, map.timeZones3, map.specialTimeZones }) {
            const QColor day = ColorUtil::combineColors(ground, stripe);
            m_mapSurfaces.append(day);
            m_mapSurfaces.append(ColorUtil::combineColors(day, map.nightShadow));
        }
    }
}

QColor ThemeBuilder::onMap(const QColor& color) const
{
    QColor result = color;
    for (const QColor& surface : m_mapSurfaces)
        result = ColorUtil::withContrast(result, surface, 3.0);
    return result;
}

Theme ThemeBuilder::build() const
{
    const auto mark = [this](const char* colour) { return drawChattingMark(onMap(QColor::fromString(QLatin1String(colour))).name()); };
    return Theme(drawVisitorMark(), mark(ChattingColour), mark(OtherChatColour), mark(NotChattingColour), drawNewVisitorMark(),
        drawNavigationAnimation());
}

QImage ThemeBuilder::drawVisitorMark() const
{
    // A colour keeps one meaning in both modes: a visitor is a red dot, a page
    // opened a green pulse, like the green mark of a chat in the current room.
    const QColor fill = onMap(QColor::fromString(QLatin1String(VisitorColour)));
    QImage image = transparentImage(m_visitorMarkSize, m_visitorMarkSize);
    QPainter painter(&image);
    painter.setRenderHints(m_renderHints);
    painter.setPen(QPen(fill.darker(175), 1));
    painter.setBrush(fill);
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
    // The pin in the darker green of its word, which reads on the white disc;
    // the pulse of a page opened beside it keeps the chat's lighter green.
    const QColor pin = onMap(QColor::fromString(QLatin1String(NewVisitorColour)));
    QByteArray svg = Resources::global().newVisitorMarkSvg;
    svg.replace("#00E541", pin.name().toUtf8());
    svg.replace("#019c11", pin.darker(150).name().toUtf8());
    return renderSvg(svg, 40, 60);
}

float ThemeBuilder::navigationFrameOpacity(int frame)
{
    const float ratio = float(frame) / 40.0f;
    const double opacity = 1.8 * double(std::log(2.0f - ratio));
    return float(std::min(1.0, std::max(0.0, opacity)));
}

QList<QImage> ThemeBuilder::drawNavigationAnimation() const
{
    const QColor green = onMap(QColor::fromString(QLatin1String(ChattingColour)));
    const QPen pen(green.darker(200), 1);
    const QBrush brush(green);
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
