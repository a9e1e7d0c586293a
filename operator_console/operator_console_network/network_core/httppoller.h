#pragma once

#include "network_core/scriptblockreader.h"

#include "qtaux_network/networkreplyhandler.h"

#include <QStringList>

namespace network_core_impl {

class NetworkImpl;

/// One poll of the script commands waiting on the chat server while the event
/// stream is not trusted. Every reply without error yields one `jsCommands`,
/// an empty one included; then the poller deletes itself.
class HttpPoller : public NetworkReplyHandler
{
    Q_OBJECT

public:
    HttpPoller(const NetworkImpl* network, QObject* parent);

    void sendHttpRequestAndDeleteLater();

    /// The commands of a poll reply up to its end mark.
    static QStringList filterJsCommands(const QStringList& commands);

Q_SIGNALS:
    void jsCommands(const QStringList& commands);

public Q_SLOTS:
    void onFinished(const QByteArray& data, QNetworkReply::NetworkError error);

private:
    void onReadyRead();

    const NetworkImpl* m_network; // Not owned.
    /// The reply is cut into blocks as it arrives, so that it is never held whole.
    ScriptBlockReader m_scriptBlockReader;
    QStringList m_commands;
};

} // namespace network_core_impl
