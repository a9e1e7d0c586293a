/*
 * Loads the window's two triangle icons from the compiled-in resource bundle, once, when global()
 * is first called.
 */
#include "canned_responses_dialog/src/impl/resources.h"

// Declares the bundle's init function, which lives outside any namespace.
static void initCannedResponsesDialogResources()
{
    Q_INIT_RESOURCE(canned_responses_dialog);
}

namespace canned_responses_dialog_impl {

Resources::Resources()
{
    // Must come first: the ":/" paths below can be found only after the bundle is registered.
    initCannedResponsesDialogResources();
    triangleUpSvgIcon = SvgIcon::fromFile(QStringLiteral(":/canned_responses_dialog_impl/triangle-up.svg"));
    triangleDownSvgIcon = SvgIcon::fromFile(QStringLiteral(":/canned_responses_dialog_impl/triangle-down.svg"));
}

Resources* Resources::global()
{
    // Not deleted, so the icons stay usable during shutdown.
    static Resources* resources = new Resources;
    return resources;
}

} // namespace canned_responses_dialog_impl
