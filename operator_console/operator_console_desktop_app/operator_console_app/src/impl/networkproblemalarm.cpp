/*
 * Watches the connection of each main window and sounds a repeating alarm while a confirmed
 * problem lasts. A NetworkProblemWatcher, child of its window, turns network events into a delayed
 * verdict and signals when a problem is confirmed. That signal starts the timer of the
 * NetworkProblemAlarmer, which on each tick asks the watchers of all registered windows for their
 * verdicts, plays the worst and stops itself once none is left. The signal only starts the alarm;
 * what is played and when it ends is decided by polling.
 */
#include "operator_console_app/src/impl/networkproblemalarm.h"

#include "config/loginconfig.h"
#include "main_window/mainwindow.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "operator_console_app/src/impl/mainwindowregistry.h"
#include "service_urls/serviceurls.h"
#include "view_commons/notificationsoundplayer.h"
#include "view_context/viewcontext.h"

#include <QDebug>

namespace operator_console_app_impl {

// Keeps one watcher per window by looking it up among the window's children by object name. The
// window must not be null.
NetworkProblemWatcher* NetworkProblemWatcher::getOrCreateInstance(MainWindow* mainWindow)
{
    if (auto* watcher = mainWindow->findChild<NetworkProblemWatcher*>(ObjectName))
        return watcher;
    auto* watcher = new NetworkProblemWatcher(mainWindow);
    // Without the name the next lookup would miss this watcher and create a second one with its
    // own timer and signal.
    watcher->setObjectName(ObjectName);
    return watcher;
}

// As a child of the window the watcher goes when the window does. It judges nothing yet: the
// verdict stays NoProblem until a network event has started the delay and the delay has run out.
NetworkProblemWatcher::NetworkProblemWatcher(MainWindow* mainWindow)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_delayTimer(new QTimer(this))
{
    m_delayTimer->setSingleShot(true);
    // Only an initial value, since onNetworkEvent() passes its own delay to start(), which
    // replaces the interval.
    m_delayTimer->setInterval(NetworkProblemIntervals::notOnlineDelayMillis);
    connect(mainWindow->viewContext()->network, &Network::networkEvent, this, &NetworkProblemWatcher::onNetworkEvent);
    connect(m_delayTimer, &QTimer::timeout, this, &NetworkProblemWatcher::onDelayTimerTimeout);
}

// Reads the login settings anew at each call, so a changed account counts from the next event on.
// The prefix comparison is case-sensitive.
bool NetworkProblemWatcher::isTvAccount() const
{
    const QString company = LoginConfig::getFrom(m_mainWindow->viewContext()->profile).companyLogin();
    return company.startsWith(QLatin1String("talvora")) || company.startsWith(ServiceUrls::secondInHouseAccountPrefix());
}

// Only SteadyOffline and a signed-in connection with a streaming channel count as well. Every
// other state, including those on the way to being signed in, lands in the default branch as
// NotOnline; the delay keeps a normal sign-in from raising the alarm at once.
NetworkProblemType NetworkProblemWatcher::currentNetworkProblem() const
{
    const Network* network = m_mainWindow->viewContext()->network;
    switch (network->networkState().value()) {
    case NetworkState::SteadyOffline:
        return NetworkProblemType::NoProblem;
    case NetworkState::LoggedIn: {
        const HttpChannelState::Value channel = network->httpChannelState().value();
        return channel == HttpChannelState::StreamStart || channel == HttpChannelState::Stream ? NetworkProblemType::NoProblem
                                                                                                : NetworkProblemType::UnstableChannel;
    }
    default:
        return NetworkProblemType::NotOnline;
    }
}

// A recovery clears the verdict immediately, while a problem only arms the timer and leaves the
// verdict as it was. Repeated events of one problem do not push its deadline back. With the
// default delays, an unstable channel reported while 12000 ms of a NotOnline delay remain shortens
// the wait to 5000 ms; a lost connection with 3000 ms of the shorter delay left keeps those 3000
// ms.
void NetworkProblemWatcher::onNetworkEvent(const NetworkEvent& event)
{
    if ((event.type != NetworkEventType::NetworkStateChanged && event.type != NetworkEventType::ChannelStateChanged) || !isTvAccount())
        return;
    const NetworkProblemType problem = currentNetworkProblem();
    if (problem == NetworkProblemType::NoProblem) {
        m_networkProblemType = problem;
        m_delayTimer->stop();
        return;
    }
    const int delay = problem == NetworkProblemType::UnstableChannel ? NetworkProblemIntervals::unstableChannelDelayMillis
                                                                      : NetworkProblemIntervals::notOnlineDelayMillis;
    // The earlier deadline wins.
    if (m_delayTimer->isActive() && m_delayTimer->remainingTime() <= delay)
        return;
    m_delayTimer->start(delay);
}

void NetworkProblemWatcher::onDelayTimerTimeout()
{
    // Judged again because the problem may have changed since the timer was started. The verdict
    // is stored before the signal so that receivers already read the new one.
    m_networkProblemType = currentNetworkProblem();
    if (m_networkProblemType != NetworkProblemType::NoProblem)
        Q_EMIT networkProblemOccurred();
}

NetworkProblemAlarmer::NetworkProblemAlarmer(MainWindowRegistry* registry, QObject* parent)
    : QObject(parent)
    , m_mainWindowRegistry(registry)
    , m_alarmPlayerTimer(new QTimer(this))
{
    connect(registry, &MainWindowRegistry::mainWindowCreated, this, &NetworkProblemAlarmer::onMainWindowCreated);
    m_alarmPlayerTimer->setInterval(NetworkProblemIntervals::alarmPeriodMillis);
    connect(m_alarmPlayerTimer, &QTimer::timeout, this, &NetworkProblemAlarmer::onAlarmPlayerTimeout);
}

// Starting a running QTimer restarts its period, so a second window's problem shifts the next
// sound. The first sound comes one period after the confirmation: with the defaults, a connection
// lost at 0 ms is confirmed at 15000 and heard at 16000.
void NetworkProblemAlarmer::onMainWindowCreated(MainWindow* mainWindow)
{
    QTimer* timer = m_alarmPlayerTimer;
    connect(NetworkProblemWatcher::getOrCreateInstance(mainWindow), &NetworkProblemWatcher::networkProblemOccurred, timer,
        [timer] { timer->start(); });
}

void NetworkProblemAlarmer::onAlarmPlayerTimeout()
{
    const NetworkProblemType problem = worstNetworkProblem();
    if (problem == NetworkProblemType::NoProblem)
        m_alarmPlayerTimer->stop();
    else
        playAlarm(problem);
}

// Compares confirmed verdicts, not momentary states, so a problem still within its delay does not
// count. With no windows the result is NoProblem, which ends the alarm.
NetworkProblemType NetworkProblemAlarmer::worstNetworkProblem() const
{
    bool unstable = false;
    const QList<MainWindow*> windows = m_mainWindowRegistry->mainWindows();
    for (MainWindow* window : windows) {
        const NetworkProblemType problem = NetworkProblemWatcher::getOrCreateInstance(window)->networkProblemType();
        switch (problem.value()) {
        // Nothing is worse, so the remaining windows need not be asked.
        case NetworkProblemType::NotOnline:
            return problem;
        case NetworkProblemType::UnstableChannel:
            unstable = true;
            break;
        case NetworkProblemType::NoProblem:
            break;
        default:
            qCritical() << "Unhandled case:" << int(problem.value());
        }
    }
    return unstable ? NetworkProblemType::UnstableChannel : NetworkProblemType::NoProblem;
}

// The timer gets here only with a window in trouble, but the method is public and first() must not
// be called on an empty list.
void NetworkProblemAlarmer::playAlarm(const NetworkProblemType& problem) const
{
    const QList<MainWindow*> windows = m_mainWindowRegistry->mainWindows();
    if (windows.isEmpty()) {
        qCritical() << "No any MainWindow";
        return;
    }
    // The first window's profile chooses the device and volume, whichever has the problem.
    NotificationSoundPlayer* player = NotificationSoundPlayer::instance(windows.first()->viewContext()->profile);
    switch (problem.value()) {
    case NetworkProblemType::NotOnline:
        player->playNotOnlineAlarm();
        return;
    case NetworkProblemType::UnstableChannel:
        player->playUnstableChannelAlarm();
        return;
    case NetworkProblemType::NoProblem:
        return;
    }
    qCritical() << "Unhandled case:" << int(problem.value());
}

} // namespace operator_console_app_impl
