/*
 * Registers the compiled-in resources and loads both dialog icons at the first call of global();
 * later calls return the same array.
 */
#include "live_update/src/impl/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initLiveUpdateResources()
{
    Q_INIT_RESOURCE(live_update);
}

namespace live_update_impl {

const QString Resources::UpdateDialogIconPath = QStringLiteral(":/live_update_impl/live-update-dialog-icon.png");
const QString Resources::ReadyToInstallDialogIconPath = QStringLiteral(":/live_update_impl/update-is-ready-to-install-dialog-icon.png");

Resources::Resources()
{
    // Comes before the loads, because their ":/" paths are found only among registered resources.
    initLiveUpdateResources();
    m_images[0].load(UpdateDialogIconPath);
    m_images[1].load(ReadyToInstallDialogIconPath);
}

ImageResource* Resources::global()
{
    static Resources instance;
    return instance.m_images;
}

} // namespace live_update_impl
