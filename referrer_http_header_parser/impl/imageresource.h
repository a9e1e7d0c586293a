#pragma once

#include "dpiinfo.h"

#include <QImage>
#include <QMap>

namespace referrer_http_header_parser_impl {

/// An image with its scale variants ("-@2x" and the intermediate ones), from
/// which the best fit for a screen is prepared.
class ImageResource
{
public:
    /// Loads `fileName` and each variant that exists beside it; false (with a
    /// critical line) when none loads.
    bool load(const QString& fileName);
    /// The variant that fits `dpiInfo` best, scaled to it; null when nothing loaded.
    QImage image(const DpiInfo& dpiInfo) const;

private:
    QMap<int, QImage> m_imageByScalePercent;
};

} // namespace referrer_http_header_parser_impl
