#pragma once

#include "network_core/args.h"

#include <QObject>

class ChatServerEventController;
class ChatServerEventNetwork;
class Model;
class VisitorHeaderAnalyser;

namespace chat_server_event_handler_impl {

/// One server event: reads its own arguments and applies itself to the model.
class ChatServerEvent : public QObject
{
public:
    ChatServerEvent() = default;

    void create(const Args& args, Model* model, ChatServerEventController* controller, ChatServerEventNetwork* network);
    /// Only the visitor update uses it; the handler sets it before execute().
    void setVisitorHeaderAnalyser(VisitorHeaderAnalyser* analyser) { m_visitorHeaderAnalyser = analyser; }

    virtual void execute() = 0;

protected:
    Args m_args;
    Model* m_model = nullptr; // Not owned.
    ChatServerEventController* m_controller = nullptr; // Not owned.
    ChatServerEventNetwork* m_network = nullptr; // Not owned.
    VisitorHeaderAnalyser* m_visitorHeaderAnalyser = nullptr; // Not owned.
};

} // namespace chat_server_event_handler_impl
