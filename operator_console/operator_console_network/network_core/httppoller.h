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
    /// A poll brings what waits on the server, at most the state of a large
    /// account; an endless reply is cut off here.
    static constexpr qint64 MaxReplyBytes = 32 * 1024 * 1024;
    /// The script commands of one reply kept at most: a reply of tiny
    /// commands would otherwise cost far more than its bytes.
    static constexpr int MaxCommands = 100000;

    HttpPoller(const NetworkImpl* network, QObject* parent);

    void sendHttpRequestAndDeleteLater();

    /// The commands of a poll reply up to its end mark.
    static QStringList filterJsCommands(const QStringList& commands);

Q_SIGNALS:
    void jsCommands(const QStringList& commands);

public Q_SLOTS:
    void onFinished(const QByteArray& data, QNetworkReply::NetworkError error);

private:
    const NetworkImpl* m_network; // Not owned.
    /// The reply is cut into blocks as it arrives, so that it is never held whole.
    ScriptBlockReader m_scriptBlockReader;
    QStringList m_commands;
};

} // namespace network_core_impl
