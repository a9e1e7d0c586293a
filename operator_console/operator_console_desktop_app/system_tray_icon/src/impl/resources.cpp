/*
 * Loads the tray's SVG icons from the compiled-in Qt resources when global() is first called.
 */
#include "system_tray_icon/src/impl/resources.h"

#include <QString>

// Stays outside the namespace, because Q_INIT_RESOURCE declares a function that must be found at
// global scope.
static void initSystemTrayIconResources()
{
    Q_INIT_RESOURCE(system_tray_icon);
}

namespace system_tray_icon_impl {

const Resources& Resources::global()
{
    static const Resources globalInstance;
    return globalInstance;
}

Resources::Resources()
{
    initSystemTrayIconResources();
    // In the order of the Icon enum, whose values index m_icons.
    static const char* const files[IconCount] = { "connecting1.svg", "connecting2.svg", "away.svg", "offline.svg", "online.svg" };
    for (int i = 0; i < IconCount; ++i)
        m_icons.at(i).load(QStringLiteral(":/system_tray_icon/") + QLatin1String(files[i]));
}

} // namespace system_tray_icon_impl
