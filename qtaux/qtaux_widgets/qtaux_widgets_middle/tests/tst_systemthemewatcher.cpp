/*
 * Checks how the theme watcher reflects a fake platform put in place of the real one. A report
 * travels from the platform through its callback to the watcher, which emits one event loop turn
 * later on its own thread. The watcher is created on first use and again after it was deleted, so
 * the platform must be installed before globalInstance() is called.
 */
#include "qtaux_widgets_middle/systemthemewatcher.h"

#include "appearance/tests/fakeappearanceplatform.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

class tst_SystemThemeWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void followsThePlatform();
    void changesArriveOneTurnLaterOnTheWatchersThread();
    void aDestroyedWatcherIsCreatedAgain();

private:
    FakeAppearancePlatform m_platform;
};

void tst_SystemThemeWatcher::init()
{
    // Assigning a fresh object resets the flags and the callback that the previous test left
    // behind.
    m_platform = FakeAppearancePlatform();
    AppearancePlatform::setInstance(&m_platform);
}

void tst_SystemThemeWatcher::cleanup()
{
    // The watcher goes first, while the platform it unregisters its callback from is still
    // installed. If a test already deleted it, this call creates a new one and deletes that.
    delete SystemThemeWatcher::globalInstance();
    AppearancePlatform::setInstance(nullptr);
}

void tst_SystemThemeWatcher::followsThePlatform()
{
    m_platform.m_dark = true;
    QVERIFY(SystemThemeWatcher::isWatcherSupported());
    SystemThemeWatcher* watcher = SystemThemeWatcher::globalInstance();
    QCOMPARE(SystemThemeWatcher::globalInstance(), watcher);
    QVERIFY(watcher->isDarkTheme());
    QCOMPARE(watcher->property("isDarkTheme").toBool(), true);
    m_platform.m_supported = false;
    QVERIFY(!SystemThemeWatcher::isWatcherSupported());
}

void tst_SystemThemeWatcher::changesArriveOneTurnLaterOnTheWatchersThread()
{
    // Created before the switches, since it is the watcher that registers the callback they are
    // reported through.
    SystemThemeWatcher* watcher = SystemThemeWatcher::globalInstance();
    QSignalSpy changed(watcher, &SystemThemeWatcher::darkThemeChanged);

    // Two quick switches: one signal each, with the value of its moment.
    m_platform.switchTo(true);
    m_platform.switchTo(false);
    QCOMPARE(changed.size(), 0);
    QVERIFY(!watcher->isDarkTheme());
    QTRY_COMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(1).at(0).toBool(), false);

    // A report that changes nothing is not passed on.
    m_platform.switchTo(false);

    QThread* reported = nullptr;
    connect(watcher, &SystemThemeWatcher::darkThemeChanged, this, [&reported] { reported = QThread::currentThread(); });
    QThread* other = QThread::create([this] { m_platform.switchTo(true); });
    other->start();
    // Blocks this thread until the report was made, so its event loop can deliver the signal only
    // afterwards.
    other->wait();
    delete other;
    QTRY_VERIFY(reported != nullptr);
    QCOMPARE(reported, thread());
    // Two from the quick switches and one from the thread; the repeated false in between added
    // none.
    QCOMPARE(changed.size(), 3);
}

void tst_SystemThemeWatcher::aDestroyedWatcherIsCreatedAgain()
{
    QPointer<SystemThemeWatcher> first = SystemThemeWatcher::globalInstance();
    delete first.data();
    QVERIFY(first.isNull());
    m_platform.m_dark = true;
    SystemThemeWatcher* second = SystemThemeWatcher::globalInstance();
    QVERIFY(second != nullptr);
    QVERIFY(second->isDarkTheme());
    QVERIFY(m_platform.m_callback);
    delete second;
    QVERIFY(!m_platform.m_callback);
}

TALVORA_TEST_CLASS(tst_SystemThemeWatcher)

#include "tst_systemthemewatcher.moc"
