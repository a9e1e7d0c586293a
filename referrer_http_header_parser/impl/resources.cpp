/*
 * Registers the icon bundle and loads icons for one screen scale, fixed when the single instance
 * is built.
 */
#include "resources.h"

#include "qtaux_gui/imageresource.h"
#include "qtaux_gui/screendpiinfo.h"
// Q_INIT_RESOURCE must be used outside any namespace.
static void initReferrerResources()
{
    Q_INIT_RESOURCE(referrer_http_header_parser);
}

namespace referrer_http_header_parser_impl {

const Resources& Resources::global()
{
    static const Resources* const instance = new Resources();
    return *instance;
}

Resources::Resources()
{
    // The bundle has to be registered before loadIcon() can open a path in it; the constructor
    // guarantees that order.
    initReferrerResources();
    m_dpiInfo = ScreenDpiInfo::current();
}

QImage Resources::loadIcon(const QString& path) const
{
    ImageResource imageResource;
    if (!imageResource.load(path))
        return QImage();
    return imageResource.image(m_dpiInfo);
}

} // namespace referrer_http_header_parser_impl
