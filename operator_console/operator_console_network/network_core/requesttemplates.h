#pragma once

#include "network_profile/chatwebconfig.h"

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

namespace network_core_impl {

/// The start of every chat server request: the URL of one of the server's
/// paths on the selected chat web and the headers every request carries. The
/// SSL flag picks the TLS or the plain address sets.
class RequestTemplates
{
public:
    RequestTemplates(const ChatWebConfig& chatWebConfig, const QString& accountName, bool isSsl);

    /// Each an empty request (logged) when no chat web is selected; users test
    /// the URL for emptiness.
    QNetworkRequest jsStreamRequestTemplate() const;
    QNetworkRequest commandRequestTemplate() const;
    QNetworkRequest pollRequestTemplate() const;
    QNetworkRequest fileTransferRequestTemplate() const;

    /// The scheme follows the address set's own TLS flag; its default port is left out.
    QUrl toUrl(const NetworkProfileUrlConfig& urlConfig, const QString& path) const;
    void setCommonRequestHeaders(const NetworkProfileUrlConfig& urlConfig, QNetworkRequest* request) const;

private:
    QNetworkRequest createTemplate(const NetworkProfileUrlConfig& urlConfig, const QString& path) const;
    const NetworkProfileUrlConfig& jsUrlConfig() const;
    const NetworkProfileUrlConfig& cmdUrlConfig() const;
    QString accountPath(const QString& kind) const;

    ChatWebConfig m_chatWebConfig;
    QString m_accountName;
    bool m_isSsl;
};

} // namespace network_core_impl
