/*
 * Sends requests to loopback servers and closed ports, then checks what the manager logs, what it
 * keeps in its list of last errors and which replies it counts as its own. Each test builds its
 * own manager and sets its proxy explicitly, so neither earlier tests nor a proxy set for the
 * application play a part. Where log lines are counted, the capture starts before the step under
 * test. A secret placed in URLs and in the proxy password must not turn up in kept errors or
 * captured lines.
 */
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networktostringhelper.h"
#include "qtaux_network/networkutil.h"

#include "test_support/loopbackpeer.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// One text for each hidden place (user info, query, proxy password), so a single search finds a
// leak from whichever of them. It must not occur in any other part of the expected lines, or that
// search would fail for no reason.
const QString Secret = QStringLiteral("s3cr3t");

// Sends one GET through the manager and waits until the manager has handled
// its end; the reply is left to the caller.
QNetworkReply* getAndWait(LoggedNetworkAccessManager* manager, const QUrl& url, bool withId = true)
{
    QNetworkRequest request(url);
    // Without an id the manager logs a warning, which one test provokes by passing false.
    if (withId)
        NetworkUtil::setNetworkRequestId(&request);
    QNetworkReply* reply = manager->get(request);
    // A finished reply doesn't emit the signal again, so waiting for it then would sit out the
    // whole time-out.
    if (!reply->isFinished()) {
        // Directly connected slots run in the order of connection. What the manager connected
        // inside get() has therefore run before this spy sees the signal.
        QSignalSpy spy(reply, &QNetworkReply::finished);
        spy.wait(test_time::scaled(5000));
    }
    return reply;
}

// Keeps the order of the list, oldest first, so that positions can be compared with the order of
// the log lines.
QStringList errorStrings(const NetworkAccessErrorList& errors)
{
    QStringList texts;
    for (const NetworkAccessError& error : errors)
        texts << error.errorString();
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test of its own. The slot with the _data suffix supplies the
// rows for the test of the same name.
class tst_LoggedNetworkAccessManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedReplyAddsLastErrors_data();
    void failedReplyAddsLastErrors();
    void successIsLoggedAtDebugOnly();
    void lastErrorsKeepNewest256();
    void requestWithoutIdIsWarnedAndStillSent();
    void repliesAreTrackedUntilDestroyed();
    void destructionReachesNoHandlerOfTheManager();
};

void tst_LoggedNetworkAccessManager::failedReplyAddsLastErrors_data()
{
    QTest::addColumn<bool>("toLivePeer"); // it answers 404; otherwise the connection is refused
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<QString>("expectedErrorName");
    // Two entries are the failure for the operator and the line describing the reply; a proxy adds
    // a third line describing itself.
    QTest::addColumn<int>("expectedEntries");

    QTest::newRow("refused, no proxy") << false << false << "ConnectionRefusedError" << 2;
    QTest::newRow("404, no proxy") << true << false << "ContentNotFoundError" << 2;
    // Plain HTTP goes to the proxy as an ordinary connection, refused here.
    QTest::newRow("refused HTTP proxy") << true << true << "ConnectionRefusedError" << 3;
}

void tst_LoggedNetworkAccessManager::failedReplyAddsLastErrors()
{
    QFETCH(bool, toLivePeer);
    QFETCH(bool, throughProxy);
    QFETCH(QString, expectedErrorName);
    QFETCH(int, expectedEntries);

    // The peer listens in every row, even where it must not be reached. In the proxy row its
    // request count of 0 proves that the request went to the proxy and not straight to the server.
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(404, "Not Found", "nope");
    QVERIFY(peer.listen());
    // Used as the server's port in the refused row and as the proxy's port in the proxy row.
    const quint16 closedPort = LoopbackPeer::closedPort();
    // Secrets in the user info and in the query, as a command post carries them.
    QUrl url = peer.url(QStringLiteral("/cmd?frame=OPLOGIN%20") + Secret);
    url.setUserInfo(QStringLiteral("op:") + Secret);
    // Only the port changes, so the refused request carries the same secrets as the answered one.
    if (!toLivePeer)
        url.setPort(closedPort);

    LoggedNetworkAccessManager manager;
    if (throughProxy)
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), closedPort, QStringLiteral("alice"), Secret));
    else
        manager.setProxy(QNetworkProxy::NoProxy);

    LogCapture capture;
    // The manager is the reply's parent. Declared after it, the reply is destroyed first and
    // leaves the parent's children, so it isn't deleted twice.
    std::unique_ptr<QNetworkReply> reply(getAndWait(&manager, url));
    QCOMPARE(NetworkToStringHelper::name(reply->error()), expectedErrorName);
    if (throughProxy)
        QCOMPARE(peer.requestCount(), 0);

    const QStringList entries = errorStrings(manager.lastErrors());
    // QCOMPARE leaves the test on a mismatch, which keeps the at() calls below within range.
    QCOMPARE(entries.size(), expectedEntries);
    QVERIFY(!entries.at(0).isEmpty());
    // The first entry is the failure as the operator is told it: the server
    // (the one asked, not the proxy), what failed and the status of an answer.
    const NetworkAccessError failure = manager.lastErrors().first();
    QCOMPARE(failure.server(), QStringLiteral("127.0.0.1:%1").arg(url.port()));
    QCOMPARE(NetworkToStringHelper::name(failure.error()), expectedErrorName);
    // A refused connection brings no status line, so 0 stands for "no answer".
    QCOMPARE(failure.httpStatus(), expectedErrorName == QLatin1String("ContentNotFoundError") ? 404 : 0);
    // The detail entries carry only text; an empty server tells them apart from the failure
    // itself.
    for (const NetworkAccessError& detail : manager.lastErrors().mid(1))
        QVERIFY(detail.server().isEmpty());
    QVERIFY2(entries.at(1).startsWith(QStringLiteral("reply=QNetworkReply[request=QNetworkRequest[id=")), qPrintable(entries.at(1)));
    QVERIFY2(entries.at(1).contains(QStringLiteral(", error=") + expectedErrorName + QStringLiteral(", errorString=")),
        qPrintable(entries.at(1)));
    if (throughProxy) {
        // The user name stays readable while the password is masked.
        QCOMPARE(entries.at(2),
            QStringLiteral("proxy=QNetworkProxy[type=HttpProxy, hostName=127.0.0.1, port=%1, user=alice, password=******]")
                .arg(closedPort));
    }
    // What was kept is what was logged at the critical level.
    QCOMPARE(capture.texts(QtCriticalMsg), entries.mid(1));
    // The first entry isn't among the critical lines, so the kept entries are searched as well as
    // the log.
    for (const QString& entry : entries)
        QVERIFY2(!entry.contains(Secret), qPrintable(entry));
    QVERIFY(!capture.anyLineContains(Secret));
}

void tst_LoggedNetworkAccessManager::successIsLoggedAtDebugOnly()
{
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(200, "OK", "fine");
    QVERIFY(peer.listen());
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);

    LogCapture capture;
    std::unique_ptr<QNetworkReply> reply(getAndWait(&manager, peer.url(QStringLiteral("/ok?q=") + Secret)));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QVERIFY(manager.lastErrors().isEmpty());
    QVERIFY(capture.texts(QtCriticalMsg).isEmpty());
    const QStringList debug = capture.texts(QtDebugMsg);
    QCOMPARE(debug.size(), 1);
    // The query is dropped from the logged URL: /ok?q=... appears as /ok. The line also ends right
    // after the request, without the error part that a failed reply gets.
    QCOMPARE(debug.at(0),
        QStringLiteral("reply=QNetworkReply[request=QNetworkRequest[id=%1, url=http://127.0.0.1:%2/ok]]")
            .arg(NetworkUtil::networkRequestId(reply->request()))
            .arg(peer.url({}).port()));
}

void tst_LoggedNetworkAccessManager::lastErrorsKeepNewest256()
{
    const quint16 closedPort = LoopbackPeer::closedPort();
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);

    LogCapture capture;
    // Well past the limit of 256 entries. Each reply is deleted at the end of its round, before
    // the next request is sent.
    for (int i = 0; i < 300; ++i) {
        std::unique_ptr<QNetworkReply> reply(getAndWait(&manager, QUrl(QStringLiteral("http://127.0.0.1:%1/f%2").arg(closedPort).arg(i))));
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
    }

    // Two entries a failure: 600 made, the newest 256 (failures 172 to 299) kept.
    const QStringList entries = errorStrings(manager.lastErrors());
    QCOMPARE(entries.size(), LoggedNetworkAccessManager::MaxLastErrors);
    // 600 - 256 = 344 entries are dropped, which is 172 whole failures (0 to 171). Entry 0 is then
    // the operator's entry of failure 172, and entry 1 its reply line, the one that names the URL.
    QVERIFY2(entries.at(1).contains(QStringLiteral("/f172]")), qPrintable(entries.at(1)));
    QVERIFY2(entries.last().contains(QStringLiteral("/f299]")), qPrintable(entries.last()));

    manager.clearLastErrors();
    QVERIFY(manager.lastErrors().isEmpty());
}

void tst_LoggedNetworkAccessManager::requestWithoutIdIsWarnedAndStillSent()
{
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(200, "OK", "fine");
    QVERIFY(peer.listen());
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);

    LogCapture capture;
    std::unique_ptr<QNetworkReply> withoutId(getAndWait(&manager, peer.url(QStringLiteral("/upload?token=") + Secret), false));
    QCOMPARE(withoutId->error(), QNetworkReply::NoError);
    QCOMPARE(peer.requestCount(), 1);
    // Comparing the whole list also proves that there is just one warning. Its URL ends at
    // /upload, so the token isn't shown.
    QCOMPARE(capture.texts(QtWarningMsg),
        QStringList({ QStringLiteral("No networkRequestId in QNetworkRequest[url=http://127.0.0.1:%1/upload]").arg(peer.url({}).port()) }));

    std::unique_ptr<QNetworkReply> withId(getAndWait(&manager, peer.url(QStringLiteral("/poll"))));
    QCOMPARE(withId->error(), QNetworkReply::NoError);
    // Still the one warning from before: a request with an id adds none.
    QCOMPARE(capture.texts(QtWarningMsg).size(), 1);
}

void tst_LoggedNetworkAccessManager::repliesAreTrackedUntilDestroyed()
{
    // This peer doesn't answer, so no reply ends by itself and the changes below come only from
    // deleting and reparenting.
    LoopbackPeer peer(LoopbackPeer::Mode::Silent);
    QVERIFY(peer.listen());
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    // Connected before the first get(), or the creation signals would be missed.
    QSignalSpy created(&manager, &LoggedNetworkAccessManager::networkReplyCreated);
    QSignalSpy destroyed(&manager, &LoggedNetworkAccessManager::networkReplyDestroyed);

    QNetworkRequest request(peer.url(QStringLiteral("/a")));
    NetworkUtil::setNetworkRequestId(&request);
    QNetworkReply* first = manager.get(request);
    // The same request, with the same id, gives two replies that are tracked separately and listed
    // in the order of creation.
    QNetworkReply* second = manager.get(request);
    QCOMPARE(created.size(), 2);
    QCOMPARE(manager.networkReplies(), QList<QNetworkReply*>({ first, second }));

    delete first;
    // No event loop runs in between, so the signal has to come during the deletion.
    QCOMPARE(destroyed.size(), 1);
    QCOMPARE(manager.networkReplies(), QList<QNetworkReply*>({ second }));

    // A reply handed to another owner is no longer the manager's.
    QObject owner;
    second->setParent(&owner);
    QVERIFY(manager.networkReplies().isEmpty());
}

void tst_LoggedNetworkAccessManager::destructionReachesNoHandlerOfTheManager()
{
    LoopbackPeer peer(LoopbackPeer::Mode::Silent);
    QVERIFY(peer.listen());
    // On the heap, so that the test can destroy it while a reply is still running.
    auto manager = std::make_unique<LoggedNetworkAccessManager>();
    manager->setProxy(QNetworkProxy::NoProxy);
    QSignalSpy destroyed(manager.get(), &LoggedNetworkAccessManager::networkReplyDestroyed);
    QNetworkRequest request(peer.url(QStringLiteral("/a")));
    NetworkUtil::setNetworkRequestId(&request);
    QPointer<QNetworkReply> reply = manager->get(request);
    // Once the peer has counted the request, the reply is really under way when the manager goes.
    QTRY_COMPARE_WITH_TIMEOUT(peer.requestCount(), 1, 5000);

    // Started only here, to hold just what the destruction logs.
    LogCapture capture;
    manager.reset();
    // The running reply went with the manager, unannounced and unlogged.
    QVERIFY(reply.isNull());
    QCOMPARE(destroyed.size(), 0);
    QVERIFY(capture.texts(QtCriticalMsg).isEmpty());
}

TALVORA_TEST_CLASS(tst_LoggedNetworkAccessManager)
#include "tst_loggednetworkaccessmanager.moc"
