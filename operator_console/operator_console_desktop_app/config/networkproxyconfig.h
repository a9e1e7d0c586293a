#pragma once

#include "config/configsectiontemplate.h"
#include "config/networkproxysettingssource.h"

#include <QString>

class ApplicationConfig;

/// Application-wide: how the console reaches the network. The proxy password
/// is remembered in the credential store, never in the settings store.
class NetworkProxyConfig : public config_impl::ConfigSectionTemplate<NetworkProxyConfig>
{
public:
    static const QString ClassName;

    NetworkProxyConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const NetworkProxyConfig& getFrom(const ApplicationConfig* config);

    bool operator==(const NetworkProxyConfig& other) const;
    bool operator!=(const NetworkProxyConfig& other) const { return !(*this == other); }

    NetworkProxySettingsSource m_accessType;
    QString m_proxyServerAddress;
    int m_proxyServerPort = 0;
    QString m_proxyUserName;
    QString m_proxyUserPasswd;
};
