/*
 * Feeds XML answers straight into a DispatchResponseDepot, without any network, and checks which
 * document it holds, when it flushes and what a flush announces. An answer is parsed, replaces the
 * held document if it is newer, and is counted; the count decides how long the flush timer waits.
 * A flush emits dispatchResponseUpdated first and then, for a profile or an unavailable error, the
 * signal of that type. The held document outlives the flush, so a later flush announces it again.
 */
#include "network_profile/dispatchresponsedepot.h"
#include "network_profile/networkprofileintervals.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace network_profile_impl;

namespace {

// Makes the smallest answer of a given type that these tests need. The chat web's id contains the
// serial version id, so a test can tell which document it got: id 9 gives cw9.
QString document(int type, int serialVersionId)
{
    const QString attrs = QStringLiteral(R"(serial-version-id="%1" time-to-live-sec="600")").arg(serialVersionId);
    switch (type) {
    case DispatchResponse::TypeNetworkProfileConfig:
        // arg fills the lowest marker first, so the attributes must go in before the id. They
        // contain no marker of their own that the second arg could fill by mistake.
        return QStringLiteral(
            R"(<network-profile %1><chat-web id="cw%2" metric="1" lbf="1"><urls><http-cmd address="h"/>)"
            R"(<http-js address="h"/><https-cmd address="h"/><https-js address="h"/></urls></chat-web></network-profile>)")
            .arg(attrs)
            .arg(serialVersionId);
    case DispatchResponse::TypeNotModifiedConfig:
        return QStringLiteral("<not-modified %1/>").arg(attrs);
    // The tests pass three types, so what remains here is the server-unavailable error.
    default:
        return QStringLiteral("<server-unavailable-error %1><explanation>closed</explanation></server-unavailable-error>").arg(attrs);
    }
}

} // namespace

class tst_DispatchResponseDepot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newerDocumentsReplaceTheHeldOne_data();
    void newerDocumentsReplaceTheHeldOne();
    void flushIsTimedByTheCountOfAnswers();
    void unreadableAnswerIsNotCounted();
    void flushAnnouncesTheHeldDocumentByType_data();
    void flushAnnouncesTheHeldDocumentByType();
    void flushWithoutADocumentAnnouncesNothing();
    void flushRunsOnItsTimer();
};

void tst_DispatchResponseDepot::newerDocumentsReplaceTheHeldOne_data()
{
    QTest::addColumn<int>("oldType");
    QTest::addColumn<int>("oldId");
    QTest::addColumn<int>("newType");
    QTest::addColumn<int>("newId");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("critical");

    const int profile = DispatchResponse::TypeNetworkProfileConfig;
    const int notModified = DispatchResponse::TypeNotModifiedConfig;
    const int unavailable = DispatchResponse::TypeServerUnavailableErrorConfig;
    // Hosts may lag behind each other, so an older id is normal in a cycle and is dropped without
    // an error.
    QTest::newRow("lagging host with an older id") << profile << 5 << profile << 4 << false << false;
    QTest::newRow("newer id") << profile << 5 << profile << 6 << true << false;
    // A higher id wins whatever the types are; the type matters only when the ids are equal.
    QTest::newRow("newer id of another type") << profile << 5 << unavailable << 6 << true << false;
    QTest::newRow("same id and type") << profile << 5 << profile << 5 << false << false;
    // The usual answer when nothing is new: it must neither replace the profile nor log an error,
    // although its type differs.
    QTest::newRow("not modified with the held id") << profile << 5 << notModified << 5 << false << false;
    // One id with two types is a contradiction and is logged in both directions; the profile is
    // kept whichever of the two came first.
    QTest::newRow("same id, profile replaces unavailable") << unavailable << 5 << profile << 5 << true << true;
    QTest::newRow("same id, unavailable does not replace profile") << profile << 5 << unavailable << 5 << false << true;
}

void tst_DispatchResponseDepot::newerDocumentsReplaceTheHeldOne()
{
    QFETCH(int, oldType);
    QFETCH(int, oldId);
    QFETCH(int, newType);
    QFETCH(int, newId);
    QFETCH(bool, accepted);
    QFETCH(bool, critical);

    DispatchResponseDepot depot;
    depot.onDispatchResponseXml(document(oldType, oldId), QStringLiteral("acme"));
    // The checks below read through this pointer, and QVERIFY leaves the test if it is null.
    QVERIFY(depot.dispatchResponse());
    // Started after the first document, so the log holds just what the second one caused.
    LogCapture log;
    depot.onDispatchResponseXml(document(newType, newId), QStringLiteral("acme"));
    QCOMPARE(depot.dispatchResponse()->m_serialVersionId, accepted ? newId : oldId);
    QCOMPARE(int(depot.dispatchResponse()->m_type), accepted ? newType : oldType);
    QCOMPARE(log.texts(QtCriticalMsg).contains(QStringLiteral("newDispatchResponse has a different type, but the same serial-version-id")),
        critical);
    // Ignored answers count as answers of the poll cycle all the same.
    QCOMPARE(depot.responseCount(), 2);
}

// Walks through one cycle of five answers: the first starts the timer, the third shortens it, the
// fifth makes it due at once, and the second and fourth leave it alone.
void tst_DispatchResponseDepot::flushIsTimedByTheCountOfAnswers()
{
    DispatchResponseDepot depot;
    QSignalSpy flushes(&depot, &DispatchResponseDepot::dispatchResponseUpdated);
    const QString answer = document(DispatchResponse::TypeNetworkProfileConfig, 1);
    const int fiveSeconds = NetworkProfileIntervals::toTimerMillis(NetworkProfileIntervals::FlushAfterFirstAnswerMillis);
    const int twoSeconds = NetworkProfileIntervals::toTimerMillis(NetworkProfileIntervals::FlushAfterThirdAnswerMillis);
    // Pins the unscaled values, so a scale left behind by another test would show up here.
    QCOMPARE(fiveSeconds, 5000);
    QCOMPARE(twoSeconds, 2000);

    QVERIFY(!depot.flushTimer().isActive());
    depot.onDispatchResponseXml(answer, QStringLiteral("acme"));
    QVERIFY(depot.flushTimer().isActive());
    QCOMPARE(depot.flushTimer().interval(), fiveSeconds);
    // Lets some time pass, so that a timer restarted by the next answer would show more time left
    // than the value stored below.
    QTest::qWait(30);
    const int remainingAfterFirst = depot.flushTimer().remainingTime();

    depot.onDispatchResponseXml(answer, QStringLiteral("acme"));
    QCOMPARE(depot.flushTimer().interval(), fiveSeconds);
    QVERIFY(depot.flushTimer().remainingTime() <= remainingAfterFirst); // runs on, not restarted

    depot.onDispatchResponseXml(answer, QStringLiteral("acme"));
    // The third answer replaces the rest of the 5 s with a fresh 2 s.
    QCOMPARE(depot.flushTimer().interval(), twoSeconds);
    // The bound is 2000 * 0.95 - 50 = 1850 ms.
    QVERIFY(depot.flushTimer().remainingTime() > twoSeconds * 0.95 - 50); // restarted; coarse timers keep within 5 %
    QTest::qWait(30);
    const int remainingAfterThird = depot.flushTimer().remainingTime();

    depot.onDispatchResponseXml(answer, QStringLiteral("acme"));
    QCOMPARE(depot.flushTimer().interval(), twoSeconds);
    QVERIFY(depot.flushTimer().remainingTime() <= remainingAfterThird);

    depot.onDispatchResponseXml(answer, QStringLiteral("acme"));
    // Interval 0 leaves the flush to the event loop, so the caller that delivered the answer is
    // not interrupted by the signals.
    QCOMPARE(depot.flushTimer().interval(), 0);
    // The count starts over with the fifth answer itself, before the flush has run.
    QCOMPARE(depot.responseCount(), 0);
    QCOMPARE(flushes.count(), 0); // at the next turn of the event loop, not inside the answer
    // Runs the event loop, which gives the due timer its turn.
    QTRY_COMPARE_WITH_TIMEOUT(flushes.count(), 1, 1000);

    // A late answer of the same cycle starts a new count and one more flush.
    depot.onDispatchResponseXml(answer, QStringLiteral("acme"));
    // The count is 1 and not 6, so this answer gets the long wait of a first answer.
    QCOMPARE(depot.responseCount(), 1);
    QCOMPARE(depot.flushTimer().interval(), fiveSeconds);
}

void tst_DispatchResponseDepot::unreadableAnswerIsNotCounted()
{
    DispatchResponseDepot depot;
    LogCapture log;
    // Well-formed XML with an unknown root element, such as a web server's busy page.
    depot.onDispatchResponseXml(QStringLiteral("<html>busy</html>"), QStringLiteral("acme"));
    QCOMPARE(depot.responseCount(), 0);
    // An answer that cannot be read must not start the wait for a flush, as there may be no
    // document to announce.
    QVERIFY(!depot.flushTimer().isActive());
    QVERIFY(!depot.dispatchResponse());
    // The message carries the raw answer, so the log shows what the host really sent.
    QCOMPARE(log.texts(QtCriticalMsg),
        QStringList { QStringLiteral(
            "DispatchResponseFactory::createDispatchResponse(..) failed; dispatchResponseXmlStr=[pre]<html>busy</html>[/pre]") });
}

void tst_DispatchResponseDepot::flushAnnouncesTheHeldDocumentByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("profileAnnouncements");
    QTest::addColumn<int>("unavailableAnnouncements");
    QTest::addColumn<QString>("critical");

    QTest::newRow("network profile") << int(DispatchResponse::TypeNetworkProfileConfig) << 1 << 0 << QString();
    QTest::newRow("server unavailable") << int(DispatchResponse::TypeServerUnavailableErrorConfig) << 0 << 1 << QString();
    // An empty depot takes the not-modified document as its first one, so the flush meets this
    // type: it still emits dispatchResponseUpdated, then logs this message and emits neither typed
    // signal.
    QTest::newRow("not modified is never held") << int(DispatchResponse::TypeNotModifiedConfig) << 0 << 0 << "Must never enter here";
}

void tst_DispatchResponseDepot::flushAnnouncesTheHeldDocumentByType()
{
    QFETCH(int, type);
    QFETCH(int, profileAnnouncements);
    QFETCH(int, unavailableAnnouncements);
    QFETCH(QString, critical);

    DispatchResponseDepot depot;
    QStringList order;
    connect(&depot, &DispatchResponseDepot::dispatchResponseUpdated, this, [&] { order << QStringLiteral("updated"); });
    // A failed QCOMPARE returns from the lambda alone, before the entry is added to order, so the
    // count below fails as well.
    connect(&depot, &DispatchResponseDepot::networkProfileConfigUpdated, this, [&](const NetworkProfileConfig* config) {
        // The signal passes the held document itself, so receivers see a pointer that belongs to
        // the depot.
        QCOMPARE(config, depot.dispatchResponse());
        // value(0) yields a default config for an empty list, which fails the comparison instead
        // of stopping the program.
        QCOMPARE(config->m_chatWebConfigs.value(0).m_chatWebId, QStringLiteral("cw9"));
        order << QStringLiteral("profile");
    });
    connect(&depot, &DispatchResponseDepot::serverUnavailableError, this, [&](const ServerUnavailableErrorConfig* config) {
        QCOMPARE(config->m_explanation, QStringLiteral("closed"));
        order << QStringLiteral("unavailable");
    });
    depot.onDispatchResponseXml(document(type, 9), QStringLiteral("acme"));
    LogCapture log;
    // Called directly, so the connected lambdas have run by the time it returns.
    depot.flush();
    // The single answer had raised the count to 1; a flush puts it back to 0 even when the cycle
    // was incomplete.
    QCOMPARE(depot.responseCount(), 0);
    // The general signal must come before the typed one.
    QCOMPARE(order.value(0), QStringLiteral("updated"));
    QCOMPARE(order.count(QStringLiteral("profile")), profileAnnouncements);
    QCOMPARE(order.count(QStringLiteral("unavailable")), unavailableAnnouncements);
    QCOMPARE(log.texts(QtCriticalMsg), critical.isEmpty() ? QStringList() : QStringList { critical });

    // Every flush announces the held document again.
    depot.flush();
    QCOMPARE(order.count(QStringLiteral("updated")), 2);
}

void tst_DispatchResponseDepot::flushWithoutADocumentAnnouncesNothing()
{
    DispatchResponseDepot depot;
    QSignalSpy updates(&depot, &DispatchResponseDepot::dispatchResponseUpdated);
    LogCapture log;
    // Without a held document the flush logs one error and returns, which spares receivers a null
    // document.
    depot.flush();
    QCOMPARE(updates.count(), 0);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("m_dispatchResponse == nullptr") });
}

void tst_DispatchResponseDepot::flushRunsOnItsTimer()
{
    // One answer waits 5000 ms, and 5000 * 0.01 gives the 50 ms expected below.
    NetworkProfileIntervals::setTimeScale(0.01);
    DispatchResponseDepot depot;
    QSignalSpy updates(&depot, &DispatchResponseDepot::dispatchResponseUpdated);
    depot.onDispatchResponseXml(document(DispatchResponse::TypeNetworkProfileConfig, 1), QStringLiteral("acme"));
    // The timer keeps the interval it was started with, so the scale can go back to 1 at once.
    // Doing so before the checks means that a failed one cannot leave it changed for other tests.
    NetworkProfileIntervals::setTimeScale(1);
    QCOMPARE(depot.flushTimer().interval(), 50);
    // wait runs the event loop until the signal arrives; the time limit only matters when it does
    // not.
    QVERIFY(updates.wait(test_time::scaled(2000)));
    QCOMPARE(updates.count(), 1);
}

TALVORA_TEST_CLASS(tst_DispatchResponseDepot)
#include "tst_dispatchresponsedepot.moc"
