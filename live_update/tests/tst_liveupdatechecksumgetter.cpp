/*
 * Runs the checksum request against two kinds of server: the shared update service, whose answer
 * must equal the hash computed locally, and a loopback peer that sends a prepared status and body
 * or stays silent. The tests go through request(), which starts one getter and returns the
 * arguments of its done() signal: checksum, failure flag and error text. init() makes a network
 * manager per run, and cleanup() puts back the process-wide time-out that the stall test shortens.
 */
#include "live_update/src/impl/liveupdatechecksumgetter.h"
#include "live_update/src/impl/util.h"
#include "updateservicesupport.h"

#include "qtaux_network/loggednetworkaccessmanager.h"
#include "test_support/logcapture.h"
#include "test_support/loopbackpeer.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace live_update_impl;
using namespace live_update_test;

class tst_LiveUpdateChecksumGetter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void serviceHashesTheFirstBytes_data();
    void serviceHashesTheFirstBytes();
    void answers_data();
    void answers();
    void stalledRequestFails();

private:
    // Runs one getter to its end; the done() arguments.
    QList<QVariant> request(const LiveUpdateConfig& config, qint64 offset);

    LoggedNetworkAccessManager* m_manager = nullptr;
};

namespace {

const QString CannotObtain
    = QStringLiteral("Cannot obtain checksum from live update server. Please check your network connection and try again.");

} // namespace

void tst_LiveUpdateChecksumGetter::init()
{
    m_manager = new LoggedNetworkAccessManager(this);
}

void tst_LiveUpdateChecksumGetter::cleanup()
{
    delete m_manager;
    m_manager = nullptr;
    // The time-out is static, so the 300 ms of the stall test would otherwise apply to later tests
    // too.
    Util::setRequestInactivityTimeoutMillis(Util::DefaultRequestInactivityTimeoutMillis);
}

QList<QVariant> tst_LiveUpdateChecksumGetter::request(const LiveUpdateConfig& config, qint64 offset)
{
    QPointer<LiveUpdateChecksumGetter> getter = new LiveUpdateChecksumGetter(config, offset, m_manager, this);
    // The spy is connected before the request starts, so that no signal is missed.
    QSignalSpy done(getter.data(), &LiveUpdateChecksumGetter::done);
    getter->requestChecksum();
    // wait() counts a signal only while it runs: a done() emitted inside requestChecksum() would
    // end here as a time-out with an empty list.
    if (!done.wait(test_time::scaled(20000)))
        return {};
    // It goes by itself once its answer is handled.
    if (!QTest::qWaitFor([&getter] { return getter.isNull(); }, test_time::scaled(5000)))
        return {};
    // A second done() gives an empty list, which fails the callers' comparison with three
    // arguments.
    return done.size() == 1 ? done.takeFirst() : QList<QVariant>();
}

void tst_LiveUpdateChecksumGetter::serviceHashesTheFirstBytes_data()
{
    QTest::addColumn<int>("offset");
    // No bytes leave the hash at its start value, so the expected checksum is 0 without an error.
    QTest::newRow("nothing") << 0;
    QTest::newRow("part") << 777;
    QTest::newRow("all") << 2000;
}

void tst_LiveUpdateChecksumGetter::serviceHashesTheFirstBytes()
{
    QFETCH(int, offset);
    QString errorText;
    QVERIFY2(service(&errorText), qPrintable(errorText));
    const QByteArray content = sampleContent(2000);
    QVERIFY(offer(content));
    const QList<QVariant> done = request(serviceConfig(), offset);
    QCOMPARE(done, QList<QVariant>({ Util::int64HashCode(0, content.constData(), offset), false, QString() }));
    const QList<QJsonObject> requests = updateRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).value(QStringLiteral("path")).toString(), QStringLiteral("/operator-console-update/get-checksum"));
    // The platform item of the request pattern stays first; the offset is appended after it.
    QCOMPARE(queryItems(requests.at(0)), QStringList({ "target-platform=linux", QStringLiteral("offset=%1").arg(offset) }));
}

void tst_LiveUpdateChecksumGetter::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("expectedChecksum");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("negative with blanks and line end") << 200 << QByteArray(" -42\n") << qint64(-42) << QString();
    // 2^63 - 1, the upper end of the signed 64-bit range, must not count as an overflow.
    QTest::newRow("largest") << 200 << QByteArray("9223372036854775807") << qint64(9223372036854775807LL) << QString();
    QTest::newRow("empty") << 200 << QByteArray() << qint64(0)
                           << QStringLiteral("Cannot parse checksum returned by live update server: \"\".");
    // The number is not read up to the first bad character: "12a" is an error, not 12. The message
    // quotes the answer without its surrounding blanks.
    QTest::newRow("not a number") << 200 << QByteArray(" 12a \r\n") << qint64(0)
                                  << QStringLiteral("Cannot parse checksum returned by live update server: \"12a\".");
    // The body would parse as 42; the status alone makes this a failure.
    QTest::newRow("HTTP error") << 503 << QByteArray("42") << qint64(0) << CannotObtain;
}

void tst_LiveUpdateChecksumGetter::answers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(qint64, expectedChecksum);
    QFETCH(QString, expectedError);
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(status, "Status", body, "text/plain");
    QVERIFY(peer.listen());
    LogCapture log;
    const QList<QVariant> done = request(configWithBaseUrl(peer.url(QStringLiteral("/operator-console-update")).toString()), 5);
    QCOMPARE(done, QList<QVariant>({ expectedChecksum, !expectedError.isEmpty(), expectedError }));
    // A failure's text is also a critical log line, word for word. On success the flag is false
    // and no such line may exist.
    QCOMPARE(log.texts(QtCriticalMsg).contains(expectedError), !expectedError.isEmpty());
}

void tst_LiveUpdateChecksumGetter::stalledRequestFails()
{
    // Without a time-out the dialog would wait for ever with its button disabled.
    LoopbackPeer peer(LoopbackPeer::Mode::Silent);
    QVERIFY(peer.listen());
    // 300 ms ends well inside the 20 s, before scaling, that request() waits; the default of 60 s
    // would outlast it.
    Util::setRequestInactivityTimeoutMillis(300);
    LogCapture log;
    const QList<QVariant> done = request(configWithBaseUrl(peer.url(QStringLiteral("/u")).toString()), 5);
    QCOMPARE(done, QList<QVariant>({ qint64(0), true, CannotObtain }));
    // The aborted request is not sent a second time.
    QCOMPARE(peer.requestCount(), 1);
}

TALVORA_TEST_CLASS(tst_LiveUpdateChecksumGetter)

#include "tst_liveupdatechecksumgetter.moc"
