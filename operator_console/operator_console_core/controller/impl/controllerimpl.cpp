/*
 * Carries out the operator's actions on chat rooms: the room operations find the room in the model
 * by id, check whether the action is allowed there, build a command and pass it through
 * sendCommand, which lets it out only while the network is online. Text messages are also reported
 * to the delivery manager, which takes over lines that have to wait, and to the room's typing
 * manager. Canned responses and blocked addresses bypass the chat connection and use short-lived
 * web API objects wrapped as jobs. Presence, synchronisation and visitor monitoring are left to
 * managers created in the constructor.
 */
#include "controller/impl/controllerimpl.h"

#include "controller/controllerasyncjob.h"
#include "controller/controllerneeds.h"
#include "controller/impl/msg.h"
#include "controller/impl/operatorauthenticationwatcher.h"
#include "controller/impl/operatorpresencemanager.h"
#include "controller/impl/syncmanager.h"
#include "controller/impl/textmessagedeliverymanager.h"
#include "controller/impl/typingmanager.h"
#include "controller/impl/visitormonitoringonoffmanager.h"
#include "model_core/displayeventlist.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_events/appealtousermodelevent.h"
#include "network_core/network.h"
#include "network_core/networkcommandfactory.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_middle/timeout.h"
#include "web_api/accessrestrictionswebapi.h"
#include "web_api/cannedresponseswebapi.h"
#include "web_api/webapiresponsejob.h"

#include <QDebug>

namespace controller_impl {

// An exact, case-sensitive match with this login stops the message to a proactive room and shows
// the operator an appeal instead.
const QString ControllerImpl::ProactiveChatBlockedCompanyLogin = QStringLiteral("talvora_test");

ControllerImpl::ControllerImpl(ControllerNeeds* controllerNeeds, QObject* parent)
    : Controller(parent)
    , m_pControllerNeeds(controllerNeeds)
{
    m_pControllerNeeds->setParent(this);
    // The order of creation is the order in which a network state change
    // reaches them: the presence goes out before the monitoring request.
    m_pOperatorAuthenticationWatcher = new OperatorAuthenticationWatcher(this);
    m_pOperatorPresenceManager = new OperatorPresenceManager(m_pControllerNeeds, this);
    m_pSyncManager = new SyncManager(m_pControllerNeeds, this);
    // No pointer is kept: nothing here calls this manager, and as a child it lives as long as the
    // controller.
    new VisitorMonitoringOnOffManager(m_pControllerNeeds, this);
    m_pTextMessageDeliveryManager = new TextMessageDeliveryManager(m_pControllerNeeds, this);
}

void ControllerImpl::setForceAwayStatus(bool forceAwayStatus)
{
    m_pOperatorPresenceManager->setForceAwayStatus(forceAwayStatus);
}

void ControllerImpl::onSyncEvent(const QList<qint64>& roomIds)
{
    m_pSyncManager->onSyncEvent(roomIds);
}

// Trims first and cuts second, so surrounding blanks don't use up the length limit. A text of
// blanks comes back empty, which the caller takes as nothing to send.
QString ControllerImpl::prepareTextMessage(const QString& text)
{
    QString result = text.trimmed();
    if (result.size() <= MaxTextMessageLength)
        return result;
    qsizetype length = MaxTextMessageLength;
    // The limit counts UTF-16 units, so a cut can fall inside a surrogate pair. With a limit of
    // 10, a pair at indexes 9 and 10 would be split, so the text is cut to 9 units. Reading at
    // index length is valid because the text is longer than the limit.
    if (result.at(length - 1).isHighSurrogate() && result.at(length).isLowSurrogate())
        --length;
    result.truncate(length);
    return result;
}

// A pending proactive room refuses the text, even a blank one. Otherwise a blank text is done at
// once, a proactive room turns the text into a popup command, and an ordinary room sends it or
// hands it over for later. Only ordinary rooms wait for the connection; a proactive message
// written offline returns false.
bool ControllerImpl::sendTextMessageToChatServer(const QString& text, qint64 roomId)
{
    Room* room = m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << "Room not found by roomId=" + QString::number(roomId);
        return false;
    }
    bool result = false;
    const QString preparedText = prepareTextMessage(text);
    if (room->isProactivePending()) {
        qCritical().noquote() << "Sending a message to the proactive pending room is prohibited.";
    } else if (preparedText.isEmpty()) {
        // Nothing to say; the operator's blanks are not worth keeping.
        result = true;
    } else {
        // One timestamp goes into both the command and the delivery record, so the two carry the
        // same value.
        const qint64 clientTimeMillis = Timeout::now();
        if (room->isProactive()) {
            const QString companyLogin = m_pControllerNeeds->companyLogin();
            if (companyLogin == ProactiveChatBlockedCompanyLogin) {
                m_pControllerNeeds->m_pModel->emitModelEvent(AppealToUserModelEvent(
                    Msg::chatInviteBlocked(), Msg::chatInviteBlockedForAccount().arg(OutsideText::isolated(companyLogin))));
            } else {
                const NetworkCommand command = NetworkCommandFactory::popupCommand(room->visitorId, clientTimeMillis, preparedText);
                // Asked before the room is marked pending: offline, the room stays as it was and
                // the operator can try again. The check inside sendCommand would come too late,
                // after the mark and the delivery record were made.
                if (isSignedIn(command)) {
                    room->setProactivePending();
                    // Recorded with room id 0 instead of this room's id; the popup command itself
                    // carries the visitor id and no room id.
                    m_pTextMessageDeliveryManager->onLineSent(command, 0, clientTimeMillis, preparedText);
                    result = sendCommand(command);
                }
            }
        } else if (m_pControllerNeeds->m_pNetwork->networkState().isOnline()) {
            const NetworkCommand command = NetworkCommandFactory::sendMessageCommand(roomId, clientTimeMillis, preparedText);
            // The record is made before the command leaves, so the delivery manager already knows
            // the line when the network gets it.
            m_pTextMessageDeliveryManager->onLineSent(command, roomId, clientTimeMillis, preparedText);
            result = sendCommand(command);
        } else {
            // The operator's words are not dropped while the connection is lost.
            m_pTextMessageDeliveryManager->onLineHeldBack(roomId, clientTimeMillis, preparedText);
            result = true;
        }
    }
    // The room may have gone with the announcements above.
    if (Room* stillThere = m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(roomId))
        TypingManager::getOrCreateInstance(m_pControllerNeeds, stillThere)->onMessageSent();
    return result;
}

// The checks run from room to message to author, so no command is built unless the line exists and
// the operator wrote it. The local text isn't changed here; only the command goes out.
bool ControllerImpl::sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId, qint64 textMessageId)
{
    const Model* model = m_pControllerNeeds->m_pModel;
    Room* room = model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << "Room not found by roomId=" + QString::number(roomId);
        return false;
    }
    const TextMessage textMessage = room->textMessagePool->findTextMessageByTextMessageId(textMessageId);
    if (textMessage.m_isNull) {
        qCritical().noquote() << "TextMessage not found by textMessageId=" + QString::number(textMessageId);
        return false;
    }
    if (textMessage.m_authorId != model->m_myOperatorNumber) {
        qCritical().noquote() << "Can't edit TextMessage that belongs to other user, textMessageId=" + QString::number(textMessageId);
        return false;
    }
    if (!sendCommand(NetworkCommandFactory::editMessageCommand(roomId, textMessageId, text)))
        return false;
    // Reached only after the edit went out, so a failed edit leaves the typing state alone. A new
    // message, by contrast, ends it even when sending was refused, as long as the room exists.
    TypingManager::getOrCreateInstance(m_pControllerNeeds, room)->onMessageSent();
    return true;
}

void ControllerImpl::onTextEditedInMessageInputArea(qint64 roomId)
{
    Room* room = m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr)
        return;
    TypingManager::getOrCreateInstance(m_pControllerNeeds, room)->onTextEdited();
}

// What goes out depends on the room: a calling or missed visitor is accepted, while a regular chat
// the operator merely monitors is joined with a different command. A regular chat where the
// operator already talks is refused. If the command can't go out, the method returns before the
// room is marked, so the call can be tried again.
bool ControllerImpl::acceptVisitorCall(qint64 roomId)
{
    Room* room = m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
        return false;
    }
    switch (room->roomStatus.m_value) {
    case RoomStatus::VisitorCalling:
    case RoomStatus::VisitorMissed:
        if (!sendCommand(NetworkCommandFactory::acceptVisitorCallCommand(roomId)))
            return false;
        break;
    case RoomStatus::Regular:
        if (room->roomRelationType == RoomRelationType::Monitor) {
            // The operator joins the others' chat as a talker.
            if (!sendCommand(NetworkCommandFactory::joinChatCommand(roomId)))
                return false;
        } else if (room->roomRelationType == RoomRelationType::Talker) {
            qCritical() << "Room" << roomId << "is already answered";
            return false;
        } else {
            qCritical().noquote() << "Unhandled RoomRelationType: " + room->roomRelationType.name();
            return false;
        }
        break;
    default:
        break;
    }
    room->setAcceptVisitorCallCommandSent();
    return true;
}

// The return value speaks only of the command. Offline, an ordinary room is still deleted from the
// model and the answer is false; a proactive room gives true with nothing sent.
bool ControllerImpl::leaveRoom(qint64 roomId)
{
    Model* model = m_pControllerNeeds->m_pModel;
    Room* room = model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
        return false;
    }
    // Done while the room still exists, because the warning needs the visitor's nickname from it.
    // No warning appears if no visitor is online.
    if (room->roomStatus == RoomStatus::VisitorCalling) {
        const RoomTalker visitor = room->firstOnlineVisitorTalkerIfAny();
        if (!visitor.m_isNull)
            model->displayEventList->appendWarn(Msg::visitorCallIgnored().arg(OutsideText::isolated(visitor.m_nickName)));
    }
    bool result = true;
    // The proactive room exists only here; the server has nothing to leave.
    if (!room->isProactive())
        result = sendCommand(NetworkCommandFactory::leaveRoomCommand(roomId));
    model->roomPool->deleteRoom(roomId);
    return result;
}

bool ControllerImpl::sendInvitation(qint64 operatorSessionId, qint64 roomId)
{
    const Model* model = m_pControllerNeeds->m_pModel;
    if (model->operatorPool->findOperatorByOperatorSessionId(operatorSessionId) == nullptr) {
        qCritical().noquote() << "Operator for invitation not found by sessionId: " + QString::number(operatorSessionId);
        return false;
    }
    if (model->roomPool->findRoomByRoomId(roomId) == nullptr) {
        qCritical().noquote() << "Room for invitation not found by roomId: " + QString::number(roomId);
        return false;
    }
    return sendCommand(NetworkCommandFactory::inviteOperatorCommand(operatorSessionId, roomId));
}

bool ControllerImpl::sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId)
{
    const Model* model = m_pControllerNeeds->m_pModel;
    const Room* room = model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << "Room not found by roomId: " + QString::number(roomId);
        return false;
    }
    const TextMessage textMessage = room->textMessagePool->findTextMessageByTextMessageId(textMessageId);
    if (textMessage.m_isNull) {
        qCritical().noquote() << "TextMessage not found by textMessageId: " + QString::number(textMessageId);
        return false;
    }
    // The same rule as for edits: the operator deletes only what the operator wrote.
    if (textMessage.m_authorId != model->m_myOperatorNumber) {
        qCritical().noquote() << "Can't delete TextMessage that belongs to other user, textMessageId=" + QString::number(textMessageId);
        return false;
    }
    return sendCommand(NetworkCommandFactory::deleteMessageCommand(roomId, textMessageId));
}

bool ControllerImpl::sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled, const QString& languageCode)
{
    const Room* room = m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << "Room not found by roomId: " + QString::number(roomId);
        return false;
    }
    const RoomTranslationSettings& settings = room->roomTranslationSettings;
    // Availability and the on/off switch are separate: the switch can be changed only where
    // translation is available.
    if (!settings.m_isTranslationAvailable) {
        qCritical().noquote() << "Room Translations is not enabled, roomId: " + QString::number(roomId);
        return false;
    }
    if (languageCode.isEmpty()) {
        qCritical().noquote() << "Invalid Language Code: " + QString::number(roomId);
        return false;
    }
    // Both values must match for the command to be skipped. With translation on and set to "de",
    // asking for on and "de" gives true at once, while off and "de" or on and "fr" is sent.
    if (enabled == settings.m_isTranslationEnabled && languageCode == settings.m_languageCode)
        return true;
    return sendCommand(NetworkCommandFactory::changeRoomTranslationSettingsCommand(roomId, languageCode, enabled));
}

ControllerAsyncJob* ControllerImpl::sendCreateCannedResponseRequestToChatServer(const QString& title, const QString& text)
{
    // The logins and password are read for each request, so a changed login applies from the next
    // one. The API object is created without a parent; wrapWebApiJob sees to its deletion.
    auto* api = new CannedResponsesWebApi(
        m_pControllerNeeds->companyLogin(), m_pControllerNeeds->operatorLogin(), m_pControllerNeeds->operatorPassword());
    return wrapWebApiJob(api, api->create(title, text));
}

ControllerAsyncJob* ControllerImpl::sendDeleteCannedResponseRequestToChatServer(const QString& idHash)
{
    auto* api = new CannedResponsesWebApi(
        m_pControllerNeeds->companyLogin(), m_pControllerNeeds->operatorLogin(), m_pControllerNeeds->operatorPassword());
    return wrapWebApiJob(api, api->remove(idHash));
}

ControllerAsyncJob* ControllerImpl::sendUpdateCannedResponseRequestToChatServer(
    const QString& idHash, const QString& title, const QString& text)
{
    auto* api = new CannedResponsesWebApi(
        m_pControllerNeeds->companyLogin(), m_pControllerNeeds->operatorLogin(), m_pControllerNeeds->operatorPassword());
    return wrapWebApiJob(api, api->update(idHash, title, text));
}

ControllerAsyncJob* ControllerImpl::sendCreateBlockedIPRequestToChatServer(const QString& ipAddress, const QString& comment)
{
    auto* api = new AccessRestrictionsWebApi(
        m_pControllerNeeds->companyLogin(), m_pControllerNeeds->operatorLogin(), m_pControllerNeeds->operatorPassword());
    return wrapWebApiJob(api, api->create(ipAddress, comment));
}

ControllerAsyncJob* ControllerImpl::sendDeleteBlockedIPRequestToChatServer(const QString& ipAddress)
{
    auto* api = new AccessRestrictionsWebApi(
        m_pControllerNeeds->companyLogin(), m_pControllerNeeds->operatorLogin(), m_pControllerNeeds->operatorPassword());
    return wrapWebApiJob(api, api->remove(ipAddress));
}

bool ControllerImpl::isSignedIn(const NetworkCommand& command) const
{
    const NetworkState state = m_pControllerNeeds->m_pNetwork->networkState();
    if (state.isOnline())
        return true;
    qWarning().noquote() << "Tried to send " + command.name() + " when not signed in, networkState=" + state.name();
    return false;
}

// Commands reach the server connection only through here in this class. True means the command was
// handed to the network, not that the server received it.
bool ControllerImpl::sendCommand(const NetworkCommand& command)
{
    if (!isSignedIn(command))
        return false;
    m_pControllerNeeds->m_pNetwork->sendCommandToServer(command);
    return true;
}

// The room isn't looked up here; the delivery manager decides whether the id is known.
bool ControllerImpl::sendUndeliveredTextMessageAgain(qint64 roomId, qint64 undeliveredId)
{
    return m_pTextMessageDeliveryManager->sendAgain(roomId, undeliveredId);
}

bool ControllerImpl::discardUndeliveredTextMessage(qint64 roomId, qint64 undeliveredId)
{
    return m_pTextMessageDeliveryManager->discard(roomId, undeliveredId);
}

ControllerAsyncJob* ControllerImpl::wrapWebApiJob(QObject* webApi, WebApiResponseJob* job)
{
    // The API object owns the network access manager of the request: it goes
    // once the request is over or nobody waits for it any more.
    connect(job, &WebApiResponseJob::finished, webApi, &QObject::deleteLater);
    connect(job, &QObject::destroyed, webApi, &QObject::deleteLater);
    // The wrapper makes the job its own child, so the result can still be read once the API object
    // is deleted. Unless the caller re-parents or deletes the wrapper, it lives until the
    // controller goes.
    return new ControllerAsyncJob(job, this);
}

} // namespace controller_impl
