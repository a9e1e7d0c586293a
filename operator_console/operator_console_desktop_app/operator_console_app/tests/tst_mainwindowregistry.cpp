/*
 * Checks the registry that keeps one main window per profile and makes, replaces or ends windows
 * as profiles are switched, renamed, created or deleted. An ended window is not destroyed at once:
 * it is marked, may still wait for its network to sign out, and goes later through the event loop.
 * Tests therefore hold such windows in a QPointer and wait for it to become null. The announcement
 * of the last window is due only when none is left, so a window swapped for another must not cause
 * it.
 */
#include "registryfixture.h"

#include "config/generalconfig.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace operator_console_app_test;

class tst_MainWindowRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneWindowPerProfile();
    void switchingTheOnlyProfileOffEndsItsWindowAndAnnouncesTheLast();
    void switchingOffAProfileWithoutWindowDoesNothing();
    void renamingReplacesTheWindowWithoutAnnouncingTheLast();
    void deletingAllAnnouncesTheLastOnceAfterTheSecond();
    void aProfileCreatedActiveGetsAWindow();
    void reopeningAllReplacesEveryWindow();
    void aStrangeDestroyedWindowIsLogged();
};

void tst_MainWindowRegistry::oneWindowPerProfile()
{
    RegistryFixture f;
    Profile* profile = RegistryFixture::profile(QStringLiteral("regOne"));
    // Listens before the first call, so the single signal expected below covers both calls for the
    // same profile.
    QSignalSpy created(&f.registry, &operator_console_app_impl::MainWindowRegistry::mainWindowCreated);
    MainWindow* window = f.registry.getOrCreateMainWindow(profile);
    QCOMPARE(f.registry.getOrCreateMainWindow(profile), window);
    QCOMPARE(created.count(), 1);
    QCOMPARE(f.registry.findMainWindowByProfile(profile), window);
    QVERIFY(profile->isActive());
    // The context belongs to the window.
    QCOMPARE(window->viewContext()->parent(), window);
    QCOMPARE(window->viewContext()->profile, profile);
}

void tst_MainWindowRegistry::switchingTheOnlyProfileOffEndsItsWindowAndAnnouncesTheLast()
{
    RegistryFixture f;
    Profile* profile = RegistryFixture::profile(QStringLiteral("regOff"));
    QPointer<MainWindow> window = f.registry.getOrCreateMainWindow(profile);
    QSignalSpy last(&f.registry, &operator_console_app_impl::MainWindowRegistry::lastMainWindowDestroyed);
    profile->setActive(false);
    // The mark must be there as soon as setActive() returns, while the window still exists.
    QVERIFY(window->property("IsGentleDeletionInProgress").toBool());
    QTRY_VERIFY(window.isNull());
    QCOMPARE(last.count(), 1);
    QVERIFY(!profile->isActive());
    QVERIFY(f.registry.findMainWindowByProfile(profile) == nullptr);
}

void tst_MainWindowRegistry::switchingOffAProfileWithoutWindowDoesNothing()
{
    RegistryFixture f;
    Profile* other = RegistryFixture::profile(QStringLiteral("regOther"));
    Profile* profile = RegistryFixture::profile(QStringLiteral("regNoWindow"));
    QPointer<MainWindow> window = f.registry.getOrCreateMainWindow(other);
    profile->setActive(false);
    QCoreApplication::processEvents();
    QVERIFY(!window.isNull());
    // An ending window exists for a while longer, so a pointer that is not null proves little; the
    // mark would show an ending that has begun.
    QVERIFY(!window->property("IsGentleDeletionInProgress").toBool());
}

void tst_MainWindowRegistry::renamingReplacesTheWindowWithoutAnnouncingTheLast()
{
    RegistryFixture f;
    Profile* profile = RegistryFixture::profile(QStringLiteral("regRename"));
    QPointer<MainWindow> old = f.registry.getOrCreateMainWindow(profile);
    // Puts the window's network in a state that has something to disconnect; the count is checked
    // after the renaming.
    f.networks.last()->setStateSilently(NetworkState::Connecting);
    // Both spies start after the first window was made, so they count only what the renaming
    // causes.
    QSignalSpy created(&f.registry, &operator_console_app_impl::MainWindowRegistry::mainWindowCreated);
    QSignalSpy last(&f.registry, &operator_console_app_impl::MainWindowRegistry::lastMainWindowDestroyed);
    Config::global()->renameProfile(QStringLiteral("regRename"), QStringLiteral("regRenamed"));
    QCOMPARE(created.count(), 1);
    QVERIFY(!old->isVisible());
    // The replacement brings its own network, so the old window's is now the first in the list and
    // no longer the last.
    QVERIFY(f.networks.first()->disconnectCount > 0);
    // The Profile object stays the same under its new name, so the old pointer still finds the
    // window.
    MainWindow* replacement = f.registry.findMainWindowByProfile(profile);
    QVERIFY(replacement != nullptr && replacement != old);
    QTRY_VERIFY(old.isNull());
    // The old window is gone by now, but the replacement was registered before that, so no last
    // window was announced.
    QCOMPARE(last.count(), 0);
    QVERIFY(profile->isActive());
    QCOMPARE(f.registry.mainWindows(), QList<MainWindow*> { replacement });
}

void tst_MainWindowRegistry::deletingAllAnnouncesTheLastOnceAfterTheSecond()
{
    RegistryFixture f;
    QPointer<MainWindow> a = f.registry.getOrCreateMainWindow(RegistryFixture::profile(QStringLiteral("regAllA")));
    QPointer<MainWindow> b = f.registry.getOrCreateMainWindow(RegistryFixture::profile(QStringLiteral("regAllB")));
    // Only the first window is signed in. This difference is what makes the second one end
    // earlier.
    f.networks.at(0)->setStateSilently(NetworkState::LoggedIn);
    // Starts at -1, a size no list can have, so a missing announcement is not mistaken for an
    // empty registry.
    qsizetype windowsLeftAtAnnouncement = -1;
    connect(&f.registry, &operator_console_app_impl::MainWindowRegistry::lastMainWindowDestroyed, this,
        [&] { windowsLeftAtAnnouncement = f.registry.mainWindows().size(); });
    QSignalSpy last(&f.registry, &operator_console_app_impl::MainWindowRegistry::lastMainWindowDestroyed);
    // The order of the ends is taken when they happen: a busy machine may end both between two looks.
    QStringList ends;
    qsizetype announcementsAtFirstEnd = -1;
    // Whichever window ends first records the count and the other leaves it alone: b finds -1 and
    // stores 0, then a finds 0 and keeps it.
    connect(b, &QObject::destroyed, this, [&] {
        ends << QStringLiteral("b");
        if (announcementsAtFirstEnd < 0)
            announcementsAtFirstEnd = last.count();
    });
    connect(a, &QObject::destroyed, this, [&] {
        ends << QStringLiteral("a");
        if (announcementsAtFirstEnd < 0)
            announcementsAtFirstEnd = last.count();
    });
    f.registry.deleteAllMainWindows();
    // Both stay in the registry until they are destroyed.
    QCOMPARE(f.registry.mainWindows().size(), 2);
    QTRY_VERIFY(a.isNull() && b.isNull());
    // The signed-in window waits for its sign-out, so it ends second and only then is the last announced.
    QCOMPARE(ends, QStringList({ QStringLiteral("b"), QStringLiteral("a") }));
    // Zero shows that the end of b was not announced as the last while a was still waiting.
    QCOMPARE(announcementsAtFirstEnd, 0);
    QCOMPARE(last.count(), 1);
    QCOMPARE(windowsLeftAtAnnouncement, 0);
}

void tst_MainWindowRegistry::aProfileCreatedActiveGetsAWindow()
{
    RegistryFixture f;
    // A profile left under this name would simply be returned by the next call, and nothing would
    // be created.
    Config::global()->deleteProfile(QStringLiteral("regCreated"));
    Profile* profile = Config::global()->getOrCreateProfile(QStringLiteral("regCreated"));
    QVERIFY(profile->isActive());
    // The registry was not asked for a window, so it must have made one in answer to the new
    // profile, before events were run.
    QVERIFY(f.registry.findMainWindowByProfile(profile) != nullptr);
}

void tst_MainWindowRegistry::reopeningAllReplacesEveryWindow()
{
    RegistryFixture f;
    QList<MainWindow*> before;
    for (const char* name : { "regReopenA", "regReopenB", "regReopenC" })
        before.append(f.registry.getOrCreateMainWindow(RegistryFixture::profile(QString::fromLatin1(name))));
    // Made after the first three windows, so it counts the replacements alone.
    QSignalSpy created(&f.registry, &operator_console_app_impl::MainWindowRegistry::mainWindowCreated);
    f.registry.reopenAllOpenMainWindows();
    QCOMPARE(created.count(), 3);
    // Here the old windows must have left the list when the call returns, unlike with
    // deleteAllMainWindows(), where they stay in it until destroyed.
    for (MainWindow* window : f.registry.mainWindows())
        QVERIFY(!before.contains(window));
}

void tst_MainWindowRegistry::aStrangeDestroyedWindowIsLogged()
{
    RegistryFixture f;
    QObject stranger;
    LogCapture log;
    // The slot is called by hand with an object the registry never held. It must log this and
    // carry on.
    f.registry.onMainWindowDestroyed(&stranger);
    // The whole list is compared, so a second critical message would fail too.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "The m_mainWindowList does not contain destroyed MainWindow" });
}

TALVORA_TEST_CLASS(tst_MainWindowRegistry)

#include "tst_mainwindowregistry.moc"
