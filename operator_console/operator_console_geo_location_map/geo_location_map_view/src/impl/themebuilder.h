#pragma once

#include "geo_location_map_view/src/impl/theme.h"
#include "geo_map_renderer/geomapcolorscheme.h"

#include <QColor>
#include <QList>
#include <QPainter>

namespace geo_location_map_view_impl {

/// Paints the map's marks, one colour for one meaning in both modes. GUI
/// thread (it renders SVG).
class ThemeBuilder
{
public:
    ThemeBuilder() = default;
    /// The marks for a map of these colours: each mark keeps its hue and is
    /// taken darker or lighter as far as it must to stand out from land and
    /// sea at 3:1, as the mark of a control must.
    explicit ThemeBuilder(const GeoMapColorScheme& map);

    Theme build() const;

    QImage drawVisitorMark() const;
    QImage drawChattingMark(const QString& color) const;
    QImage drawNewVisitorMark() const;
    QList<QImage> drawNavigationAnimation() const;

    /// A mark's colour as this map shows it.
    QColor onMap(const QColor& color) const;

    static constexpr int NavigationFrameCount = 40;
    /// The painter opacity of a pulse frame: full for the first frames, then
    /// fading out.
    static float navigationFrameOpacity(int frame);

    /// The marks' colours before the map's surfaces adjust them: a visitor
    /// (red), a chat in the room shown and a page opened (green), a chat in
    /// another room of mine (orange), a chat no room of mine holds
    /// (grey-teal), a new visitor's pin (a darker green, the colour of its
    /// word on the white disc).
    static constexpr const char* VisitorColour = "#e0312b";
    static constexpr const char* ChattingColour = "#27a348";
    static constexpr const char* OtherChatColour = "#e07000";
    static constexpr const char* NotChattingColour = "#406060";
    static constexpr const char* NewVisitorColour = "#1a7f37";

private:
    QList<QColor> m_mapSurfaces; // Land and sea under stripes and shadow, when known.
    int m_visitorMarkSize = 12;
    QPainter::RenderHints m_renderHints = QPainter::Antialiasing;
};

} // namespace geo_location_map_view_impl
