/*
 * Checks how one chat web is picked from a configured list, set aside when it is discarded and
 * taken back after a probe. Most tests build a SelectorFixture, push lists and discards into the
 * selector, and then read the selection, the bad ids and the time left on two timers, where -1
 * means the timer is not running. The fake needs count the selection changes and record when
 * requests and answers happen, which makes delays measurable from outside. The time scale is
 * global and outlives a fixture, so it is reset after each test.
 */
#include "network_profile/chatwebselector.h"
#include "network_profile/networkprofileimpl.h"

#include "chatwebs.h"
#include "fakenetworkprofileneeds.h"
#include "servicefixture.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace network_profile_impl;

namespace {

// A selector as the network profile makes it, with the test's needs.
struct SelectorFixture
{
    // Members are built in this order and destroyed in reverse: impl takes the address of needs,
    // and the selector takes the address of impl, so the order must stay.
    FakeNetworkProfileNeeds needs;
    NetworkProfileImpl impl { &needs, nullptr };
    ChatWebSelector* selector = new ChatWebSelector(&impl);
};

} // namespace

class tst_ChatWebSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void choiceFollowsMetricAndWeight();
    void zeroWeights_data();
    void zeroWeights();
    void firstListIsChosenAtOnce();
    void sameListAgainChangesNothing();
    void changedListIsChosenFromLater();
    void emptyListClearsTheSelection();
    void discardingTheOnlyChatWebLeavesNone();
    void discardChoosesAnotherAtOnce();
    void invalidDiscardsAreIgnored_data();
    void invalidDiscardsAreIgnored();
    void revivedChatWebIsChosenAgainLater();
    void chatWebDroppedWhileBadIsNotProbed();
};

void tst_ChatWebSelector::cleanup()
{
    // A failed check leaves its test function at once, so a reset at the end of a test could be
    // skipped; Qt Test still runs this slot.
    NetworkProfileIntervals::setTimeScale(1);
}

// Takes the two stages of a choice one by one: first the filter on the lowest metric, then the
// random draw weighted by lbf.
void tst_ChatWebSelector::choiceFollowsMetricAndWeight()
{
    // The arguments after the id are metric and weight. The filter drops c for its metric 2,
    // although its weight 100 is by far the largest.
    const ChatWebConfigList list({ loopbackChatWeb("a", 1, 3), loopbackChatWeb("b", 1, 1), loopbackChatWeb("c", 2, 100) });
    const ChatWebConfigList candidates = ChatWebSelector::selectChatWebConfigsWithMinMetrics(list);
    QCOMPARE(candidates.chatWebIds(), (QStringList { "a", "b" }));

    // Weights 3 and 1 add up to 4, so a is due 10000 * 3 / 4 = 7500 draws; one standard deviation
    // is the root of 10000 * 0.75 * 0.25, about 43.
    QMap<QString, int> picks;
    const int draws = 10000;
    for (int i = 0; i < draws; ++i)
        ++picks[ChatWebSelector::selectChatWebConfigRandomlyByLbf(candidates).m_chatWebId];
    // Expected 7500 : 2500 : 0; the bounds lie about seven standard deviations out.
    QVERIFY2(picks.value("a") > 7200 && picks.value("a") < 7800, qPrintable(QString::number(picks.value("a"))));
    // A draw that returned no chat web would be counted under an empty id and make this sum fall
    // short.
    QCOMPARE(picks.value("a") + picks.value("b"), draws);
    QCOMPARE(picks.value("c"), 0);
}

void tst_ChatWebSelector::zeroWeights_data()
{
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<QString>("chosen"); // null: no selection

    QTest::newRow("0 and 5") << QList<int> { 0, 5 } << "cw1";
    // The sum must not be taken as -3 + 5 = 2: the negative weight counts as no weight, and cw1
    // gets each draw.
    QTest::newRow("negative and 5") << QList<int> { -3, 5 } << "cw1";
    // With no positive weight there is nothing to draw from, so the selection stays null instead
    // of falling back on the first entry.
    QTest::newRow("all 0") << QList<int> { 0, 0 } << QString();
    QTest::newRow("all negative") << QList<int> { -1, -2 } << QString();
}

void tst_ChatWebSelector::zeroWeights()
{
    QFETCH(QList<int>, weights);
    QFETCH(QString, chosen);

    QList<ChatWebConfig> chatWebs;
    // The ids follow the position in the row, so weights 0 and 5 belong to cw0 and cw1.
    for (int i = 0; i < weights.size(); ++i)
        chatWebs << loopbackChatWeb(QStringLiteral("cw%1").arg(i), 1, weights.at(i));
    SelectorFixture f;
    LogCapture log;
    // The draw is random, so a small wrong chance for cw0 might not show in a single round.
    for (int i = 0; i < 100; ++i) {
        // Clearing first forces a new draw. Without it the second and later rounds would pass an
        // unmodified list, which the selector ignores.
        f.selector->setChatWebConfigs(ChatWebConfigList());
        f.selector->setChatWebConfigs(ChatWebConfigList(chatWebs));
        QCOMPARE(f.selector->currentChatWebConfig().m_chatWebId, chosen);
        // A null and an empty QString compare equal, so the comparison of ids cannot tell that
        // there is no selection; the config's own null state does.
        QCOMPARE(f.selector->currentChatWebConfig().isNull(), chosen.isNull());
    }
    const QString line
        = QStringLiteral("lbfMath.lbfSum() == 0; (i.e. sum of values of \"lbf\" attributes equals to 0); No ChatWebConfig selected.");
    QCOMPARE(log.texts(QtCriticalMsg).contains(line), chosen.isNull());
}

void tst_ChatWebSelector::firstListIsChosenAtOnce()
{
    SelectorFixture f;
    ChatWebConfig seen;
    // The config is copied inside the callback, which records what the host would read at that
    // very moment.
    f.needs.onSelectedChanged = [&] { seen = f.selector->currentChatWebConfig(); };
    QCOMPARE(f.selector->timeUntilSelectChatWebInSeconds(), -1);
    QCOMPARE(f.selector->timeUntilBadChatWebsCheckInSeconds(), -1);

    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1) }));
    QCOMPARE(f.needs.selectedChatWebChangedCount, 1);
    QCOMPARE(seen.m_chatWebId, QStringLiteral("a")); // already selected when the host is told
    // The first choice does not go through the delayed timer that a changed list starts.
    QCOMPARE(f.selector->timeUntilSelectChatWebInSeconds(), -1);
}

void tst_ChatWebSelector::sameListAgainChangesNothing()
{
    SelectorFixture f;
    const ChatWebConfigList list({ loopbackChatWeb("a", 1, 1), loopbackChatWeb("b", 1, 1) });
    f.selector->setChatWebConfigs(list);
    LogCapture log;
    // Built anew from equal values, so the selector has to recognise the list by its content.
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1), loopbackChatWeb("b", 1, 1) }));
    // The capture began after the first list was set, so this message must be the only debug
    // output of the second call.
    QCOMPARE(log.texts(QtDebugMsg), QStringList { QStringLiteral("ChatWebConfig(s) not modified. Do nothing.") });
    QCOMPARE(f.needs.selectedChatWebChangedCount, 1);
    QCOMPARE(f.selector->timeUntilSelectChatWebInSeconds(), -1);
}

void tst_ChatWebSelector::changedListIsChosenFromLater()
{
    SelectorFixture f;
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1) }));
    const ChatWebConfig before = f.selector->currentChatWebConfig();

    // Only a port differs: a new choice, but not at once.
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1, 8080) }));
    // The old config, with its old port, stays in use until the delayed choice is made.
    QCOMPARE(f.selector->currentChatWebConfig(), before);
    QCOMPARE(f.needs.selectedChatWebChangedCount, 1);
    // A coarse timer may be 5 % off: 10 s can read as 9.5 and 30 s as 31.5, which in whole seconds
    // gives the bounds 9 and 31.
    const int seconds = f.selector->timeUntilSelectChatWebInSeconds();
    QVERIFY2(seconds >= 9 && seconds <= 31, qPrintable(QString::number(seconds))); // 10 to 30 s, coarse
}

void tst_ChatWebSelector::emptyListClearsTheSelection()
{
    SelectorFixture f;
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1), loopbackChatWeb("b", 1, 1) }));
    // Either chat web may have been drawn, so the id to discard is read from the selection.
    f.selector->discardChatWeb(f.selector->currentChatWebConfig().m_chatWebId);
    QCOMPARE(f.selector->badChatWebIds().size(), 1);

    f.selector->setChatWebConfigs(ChatWebConfigList());
    QVERIFY(f.selector->currentChatWebConfig().isNull());
    QVERIFY(f.selector->badChatWebIds().isEmpty());
    // The three changes are the first choice, the replacement after the discard and the clearing
    // by the empty list.
    QCOMPARE(f.needs.selectedChatWebChangedCount, 3);
}

void tst_ChatWebSelector::discardingTheOnlyChatWebLeavesNone()
{
    SelectorFixture f;
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1) }));
    f.selector->discardChatWeb(QStringLiteral("a"));
    QVERIFY(f.selector->currentChatWebConfig().isNull());
    // One change for the choice and one for losing it; the host is also told when nothing is left.
    QCOMPARE(f.needs.selectedChatWebChangedCount, 2);
    QCOMPARE(f.selector->badChatWebIds(), QStringList { "a" });
    QVERIFY(f.selector->goodChatWebConfigs().isEmpty());
    const int seconds = f.selector->timeUntilBadChatWebsCheckInSeconds();
    QVERIFY2(seconds >= 299 && seconds <= 300, qPrintable(QString::number(seconds)));

    // A second discard while the probe timer runs does not restart it.
    f.selector->discardChatWeb(QStringLiteral("a"));
    // The id is still in the configured list, so the second discard is accepted and recorded as a
    // duplicate.
    QCOMPARE(f.selector->badChatWebIds(), (QStringList { "a", "a" }));
}

void tst_ChatWebSelector::discardChoosesAnotherAtOnce()
{
    SelectorFixture f;
    f.selector->setChatWebConfigs(
        ChatWebConfigList({ loopbackChatWeb("a", 1, 1), loopbackChatWeb("b", 1, 1), loopbackChatWeb("c", 5, 1) }));
    const QString first = f.selector->currentChatWebConfig().m_chatWebId;
    // The first draw between a and b is random; c cannot be first because its metric is 5.
    const QString second = first == QLatin1String("a") ? QStringLiteral("b") : QStringLiteral("a");
    f.selector->discardChatWeb(first);
    QCOMPARE(f.selector->currentChatWebConfig().m_chatWebId, second);
    // Once the lowest metric is used up, the next metric's chat webs are the candidates.
    f.selector->discardChatWeb(second);
    QCOMPARE(f.selector->currentChatWebConfig().m_chatWebId, QStringLiteral("c"));
    QCOMPARE(f.selector->goodChatWebConfigs().chatWebIds(), QStringList { "c" });
    QCOMPARE(f.needs.selectedChatWebChangedCount, 3);
}

void tst_ChatWebSelector::invalidDiscardsAreIgnored_data()
{
    QTest::addColumn<QString>("chatWebId");
    QTest::addColumn<QString>("critical");

    QTest::newRow("empty id") << ""
                              << "chatWebId.isEmpty()";
    QTest::newRow("unknown id") << "zz"
                                << "ChatWebConfig not found by chatWebId=zz";
    // Ids are matched with case, so A does not discard a.
    QTest::newRow("id differing in case") << "A"
                                          << "ChatWebConfig not found by chatWebId=A";
}

void tst_ChatWebSelector::invalidDiscardsAreIgnored()
{
    QFETCH(QString, chatWebId);
    QFETCH(QString, critical);

    SelectorFixture f;
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1) }));
    LogCapture log;
    f.selector->discardChatWeb(chatWebId);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { critical });
    QCOMPARE(f.selector->currentChatWebConfig().m_chatWebId, QStringLiteral("a"));
    QVERIFY(f.selector->badChatWebIds().isEmpty());
    // A refused discard must not start the probe timer either.
    QCOMPARE(f.selector->timeUntilBadChatWebsCheckInSeconds(), -1);
}

void tst_ChatWebSelector::revivedChatWebIsChosenAgainLater()
{
    PREPARE_SERVICE(service);
    // 300 s last 0.6 s and the delayed choice 20 to 60 ms.
    NetworkProfileIntervals::setTimeScale(0.002);
    SelectorFixture f;
    // Entry 0 is the first choice, entry 1 the loss after the discard and entry 2 the choice after
    // the revival.
    QList<qint64> changeTimes;
    f.needs.onSelectedChanged = [&] { changeTimes.append(f.needs.now()); };
    // The port is the test service's own, so the probe gets a real answer.
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1, service->port("chat_http")) }));
    const qint64 discarded = f.needs.now();
    f.selector->discardChatWeb(QStringLiteral("a"));
    QVERIFY(f.selector->currentChatWebConfig().isNull());

    QTRY_VERIFY_WITH_TIMEOUT(changeTimes.size() == 3, 5000);
    QCOMPARE(f.selector->currentChatWebConfig().m_chatWebId, QStringLiteral("a"));
    QVERIFY(f.selector->badChatWebIds().isEmpty());
    QCOMPARE(f.selector->timeUntilBadChatWebsCheckInSeconds(), -1); // stopped with the last revival

    QCOMPARE(f.needs.requestTimes.size(), 1);
    const qint64 probeAfter = f.needs.requestTimes.at(0) - discarded;
    // 600 ms less 10 % gives 540; the upper bound leaves room for a busy machine.
    QVERIFY2(probeAfter >= 540 && probeAfter <= 900, qPrintable(QString::number(probeAfter)));
    QCOMPARE(f.needs.answerTimes.size(), 1);
    // Timed from the probe's answer, because the revival is what starts the delayed choice.
    const qint64 choiceAfter = changeTimes.at(2) - f.needs.answerTimes.at(0);
    // 20 ms less 10 % is 18, and 60 ms plus 250 ms of slack is 310.
    QVERIFY2(choiceAfter >= 18 && choiceAfter <= 310, qPrintable(QString::number(choiceAfter)));
}

void tst_ChatWebSelector::chatWebDroppedWhileBadIsNotProbed()
{
    SelectorFixture f;
    // Weight 0 keeps b out of the draw, which makes a the certain first choice.
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("a", 1, 1), loopbackChatWeb("b", 1, 0) }));
    QCOMPARE(f.selector->currentChatWebConfig().m_chatWebId, QStringLiteral("a"));
    f.selector->discardChatWeb(QStringLiteral("a"));
    f.selector->setChatWebConfigs(ChatWebConfigList({ loopbackChatWeb("b", 1, 1) }));
    // A new list alone does not clean up the bad ids; a stays until the next check.
    QCOMPARE(f.selector->badChatWebIds(), QStringList { "a" });

    // Called directly instead of waiting 300 s for the timer. The check drops an id that the list
    // no longer has, without sending a request for it.
    f.selector->startCheckBadChatWebs();
    QVERIFY(f.selector->badChatWebIds().isEmpty());
    QVERIFY(f.needs.requestTimes.isEmpty());
}

TALVORA_TEST_CLASS(tst_ChatWebSelector)
#include "tst_chatwebselector.moc"
