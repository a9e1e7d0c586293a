/*
 * Turns a stored number into an access type; the switch runs over an int, so a new enumerator
 * without a case here would end as SystemSettings.
 */
#include "config/networkproxysettingssource.h"

#include <QDebug>

NetworkProxySettingsSource NetworkProxySettingsSource::fromInt(int intValue)
{
    switch (intValue) {
    case SystemSettings:
    case DirectConnection:
    case CustomProxyServer:
        return NetworkProxySettingsSource(static_cast<Value>(intValue));
    }
    qCritical() << "Unexpected intValue:" << intValue;
    return NetworkProxySettingsSource(SystemSettings);
}
