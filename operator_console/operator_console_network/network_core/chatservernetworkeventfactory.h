#pragma once

#include "network_core/networkevent.h"

#include <QString>

namespace network_core_impl {

/// Turns the network string of a received data frame ("Name transactionId
/// args...") into the event that carries it to the chat model.
class ChatServerNetworkEventFactory
{
public:
    /// On failure (logged) `*event` is left untouched.
    static bool createChatServerNetworkEvent(QString networkString, ChatServerNetworkEvent* event);
};

} // namespace network_core_impl
