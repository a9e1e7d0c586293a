#pragma once

#include "network_core/networkneeds.h"

/// The application's side of a network in a test: a fixed account, version
/// and platform, and logins that a test can declare unusable.
class FakeNetworkNeeds : public NetworkNeeds
{
public:
    explicit FakeNetworkNeeds(const QString& accountName = QStringLiteral("acme"), const QString& platformId = QStringLiteral("linux"))
        : m_accountName(accountName)
        , m_platformId(platformId)
    { }

    QString accountName() const override { return m_accountName; }
    bool isReadyForAuthentication() const override { return readyForAuthentication; }
    Version applicationVersion() const override { return Version(7, 2, 6, 26111618); }
    QString applicationTargetPlatformId() const override { return m_platformId; }

    bool readyForAuthentication = true;

private:
    QString m_accountName;
    QString m_platformId;
};
