/*
 * Builds a chat web for tests from an id, a metric and a weight. The first two addresses are plain
 * and share httpPort, the last two use TLS and share httpsPort.
 */
#pragma once

#include "network_profile/chatwebconfig.h"

/// A chat web whose four addresses point at one loopback host.
inline ChatWebConfig loopbackChatWeb(const QString& id, int metric, int lbf, int httpPort = 80, int httpsPort = 443)
{
    const QString address = QStringLiteral("127.0.0.1");
    return ChatWebConfig(id, metric, lbf, NetworkProfileUrlConfig(address, httpPort, QString(), QString(), false),
        NetworkProfileUrlConfig(address, httpPort, QString(), QString(), false),
        NetworkProfileUrlConfig(address, httpsPort, QString(), QString(), true),
        NetworkProfileUrlConfig(address, httpsPort, QString(), QString(), true));
}
