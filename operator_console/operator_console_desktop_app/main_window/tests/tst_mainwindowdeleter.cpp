/*
 * Checks the gentle deletion of a main window, which startGentleDeletion() begins and the event
 * loop finishes. The window is hidden and disabled at once and cut off from server events, the
 * connection is told to leave, and only after a delay do the window and its view context go. The
 * tests set the connection state first, because it decides between logout, disconnect and neither,
 * and then watch the window through a guarded pointer.
 */
#include "mainwindowfixture.h"

#include "main_window/src/impl/mainwindowdeleter.h"
#include "main_window/src/impl/networkeventhandler.h"
#include "network_core/networkevent.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

// Needed for the test table, which stores pointers to the delays in a column of type int*.
Q_DECLARE_METATYPE(int*)

using namespace main_window_test;
using main_window_impl::MainWindowDeleter;
using main_window_impl::MainWindowIntervals;

class tst_MainWindowDeleter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWindowGoesAfterTheConnectionHadTimeToLeave_data();
    void theWindowGoesAfterTheConnectionHadTimeToLeave();
    void aSecondRequestStartsNoSecondDeletion();
    void theConnectionNoLongerReachesTheWindow();
    void modalBoxesAreClosedFirst();
    void aWindowDeletedMeanwhileIsLogged();
};

// The rows hold the address of each delay, not its value, because this function runs before any
// fixture has shortened the delays. Null stands for a window that has no connection to wait for.
void tst_MainWindowDeleter::theWindowGoesAfterTheConnectionHadTimeToLeave_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("logouts");
    QTest::addColumn<int>("disconnects");
    QTest::addColumn<int*>("delayMillis");
    QTest::newRow("signed in: logout") << int(NetworkState::LoggedIn) << 1 << 0 << &MainWindowIntervals::signedInDeletionDelayMillis;
    QTest::newRow("connecting: disconnect") << int(NetworkState::Connecting) << 0 << 1 << &MainWindowIntervals::disconnectingDeletionDelayMillis;
    QTest::newRow("temporary failure: disconnect")
        << int(NetworkState::TemporaryFailureOffline) << 0 << 1 << &MainWindowIntervals::disconnectingDeletionDelayMillis;
    QTest::newRow("reconnecting: disconnect") << int(NetworkState::Reconnecting) << 0 << 1 << &MainWindowIntervals::disconnectingDeletionDelayMillis;
    QTest::newRow("offline: next turn") << int(NetworkState::SteadyOffline) << 0 << 0 << static_cast<int*>(nullptr);
}

void tst_MainWindowDeleter::theWindowGoesAfterTheConnectionHadTimeToLeave()
{
    QFETCH(int, state);
    QFETCH(int, logouts);
    QFETCH(int, disconnects);
    QFETCH(int*, delayMillis);
    MainWindowFixture f(QStringLiteral("deleter"));
    // Read once the fixture has shortened it.
    const int expectedDelay = delayMillis != nullptr ? *delayMillis : 0;
    f.network->setStateSilently(NetworkState::Value(state));
    QPointer<ViewContext> context = f.viewContext;
    QElapsedTimer clock;
    clock.start();
    f.window->startGentleDeletion();

    // All of this must be true when startGentleDeletion() returns, before the event loop turns.
    // Only the deletion itself is put off, even in the offline row.
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.window->isEnabled());
    QVERIFY(f.window->property(MainWindowDeleter::InProgressProperty).toBool());
    QCOMPARE(f.network->logoutCount, logouts);
    QCOMPARE(f.network->disconnectCount, disconnects);
    QVERIFY(!f.window.isNull());
    QTRY_VERIFY(f.window.isNull());
    QVERIFY(context.isNull());
    // Only the lower bound is checked, as a busy machine may take longer. For the offline row it
    // is 0.
    QVERIFY2(clock.elapsed() >= expectedDelay, qPrintable(QString::number(clock.elapsed())));
}

// While a deletion runs, another request only logs an error. The logout count of 1 shows that the
// connection is not told to leave twice.
void tst_MainWindowDeleter::aSecondRequestStartsNoSecondDeletion()
{
    MainWindowFixture f(QStringLiteral("deleterTwice"));
    f.network->setStateSilently(NetworkState::LoggedIn);
    LogCapture log;
    f.window->startGentleDeletion();
    f.window->startGentleDeletion();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Gentle deletion of MainWindow already in progress" });
    QCOMPARE(f.network->logoutCount, 1);
    QTRY_VERIFY(f.window.isNull());
}

void tst_MainWindowDeleter::theConnectionNoLongerReachesTheWindow()
{
    MainWindowFixture f(QStringLiteral("deleterDeaf"));
    f.network->setStateSilently(NetworkState::LoggedIn);
    f.window->startGentleDeletion();
    // The handler must be gone before the delay has passed, since server events may still come in
    // during that time.
    QVERIFY(f.window->findChild<main_window_impl::NetworkEventHandler*>() == nullptr);
    // A forced logout of the server no longer reaches the model.
    Q_EMIT f.network->networkEvent(ChatServerNetworkEvent(QStringLiteral("OperatorForceLogoutEvent"), 1, QString()));
    // The one logout is from the deletion itself; an event that got through would make it 2.
    QCOMPARE(f.network->logoutCount, 1);
    QTRY_VERIFY(f.window.isNull());
}

void tst_MainWindowDeleter::modalBoxesAreClosedFirst()
{
    MainWindowFixture f(QStringLiteral("deleterModal"));
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Sure?"), QStringLiteral("Sure?"), QMessageBox::Yes, f.window);
    box->open();
    QSignalSpy finished(box, &QDialog::finished);
    f.network->setStateSilently(NetworkState::Connecting);
    f.window->startGentleDeletion();
    // The box stays open at first and is finished later, before the window is deleted, so the
    // count goes from 0 to 1.
    QCOMPARE(finished.count(), 0);
    QTRY_VERIFY(f.window.isNull());
    QCOMPARE(finished.count(), 1);
}

void tst_MainWindowDeleter::aWindowDeletedMeanwhileIsLogged()
{
    MainWindowFixture f(QStringLiteral("deleterGone"));
    f.network->setStateSilently(NetworkState::Connecting);
    f.window->startGentleDeletion();
    LogCapture log;
    // Deletes the window while its delay is still running. The deleter outlives it, finds its
    // pointer null when the time is up, and logs that.
    delete f.window.data();
    QTRY_COMPARE(log.texts(QtCriticalMsg), QStringList { "m_mainWindow == nullptr" });
}

TALVORA_TEST_CLASS(tst_MainWindowDeleter)

#include "tst_mainwindowdeleter.moc"
