/*
 * Loads, saves and compares the proxy settings that the whole application shares. The access type
 * travels as a number and is checked by NetworkProxySettingsSource::fromInt on the way in; the
 * other values are taken as they come. The constructor reads an empty Opts and so starts with the
 * system settings, port 0 and empty texts.
 */
#include "config/networkproxyconfig.h"

#include "application_config_core/applicationconfig.h"

namespace {

const QString AccessTypeKey = QStringLiteral("m_accessType");
const QString ServerAddressKey = QStringLiteral("m_proxyServerAddress");
const QString ServerPortKey = QStringLiteral("m_proxyServerPort");
const QString UserNameKey = QStringLiteral("m_proxyUserName");
const QString UserPasswdKey = QStringLiteral("m_proxyUserPasswd");

} // namespace

const QString NetworkProxyConfig::ClassName = QStringLiteral("NetworkProxyConfig");

NetworkProxyConfig::NetworkProxyConfig()
    : ConfigSectionTemplate(QStringLiteral("connection"))
{
    fromOpts(Opts());
}

Opts NetworkProxyConfig::toOpts() const
{
    Opts opts;
    opts.putInt64(AccessTypeKey, m_accessType.value());
    // Address, port and account are written whatever the access type is, so a switch to a direct
    // connection and back does not lose them.
    opts.putString(ServerAddressKey, m_proxyServerAddress);
    opts.putInt32(ServerPortKey, m_proxyServerPort);
    opts.putString(UserNameKey, m_proxyUserName);
    opts.putString(UserPasswdKey, m_proxyUserPasswd);
    return opts;
}

void NetworkProxyConfig::fromOpts(const Opts& opts)
{
    // A stored 3 is outside the enumeration and becomes SystemSettings, so the next toOpts writes
    // 0 in its place.
    m_accessType = NetworkProxySettingsSource::fromInt(opts.getInt32(AccessTypeKey, NetworkProxySettingsSource::SystemSettings));
    m_proxyServerAddress = opts.getString(ServerAddressKey, QString());
    m_proxyServerPort = opts.getInt32(ServerPortKey, 0);
    m_proxyUserName = opts.getString(UserNameKey, QString());
    m_proxyUserPasswd = opts.getString(UserPasswdKey, QString());
}

bool NetworkProxyConfig::onSubclassEquals(const ConfigSection& other) const
{
    return *this == static_cast<const NetworkProxyConfig&>(other);
}

bool NetworkProxyConfig::operator==(const NetworkProxyConfig& other) const
{
    return m_accessType == other.m_accessType && m_proxyServerAddress == other.m_proxyServerAddress
        && m_proxyServerPort == other.m_proxyServerPort && m_proxyUserName == other.m_proxyUserName
        && m_proxyUserPasswd == other.m_proxyUserPasswd;
}

const NetworkProxyConfig& NetworkProxyConfig::getFrom(const ApplicationConfig* config)
{
    // The section is looked up among the common sections, not in a profile.
    return getFrom(config->commonConfigSections());
}
