/*
 * Registers the component's Qt resources and loads its icons on the first call of global().
 */
#include "corner_notifications/src/impl/resources.h"

#include <QString>

// Stands outside the namespace because Q_INIT_RESOURCE declares a global function and fails to
// link from inside one.
static void initCornerNotificationsResources()
{
    Q_INIT_RESOURCE(corner_notifications);
}

namespace corner_notifications_impl {

const Resources& Resources::global()
{
    static const Resources globalInstance;
    return globalInstance;
}

Resources::Resources()
{
    initCornerNotificationsResources();
    // In the order of the Icon enum, which indexes this table and m_icons alike.
    static const char* const files[IconCount] = {
        "new-visitor-icon.svg",
        "message-icon.svg",
        "operator-icon.svg",
        "operator-online-icon.svg",
        "operator-offline-icon.svg",
        "operator-away-icon.svg",
        "visitor-icon.svg",
        "file-icon.svg",
        "info-icon.svg",
        "offline-icon.svg",
        "online-icon.svg",
    };
    for (int i = 0; i < IconCount; ++i)
        m_icons.at(i).load(QStringLiteral(":/corner_notifications/") + QLatin1String(files[i]));
}

} // namespace corner_notifications_impl
