/*
 * Exercises notifications as real X windows: how soon one closes once the main window is active,
 * and that a ninth never joins eight on screen. Each test builds its fixture before the facade
 * that uses the fixture's context, so the facade is destroyed first. Notifications are requested,
 * then placed in a second step, and found again through shared helpers and the global parent
 * widget. The exact counts hold only if no earlier test has left a notification behind.
 */
#include "corner_notifications/cornernotifications.h"
#include "corner_notifications/tests/notificationfixture.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

using namespace notification_test;

// The notifications on a real X server, with the real one-second watch of the
// main window. Skipped elsewhere; CTest runs it on a virtual X server of its own.
class tst_NotificationsOnScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void closesAboutASecondAfterTheMainWindowIsActivated();
    void aNinthNotificationNeverShows();
};

void tst_NotificationsOnScreen::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    // The interval is set through a static call and outlives a test, so the default is put back
    // before each one.
    corner_notifications_impl::MainWindowForegroundStateWatcher::setServiceIntervalMillis(
        corner_notifications_impl::MainWindowForegroundStateWatcher::DefaultServiceIntervalMillis);
}

void tst_NotificationsOnScreen::closesAboutASecondAfterTheMainWindowIsActivated()
{
    NotificationFixture f(QStringLiteral("screenForeground"));
    // The two events get opposite settings, so the operator's notification serves as the control
    // for the visitor's.
    f.editEvents([](EventsConfig* events) {
        events->m_newVisitor.m_doNotShowNotificationIfActive = true;
        events->m_operatorOnline.m_doNotShowNotificationIfActive = false;
    });
    f.addVisitor(41, QStringLiteral("10.0.0.1"));
    f.addOperator(12, QStringLiteral("Bob"), OperatorPresenceStatus::Online);
    std::unique_ptr<CornerNotifications> notifications(CornerNotifications::createImpl(f.context.get(), nullptr));
    notifications->showNewVisitorNotification({ 41 });
    notifications->showOperatorPresenceChangedNotification(12);
    placeNotifications();
    const QList<NotificationWidget*> shown = shownNotifications();
    QCOMPARE(shown.size(), 2);
    for (NotificationWidget* notification : shown) {
        QVERIFY(QTest::qWaitForWindowExposed(notification));
        // Shown without taking the focus.
        QVERIFY(!notification->isActiveWindow());
    }

    f.mainWindow->show();
    QElapsedTimer sinceActivation;
    f.mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.mainWindow.get()));
    // Started only once the window is active, so a slow activation is not counted against the
    // watch.
    sinceActivation.start();
    // The 5000 ms timeout is wider than the 2500 ms bound below, so a late close fails there, with
    // its measured time.
    QTRY_VERIFY_WITH_TIMEOUT(isFading(shown.first()) || shown.first()->isHidden(), 5000);
    QVERIFY2(sinceActivation.elapsed() < 2500, qPrintable(QString::number(sinceActivation.elapsed())));
    // The other event lets its notification live on.
    QTest::qWait(1500);
    QVERIFY(!isFading(shown.last()));
    QVERIFY(shown.last()->isVisible());
}

void tst_NotificationsOnScreen::aNinthNotificationNeverShows()
{
    NotificationFixture f(QStringLiteral("screenNinth"));
    std::unique_ptr<CornerNotifications> notifications(CornerNotifications::createImpl(f.context.get(), nullptr));
    for (int i = 0; i < 8; ++i)
        notifications->showNewVisitorNotification({ 1, 2 });
    placeNotifications();
    const QList<NotificationWidget*> eight = shownNotifications();
    QCOMPARE(eight.size(), 8);
    for (NotificationWidget* notification : eight)
        QVERIFY(QTest::qWaitForWindowExposed(notification));

    notifications->showNewVisitorNotification({ 3, 4 });
    QList<NotificationWidget*> made = NotificationWidget::globalParentWidget()->findChildren<NotificationWidget*>();
    QCOMPARE(made.size(), 9);
    // Nine widgets less the eight already shown leaves the new one. The QPointer turns null when
    // that widget is deleted.
    made.removeIf([&](NotificationWidget* n) { return eight.contains(n); });
    QPointer<NotificationWidget> ninth = made.first();
    placeNotifications();
    QTRY_VERIFY(ninth.isNull());
    QCOMPARE(shownNotifications(), eight);
}

TALVORA_TEST_CLASS(tst_NotificationsOnScreen)

#include "tst_notificationsonscreen.moc"
