/*
 * Drives the diagnostics window through its factory, mostly against a fake network whose histories
 * a test fills in, and in the last test against a real connection. Each test after the set-up
 * builds its own network and window, finds a state's box by group title and state value, and reads
 * the caption, font or colour of that box. Clicks take the opposite path: from a box through the
 * window into the network's state history, and from there back to the boxes. The profile and the
 * credential store are shared by the tests and are set up once, before the first window.
 */
#include "network_gui/networkdiagnosticswidget.h"
#include "network_gui/src/impl/networkdiagnosticswidgetimpl.h"
#include "network_gui/src/impl/statemachineview.h"

#include "application_config_core/profile.h"
#include "config/config.h"
#include "credential_store/memorycredentialstore.h"
#include "fakenetworkdiagnostics.h"
#include "network_core/networkdiagnostics.h"
#include "network_core/networkneeds.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>

using network_gui_impl::NetworkDiagnosticsWidgetImpl;
using network_gui_impl::StateMachineView;
using network_gui_impl::StateWidget;

/// The diagnostics window of one connection: what it shows and the states it forces.
class tst_NetworkDiagnosticsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layoutAndTitle();
    void showsTheHistories();
    void clickForcesTheState_data();
    void clickForcesTheState();
    void forcingAnInvalidTransitionOnTheConnection();

private:
    // Installed as the global store by address, so it has to live as long as the test object, not
    // just one test.
    MemoryCredentialStore m_credentials;
    // Null until initTestCase() has run; each window in these tests is built on it.
    Profile* m_profile = nullptr;
};

namespace {

/// The application's side of a real connection that never signs in.
class IdleNetworkNeeds : public NetworkNeeds
{
public:
    QString accountName() const override { return QStringLiteral("acme"); }
    // The last test relies on this: with nothing ready to sign in, the forced LoggedIn state falls
    // back to SteadyOffline.
    bool isReadyForAuthentication() const override { return false; }
    Version applicationVersion() const override { return Version(7, 2, 6, 1); }
    QString applicationTargetPlatformId() const override { return QStringLiteral("linux"); }
};

// Group titles carry a space on both sides, so "NetworkState" finds the view titled " NetworkState
// ". Returns null when no title matches; captionsOf() needs a view that exists.
StateMachineView* viewNamed(QWidget* window, const QString& name)
{
    const QList<StateMachineView*> views = window->findChildren<StateMachineView*>();
    for (StateMachineView* view : views) {
        if (view->title() == QLatin1Char(' ') + name + QLatin1Char(' '))
            return view;
    }
    return nullptr;
}

// The machine is looked up first because a state value is unique only within its machine: 0 is a
// state of both. Returns null if either the view or the box is missing.
StateWidget* boxOf(QWidget* window, const QString& machine, int stateValue)
{
    StateMachineView* view = viewNamed(window, machine);
    if (view == nullptr)
        return nullptr;
    const QList<StateWidget*> boxes = view->findChildren<StateWidget*>();
    for (StateWidget* box : boxes) {
        if (box->stateValue() == stateValue)
            return box;
    }
    return nullptr;
}

// The captions come in the order in which the boxes were created, so comparing them with a name
// table checks the order as well as the texts.
QStringList captionsOf(StateMachineView* view)
{
    QStringList captions;
    const QList<StateWidget*> boxes = view->findChildren<StateWidget*>();
    for (StateWidget* box : boxes)
        captions.append(box->nameLabel()->text());
    return captions;
}

} // namespace

// Qt Test calls this once, before the first test, and runs no test if it fails. The store is
// installed ahead of getOrCreateProfile(), so whatever that call asks of the global store is
// answered from memory.
void tst_NetworkDiagnosticsWidget::initTestCase()
{
    CredentialStore::setGlobal(&m_credentials);
    m_profile = Config::global()->getOrCreateProfile(QStringLiteral("diag"));
    QVERIFY(m_profile != nullptr);
}

void tst_NetworkDiagnosticsWidget::layoutAndTitle()
{
    FakeDiagnosedNetwork network;
    // Declared after the network so that it is destroyed first, while the network it shows still
    // exists.
    std::unique_ptr<NetworkDiagnosticsWidget> window(NetworkDiagnosticsWidget::createImpl(m_profile, &network, nullptr));
    QCOMPARE(window->windowTitle(), QStringLiteral("Network Diagnostics - ") + QCoreApplication::applicationName());
    QCOMPARE(captionsOf(viewNamed(window.get(), QStringLiteral("NetworkState"))), NetworkDiagnosticsWidgetImpl::NetworkStateNames);
    QCOMPARE(captionsOf(viewNamed(window.get(), QStringLiteral("HttpChannelState"))), NetworkDiagnosticsWidgetImpl::HttpChannelStateNames);

    // Row, column, row span, column span of each group.
    auto* grid = qobject_cast<QGridLayout*>(window->layout());
    QVERIFY(grid != nullptr);
    QMap<QString, QList<int>> cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // Relies on each grid item being a group box. The key is the padded title, and a group
        // missing from the grid later yields an empty list, which fails its comparison.
        cells.insert(qobject_cast<QGroupBox*>(grid->itemAt(i)->widget())->title(), { row, column, rowSpan, columnSpan });
    }
    QCOMPARE(cells.value(QStringLiteral(" NetworkState ")), (QList<int> { 0, 0, 1, 1 }));
    QCOMPARE(cells.value(QStringLiteral(" HttpChannelState ")), (QList<int> { 0, 1, 1, 1 }));
    // Row 0, column 2, two rows tall: this group stands beside both the state machines and the "
    // Time Until " group below them.
    QCOMPARE(cells.value(QStringLiteral(" ChatWebIds ")), (QList<int> { 0, 2, 2, 1 }));
    QCOMPARE(cells.value(QStringLiteral(" Time Until ")), (QList<int> { 1, 0, 1, 2 }));
    QCOMPARE(cells.value(QStringLiteral(" In Progress Network Replies ")), (QList<int> { 2, 0, 1, 3 }));
}

void tst_NetworkDiagnosticsWidget::showsTheHistories()
{
    FakeDiagnosedNetwork network;
    FakeNetworkDiagnostics* diagnostics = network.fakeDiagnostics;
    // Filled before the window is made, so the first comparisons cover what the window reads at
    // creation, without a changed() signal.
    diagnostics->networkStates = { NetworkState::SteadyOffline, NetworkState::GettingChatWebConfig, NetworkState::Connecting };
    diagnostics->networkStateSeconds = 14;
    diagnostics->channelStates = { HttpChannelState::Idle, HttpChannelState::StreamStart };
    diagnostics->channelStateSeconds = 2;
    std::unique_ptr<NetworkDiagnosticsWidget> window(NetworkDiagnosticsWidget::createImpl(m_profile, &network, nullptr));
    // The last history entry is the current state and carries the seconds left: Connecting is last
    // with 14, hence "Connecting 14".
    QCOMPARE(boxOf(window.get(), QStringLiteral("NetworkState"), NetworkState::Connecting)->nameLabel()->text(), QStringLiteral("Connecting 14"));
    QCOMPARE(boxOf(window.get(), QStringLiteral("HttpChannelState"), HttpChannelState::StreamStart)->nameLabel()->text(),
        QStringLiteral("StreamStart 2"));

    // Signed in, a state without time-out.
    diagnostics->networkStates.append({ NetworkState::Authenticating, NetworkState::LoggedIn });
    diagnostics->networkStateSeconds = -1;
    // Emitted after the history and the seconds are both written, so the refresh sees them
    // together. LoggedIn is now last and takes over the bold font, while Connecting, third of
    // five, loses its number.
    Q_EMIT diagnostics->changed();
    StateWidget* loggedIn = boxOf(window.get(), QStringLiteral("NetworkState"), NetworkState::LoggedIn);
    QCOMPARE(loggedIn->nameLabel()->text(), QStringLiteral("LoggedIn"));
    QVERIFY(loggedIn->nameLabel()->font().bold());
    StateWidget* connecting = boxOf(window.get(), QStringLiteral("NetworkState"), NetworkState::Connecting);
    QCOMPARE(connecting->nameLabel()->text(), QStringLiteral("Connecting"));
    QVERIFY(!connecting->nameLabel()->font().bold());
}

void tst_NetworkDiagnosticsWidget::clickForcesTheState_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<int>("stateValue");
    // The index in the name table doubles as the state value, so the tables have to stay in the
    // order of the values. Each state gets its own row, such as "network Connecting".
    for (int value = 0; value < NetworkDiagnosticsWidgetImpl::NetworkStateNames.size(); ++value)
        QTest::addRow("network %s", qPrintable(NetworkDiagnosticsWidgetImpl::NetworkStateNames[value])) << "NetworkState" << value;
    for (int value = 0; value < NetworkDiagnosticsWidgetImpl::HttpChannelStateNames.size(); ++value)
        QTest::addRow("channel %s", qPrintable(NetworkDiagnosticsWidgetImpl::HttpChannelStateNames[value])) << "HttpChannelState" << value;
}

void tst_NetworkDiagnosticsWidget::clickForcesTheState()
{
    QFETCH(QString, machine);
    QFETCH(int, stateValue);

    FakeDiagnosedNetwork network;
    FakeNetworkDiagnostics* diagnostics = network.fakeDiagnostics;
    std::unique_ptr<NetworkDiagnosticsWidget> window(NetworkDiagnosticsWidget::createImpl(m_profile, &network, nullptr));
    window->show();
    // The click needs a window that is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(boxOf(window.get(), machine, stateValue), Qt::LeftButton, {}, QPoint(4, 4));

    const bool isNetwork = machine == QLatin1String("NetworkState");
    // The fake starts with one entry in each history. A click adds one to its own machine and
    // leaves the other alone: a "channel" row expects 1 network state and 2 channel states.
    QCOMPARE(diagnostics->networkStates.size(), isNetwork ? 2 : 1);
    QCOMPARE(diagnostics->channelStates.size(), isNetwork ? 1 : 2);
    const int forced = isNetwork ? int(diagnostics->networkStates.last().value()) : int(diagnostics->channelStates.last().value());
    QCOMPARE(forced, stateValue);
    // The test emits no changed() itself, so a bold caption proves that forcing a state refreshes
    // the window.
    QVERIFY(boxOf(window.get(), machine, stateValue)->nameLabel()->font().bold());
}

void tst_NetworkDiagnosticsWidget::forcingAnInvalidTransitionOnTheConnection()
{
    // A connection without logins: it enters the forced state and, having
    // nothing to sign in with, leaves it at once, without a request.
    std::unique_ptr<Network> network(Network::createInstance(new IdleNetworkNeeds, nullptr));
    std::unique_ptr<NetworkDiagnosticsWidget> window(NetworkDiagnosticsWidget::createImpl(m_profile, network.get(), nullptr));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Reads the connection afresh at each call, so the same lambda serves before and after the
    // click.
    const auto history = [&network] {
        QList<int> values;
        for (const NetworkState& state : network->diagnostics()->networkStateHistory())
            values.append(int(state.value()));
        return values;
    };
    QCOMPARE(history(), QList<int> { NetworkState::SteadyOffline });

    // Starts after the window is up and before the click, so the first critical message caught is
    // the one the click causes.
    LogCapture log;
    QTest::mouseClick(boxOf(window.get(), QStringLiteral("NetworkState"), NetworkState::LoggedIn), Qt::LeftButton, {}, QPoint(4, 4));
    // One click leaves two new entries: the forced state and the fall back to SteadyOffline.
    QCOMPARE(history(), (QList<int> { NetworkState::SteadyOffline, NetworkState::LoggedIn, NetworkState::SteadyOffline }));
    const QStringList critical = log.texts(QtCriticalMsg);
    QVERIFY2(!critical.isEmpty() && critical.first().startsWith(QStringLiteral("Invalid network state transition from")),
        qPrintable(critical.join(QLatin1Char('\n'))));
    QVERIFY(critical.first().contains(QStringLiteral("SteadyOffline")));
    // The closing quote belongs to the message, which ends with the quoted name of the target
    // state.
    QVERIFY(critical.first().endsWith(QStringLiteral("LoggedIn\"")));
    // The window followed every step.
    StateWidget* loggedIn = boxOf(window.get(), QStringLiteral("NetworkState"), NetworkState::LoggedIn);
    QVERIFY(!loggedIn->nameLabel()->font().bold());
    QVERIFY(boxOf(window.get(), QStringLiteral("NetworkState"), NetworkState::SteadyOffline)->nameLabel()->font().bold());
    // LoggedIn is now in the history but no longer current. The pixel lies inside the border, away
    // from the caption, and the colour is the undarkened one of a light palette.
    QCOMPARE(loggedIn->grab().toImage().pixelColor(2, 2).name(), StateWidget::InHistoryColor.name());
}

TALVORA_TEST_CLASS(tst_NetworkDiagnosticsWidget)

#include "tst_networkdiagnosticswidget.moc"
