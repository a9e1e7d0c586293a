#pragma once

#include "network_profile/networkprofileneeds.h"

namespace network_core_impl {

class NetworkImpl;

/// The connection as its network profile sees it.
class NetworkProfileNeedsImpl : public NetworkProfileNeeds
{
    Q_OBJECT

public:
    explicit NetworkProfileNeedsImpl(NetworkImpl* network);

    QNetworkAccessManager* networkAccessManager() const override;
    QString accountName() const override;
    QString connectionId() const override;
    void onSelectedChatWebChanged() override;
    void onChatWebUnavailableError(const ChatWebUnavailableError& error) override;

private:
    NetworkImpl* m_network; // Not owned (parent).
};

} // namespace network_core_impl
