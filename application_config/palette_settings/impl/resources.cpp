/*
 * Registers the compiled-in Qt resources and loads the page icon from them, once, when the shared
 * instance is first requested.
 */
#include "palette_settings/impl/resources.h"

// Kept outside the namespace because Q_INIT_RESOURCE declares an external function and does not
// work inside one.
static void initPaletteSettingsResources()
{
    Q_INIT_RESOURCE(palette_settings);
}

namespace palette_settings_impl {

const Resources& Resources::global()
{
    static const Resources globalInstance;
    return globalInstance;
}

Resources::Resources()
{
    // Must precede the load: the ":/" path resolves only once the resources are registered.
    initPaletteSettingsResources();
    pageIcon.load(QStringLiteral(":/palette_settings/palette-settings-icon.svg"));
}

} // namespace palette_settings_impl
