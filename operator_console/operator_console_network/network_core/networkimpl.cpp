/*
 * Runs one connection to the chat server by reacting to states: public calls and incoming units
 * mostly just set a state, and onNetworkStateTransited does the work that the state needs.
 * Inbound, script commands from the channel wait in a queue that service() drains into units,
 * which then become confirmations, pool deletions or network events. Outbound, commands become
 * data frames in a pool, and service() posts what is due together with the confirmations, one post
 * at a time. cleanupForOffline empties this shared state both when a session ends and when a new
 * attempt begins.
 */
#include "network_core/networkimpl.h"

#include "network_core/args.h"
#include "network_core/chatservernetworkeventfactory.h"
#include "network_core/connectionidgenerator.h"
#include "network_core/dataframe.h"
#include "network_core/dataframeconfirmation.h"
#include "network_core/httpchannel.h"
#include "network_core/httpchannelutil.h"
#include "network_core/httpcommandsender.h"
#include "network_core/networkcommand.h"
#include "network_core/networkcommandfactory.h"
#include "network_core/networkdiagnosticsimpl.h"
#include "network_core/networkevent.h"
#include "network_core/networkinterfaceswatcher.h"
#include "network_core/networkintervals.h"
#include "network_core/networkneeds.h"
#include "network_core/networkprofileneedsimpl.h"
#include "network_core/networkunitstringpraser.h"
#include "network_core/unitlog.h"

#include "network_profile/networkprofile.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_network/loggednetworkaccessmanager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QSslSocket>

Network* Network::createInstance(NetworkNeeds* needs, QObject* parent)
{
    return new network_core_impl::NetworkImpl(needs, QString(), parent);
}

namespace network_core_impl {

namespace {

const QString SessionRequiredPrefix = QStringLiteral("top.sessionRequired(");
// Extends the prefix above, so a command that matches this one matches that one too;
// onSessionRequired uses the difference to tell which kind of session was asked for.
const QString SessionRequiredHttpsPrefix = QStringLiteral("top.sessionRequired(true");

// Both pools get their clock through here. The fallback counts schedule time, not real time: at a
// time scale of 0.5, 100 real milliseconds advance it by 200.
NetworkClock scheduleClockOr(NetworkClock clock)
{
    if (clock)
        return clock;
    return [] { return NetworkIntervals::scheduleNowMillis(); };
}

} // namespace

// Every connection attempt runs on the chat web's HTTPS addresses, so the SSL
// flag starts true and returns to true at every clean-up.
NetworkImpl::NetworkImpl(NetworkNeeds* needs, const QString& networkInstanceId, QObject* parent, NetworkClock clock)
    : Network(networkInstanceId.isEmpty() ? ConnectionIdGenerator::generateNetworkInstanceId() : networkInstanceId, true, parent)
    , m_needs(needs)
    , m_stateMachine(new NetworkStateMachine(this))
    , m_dataFramePool(scheduleClockOr(clock))
    , m_dataFrameConfirmationPool(scheduleClockOr(clock))
{
    // Reparenting takes ownership, so the caller must neither delete the object nor share it with
    // a second controller.
    m_needs->setParent(this);
    m_networkAccessManager = new LoggedNetworkAccessManager(this);
    m_networkProfileNeeds = new NetworkProfileNeedsImpl(this);
    m_networkProfile = new NetworkProfile(m_networkProfileNeeds, this);
    m_httpChannel = new HttpChannel(this, this);
    m_diagnostics = new NetworkDiagnosticsImpl(this);

    // Connected once the pieces exist, because the slots below use the profile, the channel and
    // the access manager without null checks.
    connect(m_stateMachine, &NetworkStateMachine::stateTransited, this, &NetworkImpl::onNetworkStateTransited);
    connect(m_httpChannel, &HttpChannel::jsCommands, this, &NetworkImpl::onJsCommands);
    connect(m_httpChannel->stateMachine(), &HttpChannelStateMachine::stateTransited, this, &NetworkImpl::onChannelStateTransited);

    if (!QSslSocket::supportsSsl())
        qDebug() << "NETWORK_ERROR: This this platform does not support SSL";

    auto* watcher = new NetworkInterfacesWatcher(this);
    connect(watcher, &NetworkInterfacesWatcher::networkInterfacesChanged, this, &NetworkImpl::onNetworkInterfacesChanged);

    m_serviceTimer = new QTimer(this);
    connect(m_serviceTimer, &QTimer::timeout, this, &NetworkImpl::service);
    // The conversion rounds up to at least 1 ms, so a small time scale cannot turn the tick into a
    // zero timer that fires at every pass of the event loop. The timer also runs offline, where
    // service() returns at once.
    m_serviceTimer->start(NetworkIntervals::toTimerMillis(NetworkIntervals::ServiceTickMillis));
}

// Left to the QObject destructor, the channel would be deleted as a child after the members of
// this class are gone; the explicit delete puts its end before that.
NetworkImpl::~NetworkImpl()
{
    // The channel's and the profile's reactions must not run into a half-destroyed controller.
    m_stateMachine->disconnect(this);
    m_httpChannel->stateMachine()->disconnect(this);
    m_httpChannel->disconnect(this);
    // Its posts report to this object: they go while it is whole.
    delete m_httpChannel;
    m_httpChannel = nullptr;
}

NetworkState NetworkImpl::networkState() const
{
    return m_stateMachine->state();
}

HttpChannelState NetworkImpl::httpChannelState() const
{
    return m_httpChannel->stateMachine()->state();
}

NetworkDiagnostics* NetworkImpl::diagnostics() const
{
    return m_diagnostics;
}

QNetworkRequest NetworkImpl::fileTransferRequestTemplate() const
{
    return requestTemplates().fileTransferRequestTemplate();
}

int NetworkImpl::remainingNetworkStateTimeMillis() const
{
    return m_stateMachine->remainingTime();
}

RequestTemplates NetworkImpl::requestTemplates() const
{
    return RequestTemplates(selectedChatWeb(), m_needs->accountName(), isSsl());
}

// May be a null config, which the callers here take to mean that there is no chat web to connect
// to; test isNull() first.
ChatWebConfig NetworkImpl::selectedChatWeb() const
{
    return m_networkProfile->selectedChatWeb();
}

// Does nothing while an attempt or a session is under way, so repeated calls do not disturb it.
// GettingChatWebConfig is where an attempt starts: its transition cleans up, draws a connection id
// and restarts the profile.
void NetworkImpl::connectToChatServer()
{
    if (networkState().isOffline())
        m_stateMachine->setState(NetworkState::GettingChatWebConfig);
}

// Works from any state, SteadyOffline included. The step through TemporaryFailureOffline ends the
// old session, with its own clean-up and state event, before the new attempt starts.
void NetworkImpl::reconnectToChatServer()
{
    m_stateMachine->setState(NetworkState::TemporaryFailureOffline);
    m_stateMachine->setState(NetworkState::GettingChatWebConfig);
}

// TemporaryFailureOffline is moved on to SteadyOffline as well, and the difference matters: a
// change of network interfaces starts a new attempt from the former but not from the latter.
void NetworkImpl::disconnectFromChatServer()
{
    if (networkState() != NetworkState::SteadyOffline)
        m_stateMachine->setState(NetworkState::SteadyOffline);
}

// The command has to go before the state changes, since the immediate send demands LoggedIn and
// the clean-up stops the channel. Nothing waits for the server's answer. In other states the
// command is skipped and the network just goes offline.
void NetworkImpl::sendLogoutCommand(const NetworkCommand& command)
{
    if (networkState() == NetworkState::LoggedIn)
        sendImmediateCommandToServer(command);
    disconnectFromChatServer();
}

void NetworkImpl::logout()
{
    sendLogoutCommand(NetworkCommandFactory::operatorLogoutCommand());
}

void NetworkImpl::forceLogout()
{
    sendLogoutCommand(NetworkCommandFactory::forceOperatorLogoutCommand());
}

// Queues the command as a data frame that stays in the pool until the server confirms it or the
// session ends. Any online state will do, not just LoggedIn. An offline command is dropped, as the
// clean-up at the next attempt would empty the pool anyway.
void NetworkImpl::sendCommandToServer(const NetworkCommand& command)
{
    if (networkState().isOffline()) {
        qWarning() << "Tried to send NetworkCommand when network is offline";
        return;
    }
    m_dataFramePool.add(DataFrame(command.toNetworkString()));
    // Saves waiting for the next tick. When a receiver of an event sends from within the drain
    // loop, this nested call skips the loop and goes straight to posting.
    service();
}

// Bypasses the pool: the frame is posted once, without re-sending, without a report if it goes
// unconfirmed, and without waiting for an unwritten post.
void NetworkImpl::sendImmediateCommandToServer(const NetworkCommand& command)
{
    if (networkState() != NetworkState::LoggedIn) {
        qWarning() << "Tried to send immediate NetworkCommand when not logged in";
        return;
    }
    const DataFrame dataFrame(command.toNetworkString());
    m_httpChannel->send(dataFrame.toDataFrameString());
}

void NetworkImpl::onJsCommands(const QStringList& commands)
{
    m_jsCommandQueue.append(commands);
    // Commands on the new channel show that it works, so the session resumes without a sign-in
    // unless one of them asks for it. The state must change before the queue is drained: in
    // Reconnecting, onBeforeHandleEvent would log ordinary events as unexpected.
    if (networkState() == NetworkState::Reconnecting)
        m_stateMachine->setState(NetworkState::LoggedIn);
    // However many reads a turn of the event loop brings, their units are
    // handled in one slice, at the next turn.
    scheduleNextSlice();
}

void NetworkImpl::service()
{
    if (networkState().isOffline())
        return;
    // Receivers of an event may send commands, which comes back here: only the
    // outermost call hands units on, so that no later event overtakes the one
    // still being published (the state-loading start would otherwise arrive
    // after the state it starts, and wipe it).
    // A burst of thousands of units is handled in slices, one per turn of the
    // event loop, so that the window stays responsive; the order of the units
    // does not change. While the next slice is due, the other callers (a
    // command the operator sends, the service tick) leave the units to it.
    if (!m_isDrainingJsCommandQueue && !m_nextSlice.isPending()) {
        const QScopedValueRollback<bool> draining(m_isDrainingJsCommandQueue, true);
        QElapsedTimer slice;
        slice.start();
        // The queue is tested anew each time round because a handler may take the network offline,
        // and the clean-up then clears it. Each command is removed before it is handled, so that
        // clearing cannot pull it away.
        while (!m_jsCommandQueue.isEmpty()) {
            onJsCommand(m_jsCommandQueue.takeFirst());
            // The time is checked after a command, not before, so a slice handles at least one
            // even if that one overruns the limit.
            if (!m_jsCommandQueue.isEmpty() && slice.elapsed() >= NetworkIntervals::UnitHandlingSliceMillis) {
                scheduleNextSlice();
                break;
            }
        }
    }
    // Also runs in nested calls and while a slice is pending, so an operator's command does not
    // wait for a backlog of units. A unit handled above may have taken the network offline, which
    // the callee checks for itself.
    sendCommandsAndConfirmationsToChatServerIfAny();
    // The rest of a large batch of confirmations goes at the next turn, or
    // once the post that waits for its connection is written.
    if (!m_unwrittenPost && m_dataFrameConfirmationPool.isSendRequired())
        scheduleNextSlice();
}

void NetworkImpl::scheduleNextSlice()
{
    m_nextSlice.request();
}

// Gathers due data frames and confirmations into one post. The frames remain pooled until
// handleNetworkUnit sees their confirmation, so they can be sent again; the ids collected here let
// the two handlers below report on exactly the frames this post carries.
void NetworkImpl::sendCommandsAndConfirmationsToChatServerIfAny()
{
    if (networkState().isOffline())
        return;
    // The operator's words are not given up while their session lasts, as
    // other frames are: a session that confirms none of their sends is given
    // up instead, and what it may have delivered is found out after the next
    // sign-in.
    if (m_dataFramePool.hasExhaustedKeptFrame()) {
        qWarning().noquote() << QStringLiteral("The chat server confirmed none of %1 sends of an operator's command; connecting anew")
                                    .arg(DataFramePool::MaxSendCount);
        reconnectToChatServer();
        return;
    }
    // One post of the pools waits for its connection at a time: what comes
    // due meanwhile goes with the next, made once this one is written. A post
    // made at once would wait behind it, and carry frames whose confirmation
    // may come before it is written, or that this one carries already.
    if (m_unwrittenPost)
        return;
    QStringList units;
    QList<qint64> dataFrameIds;
    if (m_dataFramePool.isSendRequired())
        units.append(m_dataFramePool.createNetworkStringList(&dataFrameIds));
    if (m_dataFrameConfirmationPool.isSendRequired())
        units.append(m_dataFrameConfirmationPool.takeNetworkStringList());
    if (units.isEmpty())
        return;
    HttpCommandSender* post = m_httpChannel->send(units);
    // Without a post nothing is marked as under way: the ids are not recorded as possibly
    // delivered, and no later post is held back.
    if (!post)
        return;
    m_unwrittenPost = post;
    // Which frames a post may have brought to the server decides how the
    // operator's words are reported when their session ends.
    m_undeliveredDataFrames.onPostStarted(dataFrameIds);
    connect(post, &NetworkReplyHandler::requestSent, this, [this, post, dataFrameIds] {
        m_dataFramePool.onWritten(dataFrameIds);
        // A clean-up may have cleared the pointer, and a new session may have set its own post
        // since. The comparison keeps a late signal of the old post from releasing the new one.
        if (m_unwrittenPost == post) {
            m_unwrittenPost = nullptr;
            scheduleNextSlice();
        }
    });
    connect(post, &NetworkReplyHandler::finished, this, [this, post, dataFrameIds](const QByteArray&, QNetworkReply::NetworkError error) {
        // Covers a post that ends before its request was written. Without this, the pointer could
        // go on blocking pooled posts. After a normal write, requestSent has already released it
        // and this is skipped.
        if (m_unwrittenPost == post) {
            m_unwrittenPost = nullptr;
            scheduleNextSlice();
        }
        // The error and whether the request was written both go into deciding what became of the
        // frames. An empty result is dropped by reportUnconfirmed.
        reportUnconfirmed(m_undeliveredDataFrames.onPostFinished(dataFrameIds, error, post->isRequestSent()));
    });
}

// Moves on from a chat web that did not work. If another one is selected after the discard, only
// the channel restarts, and the pools and the session's state are kept. If none is left,
// GettingChatWebConfig starts from scratch, and its clean-up ends the session.
void NetworkImpl::discardSelectedChatWeb()
{
    m_httpChannel->stop();
    m_networkProfile->discardSelectedChatWeb();
    if (networkState().isOffline())
        return;
    if (selectedChatWeb().isNull())
        m_stateMachine->setState(NetworkState::GettingChatWebConfig);
    else
        m_httpChannel->restart();
}

// Not only for going offline: GettingChatWebConfig calls it too, to start an attempt with nothing
// left over.
void NetworkImpl::cleanupForOffline()
{
    m_httpChannel->stop();
    m_networkProfile->stop();
    m_connectionId.clear();
    setSsl(true);
    // Must come before the pool is cleared, because the frames still in it are the unconfirmed
    // ones to be judged.
    const UnconfirmedCommandList unconfirmed = m_undeliveredDataFrames.settle(m_dataFramePool.dataFrames());
    m_dataFramePool.clear();
    m_dataFrameConfirmationPool.clear();
    // A post of the session that ends holds no post of the next.
    m_unwrittenPost = nullptr;
    // Ids count within one session. If they were kept, a new session's frame with an id seen
    // before would be taken for a re-send and its event lost.
    m_receivedDataFrameIdSet.clear();
    // Also ends the loop in service() when the clean-up was caused by a unit being handled there.
    m_jsCommandQueue.clear();
    // Comes last, so a receiver that calls back finds the old session fully cleared.
    reportUnconfirmed(unconfirmed);
}

void NetworkImpl::reportUnconfirmed(const UnconfirmedCommandList& commands)
{
    if (commands.isEmpty())
        return;
    int unknown = 0;
    // The flag adds 0 or 1: three commands flagged true, false, true are logged as 3 unconfirmed,
    // 2 of which may have arrived.
    for (const UnconfirmedCommand& command : commands)
        unknown += command.mayHaveArrived;
    qWarning().noquote() << QStringLiteral("%1 of the operator's commands went unconfirmed with their session; %2 of them may have arrived")
                                .arg(commands.size())
                                .arg(unknown);
    Q_EMIT commandsUnconfirmed(commands);
}

void NetworkImpl::onNetworkStateTransited()
{
    Q_EMIT networkEvent(NetworkStateChangedNetworkEvent());
    // Read after the event is published, since a receiver may have changed the state meanwhile;
    // the code below acts on the state as it is now.
    const NetworkState state = networkState();
    if (!state.isOffline() && !m_needs->isReadyForAuthentication()) {
        qCritical() << "No valid info for authentication.";
        // Offline comes before the event, so receivers of InvalidLoginInfo find the attempt
        // already over. The clean-up belongs to the transition set off here, hence the return.
        m_stateMachine->setState(NetworkState::SteadyOffline);
        Q_EMIT networkEvent(InvalidLoginInfoNetworkEvent());
        return;
    }
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        cleanupForOffline();
        return;
    case NetworkState::GettingChatWebConfig:
        m_networkAccessManager->clearLastErrors();
        // This state can be entered from an online one, for example from LoggedIn with a dead
        // channel, so an earlier clean-up cannot be assumed. The order is fixed: the clean-up
        // clears the connection id and stops the profile, so the new id and the restart must
        // follow, and the profile reads that id through its needs.
        cleanupForOffline();
        m_connectionId = ConnectionIdGenerator::generateConnectionId(m_needs, networkInstanceId());
        m_networkProfile->restart();
        return;
    case NetworkState::Connecting:
        // Connecting entered from Connecting means that the present chat web led nowhere: it is
        // discarded and the next try gets a fresh connection id. From any other state the selected
        // chat web is tried as it is.
        if (m_stateMachine->previousState() != NetworkState::Connecting) {
            m_httpChannel->restart();
        } else {
            m_connectionId = ConnectionIdGenerator::generateConnectionId(m_needs, networkInstanceId());
            discardSelectedChatWeb();
        }
        return;
    case NetworkState::Authenticating:
        // The login can only be sent over a live channel. Otherwise Connecting follows, and since
        // its previous state is then Authenticating, the same chat web is tried again.
        if (httpChannelState().isAlive())
            Q_EMIT networkEvent(AuthenticationRequiredEvent());
        else
            m_stateMachine->setState(NetworkState::Connecting);
        return;
    case NetworkState::LoggedIn:
        // A dead channel at this point is answered with a whole new attempt, not with
        // Reconnecting.
        if (!httpChannelState().isAlive())
            m_stateMachine->setState(NetworkState::GettingChatWebConfig);
        return;
    case NetworkState::Reconnecting:
        // There is no clean-up here, so the connection id, the pools and the received ids outlive
        // the change of chat web and the session can go on.
        discardSelectedChatWeb();
        return;
    }
    qCritical() << "Unexpected NetworkState:" << state.name();
}

void NetworkImpl::onChannelStateTransited()
{
    Q_EMIT networkEvent(ChannelStateChangedNetworkEvent());
    if (httpChannelState() != HttpChannelState::Fail)
        return;
    // When logged in, the discard is left to the transition into Reconnecting, which lets
    // onJsCommands restore LoggedIn later. In other states, including a further failure while
    // Reconnecting, the chat web is discarded directly.
    if (networkState() == NetworkState::LoggedIn)
        m_stateMachine->setState(NetworkState::Reconnecting);
    else
        discardSelectedChatWeb();
}

void NetworkImpl::onNetworkInterfacesChanged()
{
    switch (networkState().value()) {
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        // Connections opened on the old interfaces may be dead without having reported it.
        // Restarting just the channel keeps the state and the pooled frames.
        m_httpChannel->restart();
        return;
    case NetworkState::TemporaryFailureOffline:
        m_stateMachine->setState(NetworkState::GettingChatWebConfig);
        return;
    // Stays offline: leaving this state takes an explicit call to connect.
    case NetworkState::SteadyOffline:
        return;
    }
}

void NetworkImpl::onSelectedChatWebChanged()
{
    const NetworkState state = networkState();
    if (selectedChatWeb().isNull()) {
        m_stateMachine->setState(NetworkState::TemporaryFailureOffline);
        return;
    }
    switch (state.value()) {
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        // A session under way moves to the new chat web without a change of state.
        m_httpChannel->restart();
        return;
    case NetworkState::GettingChatWebConfig:
        // The channel is not restarted here, because the transition into Connecting does that.
        m_stateMachine->setState(NetworkState::Connecting);
        return;
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        // Not expected, as the clean-up on going offline stops the profile.
        qCritical() << "ChatWebConfig updated while m_networkState=" << state.name();
        return;
    }
    qCritical() << "Unexpected m_networkState:" << state.name();
}

// Ends in SteadyOffline rather than TemporaryFailureOffline, so a change of network interfaces
// does not start another attempt. The event follows the state, so receivers already find the
// network offline.
void NetworkImpl::onChatWebUnavailableError(const ChatWebUnavailableError& error)
{
    m_stateMachine->setState(NetworkState::SteadyOffline);
    Q_EMIT networkEvent(ServerUnavailableErrorNetworkEvent(error.m_accountName, error.m_explanation, error.m_moreInfoUrl));
}

// Recognises commands by how their text begins and runs none of it as script; text that fits no
// branch is just logged.
void NetworkImpl::onJsCommand(const QString& jsCommand)
{
    // A unit is logged once, decoded, on its own path.
    const bool isUnitCommand = HttpChannelUtil::isNetworkUnitCommand(jsCommand);
    if (!isUnitCommand)
        qDebug() << "onJsCommand(" << StringUtil::cutForLog(jsCommand) << ")";
    if (networkState() == NetworkState::SteadyOffline)
        return;
    if (jsCommand.startsWith(SessionRequiredPrefix)) {
        onSessionRequired(jsCommand);
    } else if (jsCommand.startsWith(QLatin1String("top.connect("))) {
        // Restarts the channel alone, on the same chat web and with the same connection id.
        m_httpChannel->restart();
    } else if (isUnitCommand) {
        onNetworkUnitCommand(jsCommand);
    } else if (jsCommand.startsWith(QLatin1String("document.domain =")) || jsCommand.startsWith(QLatin1String("top.ping("))) {
        qDebug().noquote() << "Ignored: jsCommand=\"" + StringUtil::cutForLog(jsCommand) + u'"';
    } else {
        qCritical() << "Unexpected jsCommand:" << StringUtil::cutForLog(jsCommand);
    }
}

void NetworkImpl::onSessionRequired(const QString& jsCommand)
{
    // The login must never travel over plain HTTP: a request for a plain
    // session is logged and answered on HTTPS.
    if (!jsCommand.startsWith(SessionRequiredHttpsPrefix))
        qCritical() << "The server asked for a plain-HTTP session; staying on HTTPS:" << StringUtil::cutForLog(jsCommand);
    // On HTTPS the transition into Authenticating publishes the request for a login, whichever
    // kind of session the server named.
    if (isSsl()) {
        m_stateMachine->setState(NetworkState::Authenticating);
        return;
    }
    // The flag is set before the restart because request templates read it each time they are
    // built. The state is left alone: the login waits until the server asks for a session again
    // over the new channel.
    setSsl(true);
    m_connectionId = ConnectionIdGenerator::generateConnectionId(m_needs, networkInstanceId());
    m_httpChannel->restart();
}

// Text that cannot be extracted or parsed costs only this command; the queue goes on. No
// confirmation is sent for it, since the frame id is not known.
void NetworkImpl::onNetworkUnitCommand(const QString& jsCommand)
{
    QString unitText;
    if (!HttpChannelUtil::extractNetworkUnitString(jsCommand, &unitText)) {
        qCritical() << "Cannot extract network unit string from" << StringUtil::cutForLog(jsCommand);
        return;
    }
    if (m_decodedUnitsLog.admit())
        qDebug() << "Decoded:" << StringUtil::cutForLog(unitText);
    const std::unique_ptr<NetworkUnit> unit = NetworkUnitStringPraser::prase(unitText);
    if (!unit) {
        qCritical() << "Error happen while NetworkUnitStringPraser::Prase(" << StringUtil::cutForLog(unitText) << ", unit)";
        return;
    }
    // The unit is destroyed when this method returns, so the handler must not keep the pointer.
    handleNetworkUnit(unit.get());
}

void NetworkImpl::handleNetworkUnit(const NetworkUnit* unit)
{
    if (unit->type() == NetworkUnit::DataFrameConfirmationType) {
        const qint64 dataFrameId = static_cast<const DataFrameConfirmation*>(unit)->dataFrameId();
        // The frame leaves both records: the pool, so that it is not sent again, and the
        // undelivered list, so that it is not reported when the session ends.
        m_dataFramePool.deleteDataFrameByDataFrameId(dataFrameId);
        m_undeliveredDataFrames.forget(dataFrameId);
        return;
    }
    if (unit->type() != NetworkUnit::DataFrameType) {
        qCritical() << "Unexpected NetworkUnit type";
        return;
    }
    const auto* dataFrame = static_cast<const DataFrame*>(unit);
    if (dataFrame->isSynchronized())
        m_dataFrameConfirmationPool.forseSendTimeout();
    // Put before the duplicate test on purpose: a re-sent frame suggests that the first
    // confirmation was lost. If frame 7 arrives twice, it is confirmed twice but published once.
    m_dataFrameConfirmationPool.put(dataFrame->dataFrameId());
    if (m_receivedDataFrameIdSet.contains(dataFrame->dataFrameId())) {
        // Frames carry visitors' addresses and browsers: whole only at the debug level.
        qWarning().noquote() << "Server re-sent: dataFrameId=" + QString::number(dataFrame->dataFrameId());
        qDebug() << "Server re-sent:" << StringUtil::cutForLog(dataFrame->networkString());
        return;
    }
    // Recorded before the event is built, so a frame that yields no event still counts as received
    // and is not tried again.
    m_receivedDataFrameIdSet.add(dataFrame->dataFrameId());
    ChatServerNetworkEvent event;
    if (!ChatServerNetworkEventFactory::createChatServerNetworkEvent(dataFrame->networkString(), &event)) {
        LOG_CRITICAL_UNIT("Cannot create ChatServerNetworkEvent from: ",
            UnitLog::shapeOf(dataFrame->networkString()) + QStringLiteral(" dataFrameId=") + QString::number(dataFrame->dataFrameId()),
            StringUtil::cutForLog(dataFrame->networkString()));
        return;
    }
    // State changes come before publication: whoever receives the start of state loading already
    // finds the network LoggedIn.
    onBeforeHandleEvent(&event);
    Q_EMIT networkEvent(event);
}

void NetworkImpl::onBeforeHandleEvent(const ChatServerNetworkEvent* event)
{
    // Tested ahead of the LoggedIn check, so a login error ends the session in any state. The
    // event belongs to the caller, so its arguments are still readable after logout() has cleaned
    // up.
    if (event->name == QLatin1String("OperatorLoginError")) {
        logout();
        // Stands when the arguments cannot be parsed or the first one is not a readable string, so
        // the operator's side gets an error event in each case.
        QString message = QStringLiteral("Unknown Error");
        Args args;
        if (!args.loadFromArgsString(event->argsString)) {
            LOG_CRITICAL_UNIT("Invalid argsString=", UnitLog::shapeOf(event->argsString), StringUtil::cutForLog(event->argsString));
        } else {
            QString text;
            if (args.getString(0, &text))
                message = text;
            else
                LOG_INVALID_ARGS(args);
        }
        Q_EMIT networkEvent(OperatorLoginErrorNetworkEvent(message));
        return;
    }
    if (networkState() == NetworkState::LoggedIn)
        return;
    // Before LoggedIn, this event is the sign that the login was accepted.
    if (event->name == QLatin1String("StartOperatorConsoleStateLoadingEvent")) {
        m_stateMachine->setState(NetworkState::LoggedIn);
    } else if (event->name == QLatin1String("ControllerError")) {
        m_stateMachine->setState(NetworkState::TemporaryFailureOffline);
        Q_EMIT networkEvent(FailToConnectNetworkEvent());
    } else {
        // Ignored here means that the state does not change; handleNetworkUnit still publishes the
        // event.
        qCritical() << "Unexpected ChatServerNetworkEvent:" << StringUtil::cutForLog(event->name) << ". Ignored.";
    }
}

// Hands the profile what it needs from the controller and passes its news back. The values are
// fetched at each call, not copied.
NetworkProfileNeedsImpl::NetworkProfileNeedsImpl(NetworkImpl* network)
    : NetworkProfileNeeds(network)
    , m_network(network)
{ }

QNetworkAccessManager* NetworkProfileNeedsImpl::networkAccessManager() const
{
    return m_network->networkAccessManager();
}

QString NetworkProfileNeedsImpl::accountName() const
{
    return m_network->needs()->accountName();
}

// Changes with each attempt and is empty after a clean-up, so the result should not be kept across
// attempts.
QString NetworkProfileNeedsImpl::connectionId() const
{
    return m_network->connectionId();
}

void NetworkProfileNeedsImpl::onSelectedChatWebChanged()
{
    m_network->onSelectedChatWebChanged();
}

void NetworkProfileNeedsImpl::onChatWebUnavailableError(const ChatWebUnavailableError& error)
{
    m_network->onChatWebUnavailableError(error);
}

} // namespace network_core_impl
