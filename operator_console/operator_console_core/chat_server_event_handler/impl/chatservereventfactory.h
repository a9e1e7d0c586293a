#pragma once

#include <QString>

class ChatServerEventController;
class ChatServerEventNetwork;
class Model;

namespace chat_server_event_handler_impl {

class ChatServerEvent;

/// Maps the chat server's event names to the event classes.
class ChatServerEventFactory
{
public:
    /// Owned by the caller; null (logged) for a bad argument string or an unknown name.
    static ChatServerEvent* createEvent(const QString& chatServerEventName, const QString& argsString, Model* model,
        ChatServerEventController* controller, ChatServerEventNetwork* network);
    /// Names are compared exactly, letter case included; null for any other name.
    static ChatServerEvent* newEvent(const QString& chatServerEventName);
};

} // namespace chat_server_event_handler_impl
