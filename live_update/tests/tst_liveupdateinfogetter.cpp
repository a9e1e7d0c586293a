/*
 * Runs the getter of the update information against a test service and checks what it sends,
 * reports and logs. A test first tells the service what to answer with offer(), and perhaps which
 * fault to show; check() then runs one getter and returns the arguments of done(): the manual
 * flag, the information, and whether an answer came that could not be used. The recorded requests
 * and the captured log supply the rest. Language and inactivity time-out are static settings that
 * cleanup() puts back.
 */
#include "live_update/src/impl/liveupdateinfogetter.h"
#include "live_update/src/impl/util.h"
#include "updateservicesupport.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace live_update_impl;
using namespace live_update_test;

class tst_LiveUpdateInfoGetter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void requestCarriesItsItemsInOrder();
    void validAnswer();
    void failuresGiveTheDefaultValue_data();
    void failuresGiveTheDefaultValue();
    void refusedAnswerIsLoggedBySizeAndKind_data();
    void refusedAnswerIsLoggedBySizeAndKind();

private:
    // Runs one getter to its end; the done() arguments.
    QList<QVariant> check(const LiveUpdateConfig& config, bool isManualCheck);

    // Made in init() and deleted in cleanup(), which run around each data row too; the getters of
    // one test share it.
    LoggedNetworkAccessManager* m_manager = nullptr;
};

void tst_LiveUpdateInfoGetter::init()
{
    QString errorText;
    // Without a service init() fails here, and Qt Test does not run the test function.
    QVERIFY2(service(&errorText), qPrintable(errorText));
    m_manager = new LoggedNetworkAccessManager(this);
}

void tst_LiveUpdateInfoGetter::cleanup()
{
    delete m_manager;
    m_manager = nullptr;
    // Both settings would reach the next test: one test switches to German, another shortens the
    // time-out to 300 ms.
    Tr::setDisplayLanguage(Tr::English);
    Util::setRequestInactivityTimeoutMillis(Util::DefaultRequestInactivityTimeoutMillis);
}

// An empty list stands for a failed run: no done() in time, a getter still alive afterwards, or
// more than one done(). Callers check the size before they read an argument, since at() needs an
// existing element.
QList<QVariant> tst_LiveUpdateInfoGetter::check(const LiveUpdateConfig& config, bool isManualCheck)
{
    QPointer<LiveUpdateInfoGetter> getter = new LiveUpdateInfoGetter(config, isManualCheck, m_manager, this);
    // The spy has to listen before the request starts. It keeps the recorded arguments after the
    // getter is gone.
    QSignalSpy done(getter.data(), &LiveUpdateInfoGetter::done);
    getter->startGetUpdateInfoRequest();
    if (!done.wait(test_time::scaled(20000)))
        return {};
    // It goes by itself once its answer is handled.
    if (!QTest::qWaitFor([&getter] { return getter.isNull(); }, test_time::scaled(5000)))
        return {};
    // Counted only once the getter is gone, so that a second done() sent before its end is
    // noticed.
    return done.size() == 1 ? done.takeFirst() : QList<QVariant>();
}

void tst_LiveUpdateInfoGetter::requestCarriesItsItemsInOrder()
{
    QVERIFY(offer(sampleContent(10)));
    Tr::setDisplayLanguage(Tr::German);
    // accounts is given before a-first but expected after it: the extra items go out ordered by
    // key. The ampersand in "1 & 2" must be escaped in the query, or it would split the item and
    // the count would not be 7.
    const LiveUpdateConfig config = serviceConfig(
        { { QStringLiteral("accounts"), QStringLiteral("acme:anna,bob;zeta") }, { QStringLiteral("a-first"), QStringLiteral("1 & 2") } });
    QVERIFY(!check(config, true).isEmpty());
    QVERIFY(!check(config, false).isEmpty());

    const QList<QJsonObject> requests = updateRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).value(QStringLiteral("path")).toString(), QStringLiteral("/operator-console-update/get-update-info"));
    QCOMPARE(requests.at(0).value(QStringLiteral("scheme")).toString(), QStringLiteral("https"));
    const QStringList first = queryItems(requests.at(0));
    QCOMPARE(first.size(), 7);
    QCOMPARE(first.mid(0, 5),
        QStringList({ "target-platform=linux", "version=7.2.6", "is-manual-check=true", "a-first=1 & 2", "accounts=acme:anna,bob;zeta" }));
    QCOMPARE(first.at(6), QStringLiteral("display-language=de"));
    // One serial number per request, manual or not.
    const int serial = first.at(5).section(QLatin1Char('='), 1).toInt();
    // The first number depends on how many requests went out before, so the others are checked
    // relative to it: 4 here means 5 in the second request and 6 from the call below.
    QVERIFY(serial >= 1);
    const QStringList second = queryItems(requests.at(1));
    QCOMPARE(second.at(2), QStringLiteral("is-manual-check=false"));
    QCOMPARE(second.at(5), QStringLiteral("request-serial-id=%1").arg(serial + 1));
    QCOMPARE(LiveUpdateInfoGetter::nextRequestSerialId(), serial + 2);
}

void tst_LiveUpdateInfoGetter::validAnswer()
{
    const QByteArray content = sampleContent(300);
    // The default of m_isCritical is false, so only true shows that the field is taken from the
    // answer.
    QVERIFY(offer(content, { { QStringLiteral("is_critical"), true } }));
    const QList<QVariant> done = check(serviceConfig(), false);
    QCOMPARE(done.size(), 3);
    QCOMPARE(done.at(0).toBool(), false);
    QCOMPARE(done.at(2).toBool(), false);
    const LiveUpdateInfo info = done.at(1).value<LiveUpdateInfo>();
    QCOMPARE(info.m_version.toMajorMinorPatchString(), QStringLiteral("7.3.1"));
    QCOMPARE(info.m_filename, QStringLiteral("TalvoraConsole-7.3.1.tar.gz"));
    QCOMPARE(info.m_size, qint64(300));
    QCOMPARE(info.m_checksum, Util::int64HashCode(0, content.constData(), content.size()));
    QCOMPARE(info.m_isCritical, true);
    QCOMPARE(info.m_isNotify, true);
    QCOMPARE(info.m_sha256.size(), 64);
}

// A null fault or raw answer means that the row does not use it. The last column is true only
// where a text came back that the parser refused; transport failures and an empty body give false.
void tst_LiveUpdateInfoGetter::failuresGiveTheDefaultValue_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("rawAnswer");
    QTest::addColumn<QString>("expectedLog");
    // An answer came, and the console cannot use it.
    QTest::addColumn<bool>("answerRefused");

    QTest::newRow("HTTP 500") << "http_500" << QString() << "NETWORK_ERROR" << false;
    QTest::newRow("refused") << "refuse" << QString() << "NETWORK_ERROR" << false;
    QTest::newRow("stalled: aborted after the inactivity time-out")
        << "stall" << QString() << "No progress of the live update request" << false;
    QTest::newRow("empty answer") << QString() << ""
                                  << "NETWORK_ERROR" << false;
    QTest::newRow("unreadable answer") << QString() << "<html>Maintenance</html>"
                                       << "Cannot parse update info response data:" << true;
    // All seven keys are there, but the file name leads out of its folder, and that refuses the
    // whole answer.
    QTest::newRow("unacceptable answer")
        << QString()
        << "Version: 7.3.1\r\nFilename: ../TalvoraConsole-7.3.1.tar.gz\r\nDownloadLink: https://www.talvora.com/x\r\nSize: 1\r\n"
           "Checksum: 1\r\nIsCritical: false\r\nIsNotify: true\r\n"
        << "Cannot parse update info response data:" << true;
}

void tst_LiveUpdateInfoGetter::failuresGiveTheDefaultValue()
{
    QFETCH(QString, fault);
    QFETCH(QString, rawAnswer);
    QFETCH(QString, expectedLog);
    QFETCH(bool, answerRefused);
    QJsonObject fields;
    // isNull() keeps the row with an empty answer apart from the rows without a raw answer;
    // isEmpty() would treat both alike.
    if (!rawAnswer.isNull())
        fields.insert(QStringLiteral("raw_answer"), rawAnswer);
    QVERIFY(offer(sampleContent(10), fields));
    // This fault is set for the update service as a whole, the others only for the get-update-info
    // request.
    if (fault == QLatin1String("refuse"))
        QVERIFY(TestService::shared()->control().setFaults({ { QStringLiteral("refuse"), QJsonArray { QStringLiteral("update") } } }));
    else if (!fault.isEmpty())
        QVERIFY(setUpdateFault(QStringLiteral("get-update-info"), fault));
    Util::setRequestInactivityTimeoutMillis(300);

    LogCapture log;
    const QList<QVariant> done = check(serviceConfig(), true);
    // Cleared before the comparisons, because a failing one leaves the function at once and the
    // fault would stay on for the next row.
    QVERIFY(clearFaults());
    QCOMPARE(done.size(), 3);
    QCOMPARE(done.at(0).toBool(), true);
    QVERIFY(done.at(1).value<LiveUpdateInfo>() == LiveUpdateInfo());
    QCOMPARE(done.at(2).toBool(), answerRefused);
    QVERIFY2(log.anyLineContains(expectedLog), qPrintable(log.texts(QtCriticalMsg).join(QLatin1Char('\n'))));
    // A failure is told at the critical level once, by whoever sees it first.
    QVERIFY2(log.texts(QtCriticalMsg).size() <= 1, qPrintable(log.texts(QtCriticalMsg).join(QLatin1Char('\n'))));
}

void tst_LiveUpdateInfoGetter::refusedAnswerIsLoggedBySizeAndKind_data()
{
    QTest::addColumn<QString>("rawAnswer");
    QTest::addColumn<QString>("why");

    QTest::newRow("markup") << QStringLiteral("<html>Maint\u202eenance\\n</html>") << "Invalid responseData: line 1 has no \":\"";
    QTest::newRow("keys missing") << QStringLiteral("Version: 7.3.1\r\nFilename: setup\u202egnp.exe")
                                  << "Invalid UpdateInfo params: DownloadLink missing or invalid, of 2 keys";
}

// The server's text of a refused answer is written whole at the debug level
// only; the warnings tell what was wrong, its size and kind.
void tst_LiveUpdateInfoGetter::refusedAnswerIsLoggedBySizeAndKind()
{
    QFETCH(QString, rawAnswer);
    QFETCH(QString, why);
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("raw_answer"), rawAnswer } }));

    LogCapture log;
    const QList<QVariant> done = check(serviceConfig(), true);
    QCOMPARE(done.size(), 3);
    QCOMPARE(done.at(0).toBool(), true);
    QCOMPARE(done.at(2).toBool(), true);

    // A refused answer gives warnings only, nothing at the critical level.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
    const QStringList warnings = log.texts(QtWarningMsg);
    QVERIFY2(std::any_of(warnings.cbegin(), warnings.cend(), [&why](const QString& warning) { return warning.startsWith(why); }),
        qPrintable(warnings.join(QLatin1Char('\n'))));
    // The size counts UTF-8 bytes, not characters: the markup row has 27 characters but 29 bytes,
    // as U+202E takes three.
    QVERIFY2(warnings.contains(QStringLiteral("Cannot parse update info response data: an answer of %1 bytes, content type "
                                              "\"text/plain; charset=utf-8\"")
                                   .arg(rawAnswer.toUtf8().size())),
        qPrintable(warnings.join(QLatin1Char('\n'))));
    // U+202E turns the direction of the text after it, so "setup" and "gnp.exe" would be displayed
    // as "setupexe.png".
    for (const QString& warning : warnings)
        QVERIFY2(!warning.contains(QChar(0x202e)), qPrintable(warning));
    // The debug level keeps the text exactly as it came, that character included.
    QVERIFY(log.texts(QtDebugMsg).join(QLatin1Char('\n')).contains(rawAnswer));
}

TALVORA_TEST_CLASS(tst_LiveUpdateInfoGetter)

#include "tst_liveupdateinfogetter.moc"
