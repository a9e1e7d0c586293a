/*
 * Checks how the operator's shown status is composed from the network state and the operator's own
 * presence, and how a watcher keeps that value current. The first tests call the value type
 * directly, with rows for compose() and a table of names and texts. The later ones drive a
 * ViewContextFixture: they change the state on its network and the presence on its model, then
 * read the watcher's displayPresenceStatus or its changed signal. A watcher belongs to one
 * context, so each test makes its own fixture.
 */
#include "view_context/tests/viewcontextfixture.h"

#include "model_core/model.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_commons/msg.h"
#include "view_commons/mydisplaypresencestatus.h"
#include "view_commons/mydisplaypresencestatuswatcher.h"

#include <QSignalSpy>
#include <QTest>

using namespace view_context_test;

class tst_MyDisplayPresenceStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composition_data();
    void composition();
    void namesAndTexts();
    void valueOutsideTheTableIsLoggedAndShownOffline();
    void newWatcherOnASignedInAwayProfileHoldsAwayAtOnce();
    void watcherEmitsOnlyOnAChangeOfTheComposedValue();
    void ownPresenceCountsOnlyWhileSignedIn();
    void oneWatcherPerContext();
};

void tst_MyDisplayPresenceStatus::composition_data()
{
    // Enum values travel as int, which needs no metatype declaration, and are cast back to their
    // enums in composition().
    QTest::addColumn<int>("networkState");
    QTest::addColumn<int>("presence");
    QTest::addColumn<int>("expected");
    using S = MyDisplayPresenceStatus;
    using P = OperatorPresenceStatus;
    // Outside LoggedIn the presence must not show through: SteadyOffline with presence Online
    // still gives Offline.
    QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << int(P::Online) << int(S::Offline);
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << int(P::Away) << int(S::Offline);
    QTest::newRow("getting the chat web") << int(NetworkState::GettingChatWebConfig) << int(P::Online) << int(S::Connecting);
    QTest::newRow("connecting") << int(NetworkState::Connecting) << int(P::Online) << int(S::Connecting);
    QTest::newRow("authenticating") << int(NetworkState::Authenticating) << int(P::Online) << int(S::Authenticating);
    QTest::newRow("signed in, online") << int(NetworkState::LoggedIn) << int(P::Online) << int(S::Online);
    // Presence Offline while signed in means that no presence has arrived yet, so the status stays
    // at Authenticating and does not fall back to Offline between sign-in and the first presence.
    QTest::newRow("signed in, presence not told yet") << int(NetworkState::LoggedIn) << int(P::Offline) << int(S::Authenticating);
    QTest::newRow("signed in, away") << int(NetworkState::LoggedIn) << int(P::Away) << int(S::Away);
    // The earlier Away is hidden while the connection is being restored.
    QTest::newRow("reconnecting, away before") << int(NetworkState::Reconnecting) << int(P::Away) << int(S::Reconnecting);
}

void tst_MyDisplayPresenceStatus::composition()
{
    QFETCH(int, networkState);
    QFETCH(int, presence);
    QFETCH(int, expected);
    QCOMPARE(MyDisplayPresenceStatus::compose(NetworkState::Value(networkState), OperatorPresenceStatus::Value(presence)).value(),
        MyDisplayPresenceStatus::Value(expected));
}

void tst_MyDisplayPresenceStatus::namesAndTexts()
{
    // The names are literals, as they must be the same in every language. The display names are
    // taken from Msg, so the table holds in whatever language the test runs.
    const QList<QPair<MyDisplayPresenceStatus, QPair<QString, QString>>> table {
        { MyDisplayPresenceStatus::Offline, { "Offline", Msg::offline() } },
        { MyDisplayPresenceStatus::ChoosingServer, { "ChoosingServer", Msg::choosing_server() } },
        { MyDisplayPresenceStatus::Connecting, { "Connecting", Msg::connecting() } },
        { MyDisplayPresenceStatus::Reconnecting, { "Reconnecting", Msg::reconnecting() } },
        { MyDisplayPresenceStatus::Authenticating, { "Authenticating", Msg::authenticating() } },
        { MyDisplayPresenceStatus::Online, { "Online", Msg::online() } },
        { MyDisplayPresenceStatus::Away, { "Away", Msg::away() } },
    };
    for (const auto& row : table) {
        QCOMPARE(row.first.name(), row.second.first);
        QCOMPARE(row.first.displayName(), row.second.second);
    }
    // A default-constructed status equals Offline, so a holder that has not composed anything yet
    // reads as offline.
    QCOMPARE(MyDisplayPresenceStatus(), MyDisplayPresenceStatus(MyDisplayPresenceStatus::Offline));
    // The type has an order, in which Connecting comes before Away.
    QVERIFY(MyDisplayPresenceStatus(MyDisplayPresenceStatus::Connecting) < MyDisplayPresenceStatus(MyDisplayPresenceStatus::Away));
}

void tst_MyDisplayPresenceStatus::valueOutsideTheTableIsLoggedAndShownOffline()
{
    // The capture has to exist before the odd value is made, as the count below covers everything
    // logged from here on.
    LogCapture log;
    const MyDisplayPresenceStatus odd(MyDisplayPresenceStatus::Value(9));
    QCOMPARE(odd.name(), QStringLiteral("9"));
    QCOMPARE(odd.displayName(), Msg::offline());
    // Making the value, asking its name and asking its display name log this message three times
    // in all. Another call on the value above this line could change the count.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList(3, QStringLiteral("Unexpected case: 9")));
    LogCapture composeLog;
    // A presence outside the handled ones gives Offline even though the network is signed in. The
    // message names the network state, LoggedIn, and not the presence value 4.
    QCOMPARE(MyDisplayPresenceStatus::compose(NetworkState::LoggedIn, OperatorPresenceStatus::Value(4)).value(),
        MyDisplayPresenceStatus::Offline);
    QCOMPARE(composeLog.texts(QtCriticalMsg), QStringList { "Unhandled case: LoggedIn" });
}

void tst_MyDisplayPresenceStatus::newWatcherOnASignedInAwayProfileHoldsAwayAtOnce()
{
    ViewContextFixture f(QStringLiteral("statusAway"));
    // State and presence are both in place before the watcher is asked for. No change follows that
    // could correct it, so the right value must come from composing the current state at once.
    f.network->setStateSilently(NetworkState::LoggedIn);
    f.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Away);
    MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(f.context.get());
    QCOMPARE(watcher->displayPresenceStatus, MyDisplayPresenceStatus(MyDisplayPresenceStatus::Away));
}

void tst_MyDisplayPresenceStatus::watcherEmitsOnlyOnAChangeOfTheComposedValue()
{
    ViewContextFixture f(QStringLiteral("statusChanges"));
    MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(f.context.get());
    QCOMPARE(watcher->displayPresenceStatus, MyDisplayPresenceStatus(MyDisplayPresenceStatus::Offline));
    QList<QPair<MyDisplayPresenceStatus, MyDisplayPresenceStatus>> changes;
    // The signal carries the old value. The new one is read from the watcher inside the slot,
    // which also proves that the field is updated before the signal goes out.
    connect(watcher, &MyDisplayPresenceStatusWatcher::changed, this, [&](MyDisplayPresenceStatus old) {
        changes.append({ old, watcher->displayPresenceStatus });
    });

    // Six steps give three changes. TemporaryFailureOffline still composes to Offline, Connecting
    // to the same value as GettingChatWebConfig, and LoggedIn without a presence to Authenticating
    // again, so these three emit nothing.
    f.network->setState(NetworkState::TemporaryFailureOffline);
    f.network->setState(NetworkState::GettingChatWebConfig);
    f.network->setState(NetworkState::Connecting);
    f.network->setState(NetworkState::Authenticating);
    f.network->setState(NetworkState::LoggedIn);
    f.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Online);
    using S = MyDisplayPresenceStatus;
    QCOMPARE(changes,
        (QList<QPair<S, S>> {
            { S::Offline, S::Connecting },
            { S::Connecting, S::Authenticating },
            { S::Authenticating, S::Online },
        }));
}

void tst_MyDisplayPresenceStatus::ownPresenceCountsOnlyWhileSignedIn()
{
    ViewContextFixture f(QStringLiteral("statusPresence"));
    MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(f.context.get());
    QSignalSpy spy(watcher, &MyDisplayPresenceStatusWatcher::changed);
    // The model takes the presence while offline, but the composed value stays Offline and no
    // signal comes. The presence takes effect with LoggedIn below.
    f.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Away);
    QCOMPARE(spy.count(), 0);
    f.network->setState(NetworkState::LoggedIn);
    QCOMPARE(watcher->displayPresenceStatus, MyDisplayPresenceStatus(MyDisplayPresenceStatus::Away));
    f.network->setState(NetworkState::Reconnecting);
    QCOMPARE(watcher->displayPresenceStatus, MyDisplayPresenceStatus(MyDisplayPresenceStatus::Reconnecting));
    // A presence that changes during Reconnecting is kept silently. The next LoggedIn goes
    // straight to Online and does not pass through the old Away.
    f.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Online);
    f.network->setState(NetworkState::LoggedIn);
    QCOMPARE(watcher->displayPresenceStatus, MyDisplayPresenceStatus(MyDisplayPresenceStatus::Online));
    // The three signals are Offline to Away, Away to Reconnecting and Reconnecting to Online.
    QCOMPARE(spy.count(), 3);
}

void tst_MyDisplayPresenceStatus::oneWatcherPerContext()
{
    ViewContextFixture a(QStringLiteral("statusOneA"));
    ViewContextFixture b(QStringLiteral("statusOneB"));
    MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(a.context.get());
    // The context is the watcher's QObject parent and deletes it, so a watcher pointer must not be
    // kept longer than its context.
    QCOMPARE(watcher->parent(), a.context.get());
    QCOMPARE(MyDisplayPresenceStatusWatcher::instance(a.context.get()), watcher);
    QVERIFY(MyDisplayPresenceStatusWatcher::instance(b.context.get()) != watcher);
}

TALVORA_TEST_CLASS(tst_MyDisplayPresenceStatus)

#include "tst_mydisplaypresencestatus.moc"
