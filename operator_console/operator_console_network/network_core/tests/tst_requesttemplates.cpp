/*
 * Checks the URLs and raw headers that RequestTemplates puts on its stream, command, poll and
 * upload requests. The table tests build a RequestTemplates from the chatWeb() fixture or from an
 * empty config, and requestOf() turns a row's kind into the matching getter call. A LogCapture
 * created before the templates shows that a good config logs nothing and an empty one logs one
 * critical line. The last test calls toUrl() directly, to tie the scheme and the shown port to the
 * address set alone.
 */
#include "network_core/requesttemplates.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace network_core_impl;

namespace {

// Each address set distinguishable by its address, port and host header.
ChatWebConfig chatWeb(int httpsCmdPort = 443)
{
    // The first two sets are plain and the last two TLS. Only the plain js and the TLS command set
    // carry a host header, so each scheme has a row with a Host header and a row without one.
    return ChatWebConfig(QStringLiteral("cw1"), 1, 1,
        NetworkProfileUrlConfig(QStringLiteral("cmd.example"), 80, QString(), QStringLiteral("/n1"), false),
        NetworkProfileUrlConfig(QStringLiteral("js.example"), 8080, QStringLiteral("js-host.example"), QString(), false),
        NetworkProfileUrlConfig(
            QStringLiteral("scmd.example"), httpsCmdPort, QStringLiteral("scmd-host.example"), QStringLiteral("/s1"), true),
        NetworkProfileUrlConfig(QStringLiteral("sjs.example"), 443, QString(), QString(), true));
}

// The tables store these values as int, so the rows cast them and requestOf() takes an int.
enum Kind
{
    StreamRequest,
    CommandRequest,
    PollRequest,
    FileTransferRequest,
};

// Any value without a case of its own ends in the upload request, so a new kind needs its own case
// or its rows would silently test uploads.
QNetworkRequest requestOf(const RequestTemplates& templates, int kind)
{
    switch (kind) {
    case StreamRequest:
        return templates.jsStreamRequestTemplate();
    case CommandRequest:
        return templates.commandRequestTemplate();
    case PollRequest:
        return templates.pollRequestTemplate();
    default:
        return templates.fileTransferRequestTemplate();
    }
}

} // namespace

class tst_RequestTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templates_data();
    void templates();
    void nullChatWebGivesEmptyRequests_data();
    void nullChatWebGivesEmptyRequests();
    void schemeFollowsTheAddressSet_data();
    void schemeFollowsTheAddressSet();
};

void tst_RequestTemplates::templates_data()
{
    QTest::addColumn<bool>("isSsl");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("httpsCmdPort");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("hostHeader");

    // The stream takes the js set, whose port 8080 is not the http default and so stays in the
    // URL. The command set's port 80 is left out in the rows below.
    QTest::newRow("plain stream") << false << int(StreamRequest) << 443 << "http://js.example:8080/jsstream/acme/operator"
                                  << QByteArray("js-host.example");
    QTest::newRow("plain command") << false << int(CommandRequest) << 443 << "http://cmd.example/n1/command/acme/operator" << QByteArray();
    QTest::newRow("plain poll") << false << int(PollRequest) << 443 << "http://cmd.example/n1/poll/acme/operator" << QByteArray();
    // Uploads share the command address and its path prefix, but their path names neither "acme"
    // nor the operator.
    QTest::newRow("plain upload") << false << int(FileTransferRequest) << 443 << "http://cmd.example/n1/file-transfer/upload"
                                  << QByteArray();
    QTest::newRow("TLS stream") << true << int(StreamRequest) << 443 << "https://sjs.example/jsstream/acme/operator" << QByteArray();
    QTest::newRow("TLS command, port 443 left out")
        << true << int(CommandRequest) << 443 << "https://scmd.example/s1/command/acme/operator" << QByteArray("scmd-host.example");
    QTest::newRow("TLS command, port 8443 kept")
        << true << int(CommandRequest) << 8443 << "https://scmd.example:8443/s1/command/acme/operator" << QByteArray("scmd-host.example");
    // Polls go to the command address too, so the 8443 given to chatWeb() must show up here. The
    // js addresses ignore that argument.
    QTest::newRow("TLS poll") << true << int(PollRequest) << 8443 << "https://scmd.example:8443/s1/poll/acme/operator"
                              << QByteArray("scmd-host.example");
    QTest::newRow("TLS upload") << true << int(FileTransferRequest) << 443 << "https://scmd.example/s1/file-transfer/upload"
                                << QByteArray("scmd-host.example");
}

void tst_RequestTemplates::templates()
{
    QFETCH(bool, isSsl);
    QFETCH(int, kind);
    QFETCH(int, httpsCmdPort);
    QFETCH(QString, url);
    QFETCH(QByteArray, hostHeader);

    LogCapture log;
    const QNetworkRequest request = requestOf(RequestTemplates(chatWeb(httpsCmdPort), QStringLiteral("acme"), isSsl), kind);
    QCOMPARE(log.count(), 0);
    QCOMPARE(request.url().toString(), url);
    // The whole list is compared, so an additional header or another order fails as well. Host is
    // expected last, and only where the chosen set has a host header.
    QList<QByteArray> headers { "Connection", "Pragma", "Cache-Control" };
    if (!hostHeader.isEmpty())
        headers << "Host";
    QCOMPARE(request.rawHeaderList(), headers);
    QCOMPARE(request.rawHeader("Connection"), QByteArray("close"));
    QCOMPARE(request.rawHeader("Pragma"), QByteArray("no-cache"));
    QCOMPARE(request.rawHeader("Cache-Control"), QByteArray("no-cache"));
    // rawHeader() gives an empty array for a header that is not set, so this also holds for the
    // rows without a host header.
    QCOMPARE(request.rawHeader("Host"), hostHeader);
}

void tst_RequestTemplates::nullChatWebGivesEmptyRequests_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("critical");

    // The critical text is matched exactly, and the poll row's text differs from the others by
    // having no "m_" prefix.
    QTest::newRow("stream") << int(StreamRequest) << "m_chatWebConfig.isEmpty()";
    QTest::newRow("command") << int(CommandRequest) << "m_chatWebConfig.isEmpty()";
    QTest::newRow("poll") << int(PollRequest) << "chatWebConfig.isEmpty()";
    QTest::newRow("upload") << int(FileTransferRequest) << "m_chatWebConfig.isEmpty()";
}

void tst_RequestTemplates::nullChatWebGivesEmptyRequests()
{
    QFETCH(int, kind);
    QFETCH(QString, critical);

    LogCapture log;
    const QNetworkRequest request = requestOf(RequestTemplates(ChatWebConfig(), QStringLiteral("acme"), true), kind);
    // Exactly one critical line is allowed, so a getter that logged the same problem twice would
    // fail.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { critical });
    QVERIFY(request.url().isEmpty());
    QVERIFY(request.rawHeaderList().isEmpty());
}

void tst_RequestTemplates::schemeFollowsTheAddressSet_data()
{
    QTest::addColumn<bool>("isSslSecured");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");

    QTest::newRow("plain, port 80") << false << 80 << "http://h.example/p";
    // A port is left out only when it is the default of the scheme in use: 443 is dropped after
    // https but must be named after http, and 80 the other way round.
    QTest::newRow("plain, port 443 is named") << false << 443 << "http://h.example:443/p";
    QTest::newRow("TLS, port 80 is named") << true << 80 << "https://h.example:80/p";
    QTest::newRow("TLS, port 443") << true << 443 << "https://h.example/p";
}

void tst_RequestTemplates::schemeFollowsTheAddressSet()
{
    QFETCH(bool, isSslSecured);
    QFETCH(int, port);
    QFETCH(QString, url);

    // The SSL flag only picks a set; the set's own flag makes the scheme.
    const RequestTemplates templates(ChatWebConfig(), QStringLiteral("acme"), !isSslSecured);
    // The templates hold an empty config, which does not matter here because toUrl() works on the
    // address passed to it. The empty prefix leaves "/p" as the whole path.
    const NetworkProfileUrlConfig urlConfig(QStringLiteral("h.example"), port, QString(), QString(), isSslSecured);
    QCOMPARE(templates.toUrl(urlConfig, QStringLiteral("/p")).toString(), url);
}

TALVORA_TEST_CLASS(tst_RequestTemplates)
#include "tst_requesttemplates.moc"
