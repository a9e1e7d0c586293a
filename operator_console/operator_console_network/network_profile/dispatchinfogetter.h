#pragma once

#include "network_profile/dispatchresponsefactory.h"

#include "qtaux_network/networkreplyhandler.h"

#include <QString>
#include <QStringList>

class NetworkProfileNeeds;

namespace network_profile_impl {

/// One request for the dispatch document to one dispatch host. Belongs to
/// nobody and deletes itself after its one result.
class DispatchInfoGetter : public NetworkReplyHandler
{
    Q_OBJECT

public:
    /// `serialVersionId` -1: the console holds no document yet. `needs` is not owned.
    DispatchInfoGetter(const QString& dispatchHost, int serialVersionId, int cdsid, NetworkProfileNeeds* needs);

    void sendHttpRequestAndDeleteLater();
    QNetworkRequest createRequest() const;

    /// Five entries in this order: the first host, the second host, the second
    /// host's IPv4 address, the third and the fourth host. The environment
    /// variable TalvoraDispatchHostsVariable replaces them. GUI thread only.
    static QStringList dispatchServersHosts();
    static QStringList builtInDispatchServersHosts();
    /// The list from the variable's value; the built-in one when the value is
    /// empty or is not five comma-separated hosts.
    static QStringList dispatchServersHostsFrom(const QString& variableValue);

    static constexpr const char* TalvoraDispatchHostsVariable = "TALVORA_DISPATCH_HOSTS";
    static constexpr int DispatchHostCount = 5;
    static constexpr int Ipv4EntryIndex = 2;
    static constexpr int Ipv4EntryHostIndex = 1;
    /// The longest answer read, in bytes: as many UTF-8 bytes as the
    /// factory's longest document may take.
    static constexpr qint64 MaxReplyBytes = 3 * qint64(DispatchResponseFactory::MaxDocumentCharacters);

private:
    QString m_dispatchHost;
    int m_serialVersionId;
    int m_cdsid;
    NetworkProfileNeeds* m_needs; // Not owned.
};

} // namespace network_profile_impl
