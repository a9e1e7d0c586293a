#pragma once

#include "geo_location_map_view/src/impl/theme.h"

#include <QPainter>

namespace geo_location_map_view_impl {

/// Paints the map's marks, alike in both modes. GUI thread (it renders SVG).
class ThemeBuilder
{
public:
    Theme build() const;

    QImage drawVisitorMark() const;
    QImage drawChattingMark(const QString& color) const;
    QImage drawNewVisitorMark() const;
    QList<QImage> drawNavigationAnimation() const;

    static constexpr int NavigationFrameCount = 40;
    /// The painter opacity of a pulse frame: full for the first frames, then
    /// fading out.
    static float navigationFrameOpacity(int frame);

private:
    int m_visitorMarkSize = 12;
    QPainter::RenderHints m_renderHints = QPainter::Antialiasing;
};

} // namespace geo_location_map_view_impl
