/*
 * Turns edits and sends in one room into typing commands for the server. An edit raises the flag
 * and a send lowers it, with a command only when the flag flips; the timer lowers it after a pause
 * or repeats the command.
 */
#include "controller/impl/typingmanager.h"

#include "controller/controllerneeds.h"
#include "model_core/room.h"
#include "network_core/network.h"
#include "network_core/networkcommandfactory.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_middle/timeout.h"

#include <QTimer>

namespace controller_impl {

TypingManager* TypingManager::getOrCreateInstance(ControllerNeeds* controllerNeeds, Room* room)
{
    // Computed once, this name is the key by which a later call finds the room's manager among its
    // direct children.
    static const QString objectName = StringUtil::shortClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO));
    if (auto* existing = room->findChild<TypingManager*>(objectName, Qt::FindDirectChildrenOnly))
        return existing;
    auto* typingManager = new TypingManager(controllerNeeds, room);
    typingManager->setObjectName(objectName);
    return typingManager;
}

TypingManager::TypingManager(ControllerNeeds* controllerNeeds, Room* room)
    : QObject(room)
    , m_pControllerNeeds(controllerNeeds)
    , m_pRoom(room)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(ServiceIntervalMillis);
    connect(m_pTimer, &QTimer::timeout, this, &TypingManager::onService);
    m_pTimer->start();
}

void TypingManager::onTextEdited()
{
    // Stamped before the early return, so each edit pushes the pause back, not just the first.
    m_lastTextEditedMillis = Timeout::now();
    if (m_isTyping)
        return;
    m_isTyping = true;
    sendTypingCommand();
}

void TypingManager::onMessageSent()
{
    m_lastTextEditedMillis = Timeout::now();
    if (!m_isTyping)
        return;
    m_isTyping = false;
    sendTypingCommand();
}

void TypingManager::onService()
{
    if (!m_isTyping)
        return;
    const qint64 now = Timeout::now();
    // With the limit at 2001 ms, a tick that finds the last edit 2000 ms old leaves the flag up,
    // and one that finds it 3000 ms old lowers it.
    if (now - m_lastTextEditedMillis >= TypingTimeoutMillis) {
        m_isTyping = false;
        sendTypingCommand();
    } else if (now - m_lastTypingCommandSentMillis >= TypingRepeatMillis) {
        sendTypingCommand();
    }
}

// Sends the flag as it stands, so callers change m_isTyping first.
void TypingManager::sendTypingCommand()
{
    // The visitor of a proactive invitation has no chat yet to show it in.
    if (m_pRoom->isProactive() || m_pControllerNeeds.isNull())
        return;
    m_pControllerNeeds->m_pNetwork->sendCommandToServer(NetworkCommandFactory::setRoomTypingStateCommand(m_pRoom->roomId, m_isTyping));
    m_lastTypingCommandSentMillis = Timeout::now();
}

} // namespace controller_impl
