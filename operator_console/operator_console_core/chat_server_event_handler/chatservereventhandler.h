#pragma once

#include <QObject>
#include <QString>

class ChatServerEventController;
class ChatServerEventNetwork;
class Model;
class VisitorHeaderAnalyser;

/// Turns each server event of one profile into changes of its model. Keeps no
/// state between events: each is read, applied and dropped within one call.
class ChatServerEventHandler : public QObject
{
    Q_OBJECT

public:
    ChatServerEventHandler(Model* model, ChatServerEventController* controller, ChatServerEventNetwork* network, QObject* parent);

    /// A bad name or argument string is logged and dropped.
    void onChatServerEvent(const QString& chatServerEventName, const QString& argsString);

    /// Null restores the built-in rule tables.
    void setVisitorHeaderAnalyser(VisitorHeaderAnalyser* analyser);

private:
    Model* m_model; // Not owned.
    ChatServerEventController* m_controller; // Not owned.
    ChatServerEventNetwork* m_network; // Not owned.
    VisitorHeaderAnalyser* m_visitorHeaderAnalyser; // Not owned.
};
