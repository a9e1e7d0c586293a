#pragma once

#include <QString>

class NetworkNeeds;

namespace network_core_impl {

/// The random ids of a network and of each of its connection attempts.
class ConnectionIdGenerator
{
public:
    static QString generateNetworkInstanceId();
    /// `length` letters from "A" to "Z"; empty for a length of 0 or less.
    static QString generateCryptographicRandomString(int length);
    /// Version, "_", instance id, "_", eight random letters, "_", platform suffix.
    static QString generateConnectionId(NetworkNeeds* needs, const QString& networkInstanceId);
    static QString generateTargetPlatformSuffix(NetworkNeeds* needs);
};

} // namespace network_core_impl
