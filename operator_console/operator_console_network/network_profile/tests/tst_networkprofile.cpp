/*
 * Drives NetworkProfile through its life: restart sends dispatch requests, an answer leads to a
 * selected chat web, discarding picks another, and stop or an unavailable answer clears
 * everything. FakeNetworkProfileNeeds plays the host and records requests, answers and notices,
 * while most tests get their answers from the service fixture. Selection after a restart is
 * asynchronous and is waited for; the effects of discard and stop are checked at once.
 */
#include "network_profile/chatwebselector.h"
#include "network_profile/dispatchpoller.h"
#include "network_profile/networkprofile.h"
#include "network_profile/networkprofilediagnostics.h"
#include "network_profile/networkprofileimpl.h"

#include "fakenetworkprofileneeds.h"
#include "servicefixture.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace network_profile_impl;

namespace {

// Destroys objects waiting in deleteLater now, without returning to the event loop, so that child
// counts taken afterwards show just the live ones.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_NetworkProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void stoppedProfileHasNothing();
    void firstListIsSelectedWithOneNotice();
    void discardWithNothingSelectedChangesNothing();
    void discardSelectedChatWebChoosesAgain();
    void serverUnavailableStopsAndIsAnnouncedOnce();
    void twoRestartsLeaveOnePollerAndSelector();
    void stopDropsTheSelection();

private:
    static void verifyStopped(const NetworkProfile& profile);
};

// Runs after each test. The time scale is static and would otherwise carry the fast timers of one
// test into the next.
void tst_NetworkProfile::cleanup()
{
    NetworkProfileIntervals::setTimeScale(1);
    processDeferredDeletes();
}

// The common picture of a profile that is not running; -1 means that no such timer is pending. A
// failed check returns from this helper alone, so the calling test is marked as failed but
// continues.
void tst_NetworkProfile::verifyStopped(const NetworkProfile& profile)
{
    QVERIFY(profile.selectedChatWeb().isNull());
    const NetworkProfileDiagnostics* diagnostics = profile.diagnostics();
    QVERIFY(diagnostics->goodChatWebIds().isEmpty());
    QVERIFY(diagnostics->badChatWebIds().isEmpty());
    QCOMPARE(diagnostics->timeUntilDispatchPollInSeconds(), -1);
    QCOMPARE(diagnostics->timeUntilBadChatWebsCheckInSeconds(), -1);
    QCOMPARE(diagnostics->timeUntilSelectChatWebInSeconds(), -1);
}

void tst_NetworkProfile::stoppedProfileHasNothing()
{
    // Declared before the profile that points to it, so that it is destroyed after the profile.
    // The other tests keep the same order.
    FakeNetworkProfileNeeds needs;
    NetworkProfile profile(&needs, nullptr);
    verifyStopped(profile);
    LogCapture log;
    profile.discardSelectedChatWeb();
    // Without a selector, both calls must end in a critical line, and the null config is not
    // touched.
    profile.impl()->onNetworkProfileConfigUpdated(nullptr);
    QCOMPARE(log.texts(QtCriticalMsg), (QStringList { "m_chatWebSelector == nullptr", "m_chatWebSelector == nullptr" }));
    QVERIFY(needs.requestTimes.isEmpty());
}

void tst_NetworkProfile::firstListIsSelectedWithOneNotice()
{
    PREPARE_SERVICE(service);
    FakeNetworkProfileNeeds needs;
    NetworkProfile profile(&needs, nullptr);
    ChatWebConfig seen;
    // Reads the profile from inside the notice, which proves that the new selection is already in
    // place when the host is told.
    needs.onSelectedChanged = [&] { seen = profile.selectedChatWeb(); };
    profile.restart();
    QVERIFY(profile.selectedChatWeb().isNull());
    // A restart sends its five requests before it returns, but the selection has to wait for an
    // answer.
    QCOMPARE(needs.requestTimes.size(), 5);

    QTRY_COMPARE_WITH_TIMEOUT(needs.selectedChatWebChangedCount, 1, 5000);
    QCOMPARE(seen.m_chatWebId, QStringLiteral("cw1"));
    QCOMPARE(seen.m_httpCmdUrlConfig.m_port, service->port("chat_http"));
    QCOMPARE(seen.m_httpsJsUrlConfig.m_port, service->port("chat_https"));
    QCOMPARE(profile.selectedChatWeb(), seen);

    const NetworkProfileDiagnostics* diagnostics = profile.diagnostics();
    QCOMPARE(diagnostics->goodChatWebIds(), QStringList { "cw1" });
    QVERIFY(diagnostics->badChatWebIds().isEmpty());
    // The service's time to live is 600 s; timers of 20 s and more keep to the whole second.
    QVERIFY(diagnostics->timeUntilDispatchPollInSeconds() >= 599);
    QVERIFY(diagnostics->timeUntilDispatchPollInSeconds() <= 600);
    // With no bad chat web there is nothing to check again, and with one selected no further
    // selection is scheduled.
    QCOMPARE(diagnostics->timeUntilBadChatWebsCheckInSeconds(), -1);
    QCOMPARE(diagnostics->timeUntilSelectChatWebInSeconds(), -1);
}

void tst_NetworkProfile::discardWithNothingSelectedChangesNothing()
{
    // A running profile, unlike a stopped one, has a selector; what is missing here is a
    // selection, hence the different critical text.
    FakeNetworkProfileNeeds needs { QString() }; // no account: nothing is sent
    NetworkProfile profile(&needs, nullptr);
    profile.restart();
    LogCapture log;
    profile.discardSelectedChatWeb();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "chatWebId.isEmpty()" });
    QCOMPARE(needs.selectedChatWebChangedCount, 0);
    QVERIFY(profile.diagnostics()->badChatWebIds().isEmpty());
}

void tst_NetworkProfile::discardSelectedChatWebChoosesAgain()
{
    PREPARE_SERVICE(service);
    QJsonArray chatWebs;
    // Equal metric and weight make either chat web a possible first choice, so the test reads the
    // id instead of assuming one.
    for (const char* id : { "cw1", "cw2" })
        chatWebs.append(QJsonObject { { "id", id }, { "metric", 1 }, { "lbf", 10 } });
    QVERIFY(service->control().setDispatch(QLatin1String(ServiceFixture::Account), QJsonObject { { "chat_webs", chatWebs } }));
    FakeNetworkProfileNeeds needs;
    NetworkProfile profile(&needs, nullptr);
    profile.restart();
    QTRY_COMPARE_WITH_TIMEOUT(needs.selectedChatWebChangedCount, 1, 5000);
    const QString first = profile.selectedChatWeb().m_chatWebId;

    profile.discardSelectedChatWeb();
    // Compared without waiting: the replacement is chosen and announced within the discard call.
    // The discarded one moves to the bad list, to be checked again after 300 seconds.
    QCOMPARE(needs.selectedChatWebChangedCount, 2);
    QVERIFY(!profile.selectedChatWeb().isNull());
    QVERIFY(profile.selectedChatWeb().m_chatWebId != first);
    QCOMPARE(profile.diagnostics()->badChatWebIds(), QStringList { first });
    QCOMPARE(profile.diagnostics()->goodChatWebIds(), QStringList { profile.selectedChatWeb().m_chatWebId });
    // Timers of 20 s and more keep to the whole second.
    QVERIFY(profile.diagnostics()->timeUntilBadChatWebsCheckInSeconds() >= 299);
    QVERIFY(profile.diagnostics()->timeUntilBadChatWebsCheckInSeconds() <= 300);

    // Now both are bad, so nothing can be selected. Losing the selection is announced as well,
    // which makes three notices.
    profile.discardSelectedChatWeb();
    QVERIFY(profile.selectedChatWeb().isNull());
    QCOMPARE(needs.selectedChatWebChangedCount, 3);
}

void tst_NetworkProfile::serverUnavailableStopsAndIsAnnouncedOnce()
{
    PREPARE_SERVICE(service);
    QVERIFY(service->control().setDispatch(QLatin1String(ServiceFixture::Account),
        QJsonObject {
            { "unavailable", QJsonObject { { "explanation", "Closed & gone" }, { "more_info_url", "https://help.example/closed" } } } }));
    NetworkProfileIntervals::setTimeScale(0.02); // a poll cycle would run every 200 ms
    FakeNetworkProfileNeeds needs;
    NetworkProfile profile(&needs, nullptr);
    LogCapture log;
    profile.restart();
    QTRY_COMPARE_WITH_TIMEOUT(needs.unavailableErrors.size(), 1, 5000);
    QCOMPARE(needs.unavailableErrors.at(0),
        ChatWebUnavailableError(QStringLiteral("acme"), QStringLiteral("Closed & gone"), QStringLiteral("https://help.example/closed")));
    QVERIFY(log.anyLineContains(
        QStringLiteral("ServerUnavailableErrorConfig[__super=DispatchResponse[m_type=TypeServerUnavailableErrorConfig")));
    verifyStopped(profile);

    // Taken after the profile has stopped. The wait of 600 ms covers three poll cycles of 200 ms,
    // so a timer still running would show up as further requests.
    const int sent = needs.requestTimes.size();
    QTest::qWait(600);
    QCOMPARE(needs.unavailableErrors.size(), 1);
    QCOMPARE(needs.requestTimes.size(), sent);
    QCOMPARE(needs.selectedChatWebChangedCount, 0);

    // The stop is not final: a restart sends five new requests, and the same error is announced a
    // second time.
    profile.restart();
    QCOMPARE(needs.requestTimes.size(), sent + 5);
    QTRY_COMPARE_WITH_TIMEOUT(needs.unavailableErrors.size(), 2, 5000);
}

void tst_NetworkProfile::twoRestartsLeaveOnePollerAndSelector()
{
    PREPARE_SERVICE(service);
    FakeNetworkProfileNeeds needs;
    NetworkProfile profile(&needs, nullptr);
    profile.restart();
    profile.restart();
    // The replaced poller and selector remain children of the impl until their deferred deletion
    // runs, so the counts below need this step.
    processDeferredDeletes();
    QCOMPARE(profile.impl()->findChildren<DispatchPoller*>().size(), 1);
    QCOMPARE(profile.impl()->findChildren<ChatWebSelector*>().size(), 1);
    QCOMPARE(needs.requestTimes.size(), 10);

    QTRY_COMPARE_WITH_TIMEOUT(needs.selectedChatWebChangedCount, 1, 5000);
    // The wait ends when all ten answers have arrived, those to the first poller included; the
    // pause after it leaves time for a surplus notice to appear.
    QTRY_COMPARE_WITH_TIMEOUT(needs.answerTimes.size(), 10, 5000);
    QTest::qWait(100);
    QCOMPARE(needs.selectedChatWebChangedCount, 1); // the first poller's answers end unobserved
}

void tst_NetworkProfile::stopDropsTheSelection()
{
    PREPARE_SERVICE(service);
    FakeNetworkProfileNeeds needs;
    NetworkProfile profile(&needs, nullptr);
    profile.restart();
    QTRY_COMPARE_WITH_TIMEOUT(needs.selectedChatWebChangedCount, 1, 5000);
    profile.stop();
    // Checked before the deferred deletions run: the profile must look stopped as soon as stop
    // returns, while the poller and selector objects go away afterwards.
    verifyStopped(profile);
    processDeferredDeletes();
    QVERIFY(profile.impl()->findChildren<DispatchPoller*>().isEmpty());
    QVERIFY(profile.impl()->findChildren<ChatWebSelector*>().isEmpty());
    // Stopping tells the host nothing: the host stopped the profile itself.
    QCOMPARE(needs.selectedChatWebChangedCount, 1);
}

TALVORA_TEST_CLASS(tst_NetworkProfile)
#include "tst_networkprofile.moc"
