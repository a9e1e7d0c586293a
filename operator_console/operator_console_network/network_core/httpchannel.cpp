/*
 * Keeps one connection's traffic flowing by acting on the state machine's changes. A change,
 * whether from a caller, a timer or a stream event, goes through setState, whose signal leads to
 * onHttpChannelStateTransited; there the poll and failure timers are started or stopped and the
 * stream is opened, kept or closed. Commands from the stream and from pollers meet in onJsCommands
 * and leave through one signal. Outgoing units are encoded and posted separately, and a reply to
 * them may ask for a new stream.
 */
#include "network_core/httpchannel.h"

#include "network_core/commandservletresponse.h"
#include "network_core/httpcommandsender.h"
#include "network_core/httppoller.h"
#include "network_core/jsstream.h"
#include "network_core/networkimpl.h"
#include "network_core/networkintervals.h"
#include "network_core/networkunitstringencoder.h"

#include <QDebug>

namespace network_core_impl {

namespace {

const QString LoginCommandName = QStringLiteral("OPLOGIN");

// A data frame's text is "id payload checksum" and its payload starts with the
// command name.
bool carriesLogin(const QString& unit)
{
    // Field 1 is the second one, counted from zero: "17 OPLOGIN 4711" gives "OPLOGIN". A unit
    // without a blank gives an empty field and so does not match.
    return unit.section(u' ', 1, 1) == LoginCommandName;
}

} // namespace

HttpChannel::HttpChannel(NetworkImpl* network, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_stateMachine(new HttpChannelStateMachine(this))
{
    connect(m_stateMachine, &HttpChannelStateMachine::stateTransited, this, &HttpChannel::onHttpChannelStateTransited);
    connect(&m_pollTimer, &QTimer::timeout, this, &HttpChannel::poll);
    connect(&m_failureTimer, &QTimer::timeout, this, &HttpChannel::onFailureTimerTimeout);
}

HttpChannel::~HttpChannel()
{
    closeJsStream();
}

void HttpChannel::restart()
{
    // Passing through Idle closes the old stream and stops both timers before the new start.
    if (m_stateMachine->state() != HttpChannelState::Idle)
        m_stateMachine->setState(HttpChannelState::Idle);
    m_stateMachine->setState(HttpChannelState::StreamStart);
}

void HttpChannel::stop()
{
    // Idle to Idle is in neither transition table, so without this check a second stop would be
    // logged as invalid and add to the history.
    if (m_stateMachine->state() != HttpChannelState::Idle)
        m_stateMachine->setState(HttpChannelState::Idle);
}

void HttpChannel::send(const QString& unit)
{
    send(QStringList { unit });
}

HttpCommandSender* HttpChannel::send(const QStringList& units)
{
    if (units.isEmpty()) {
        qCritical() << "Nothing to send.";
        return nullptr;
    }
    QStringList encoded;
    encoded.reserve(units.size());
    bool isFormPostRequired = false;
    // The units share one request, so a single login among them turns the whole batch into a form
    // POST.
    for (const QString& unit : units) {
        encoded.append(NetworkUnitStringEncoder::encode(unit));
        isFormPostRequired = isFormPostRequired || carriesLogin(unit);
    }
    auto* sender = new HttpCommandSender(encoded.join(u'\n'), m_network, this, isFormPostRequired);
    connect(sender, &NetworkReplyHandler::finished, this, &HttpChannel::onHttpCommandSenderFinished);
    // On false the sender has already scheduled its own deletion, so the pointer is dropped here
    // and must not be deleted again.
    return sender->sendHttpRequestAndDeleteLater() ? sender : nullptr;
}

void HttpChannel::poll()
{
    const HttpChannelState state = m_stateMachine->state();
    if (!state.isPollEnabled()) {
        qCritical() << "Wrong state:" << state.name();
        return;
    }
    auto* poller = new HttpPoller(m_network, this);
    connect(poller, &HttpPoller::jsCommands, this, &HttpChannel::onJsCommands);
    poller->sendHttpRequestAndDeleteLater();
}

void HttpChannel::onHttpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    // A failed post does not change the state.
    if (error != QNetworkReply::NoError)
        return;
    const CommandServletResponse response(data);
    qDebug() << "commandServletResponse=" << response.toString();
    if (response.isJsStreamReconnectRequired())
        m_stateMachine->setState(HttpChannelState::StreamStart);
}

void HttpChannel::onJsStreamPingFromServer()
{
    // Repeated pings do not enter Stream again, so they do not restart its time to live: even a
    // stream that pings steadily is replaced when that time runs out.
    if (m_stateMachine->state() != HttpChannelState::Stream)
        m_stateMachine->setState(HttpChannelState::Stream);
}

void HttpChannel::onJsCommands(const QStringList& commands)
{
    Q_EMIT jsCommands(commands);
    // The state is read after the signal because a receiver may have changed it. While polling, an
    // empty list also restarts the failure timer, so a successful poll without commands counts as
    // a sign of life.
    if (m_stateMachine->state().isPollEnabled())
        m_failureTimer.start(NetworkIntervals::toTimerMillis(NetworkIntervals::ChannelFailureMillis));
}

void HttpChannel::onJsStreamFailed(JsStream* sender)
{
    if (sender != m_jsStream) {
        qCritical() << "m_jsStream != sender";
        sender->deleteLater();
    } else {
        closeJsStream();
    }
    const HttpChannelState state = m_stateMachine->state();
    // Polling takes over at once instead of waiting for the state's time to live.
    if (state.isStreamEnabled())
        m_stateMachine->setState(HttpChannelState::Poll);
    else
        qCritical() << "Wrong state:" << state.name();
}

void HttpChannel::onHttpChannelStateTransited()
{
    const HttpChannelState state = m_stateMachine->state();
    if (state != HttpChannelState::Idle && state != HttpChannelState::Fail && m_network->selectedChatWeb().isNull()) {
        qCritical().noquote() << "BUG: ChatWebConfig is not ready yet while m_httpChannelState is " + state.name();
        // This call enters the same slot again for Fail, which passes the check above, stops the
        // timers and closes the stream. The outer call must return, since its copy of the state is
        // outdated.
        m_stateMachine->setState(HttpChannelState::Fail);
        return;
    }
    if (state.isPollEnabled()) {
        // Starting a running timer begins its interval anew, so going from StreamAndPoll to Poll
        // grants a full failure interval again. The first poll comes after one interval, not on
        // entry.
        m_pollTimer.start(NetworkIntervals::toTimerMillis(NetworkIntervals::PollMillis));
        m_failureTimer.start(NetworkIntervals::toTimerMillis(NetworkIntervals::ChannelFailureMillis));
    } else {
        m_pollTimer.stop();
        m_failureTimer.stop();
    }
    switch (state.value()) {
    case HttpChannelState::StreamStart:
        restartJsStream();
        break;
    case HttpChannelState::Stream:
    case HttpChannelState::StreamAndPoll:
        // A stream still waiting for its first ping is kept when polling joins it; only
        // StreamStart replaces an open one.
        if (!m_jsStream)
            restartJsStream();
        break;
    case HttpChannelState::Idle:
    case HttpChannelState::Poll:
    case HttpChannelState::Fail:
        closeJsStream();
        break;
    }
}

void HttpChannel::onFailureTimerTimeout()
{
    m_stateMachine->setState(HttpChannelState::Fail);
}

void HttpChannel::restartJsStream()
{
    closeJsStream();
    m_jsStream = new JsStream(m_network, this);
    // Connected before the request is sent, so that no early signal is lost.
    connect(m_jsStream.data(), &JsStream::jsCommands, this, &HttpChannel::onJsCommands);
    connect(m_jsStream.data(), &JsStream::pingFromServer, this, &HttpChannel::onJsStreamPingFromServer);
    connect(m_jsStream.data(), &JsStream::failed, this, &HttpChannel::onJsStreamFailed);
    connect(m_jsStream.data(), &JsStream::httpCommandSenderFinished, this, &HttpChannel::onHttpCommandSenderFinished);
    m_jsStream->sendRequest();
}

void HttpChannel::closeJsStream()
{
    if (!m_jsStream)
        return;
    // A closed stream reports nothing more, even before its deferred deletion.
    m_jsStream->disconnect(this);
    // Deletion is deferred because this can run inside the stream's own failed signal, where
    // deleting the sender directly would pull it away during the emit.
    m_jsStream->deleteLater();
    // The QPointer would clear itself only on the real deletion; until then the stream would still
    // count as open.
    m_jsStream = nullptr;
}

} // namespace network_core_impl
