/*
 * Builds and sends one HTTPS GET for the dispatch document and supplies the hosts to ask. The
 * caller creates a getter per host, connects to its result and calls
 * sendHttpRequestAndDeleteLater() last. Building a request also consults the host list, because a
 * request to the IPv4 entry must still name the host behind that address; the list therefore keeps
 * its size and order even when it comes from the environment.
 */
#include "network_profile/dispatchinfogetter.h"

#include "network_profile/networkprofileintervals.h"
#include "network_profile/networkprofileneeds.h"

#include "qtaux_network/networkutil.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace network_profile_impl {

DispatchInfoGetter::DispatchInfoGetter(const QString& dispatchHost, int serialVersionId, int cdsid, NetworkProfileNeeds* needs)
    : m_dispatchHost(dispatchHost)
    , m_serialVersionId(serialVersionId)
    , m_cdsid(cdsid)
    , m_needs(needs)
{
    // The document limit counts UTF-16 units. One unit takes at most three UTF-8 bytes and a
    // four-byte sequence fills two units, so three bytes per unit is enough.
    setMaxReplyBytes(MaxReplyBytes);
}

QNetworkRequest DispatchInfoGetter::createRequest() const
{
    QUrl url(QStringLiteral("https://") + m_dispatchHost);
    // DecodedMode takes the account name literally: a "%" in it is sent as "%25" and not read as
    // the start of an escape.
    url.setPath(QStringLiteral("/refer/") + m_needs->accountName() + QStringLiteral("/operator/cweb.xml"), QUrl::DecodedMode);
    QUrlQuery query;
    // The changing value makes the URL differ between polls, so a cache does not match it to an
    // earlier answer.
    query.addQueryItem(QStringLiteral("time"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    query.addQueryItem(QStringLiteral("cdsid"), QString::number(m_cdsid));
    if (m_serialVersionId != -1)
        query.addQueryItem(QStringLiteral("serial-version-id"), QString::number(m_serialVersionId));
    query.addQueryItem(QStringLiteral("connection-id"), m_needs->connectionId());
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    const QStringList hosts = dispatchServersHosts();
    // The URL holds the bare address here; without this header the server would be given the
    // address in place of the second host's name.
    if (m_dispatchHost == hosts.at(Ipv4EntryIndex))
        request.setRawHeader("Host", hosts.at(Ipv4EntryHostIndex).toUtf8());
    return request;
}

void DispatchInfoGetter::sendHttpRequestAndDeleteLater()
{
    QNetworkRequest request = createRequest();
    NetworkUtil::setNetworkRequestId(&request);
    NetworkUtil::limitReplyHeader(&request);
    startAndDeleteLater(m_needs->networkAccessManager()->get(request), NetworkProfileIntervals::RequestTimeoutMillis);
}

QStringList DispatchInfoGetter::builtInDispatchServersHosts()
{
    // Placeholders until the production hosts are known; the third entry is the
    // second host's address, reached when name resolution fails.
    return { QStringLiteral("dispatch1.talvora.com"), QStringLiteral("dispatch2.talvora.com"), QStringLiteral("192.0.2.12"),
        QStringLiteral("dispatch3.talvora.com"), QStringLiteral("dispatch4.talvora.com") };
}

// Takes the variable's list whole or not at all. "a,b,c,d," does split into five entries, but the
// last is empty, so the built-in hosts are used.
QStringList DispatchInfoGetter::dispatchServersHostsFrom(const QString& variableValue)
{
    if (variableValue.isEmpty())
        return builtInDispatchServersHosts();
    QStringList hosts = variableValue.split(QLatin1Char(','));
    for (QString& host : hosts)
        host = host.trimmed();
    // Only a host with an optional port: anything more would change the
    // request's path or credentials.
    const bool valid = hosts.size() == DispatchHostCount && std::all_of(hosts.cbegin(), hosts.cend(), [](const QString& host) {
        const QUrl url(QStringLiteral("https://") + host, QUrl::StrictMode);
        return !host.isEmpty() && url.isValid() && !url.host().isEmpty() && url.path().isEmpty() && url.userInfo().isEmpty()
            && !url.hasQuery() && !url.hasFragment();
    });
    if (!valid) {
        qCritical().noquote() << QStringLiteral("Invalid %1:").arg(QLatin1String(TalvoraDispatchHostsVariable)) << variableValue;
        return builtInDispatchServersHosts();
    }
    return hosts;
}

QStringList DispatchInfoGetter::dispatchServersHosts()
{
    // Built once for the variable's value, so a bad value is logged once and
    // not at every request.
    static QString builtFrom;
    static QStringList hosts;
    const QString value = qEnvironmentVariable(TalvoraDispatchHostsVariable);
    // The empty check covers the first call: with the variable unset, its value equals the initial
    // builtFrom, and the empty list would be returned.
    if (hosts.isEmpty() || value != builtFrom) {
        hosts = dispatchServersHostsFrom(value);
        builtFrom = value;
    }
    return hosts;
}

} // namespace network_profile_impl
