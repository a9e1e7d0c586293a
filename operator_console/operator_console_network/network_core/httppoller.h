#pragma once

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
    const NetworkImpl* m_network; // Not owned.
};

} // namespace network_core_impl
