#pragma once

#include "network_profile/chatwebconfig.h"

#include <QList>
#include <QString>

/// A parsed dispatch document: the account's chat webs, "nothing changed", or
/// "the service is unavailable for the account".
class DispatchResponse
{
public:
    enum Type
    {
        TypeNetworkProfileConfig = 0,
        TypeNotModifiedConfig = 1,
        TypeServerUnavailableErrorConfig = 2,
    };

    /// A null response.
    explicit DispatchResponse(Type type);
    DispatchResponse(Type type, const QString& accountName, int serialVersionId, int timeToLiveSec);
    virtual ~DispatchResponse() = default;

    virtual QString toString() const;

    /// "(n) Unknown" for a value outside the enumeration.
    static QString typeName(int type);

    Type m_type;
    bool m_isNull;
    /// The account the document was requested for; not read from the document.
    QString m_accountName;
    int m_serialVersionId;
    /// Clamped to 5 to 900.
    int m_timeToLiveSec;

protected:
    DispatchResponse(const DispatchResponse&) = default;
    DispatchResponse& operator=(const DispatchResponse&) = default;
};

class NetworkProfileConfig : public DispatchResponse
{
public:
    NetworkProfileConfig();
    NetworkProfileConfig(const QString& accountName, int serialVersionId, int timeToLiveSec, const QList<ChatWebConfig>& chatWebConfigs);
    NetworkProfileConfig(const NetworkProfileConfig&) = default;
    NetworkProfileConfig& operator=(const NetworkProfileConfig&) = default;

    QString toString() const override;

    /// Only valid chat webs, in document order.
    QList<ChatWebConfig> m_chatWebConfigs;
};

class NotModifiedConfig : public DispatchResponse
{
public:
    NotModifiedConfig();
    NotModifiedConfig(const QString& accountName, int serialVersionId, int timeToLiveSec);
    NotModifiedConfig(const NotModifiedConfig&) = default;
    NotModifiedConfig& operator=(const NotModifiedConfig&) = default;

    QString toString() const override;
};

class ServerUnavailableErrorConfig : public DispatchResponse
{
public:
    ServerUnavailableErrorConfig();
    ServerUnavailableErrorConfig(
        const QString& accountName, int serialVersionId, int timeToLiveSec, const QString& explanation, const QString& moreInfoUrl);
    ServerUnavailableErrorConfig(const ServerUnavailableErrorConfig&) = default;
    ServerUnavailableErrorConfig& operator=(const ServerUnavailableErrorConfig&) = default;

    QString toString() const override;

    /// Character references and HTML entities already decoded.
    QString m_explanation;
    /// Empty when the document gives none.
    QString m_moreInfoUrl;
};
