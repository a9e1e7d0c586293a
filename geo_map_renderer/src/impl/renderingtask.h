#pragma once

#include "geo_map_renderer/geomaprenderingoptions.h"

#include <QSize>

namespace geo_map_renderer_impl {

/// One request for a background: its size in device pixels and its options.
struct RenderingTask
{
    RenderingTask() = default;
    RenderingTask(const QSize& size, const GeoMapRenderingOptions& options)
        : isNull(false)
        , size(size)
        , options(options)
    { }

    bool isNull = true;
    QSize size { -1, -1 };
    GeoMapRenderingOptions options;
};

} // namespace geo_map_renderer_impl
