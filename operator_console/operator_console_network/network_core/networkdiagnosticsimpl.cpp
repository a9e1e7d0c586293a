/*
 * Reads the connection's state machines, request list and profile afresh at every call and keeps
 * no copy, so the values shown are those of the moment. The constructor ties state changes,
 * requests coming and going, and a periodic timer to the one signal changed(), upon which
 * receivers call the getters again. The two setters work the other way and push a state into the
 * running machines. The summary line is put together by a static function from plain values, apart
 * from the code that collects them.
 */
#include "network_core/networkdiagnosticsimpl.h"

#include "network_core/httpchannel.h"
#include "network_core/networkimpl.h"

#include "network_profile/networkprofile.h"
#include "network_profile/networkprofilediagnostics.h"

#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networktostringhelper.h"

#include <QNetworkReply>

namespace network_core_impl {

namespace {

// Keeps "no time-out" apart from "nearly over": plain integer division would turn -1 into 0. Other
// values are rounded down, so 1999 gives 1 and 999 gives 0.
int toSeconds(int millis)
{
    return millis < 0 ? -1 : millis / 1000;
}

} // namespace

NetworkDiagnosticsImpl::NetworkDiagnosticsImpl(NetworkImpl* network)
    : NetworkDiagnostics(network)
    , m_network(network)
{
    // Remaining times shrink without any signal of their own, so only this timer keeps the
    // countdowns moving.
    connect(&m_refreshTimer, &QTimer::timeout, this, &NetworkDiagnostics::changed);
    m_refreshTimer.start(RefreshMillis);
    // The state machines, the channel and the access manager are used right here, so the network
    // must have created them before it creates this object.
    connect(network->stateMachine(), &NetworkStateMachine::stateTransited, this, &NetworkDiagnostics::changed);
    connect(network->httpChannel()->stateMachine(), &HttpChannelStateMachine::stateTransited, this, &NetworkDiagnostics::changed);
    LoggedNetworkAccessManager* manager = network->networkAccessManager();
    connect(manager, &LoggedNetworkAccessManager::networkReplyCreated, this, &NetworkDiagnostics::changed);
    // Queued: the destroyed reply is gone from the list of live replies by then.
    connect(manager, &LoggedNetworkAccessManager::networkReplyDestroyed, this, &NetworkDiagnostics::changed, Qt::QueuedConnection);
}

// For states named A with 12 seconds left and B without a time-out, no chat web, 3 good and 1 bad,
// a poll in 40 seconds and 2 requests, the line is "A:12, B, Null[3:1]:40, 2".
QString NetworkDiagnosticsImpl::composeDisplayString(const NetworkState& networkState, int networkStateRemainingSeconds,
    const HttpChannelState& channelState, int channelStateRemainingSeconds, const QString& selectedChatWebId, qsizetype goodCount,
    qsizetype badCount, int timeUntilDispatchPollSeconds, qsizetype inProgressCount)
{
    QString text = networkState.name();
    // Leaves out both -1 and 0, so the suffix already disappears during a time-out's last second.
    if (networkStateRemainingSeconds > 0)
        text += u':' + QString::number(networkStateRemainingSeconds);
    text += QStringLiteral(", ") + channelState.name();
    if (channelStateRemainingSeconds > 0)
        text += u':' + QString::number(channelStateRemainingSeconds);
    text += QStringLiteral(", ") + (selectedChatWebId.isEmpty() ? QStringLiteral("Null") : selectedChatWebId);
    // Unlike the state times, the poll time is written whatever its value, a negative one
    // included.
    text += u'[' + QString::number(goodCount) + u':' + QString::number(badCount) + QStringLiteral("]:")
        + QString::number(timeUntilDispatchPollSeconds);
    text += QStringLiteral(", ") + QString::number(inProgressCount);
    return text;
}

QString NetworkDiagnosticsImpl::toDisplayString() const
{
    // The histories run oldest first, so last() is the current state; it needs a list that is not
    // empty.
    return composeDisplayString(networkStateHistory().last(), networkStateRemainingTimeInSeconds(), httpChannelStateHistory().last(),
        httpChannelStateRemainingTimeInSeconds(), selectedChatWebId(), goodChatWebIds().size(), badChatWebIds().size(),
        timeUntilDispatchPollInSeconds(), inProgressNetworkReplies().size());
}

QList<NetworkState> NetworkDiagnosticsImpl::networkStateHistory() const
{
    return m_network->stateMachine()->history();
}

void NetworkDiagnosticsImpl::setNetworkState(const NetworkState& state)
{
    // Acts on the machine the connection itself runs on, not on a copy.
    m_network->stateMachine()->setState(state);
}

QList<HttpChannelState> NetworkDiagnosticsImpl::httpChannelStateHistory() const
{
    return m_network->httpChannel()->stateMachine()->history();
}

void NetworkDiagnosticsImpl::setHttpChannelState(const HttpChannelState& state)
{
    // Sets the channel's machine only; the connection's machine is not touched from here.
    m_network->httpChannel()->stateMachine()->setState(state);
}

int NetworkDiagnosticsImpl::networkStateRemainingTimeInSeconds() const
{
    return toSeconds(m_network->stateMachine()->remainingTime());
}

int NetworkDiagnosticsImpl::httpChannelStateRemainingTimeInSeconds() const
{
    return toSeconds(m_network->httpChannel()->stateMachine()->remainingTime());
}

QString NetworkDiagnosticsImpl::selectedChatWebId() const
{
    return m_network->selectedChatWeb().m_chatWebId;
}

QStringList NetworkDiagnosticsImpl::goodChatWebIds() const
{
    return m_network->networkProfile()->diagnostics()->goodChatWebIds();
}

QStringList NetworkDiagnosticsImpl::badChatWebIds() const
{
    return m_network->networkProfile()->diagnostics()->badChatWebIds();
}

int NetworkDiagnosticsImpl::timeUntilDispatchPollInSeconds() const
{
    // The profile answers in seconds already, so toSeconds() must not be applied.
    return m_network->networkProfile()->diagnostics()->timeUntilDispatchPollInSeconds();
}

QStringList NetworkDiagnosticsImpl::inProgressNetworkReplies() const
{
    QStringList urls;
    for (const QNetworkReply* reply : m_network->networkAccessManager()->networkReplies()) {
        // The query is dropped because it can carry the connection id, as in the event stream's
        // request.
        urls.append(reply->request().url().toString(QUrl::RemovePassword | QUrl::RemoveQuery));
    }
    return urls;
}

int NetworkDiagnosticsImpl::timeUntilBadChatWebsCheckInSeconds() const
{
    return m_network->networkProfile()->diagnostics()->timeUntilBadChatWebsCheckInSeconds();
}

int NetworkDiagnosticsImpl::timeUntilSelectChatWebInSeconds() const
{
    return m_network->networkProfile()->diagnostics()->timeUntilSelectChatWebInSeconds();
}

} // namespace network_core_impl
