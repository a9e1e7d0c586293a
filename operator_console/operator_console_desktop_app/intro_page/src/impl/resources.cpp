/*
 * Loads the SVG pictures from the program's built-in resources at the first call of global() and
 * shares them from then on.
 */
#include "intro_page/src/impl/resources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initIntroPageResources()
{
    Q_INIT_RESOURCE(intro_page);
}

namespace intro_page_impl {

const Resources& Resources::global()
{
    static const Resources instance;
    return instance;
}

Resources::Resources()
{
    // This must come before the first lookup: if this code is linked as a static library, the
    // resources are not registered by themselves.
    initIntroPageResources();
    const auto icon = [](const char* name) { return SvgIcon::fromFile(QStringLiteral(":/intro_page/") + QLatin1String(name)); };
    hero = icon("hero.svg");
    bgAway = icon("bg-away.svg");
    choosingServer = icon("choosing-server-icon.svg");
    connecting = icon("connecting-icon.svg");
    authenticating = icon("authenticating-icon.svg");
    loginButton = icon("login-button-icon.svg");
}

} // namespace intro_page_impl
