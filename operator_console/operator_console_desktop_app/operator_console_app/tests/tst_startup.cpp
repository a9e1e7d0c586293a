/*
 * Checks two parts of the program's start and end: which profiles get a window, and what exit code
 * the event loop's wrapper returns. The first test makes three profiles the only ones, starts with
 * all of them active and records every change of the flag while the windows open. The second
 * passes in a function in place of the loop, which returns a code or throws.
 */
#include "registryfixture.h"

#include "config/generalconfig.h"
#include "operator_console_app/src/impl/application.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QHash>
#include <QTest>

#include <stdexcept>

using namespace operator_console_app_test;
using operator_console_app_impl::openMainWindowsAtStart;
using operator_console_app_impl::runEventLoop;

namespace {

/// Exactly these profiles, in this order, each marked to open at start or not.
QList<Profile*> onlyProfiles(const QList<QPair<QString, bool>>& wanted)
{
    QList<Profile*> created;
    for (const auto& [name, autostart] : wanted) {
        Profile* profile = RegistryFixture::profile(name);
        GeneralConfig general = GeneralConfig::getFrom(profile);
        // Written for false as well, since a profile of that name may still hold a mark from an
        // earlier row.
        general.m_bAutostart = autostart;
        general.saveTo(profile);
        created.append(profile);
    }
    // Called with the full list, once all the wanted profiles exist.
    RegistryFixture::keepOnlyProfiles(created);
    return created;
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowsOfTheMarkedProfilesOpen_data();
    void windowsOfTheMarkedProfilesOpen();
    void eventLoopExitCode_data();
    void eventLoopExitCode();
};

void tst_Startup::windowsOfTheMarkedProfilesOpen_data()
{
    QTest::addColumn<QList<bool>>("marked");
    QTest::addColumn<QList<bool>>("open");
    // Without a mark the first profile stands in, so that the program does not start without a
    // window.
    QTest::newRow("none marked: the first opens") << QList<bool> { false, false, false } << QList<bool> { true, false, false };
    QTest::newRow("two of three marked") << QList<bool> { true, false, true } << QList<bool> { true, false, true };
    QTest::newRow("only the last marked") << QList<bool> { false, false, true } << QList<bool> { false, false, true };
}

void tst_Startup::windowsOfTheMarkedProfilesOpen()
{
    QFETCH(QList<bool>, marked);
    QFETCH(QList<bool>, open);
    RegistryFixture f;
    const QList<Profile*> profiles = onlyProfiles({ { "startA", marked[0] }, { "startB", marked[1] }, { "startC", marked[2] } });

    // Every profile goes inactive in turn; only those that get a window come back.
    for (Profile* profile : profiles)
        profile->setActive(true);
    // The values each profile's active flag took, in order, from the moment of listening on. A
    // profile missing here reads as an empty list.
    QHash<Profile*, QList<bool>> activeHistory;
    QObject listening; // Goes before the history, and before the windows close.
    connect(Config::global(), &ApplicationConfig::profileActiveChanged, &listening,
        [&](Profile* profile) { activeHistory[profile].append(profile->isActive()); });
    openMainWindowsAtStart(&f.registry);

    for (int i = 0; i < profiles.size(); ++i) {
        QCOMPARE(f.registry.findMainWindowByProfile(profiles[i]) != nullptr, open[i]);
        // All three began active: an opened one goes off and on again, the others go off and stay
        // off.
        const QList<bool> expectedHistory = open[i] ? QList<bool> { false, true } : QList<bool> { false };
        QCOMPARE(activeHistory.value(profiles[i]), expectedHistory);
        // A profile opened for want of any other is marked from now on; none else.
        QTRY_COMPARE(GeneralConfig::getFrom(profiles[i]).m_bAutostart, marked[i] || open[i]);
    }
}

void tst_Startup::eventLoopExitCode_data()
{
    QTest::addColumn<int>("loopResult");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<int>("expected");
    QTest::newRow("quit") << 0 << false << 0;
    QTest::newRow("exit code") << 3 << false << 3;
    // The 0 is never returned here, because the function throws first; the expected 1 comes from
    // the wrapper.
    QTest::newRow("exception") << 0 << true << 1;
}

void tst_Startup::eventLoopExitCode()
{
    QFETCH(int, loopResult);
    QFETCH(bool, throws);
    QFETCH(int, expected);
    LogCapture log;
    const int result = runEventLoop([=]() -> int {
        if (throws)
            throw std::runtime_error("broken");
        return loopResult;
    });
    QCOMPARE(result, expected);
    // An exception leaves one critical line made of a prefix and its what() text; a normal end,
    // even with code 3, leaves none.
    QCOMPARE(log.texts(QtCriticalMsg), throws ? QStringList { "std::exception: broken" } : QStringList());
}

TALVORA_TEST_CLASS(tst_Startup)

#include "tst_startup.moc"
