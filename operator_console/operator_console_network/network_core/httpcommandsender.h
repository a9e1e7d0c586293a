#pragma once

#include "network_core/requesttemplates.h"

#include "qtaux_network/networkreplyhandler.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

namespace network_core_impl {

class NetworkImpl;

/// One post of the console's units, or of a ping acknowledgement, to the
/// chat server's command path. Reports through `finished` and deletes itself.
class HttpCommandSender : public NetworkReplyHandler
{
    Q_OBJECT

public:
    /// Below this many characters the commands travel in the URL query.
    static constexpr int MaxGetCommandsLength = 2048;
    /// The reply is a tiny image, or a line of text on a refused unit.
    static constexpr qint64 MaxReplyBytes = 64 * 1024;

    /// A command post as it goes on the wire; `isPost` with a form body.
    struct Request
    {
        QNetworkRequest request;
        bool isPost = false;
        QByteArray body;
    };

    /// `isFormPostRequired` makes the post a form POST whatever its length: the
    /// login command never travels in a URL.
    HttpCommandSender(const QString& commands, const NetworkImpl* network, QObject* parent, bool isFormPostRequired = false);

    /// False, and nothing is sent or reported, when no chat web is selected;
    /// the sender deletes itself in either case.
    bool sendHttpRequestAndDeleteLater();

    /// The request without sending it; the URL is empty when no chat web is selected.
    static Request createRequest(const QNetworkRequest& commandTemplate, const QString& connectionId, qint64 timeMillis,
        const QString& commands, bool isFormPostRequired);

private:
    QString m_commands;
    const NetworkImpl* m_network; // Not owned.
    bool m_isFormPostRequired;
};

} // namespace network_core_impl
