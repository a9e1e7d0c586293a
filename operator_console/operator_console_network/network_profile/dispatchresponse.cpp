/*
 * Holds the results of parsing a dispatch document, one class per root element, with a text form
 * for logs. The type tag set by each constructor must match the class, because the depot picks the
 * static_cast by the tag alone. A response is either null, built from the type only, or filled
 * with account, version and time to live.
 */
#include "network_profile/dispatchresponse.h"

#include <QStringList>

// The zeros are only fillers. A real document may carry version 0 too, so m_isNull alone tells a
// null response from a filled one.
DispatchResponse::DispatchResponse(Type type)
    : m_type(type)
    , m_isNull(true)
    , m_serialVersionId(0)
    , m_timeToLiveSec(0)
{ }

DispatchResponse::DispatchResponse(Type type, const QString& accountName, int serialVersionId, int timeToLiveSec)
    : m_type(type)
    , m_isNull(false)
    , m_accountName(accountName)
    , m_serialVersionId(serialVersionId)
    , m_timeToLiveSec(timeToLiveSec)
{ }

// Takes an int so that a value outside the enumeration can still be named: 7 gives "(7) Unknown".
QString DispatchResponse::typeName(int type)
{
    switch (type) {
    case TypeNetworkProfileConfig:
        return QStringLiteral("TypeNetworkProfileConfig");
    case TypeNotModifiedConfig:
        return QStringLiteral("TypeNotModifiedConfig");
    case TypeServerUnavailableErrorConfig:
        return QStringLiteral("TypeServerUnavailableErrorConfig");
    default:
        return QStringLiteral("(%1) Unknown").arg(type);
    }
}

QString DispatchResponse::toString() const
{
    // Concatenated rather than arg()-filled: the account name is outside text.
    return QStringLiteral("DispatchResponse[m_type=") + typeName(m_type) + QStringLiteral(", m_isNull=")
        + (m_isNull ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(", m_accountName=") + m_accountName
        + QStringLiteral(", m_serialVersionId=") + QString::number(m_serialVersionId) + QStringLiteral(", m_timeToLiveSec=")
        + QString::number(m_timeToLiveSec) + QLatin1Char(']');
}

// The factory returns this null form when the element is unusable, and then hands its caller no
// document at all.
NetworkProfileConfig::NetworkProfileConfig()
    : DispatchResponse(TypeNetworkProfileConfig)
{ }

NetworkProfileConfig::NetworkProfileConfig(
    const QString& accountName, int serialVersionId, int timeToLiveSec, const QList<ChatWebConfig>& chatWebConfigs)
    : DispatchResponse(TypeNetworkProfileConfig, accountName, serialVersionId, timeToLiveSec)
    , m_chatWebConfigs(chatWebConfigs)
{ }

QString NetworkProfileConfig::toString() const
{
    QStringList chatWebs;
    for (const ChatWebConfig& chatWeb : m_chatWebConfigs)
        chatWebs << chatWeb.toString();
    // Both texts go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%2" inside the account name would be taken for the second place.
    return QStringLiteral("NetworkProfileConfig[__super=%1, m_chatWebConfigs={%2}]")
        .arg(DispatchResponse::toString(), chatWebs.join(QStringLiteral(", ")));
}

NotModifiedConfig::NotModifiedConfig()
    : DispatchResponse(TypeNotModifiedConfig)
{ }

NotModifiedConfig::NotModifiedConfig(const QString& accountName, int serialVersionId, int timeToLiveSec)
    : DispatchResponse(TypeNotModifiedConfig, accountName, serialVersionId, timeToLiveSec)
{ }

QString NotModifiedConfig::toString() const
{
    return QStringLiteral("NotModifiedConfig[__super=%1]").arg(DispatchResponse::toString());
}

// Stands for a refused element, as the null NetworkProfileConfig does.
ServerUnavailableErrorConfig::ServerUnavailableErrorConfig()
    : DispatchResponse(TypeServerUnavailableErrorConfig)
{ }

ServerUnavailableErrorConfig::ServerUnavailableErrorConfig(
    const QString& accountName, int serialVersionId, int timeToLiveSec, const QString& explanation, const QString& moreInfoUrl)
    : DispatchResponse(TypeServerUnavailableErrorConfig, accountName, serialVersionId, timeToLiveSec)
    , m_explanation(explanation)
    , m_moreInfoUrl(moreInfoUrl)
{ }

QString ServerUnavailableErrorConfig::toString() const
{
    // The explanation and the URL come from the document, so they too need the single arg() call:
    // a "%3" in the explanation stays as it is.
    return QStringLiteral("ServerUnavailableErrorConfig[__super=%1, m_explanation=%2, m_moreInfoUrl=%3]")
        .arg(DispatchResponse::toString(), m_explanation, m_moreInfoUrl);
}
