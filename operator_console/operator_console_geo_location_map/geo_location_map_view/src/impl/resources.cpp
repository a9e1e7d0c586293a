#include "geo_location_map_view/src/impl/resources.h"

#include "qtaux_core_middle/fileutil.h"

static void initGeoLocationMapViewResources()
{
    Q_INIT_RESOURCE(geo_location_map_view_impl);
}

namespace geo_location_map_view_impl {

const Resources& Resources::global()
{
    static const Resources globalInstance;
    return globalInstance;
}

Resources::Resources()
{
    initGeoLocationMapViewResources();
    // A file that cannot be read is logged there and leaves its mark transparent.
    FileUtil::readAll(QStringLiteral(":/geo_location_map_view_impl/chatting-mark.svg"), &chattingMarkSvg);
    FileUtil::readAll(QStringLiteral(":/geo_location_map_view_impl/new-visitor-mark.svg"), &newVisitorMarkSvg);
    optionsPageIcon.load(QStringLiteral(":/geo_location_map_view_impl/options-page-icon.svg"));
}

} // namespace geo_location_map_view_impl
