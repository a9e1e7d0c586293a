#pragma once

#include "geo_location_map_view/src/impl/theme.h"
#include "geo_map_renderer/geomapcolorscheme.h"

#include <QColor>
#include <QList>
#include <QPainter>

namespace geo_location_map_view_impl {

/// Paints the map's marks, alike in both modes. GUI thread (it renders SVG).
class ThemeBuilder
{
public:
    ThemeBuilder() = default;
    /// The marks for a map of these colours: the grey-teal mark of a visitor
    /// no chat of mine holds is lightened as far as a dark map needs to show it.
    explicit ThemeBuilder(const GeoMapColorScheme& map);

    Theme build() const;

    QImage drawVisitorMark() const;
    QImage drawChattingMark(const QString& color) const;
    QImage drawNewVisitorMark() const;
    QList<QImage> drawNavigationAnimation() const;

    static constexpr int NavigationFrameCount = 40;
    /// The painter opacity of a pulse frame: full for the first frames, then
    /// fading out.
    static float navigationFrameOpacity(int frame);

    /// The mark of a visitor not chatting with me, as a light map shows it.
    static constexpr const char* NotChattingColour = "#406060";

private:
    QList<QColor> m_mapSurfaces; // Land and sea, when known.
    int m_visitorMarkSize = 12;
    QPainter::RenderHints m_renderHints = QPainter::Antialiasing;
};

} // namespace geo_location_map_view_impl
