#pragma once

#include "network_profile/chatwebconfig.h"

#include "qtaux_network/networkreplyhandler.h"

class NetworkProfileNeeds;

namespace network_profile_impl {

/// One health probe of a chat web on which the connection failed: a 1 x 1
/// GIF answer makes it usable again. Belongs to nobody and deletes itself
/// after its one result.
class ChatWebChecker : public NetworkReplyHandler
{
    Q_OBJECT

public:
    /// `needs` is not owned.
    ChatWebChecker(const ChatWebConfig& chatWebConfig, NetworkProfileNeeds* needs);

    void sendHttpRequestAndDeleteLater();
    QNetworkRequest createRequest() const;

    /// A GIF89a image of 1 x 1 pixels.
    static bool isRevivalImage(const QByteArray& data);
    /// The answer is a tiny image; anything longer is cut off.
    static constexpr qint64 MaxReplyBytes = 64 * 1024;

Q_SIGNALS:
    void chatWebRevived(const QString& chatWebId);

public Q_SLOTS:
    void onFinished(const QByteArray& data, QNetworkReply::NetworkError error);

private:
    ChatWebConfig m_chatWebConfig;
    NetworkProfileNeeds* m_needs; // Not owned.
};

} // namespace network_profile_impl
