/*
 * Loads the tree's four icons from the compiled-in resource bundle the first time global() is
 * called, and keeps them until the process ends.
 */
#include "canned_responses_view/src/impl/resources.h"

// Declares the bundle's init function, which lives outside any namespace.
static void initCannedResponsesViewResources()
{
    Q_INIT_RESOURCE(canned_responses_view);
}

namespace canned_responses_view_impl {

namespace {

SvgIcon load(const char* name)
{
    return SvgIcon::fromFile(QStringLiteral(":/canned_responses_view_impl/") + QLatin1String(name));
}

} // namespace

Resources::Resources()
{
    // Has to come first: until the bundle is registered, the ":/" paths below may not resolve.
    initCannedResponsesViewResources();
    searchSvgIcon = load("search-icon.svg");
    treeExpandSvgIcon = load("tree-expand-icon.svg");
    treeExpandedSvgIcon = load("tree-expanded-icon.svg");
    treeElementSvgIcon = load("tree-element-icon.svg");
}

Resources* Resources::global()
{
    // Never deleted, so the icons stay usable during static destruction at exit.
    static Resources* resources = new Resources;
    return resources;
}

} // namespace canned_responses_view_impl
