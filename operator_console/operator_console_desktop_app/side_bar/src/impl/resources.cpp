/*
 * Loads the side bar's icons from the compiled-in resource bundle into one shared object, created
 * on first use.
 */
#include "side_bar/src/impl/resources.h"

// Declares the bundle's init function, which lives outside any namespace.
static void initSideBarResources()
{
    Q_INIT_RESOURCE(side_bar);
}

namespace side_bar_impl {

Resources::Resources()
{
    // Must come before the first load: a bundle linked from a static library may otherwise be
    // unregistered and its paths not found.
    initSideBarResources();
    const auto load = [](const char* fileName) { return SvgIcon::fromFile(QStringLiteral(":/side_bar_impl/") + QLatin1String(fileName)); };
    ipSvgIcon = load("ip-icon.svg");
    hostSvgIcon = load("host-icon.svg");
    locationSvgIcon = load("location-icon.svg");
    localTimeSvgIcon = load("local-time-icon.svg");
    referrerSvgIcon = load("referrer-icon.svg");
    userAgentStringSvgIcon = load("user-agent-string-icon.svg");
}

Resources* Resources::global()
{
    // Never deleted, so the icons stay valid until the process ends.
    static Resources* resources = new Resources;
    return resources;
}

} // namespace side_bar_impl
