/*
 * Follows each message line from its sending until it shows up in the model, is presumed delivered
 * or is shown as undelivered. Lines wait in m_lines with a state; a report of unconfirmed commands
 * marks them for sending or for reconciling. After sign-in, once the console state is loaded, a
 * short timer leaves room for the service's own messages to strike out lines that did arrive, and
 * settle() then sends the rest. Unconfirmed edits and deletions take a parallel path through
 * m_changes and are compared with the model before they go out again.
 */
#include "controller/impl/textmessagedeliverymanager.h"

#include "controller/controllerneeds.h"
#include "controller/impl/msg.h"
#include "model_core/displayeventlist.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "network_core/args.h"
#include "network_core/chatservernetworkeventfactory.h"
#include "network_core/network.h"
#include "network_core/networkcommand.h"
#include "network_core/networkcommandfactory.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_middle/timeout.h"

#include <QDebug>
#include <QTimer>

namespace controller_impl {

namespace {

/// Name, transaction id and arguments of a command as it was sent.
struct SentCommand
{
    QString name;
    qint64 transactionId = 0;
    Args args;
};

// An empty argument string counts as success and leaves args empty. On false the command may be
// partly filled, so callers must not use it.
bool parseSentCommand(const QString& networkString, SentCommand* command)
{
    // Commands and server events share their wire form.
    ChatServerNetworkEvent event;
    if (!network_core_impl::ChatServerNetworkEventFactory::createChatServerNetworkEvent(networkString, &event))
        return false;
    command->name = event.name;
    command->transactionId = event.transactionId;
    return event.argsString.isEmpty() || command->args.loadFromArgsString(event.argsString);
}

/// A line is delivered once this long after it went out without a report of
/// its session: its post has ended, and the service confirmed it.
constexpr qint64 UnreportedLineMillis = 120000;

// Incremented before use, so the first id is 1. One counter serves all rooms, which keeps an id
// from being reused when a line fails a second time.
qint64 g_lastUndeliveredId = 0;

} // namespace

TextMessageDeliveryManager::TextMessageDeliveryManager(ControllerNeeds* controllerNeeds, QObject* parent)
    : QObject(parent)
    , m_pControllerNeeds(controllerNeeds)
    , m_pSettleTimer(new QTimer(this))
{
    // Starting a running timer restarts it, so several triggers in a row lead to one settle()
    // after the last of them.
    m_pSettleTimer->setSingleShot(true);
    connect(m_pSettleTimer, &QTimer::timeout, this, &TextMessageDeliveryManager::settle);
    connect(m_pControllerNeeds->m_pModel, &Model::modelEvent, this, &TextMessageDeliveryManager::onModelEvent);
    connect(m_pControllerNeeds->m_pNetwork, &Network::networkEvent, this, &TextMessageDeliveryManager::onNetworkEvent);
    connect(m_pControllerNeeds->m_pNetwork, &Network::commandsUnconfirmed, this, &TextMessageDeliveryManager::onCommandsUnconfirmed);
}

void TextMessageDeliveryManager::onLineSent(const NetworkCommand& command, qint64 roomId, qint64 clientTimeMillis, const QString& text)
{
    Line line;
    line.transactionId = command.transactionId();
    line.roomId = roomId;
    line.clientTimeMillis = clientTimeMillis;
    line.text = text;
    // The mark that tells this line's echo from older messages with the same text. If the newest
    // id is 500, an earlier "ok" with id 480 cannot stand for a new "ok"; one with id 501 can.
    line.newestIdAtFirstSend = newestTextMessageId(roomId);
    line.sends = 1;
    line.sentAtMillis = Timeout::now();
    m_lines.append(line);
}

void TextMessageDeliveryManager::onLineHeldBack(qint64 roomId, qint64 clientTimeMillis, const QString& text)
{
    Line line;
    line.roomId = roomId;
    line.clientTimeMillis = clientTimeMillis;
    line.text = text;
    line.newestIdAtFirstSend = newestTextMessageId(roomId);
    line.state = State::ToSend;
    // In steady offline no sign-in is under way that could carry the line, so it is shown as
    // undelivered at once instead of waiting.
    if (m_pControllerNeeds->m_pNetwork->networkState() == NetworkState::SteadyOffline) {
        markUndelivered(line, "while signed out");
        return;
    }
    qInfo().noquote() << QStringLiteral("A message to room %1 waits for the next sign-in").arg(roomId);
    m_lines.append(line);
}

// True means that the line was found and taken up, not that it was sent: sendLine() may put it
// straight back as undelivered, under a new id, for instance when the room is gone.
bool TextMessageDeliveryManager::sendAgain(qint64 roomId, qint64 undeliveredId)
{
    const auto undelivered = m_undelivered.find(roomId);
    if (undelivered == m_undelivered.end())
        return false;
    for (qsizetype i = 0; i < undelivered->size(); ++i) {
        if (undelivered->at(i).id != undeliveredId)
            continue;
        // Copied out before the map entry may be erased, since the erase invalidates the iterator
        // and the list behind it.
        Line line = undelivered->takeAt(i).line;
        if (undelivered->isEmpty())
            m_undelivered.erase(undelivered);
        showUndelivered(roomId);
        // A new try, from the room as it is now.
        line.sends = 0;
        line.newestIdAtFirstSend = newestTextMessageId(roomId);
        if (isSignedInWithState()) {
            sendLine(line);
        } else {
            line.state = State::ToSend;
            m_lines.append(line);
        }
        return true;
    }
    return false;
}

bool TextMessageDeliveryManager::discard(qint64 roomId, qint64 undeliveredId)
{
    const auto undelivered = m_undelivered.find(roomId);
    // removeIf() returns the number of lines removed, so 0 means that the id is unknown in this
    // room and nothing has to be shown anew.
    if (undelivered == m_undelivered.end()
        || undelivered->removeIf([undeliveredId](const UndeliveredLine& line) { return line.id == undeliveredId; }) == 0)
        return false;
    if (undelivered->isEmpty())
        m_undelivered.erase(undelivered);
    showUndelivered(roomId);
    return true;
}

bool TextMessageDeliveryManager::isSettling() const
{
    return m_pSettleTimer->isActive();
}

UndeliveredTextMessageList TextMessageDeliveryManager::undelivered(qint64 roomId) const
{
    UndeliveredTextMessageList result;
    // value() gives an empty list for a room without entries and, unlike operator[], adds none to
    // the map. An empty result is also what clears the room's display.
    for (const UndeliveredLine& line : m_undelivered.value(roomId))
        result.append(UndeliveredTextMessage { line.id, line.line.text });
    return result;
}

void TextMessageDeliveryManager::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::TextMessageCreatedModelEvent: {
        const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
        onTextMessageCreated(created.m_roomId, created.m_textMessageId);
        return;
    }
    case ModelEventType::RoomCreatedModelEvent:
        // The model is emptied whenever the connection is lost: a room that
        // comes back shows its lines again.
        showUndelivered(static_cast<const RoomCreatedModelEvent&>(event).m_roomId);
        return;
    case ModelEventType::IsOperatorConsoleStateLoadedUpdatedModelEvent:
        // The update event alone does not say that the state is loaded, so both conditions are
        // checked before the timer starts.
        if (isSignedInWithState())
            scheduleSettling();
        return;
    default:
        return;
    }
}

void TextMessageDeliveryManager::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type != NetworkEventType::NetworkStateChanged
        || m_pControllerNeeds->m_pNetwork->networkState() != NetworkState::SteadyOffline)
        return;
    // The operator signed out: nothing waits for a later sign-in. The lines
    // of the session that ends follow with its report.
    const QList<Line> lines = std::exchange(m_lines, {});
    for (const Line& line : lines) {
        if (line.state == State::Sent)
            m_lines.append(line);
        else
            markUndelivered(line, "at the sign-out");
    }
    QStringList changes = std::exchange(m_changes, {});
    if (!changes.isEmpty())
        qWarning().noquote() << QStringLiteral("%1 edits or deletions of messages not sent again after the sign-out").arg(changes.size());
}

void TextMessageDeliveryManager::onCommandsUnconfirmed(const UnconfirmedCommandList& commands)
{
    // Decides what becomes of a command: after a sign-out, edits and deletions are dropped and
    // lines that cannot have arrived are shown as undelivered. Otherwise the commands are kept for
    // the next settling.
    const bool signedOut = m_pControllerNeeds->m_pNetwork->networkState() == NetworkState::SteadyOffline;
    for (const UnconfirmedCommand& command : commands) {
        SentCommand sent;
        if (!parseSentCommand(command.networkString, &sent))
            continue;
        if (sent.name == QLatin1String("EDIT_MESSAGE") || sent.name == QLatin1String("DELETE_MESSAGE")) {
            // Kept in wire form and parsed again at sending time, when the model can tell whether
            // the change is still needed.
            if (!signedOut)
                m_changes.append(command.networkString);
            continue;
        }
        // A line no longer here has come back from the service: delivered.
        const auto it = std::find_if(m_lines.begin(), m_lines.end(),
            [&sent](const Line& line) { return line.state == State::Sent && line.transactionId == sent.transactionId; });
        if (it == m_lines.end())
            continue;
        if (signedOut && !command.mayHaveArrived) {
            markUndelivered(*it, "at the sign-out");
            m_lines.erase(it);
            continue;
        }
        // Also after a sign-out a line that may have arrived is looked for
        // in the state of the next sign-in, so that it is not shown twice.
        it->state = command.mayHaveArrived ? State::ToReconcile : State::ToSend;
    }
    // The report and the loaded state can come in either order. If the state is not there yet, its
    // model event starts the timer later.
    if (isSignedInWithState())
        scheduleSettling();
}

// Matches a new message of this operator with a waiting line and strikes that line out. Each
// message may settle one line only. With two lines "ok" waiting, message 501 removes the first and
// 502 the second; if 501 is created again after a reconnect, the remembered echo keeps it from
// removing the second as well.
void TextMessageDeliveryManager::onTextMessageCreated(qint64 roomId, qint64 textMessageId)
{
    if (m_lines.isEmpty() && m_undelivered.isEmpty())
        return;
    const Model* model = m_pControllerNeeds->m_pModel;
    const Room* room = model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr)
        return;
    const TextMessage message = room->textMessagePool->findTextMessageByTextMessageId(textMessageId);
    if (message.m_isNull || message.m_textMessageType != TextMessageType::OperatorMessage || message.m_authorId != model->m_myOperatorNumber
        || m_echoSet.contains({ roomId, textMessageId }))
        return;
    const auto standsFor = [&](const Line& line) {
        // Room 0 marks an invitation, whose room was unknown when it was sent, so a message in any
        // room can match it by text and id.
        return (line.roomId == roomId || line.roomId == 0) && line.text == message.m_text && textMessageId > line.newestIdAtFirstSend;
    };
    // The oldest line it can stand for; else one shown as not delivered
    // that arrived after all.
    if (const auto line = std::find_if(m_lines.begin(), m_lines.end(), standsFor); line != m_lines.end()) {
        m_lines.erase(line);
    } else if (!takeUndelivered(roomId, standsFor)) {
        return;
    }
    // The list keeps the order for dropping the oldest echo, the set makes the lookup quick. The
    // two must change together, or a forgotten echo would stay in the set.
    m_echoes.append({ roomId, textMessageId });
    m_echoSet.insert({ roomId, textMessageId });
    if (m_echoes.size() > MaxRememberedEchoes)
        m_echoSet.remove(m_echoes.takeFirst());
}

// Removes the first undelivered line the predicate accepts and updates the room's display. False
// means that nothing matched and nothing changed.
bool TextMessageDeliveryManager::takeUndelivered(qint64 roomId, const std::function<bool(const Line&)>& standsFor)
{
    const auto undelivered = m_undelivered.find(roomId);
    if (undelivered == m_undelivered.end())
        return false;
    const auto it
        = std::find_if(undelivered->begin(), undelivered->end(), [&](const UndeliveredLine& line) { return standsFor(line.line); });
    if (it == undelivered->end())
        return false;
    undelivered->erase(it);
    if (undelivered->isEmpty())
        m_undelivered.erase(undelivered);
    showUndelivered(roomId);
    return true;
}

void TextMessageDeliveryManager::scheduleSettling()
{
    if (!m_lines.isEmpty() || !m_changes.isEmpty())
        m_pSettleTimer->start(s_settleMillis);
}

void TextMessageDeliveryManager::settle()
{
    // The connection may have been lost while the timer ran. The lines then stay as they are until
    // the next sign-in starts it again.
    if (!isSignedInWithState())
        return;
    const qint64 now = Timeout::now();
    // Taken out as a whole because sendLine() appends to m_lines, which would otherwise grow
    // during the loop.
    const QList<Line> lines = std::exchange(m_lines, {});
    for (const Line& line : lines) {
        switch (line.state) {
        case State::Sent:
            // Its session is over without a report of it: confirmed.
            if (now - line.sentAtMillis < UnreportedLineMillis)
                m_lines.append(line);
            break;
        case State::ToSend:
        case State::ToReconcile:
            // The state the service sent at this sign-in has had its say: a
            // line it holds has already left this list.
            sendLine(line);
            break;
        }
    }
    sendChangesAgain();
    // Lines of rooms the service no longer has cannot be shown.
    for (auto it = m_undelivered.begin(); it != m_undelivered.end();) {
        if (m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(it.key()) == nullptr) {
            if (!it->isEmpty())
                qWarning().noquote()
                    << QStringLiteral("%1 messages to room %2 not delivered: the room is gone").arg(it->size()).arg(it.key());
            it = m_undelivered.erase(it);
        } else {
            ++it;
        }
    }
}

// Takes the line by value, as the caller's copy may be const and the send details change here. The
// line ends up either in m_lines as sent or with markUndelivered(), so the caller must have
// removed it from its list first.
void TextMessageDeliveryManager::sendLine(Line line)
{
    if (line.roomId == 0) {
        // An invitation's room is the service's to make: it is not sent twice.
        markUndelivered(line, "as an invitation that did not arrive");
        return;
    }
    if (talkerRoom(line.roomId) == nullptr) {
        markUndelivered(line, "as its room is gone");
        return;
    }
    // Limits the automatic repeats. sendAgain() sets the count back to 0, so a retry by hand gets
    // the full number again.
    if (line.sends >= MaxSends) {
        markUndelivered(line, "after its last send");
        return;
    }
    // Each send has a new transaction id but keeps the client time and newestIdAtFirstSend, so a
    // late echo of an earlier send still matches the line.
    const NetworkCommand command = NetworkCommandFactory::sendMessageCommand(line.roomId, line.clientTimeMillis, line.text);
    line.transactionId = command.transactionId();
    ++line.sends;
    line.sentAtMillis = Timeout::now();
    line.state = State::Sent;
    // Recorded before the command goes out, so that anything the network reports during the call
    // finds the line.
    m_lines.append(line);
    qInfo().noquote() << QStringLiteral("Sending a message to room %1 again, send %2").arg(line.roomId).arg(line.sends);
    m_pControllerNeeds->m_pNetwork->sendCommandToServer(command);
}

void TextMessageDeliveryManager::sendChangesAgain()
{
    const QStringList changes = std::exchange(m_changes, {});
    for (const QString& networkString : changes) {
        SentCommand sent;
        qint64 roomId = 0;
        qint64 textMessageId = 0;
        // A room id and a message id lead the arguments of both commands; an edit has its text as
        // the third.
        if (!parseSentCommand(networkString, &sent) || !sent.args.getInt64(0, &roomId) || !sent.args.getInt64(1, &textMessageId))
            continue;
        const Room* room = talkerRoom(roomId);
        // Relies on a default-constructed TextMessage being null, so that one check below covers a
        // missing room and a missing message.
        const TextMessage message = room ? room->textMessagePool->findTextMessageByTextMessageId(textMessageId) : TextMessage();
        // Gone, or already as the change wants it: nothing to send.
        if (message.m_isNull)
            continue;
        if (sent.name == QLatin1String("EDIT_MESSAGE")) {
            QString text;
            // If the model already shows the wanted text, the first edit arrived and a second is
            // not needed.
            if (!sent.args.getString(2, &text) || text == message.m_text)
                continue;
            m_pControllerNeeds->m_pNetwork->sendCommandToServer(NetworkCommandFactory::editMessageCommand(roomId, textMessageId, text));
        } else {
            // Only edits and deletions are put into m_changes, so whatever is not an edit is a
            // deletion.
            m_pControllerNeeds->m_pNetwork->sendCommandToServer(NetworkCommandFactory::deleteMessageCommand(roomId, textMessageId));
        }
    }
}

// The reason completes the log sentence, as in "A message to room 7 is not delivered after its
// last send". The message text itself stays out of the log.
void TextMessageDeliveryManager::markUndelivered(const Line& line, const char* why)
{
    qWarning().noquote() << QStringLiteral("A message to %1 is not delivered %2")
                                .arg(line.roomId == 0 ? QStringLiteral("a visitor") : QStringLiteral("room %1").arg(line.roomId),
                                    QLatin1String(why));
    if (line.roomId == 0) {
        // An invitation has no room to show it in and cannot be retried, so a warning in the event
        // list is all that remains of it.
        m_pControllerNeeds->m_pModel->displayEventList->appendWarn(Msg::chatInvitationNotDelivered().arg(OutsideText::isolated(line.text)));
        return;
    }
    m_undelivered[line.roomId].append(UndeliveredLine { ++g_lastUndeliveredId, line });
    showUndelivered(line.roomId);
}

void TextMessageDeliveryManager::showUndelivered(qint64 roomId)
{
    // Without the room nothing is shown, but the lines stay in m_undelivered and appear when the
    // room is created again.
    if (Room* room = m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(roomId))
        room->setUndeliveredTextMessages(undelivered(roomId));
}

bool TextMessageDeliveryManager::isSignedInWithState() const
{
    // LoggedIn alone is not enough: until the state is loaded, a message missing from the model
    // proves nothing, and sending again could double it.
    return m_pControllerNeeds->m_pNetwork->networkState() == NetworkState::LoggedIn
        && m_pControllerNeeds->m_pModel->isOperatorConsoleStateLoaded;
}

qint64 TextMessageDeliveryManager::newestTextMessageId(qint64 roomId) const
{
    const Room* room = m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(roomId);
    // With 0 any positive id counts as newer, so in an unknown or empty room the text alone
    // decides the match.
    if (room == nullptr || room->textMessagePool->textMessageList.isEmpty())
        return 0;
    // Takes the last entry as the newest, which holds as long as the pool keeps its list in id
    // order.
    return room->textMessagePool->textMessageList.last().m_textMessageId;
}

Room* TextMessageDeliveryManager::talkerRoom(qint64 roomId) const
{
    Room* room = m_pControllerNeeds->m_pModel->roomPool->findRoomByRoomId(roomId);
    // Null also for a room that exists but where the operator is not the talker or that is still
    // proactive, so callers treat these like a missing room.
    return room != nullptr && room->roomRelationType == RoomRelationType::Talker && !room->isProactive() ? room : nullptr;
}

} // namespace controller_impl
