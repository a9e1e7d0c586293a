/*
 * Registers the module's compiled-in resource bundle and loads the window's icons from it, once,
 * on the first call of global().
 */
#include "access_restrictions_view/src/impl/resources.h"

// Declares the bundle's init function, which lives outside any namespace.
static void initAccessRestrictionsViewResources()
{
    Q_INIT_RESOURCE(access_restrictions_view);
}

namespace access_restrictions_view_impl {

Resources::Resources()
{
    // Has to come first: the ":/" paths below can be opened only once the bundle is registered.
    initAccessRestrictionsViewResources();
    removeSvgIcon = SvgIcon::fromFile(QStringLiteral(":/access_restrictions_view_impl/remove-icon.svg"));
    searchSvgIcon = SvgIcon::fromFile(QStringLiteral(":/access_restrictions_view_impl/search-icon.svg"));
}

Resources* Resources::global()
{
    static Resources* resources = new Resources;
    return resources;
}

} // namespace access_restrictions_view_impl
