/*
 * Chooses the appearance platform for the process: an installed one wins, otherwise a portal
 * object built at the first instance() call serves.
 */
#include "appearance/appearanceplatform.h"

#include "appearance/portalappearanceplatform.h"

namespace {

AppearancePlatform* installed = nullptr;

} // namespace

AppearancePlatform::~AppearancePlatform() = default;

AppearancePlatform* AppearancePlatform::instance()
{
    static PortalAppearancePlatform portal;
    return installed != nullptr ? installed : &portal;
}

void AppearancePlatform::setInstance(AppearancePlatform* platform)
{
    installed = platform;
}
