/*
 * Feeds XML text to DispatchResponseFactory and checks two results together: the response object,
 * or its absence, and the critical and warning lines logged on the way. Small builders assemble
 * the documents, so that a table row spells out just the part it varies; the table then runs
 * through one shared check. The remaining tests look at what the table leaves out: address fields
 * and default ports, the decoding of explanations, the source of the account name, and the
 * toString texts. The log texts are compared word for word, so rewording a message in the factory
 * means changing the expected text here too.
 */
#include "network_profile/dispatchresponsefactory.h"

#include "qtaux_core_base/stringutil.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace network_profile_impl;

namespace {

// A chat web element with the four addresses; `urls` replaces them when given.
QString chatWeb(const QString& attributes, const QString& urls = QString())
{
    // The two js addresses carry no port, so documents built with the default also pass through
    // the port defaults, while both cmd addresses give their own.
    const QString defaultUrls = QStringLiteral(R"(<urls><http-cmd address="c.example" port="8080"/><http-js address="j.example"/>)"
                                               R"(<https-cmd address="c.example" port="8443"/><https-js address="j.example"/></urls>)");
    // isNull, not isEmpty, decides here: a caller that passes "" gets a chat-web with no urls
    // element at all, which one row relies on. Both values go into a single arg call, so a percent
    // sign followed by a digit inside the attributes would not be taken for a placeholder.
    return QStringLiteral("<chat-web %1>%2</chat-web>").arg(attributes, urls.isNull() ? defaultUrls : urls);
}

// Content is inserted as raw XML without escaping, so callers can nest elements built by chatWeb
// or leave the profile empty.
QString networkProfile(const QString& attributes, const QString& content)
{
    return QStringLiteral("<network-profile %1>%2</network-profile>").arg(attributes, content);
}

// Both values lie within the accepted ranges, so a row that uses them unchanged gets no warning
// from the root element. The check in documents() expects the serial version id 7 from this
// string.
const QString Attrs = QStringLiteral(R"(serial-version-id="7" time-to-live-sec="600")");

} // namespace

// Each slot creates its own responses and shares no state with the others, so they can run in any
// order or singly.
class tst_DispatchResponseFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void documents_data();
    void documents();
    void addressesAndPortDefaults();
    void explanationDecodesReferencesBeforeEntities();
    void accountNameComesFromTheCaller();
    void logTexts();
};

// One row is a document plus its full expected outcome. Rows that expect no response put 0 and an
// empty list in the time to live and id columns, as placeholders that documents() never compares.
void tst_DispatchResponseFactory::documents_data()
{
    // The order of the columns must match the order of the streamed values in each row. QTest
    // checks the type of a value against its column, but two neighbouring columns of the same
    // type, such as criticals and warnings, could be swapped unnoticed.
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("type"); // -1: no response
    QTest::addColumn<int>("timeToLiveSec");
    QTest::addColumn<QStringList>("chatWebIds");
    QTest::addColumn<QStringList>("criticals");
    QTest::addColumn<QStringList>("warnings");

    const QStringList none;
    const QStringList two { "a", "b" };
    // Two complete chat webs with different metrics and weights. Both must appear in the result in
    // document order: parsing keeps the worse metric too and leaves the choice between them to
    // later code.
    const QString ab = chatWeb(R"(id="a" metric="1" lbf="10")") + chatWeb(R"(id="b" metric="2" lbf="20")");

    QTest::newRow("network profile") << networkProfile(Attrs, ab) << 0 << 600 << two << none << none;
    QTest::newRow("unknown elements and attributes are ignored")
        << networkProfile(Attrs + R"( extra="x")", "<note/>" + ab) << 0 << 600 << two << none << none;
    // The types are written as plain numbers: 0 for a network profile, 1 for not modified, 2 for
    // server unavailable. Renumbering the enum in DispatchResponse would break these rows.
    QTest::newRow("not modified") << R"(<not-modified serial-version-id="7" time-to-live-sec="60"/>)" << 1 << 60 << none << none << none;
    QTest::newRow("server unavailable")
        << R"(<server-unavailable-error serial-version-id="7" time-to-live-sec="60"><explanation>x</explanation></server-unavailable-error>)"
        << 2 << 60 << none << none << none;

    // A number outside 5 to 900 does not cost the document: it is moved to the nearer bound with
    // one warning. 3 becomes 5 and 901 becomes 900, while the bounds themselves pass without a
    // warning, as the rows for 5 and 900 show.
    QTest::newRow("time to live 3 becomes 5")
        << networkProfile(R"(serial-version-id="7" time-to-live-sec="3")", ab) << 0 << 5 << two << none
        << QStringList {
               "Value of \"time-to-live-sec\" too low: 3. Range from 5 to 900 expected. Minimal permissible value (5) will be used."
           };
    // A negative number still parses as an integer, so it takes the path of a value that is too
    // low, not that of an unreadable one.
    QTest::newRow("negative time to live becomes 5")
        << networkProfile(R"(serial-version-id="7" time-to-live-sec="-1")", ab) << 0 << 5 << two << none
        << QStringList {
               "Value of \"time-to-live-sec\" too low: -1. Range from 5 to 900 expected. Minimal permissible value (5) will be used."
           };
    QTest::newRow("time to live 901 becomes 900")
        << networkProfile(R"(serial-version-id="7" time-to-live-sec="901")", ab) << 0 << 900 << two << none
        << QStringList {
               "Value of \"time-to-live-sec\" too high: 901. Range from 5 to 900 expected. Maximal permissible value (900) will be used."
           };
    QTest::newRow("time to live 5 is kept") << networkProfile(R"(serial-version-id="7" time-to-live-sec="5")", ab) << 0 << 5 << two << none
                                            << none;
    QTest::newRow("time to live 900 is kept") << networkProfile(R"(serial-version-id="7" time-to-live-sec="900")", ab) << 0 << 900 << two
                                              << none << none;

    // A faulty chat web is dropped alone: its neighbour "b" survives and the response is still
    // made. The critical line is the trace of the loss.
    QTest::newRow("chat web without lbf is dropped")
        << networkProfile(Attrs, chatWeb(R"(id="a" metric="1")") + chatWeb(R"(id="b" metric="1" lbf="5")")) << 0 << 600
        << QStringList { "b" } << QStringList { "Attribute \"lbf\" not found." } << none;
    QTest::newRow("chat web without id is dropped")
        << networkProfile(Attrs, chatWeb(R"(metric="1" lbf="1")") + chatWeb(R"(id="b" metric="1" lbf="5")")) << 0 << 600
        << QStringList { "b" } << QStringList { "Attribute \"id\" not found." } << none;
    // An attribute that is present but does not parse is logged with the same text as an absent
    // one, so the log alone cannot tell the two apart.
    QTest::newRow("metric that is no number drops the chat web")
        << networkProfile(Attrs, chatWeb(R"(id="a" metric="low" lbf="1")") + chatWeb(R"(id="b" metric="1" lbf="5")")) << 0 << 600
        << QStringList { "b" } << QStringList { "Attribute \"metric\" not found." } << none;
    // Presence is what counts for the id, not its content; compare the row without an id, where
    // the chat web is dropped.
    QTest::newRow("empty id is accepted") << networkProfile(Attrs, chatWeb(R"(id="" metric="1" lbf="1")")) << 0 << 600 << QStringList { "" }
                                          << none << none;
    // The empty string is not null, so chatWeb leaves the urls element out instead of using its
    // default. This is the one loss of a chat web in the table that logs nothing.
    QTest::newRow("chat web without urls is dropped silently")
        << networkProfile(Attrs, chatWeb(R"(id="a" metric="1" lbf="1")", "") + chatWeb(R"(id="b" metric="1" lbf="5")")) << 0 << 600
        << QStringList { "b" } << none << none;
    // Three of the four addresses are given, which is not enough: a chat web needs all four kinds.
    QTest::newRow("urls without https-js drops the chat web") << networkProfile(Attrs,
        chatWeb(R"(id="a" metric="1" lbf="1")", R"(<urls><http-cmd address="h"/><http-js address="h"/><https-cmd address="h"/></urls>)")
            + chatWeb(R"(id="b" metric="1" lbf="5")")) << 0 << 600
                                                              << QStringList { "b" } << QStringList { "Cannot extract \"address\"." }
                                                              << none;
    // An absent port falls back to a default, but an unreadable one does not: it drops the chat
    // web, although its four addresses are present.
    QTest::newRow("port that is no number drops the chat web") << networkProfile(Attrs,
        chatWeb(R"(id="a" metric="1" lbf="1")",
            R"(<urls><http-cmd address="h" port="eighty"/><http-js address="h"/><https-cmd address="h"/><https-js address="h"/></urls>)")
            + chatWeb(R"(id="b" metric="1" lbf="5")")) << 0 << 600
                                                               << QStringList { "b" } << QStringList { "Cannot extract \"port\"." } << none;
    // A profile must yield at least one usable chat web to become a response. This row has none to
    // begin with; the next one loses its single chat web to a missing lbf and therefore logs two
    // lines, the cause first and then the result. The two final messages differ in wording.
    QTest::newRow("no chat web") << networkProfile(Attrs, "") << -1 << 0 << none
                                 << QStringList { "No <chat-web... XML node(s) present in <network-profile... config/" } << none;
    QTest::newRow("no valid chat web") << networkProfile(Attrs, chatWeb(R"(id="a" metric="1")")) << -1 << 0 << none
                                       << QStringList { "Attribute \"lbf\" not found.",
                                              "No valid <chat-web... XML node(s) present in <network-profile... config." }
                                       << none;

    // Faults in the root attributes refuse the document as a whole, even though both chat webs in
    // it are good.
    QTest::newRow("missing serial version id") << networkProfile(R"(time-to-live-sec="600")", ab) << -1 << 0 << none
                                               << QStringList { "Cannot extract value of the \"serial-version-id\" attribute." } << none;
    // Unlike a number out of range, text has no nearest bound to move to, so the response is
    // refused with a critical line and no warning.
    QTest::newRow("time to live that is no number")
        << R"(<not-modified serial-version-id="7" time-to-live-sec="soon"/>)" << -1 << 0 << none
        << QStringList { "Cannot extract value of the \"time-to-live-sec\" attribute." } << none;
    // The child element must exist, but it may be empty:
    // explanationDecodesReferencesBeforeEntities gets a response from a document with an empty
    // explanation element.
    QTest::newRow("unavailable without explanation") << R"(<server-unavailable-error serial-version-id="7" time-to-live-sec="60"/>)" << -1
                                                     << 0 << none << QStringList { "The \"explanation\" child not found." } << none;

    // The text has to begin directly with a known root element. A declaration or even a single
    // line break in front of an otherwise good profile gives no response, and like the error page
    // and the empty text it does so without a log line.
    QTest::newRow("XML declaration first") << "<?xml version=\"1.0\"?>" + networkProfile(Attrs, ab) << -1 << 0 << none << none << none;
    QTest::newRow("blank line first") << "\n" + networkProfile(Attrs, ab) << -1 << 0 << none << none << none;
    QTest::newRow("error page") << "<html><body>Bad gateway</body></html>" << -1 << 0 << none << none << none;
    QTest::newRow("empty") << "" << -1 << 0 << none << none << none;
    // The name shares its beginning with a known root, so this text is not passed over silently
    // like the error page; it is logged in full as unexpected.
    QTest::newRow("root name only begins with network-profile")
        << R"(<network-profileX serial-version-id="7" time-to-live-sec="600"/>)" << -1 << 0 << none
        << QStringList { R"(Unexpected XmlConfig: <network-profileX serial-version-id="7" time-to-live-sec="600"/>)" } << none;
    // The start tag is never closed, so the reader runs out of input. The expected line includes
    // the reader's numeric error code and its enum name.
    QTest::newRow("malformed") << "<network-profile serial-version-id=\"7\">" << -1 << 0 << none
                               << QStringList { "Cannot parse as xml config: [pre]<network-profile serial-version-id=\"7\">[/pre] "
                                                "XML parse error: (4) QXmlStreamReader::PrematureEndOfDocumentError at line 1." }
                               << none;

    // A hostile or broken dispatch host: every one of these is a bad answer,
    // with one line, and costs little.
    const QString deep = networkProfile(Attrs, QStringLiteral("<x>").repeated(2000) + QStringLiteral("</x>").repeated(2000));
    // 2000 nested elements are far beyond the limit of 256. The expected text is shortened by the
    // same StringUtil::cutForLog as the logged one, so the log does not carry the whole document.
    QTest::newRow("nested too deep") << deep << -1 << 0 << none
                                     << QStringList { "Cannot parse as xml config: [pre]" + StringUtil::cutForLog(deep)
                                            + "[/pre] XML document refused: elements nested more than 256 deep, at line 1." }
                                     << none;
    QString many;
    QStringList best;
    // Six more than the limit gives 70 chat webs, c0 to c69. The metric is 9 for the 24 whose
    // number divides by three and 2 for the other 46, so 64 - 46 = 18 places are left for the
    // worse ones.
    for (int i = 0; i < DispatchResponseFactory::MaxChatWebs + 6; ++i) {
        // Every third has the worse metric; the better ones all stay, and the
        // first of the worse ones fill up, all in the document's order.
        const bool worse = i % 3 == 0;
        many += chatWeb(QStringLiteral(R"(id="c%1" metric="%2" lbf="1")").arg(i).arg(worse ? 9 : 2));
        best << QStringLiteral("c%1").arg(i);
    }
    // 46 better ones and the first 18 worse ones (up to c51).
    best.removeIf([](const QString& id) { return id.mid(1).toInt() % 3 == 0 && id.mid(1).toInt() > 51; });
    QTest::newRow("too many chat webs: the best by metric") << networkProfile(Attrs, many) << 0 << 600 << best << none
                                                            << QStringList { "70 chat webs in the dispatch document; the 64 with the "
                                                                             "lowest metric are kept." };
    // The blanks go in before the first closing bracket, inside the root's start tag, where XML
    // permits white space. The document stays well formed and would otherwise be accepted, so its
    // length is the only ground for the refusal.
    QString tooLong = networkProfile(Attrs, ab);
    tooLong.insert(tooLong.indexOf(QLatin1Char('>')), QString(DispatchResponseFactory::MaxDocumentCharacters, u' '));
    QTest::newRow("too long")
        << tooLong << -1 << 0 << none
        << QStringList { QStringLiteral("Dispatch document refused: %1 characters long, more than 65536.").arg(tooLong.size()) } << none;
}

// Runs one row. The log is compared before the response, so a row that expects no response still
// has its messages checked.
void tst_DispatchResponseFactory::documents()
{
    QFETCH(QString, xml);
    QFETCH(int, type);
    QFETCH(int, timeToLiveSec);
    QFETCH(QStringList, chatWebIds);
    QFETCH(QStringList, criticals);
    QFETCH(QStringList, warnings);

    // Must exist before the factory is called, since it collects the messages that the call
    // writes.
    LogCapture log;
    const std::unique_ptr<DispatchResponse> response = DispatchResponseFactory::createDispatchResponse(xml, QStringLiteral("acme"));
    QCOMPARE(log.texts(QtCriticalMsg), criticals);
    QCOMPARE(log.texts(QtWarningMsg), warnings);
    // Nothing further can be compared without a response; going on would dereference a null
    // pointer.
    if (type < 0) {
        QVERIFY(!response);
        return;
    }
    QVERIFY(response);
    QVERIFY(!response->m_isNull);
    QCOMPARE(int(response->m_type), type);
    QCOMPARE(response->m_serialVersionId, 7);
    QCOMPARE(response->m_timeToLiveSec, timeToLiveSec);
    // The static_cast is valid for this type alone. For the other two types the id column is not
    // looked at.
    if (type == DispatchResponse::TypeNetworkProfileConfig) {
        QStringList ids;
        for (const ChatWebConfig& chatWeb : static_cast<const NetworkProfileConfig&>(*response).m_chatWebConfigs)
            ids << chatWeb.m_chatWebId;
        QCOMPARE(ids, chatWebIds);
    }
}

void tst_DispatchResponseFactory::addressesAndPortDefaults()
{
    // One chat web covers the url variants: host header and path prefix present or absent, a port
    // given or left out for both schemes, and a second http-cmd element that must not replace the
    // first.
    const QString xml = networkProfile(Attrs,
        chatWeb(R"(id="a" metric="3" lbf="-4")",
            R"(<urls><http-cmd address="c.example" host-header="chat.example" path-prefix="/p"/><http-js address="j.example" port="81"/>)"
            R"(<https-cmd address="c.example"/><https-js address="j.example" port="8443"/><http-cmd address="second.example"/></urls>)"));
    const std::unique_ptr<DispatchResponse> response = DispatchResponseFactory::createDispatchResponse(xml, QStringLiteral("acme"));
    QVERIFY(response);
    // value(0) yields a default-constructed config when the list is empty, so a lost chat web
    // shows up as a failed comparison instead of an access out of range.
    const ChatWebConfig chatWeb = static_cast<const NetworkProfileConfig&>(*response).m_chatWebConfigs.value(0);
    QCOMPARE(chatWeb.m_metric, 3);
    QCOMPARE(chatWeb.m_lbf, -4); // kept as given; the choice counts it as 0
    // With no port attribute the scheme decides: 80 here and 443 for https-cmd below. The last
    // argument is the SSL flag, which also follows from the element's name.
    QCOMPARE(chatWeb.m_httpCmdUrlConfig,
        NetworkProfileUrlConfig(QStringLiteral("c.example"), 80, QStringLiteral("chat.example"), QStringLiteral("/p"), false));
    QCOMPARE(chatWeb.m_httpJsUrlConfig, NetworkProfileUrlConfig(QStringLiteral("j.example"), 81, QString(), QString(), false));
    QCOMPARE(chatWeb.m_httpsCmdUrlConfig, NetworkProfileUrlConfig(QStringLiteral("c.example"), 443, QString(), QString(), true));
    QCOMPARE(chatWeb.m_httpsJsUrlConfig, NetworkProfileUrlConfig(QStringLiteral("j.example"), 8443, QString(), QString(), true));
}

// The explanation is decoded twice: once by the XML reader, then again as text, where numeric
// references must be resolved before named entities.
void tst_DispatchResponseFactory::explanationDecodesReferencesBeforeEntities()
{
    // After the XML reader, "&amp;amp;#65;" has become "&amp;#65;". Resolving references first
    // finds none there, and the entity step then leaves "&#65;" as visible text. The opposite
    // order would produce "&#65;" first and turn it into "A". "&amp;#x41;" arrives as a real
    // reference and does become "A".
    const QString xml = QStringLiteral(
        R"(<server-unavailable-error serial-version-id="3" time-to-live-sec="600" more-info-url="https://help.example/x">)"
        R"(<explanation>Fees &amp;amp; dues &amp;amp;#65; &amp;#x41; &amp;lt;b&amp;gt;</explanation></server-unavailable-error>)");
    const std::unique_ptr<DispatchResponse> response = DispatchResponseFactory::createDispatchResponse(xml, QStringLiteral("acme"));
    QVERIFY(response);
    QCOMPARE(response->m_type, DispatchResponse::TypeServerUnavailableErrorConfig);
    const auto& unavailable = static_cast<const ServerUnavailableErrorConfig&>(*response);
    QCOMPARE(unavailable.m_explanation, QStringLiteral("Fees & dues &#65; A <b>"));
    QCOMPARE(unavailable.m_moreInfoUrl, QStringLiteral("https://help.example/x"));

    // The link is optional: without the attribute the response is still made and the url is empty.
    const std::unique_ptr<DispatchResponse> withoutUrl = DispatchResponseFactory::createDispatchResponse(
        QStringLiteral(
            R"(<server-unavailable-error serial-version-id="3" time-to-live-sec="600"><explanation/></server-unavailable-error>)"),
        QStringLiteral("acme"));
    QVERIFY(withoutUrl);
    QVERIFY(static_cast<const ServerUnavailableErrorConfig&>(*withoutUrl).m_moreInfoUrl.isEmpty());
}

void tst_DispatchResponseFactory::accountNameComesFromTheCaller()
{
    // The document names another account in an attribute, which must have no effect on the name in
    // the response.
    const std::unique_ptr<DispatchResponse> response = DispatchResponseFactory::createDispatchResponse(
        QStringLiteral(R"(<not-modified serial-version-id="12" time-to-live-sec="600" account="other"/>)"), QStringLiteral("Acme Ltd"));
    QVERIFY(response);
    QCOMPARE(response->m_type, DispatchResponse::TypeNotModifiedConfig);
    QCOMPARE(response->m_accountName, QStringLiteral("Acme Ltd"));
    QCOMPARE(response->m_serialVersionId, 12);
}

void tst_DispatchResponseFactory::logTexts()
{
    const NetworkProfileUrlConfig url(QStringLiteral("h"), 80, QString(), QStringLiteral("/p"), false);
    QCOMPARE(url.toString(),
        QStringLiteral("NetworkProfileUrlConfig[m_address=h, m_port=80, m_hostHeader=, m_pathPrefix=/p, m_isSslSecured=false]"));
    QCOMPARE(NetworkProfileUrlConfig().toString(), QStringLiteral("NetworkProfileUrlConfig[Null]"));
    // One of the four urls is left null on purpose, to show that a null url prints its short form
    // inside the longer text.
    const ChatWebConfig chatWeb(QStringLiteral("a"), 1, 2, url, NetworkProfileUrlConfig(), url, url);
    QCOMPARE(chatWeb.toString(),
        QStringLiteral(
            "ChatWebConfig[m_chatWebId=a, m_metric=1, m_lbf=2, m_httpCmdUrlConfig=%1, m_httpJsUrlConfig=NetworkProfileUrlConfig[Null], "
            "m_httpsCmdUrlConfig=%1, m_httpsJsUrlConfig=%1]")
            .arg(url.toString()));
    QCOMPARE(ChatWebConfig().toString(), QStringLiteral("ChatWebConfig[Null]"));

    // The account name "a%2" looks like a placeholder. A toString that filled in its values by
    // chained arg calls would replace the "%2" inside the name with a later value.
    const QString base
        = QStringLiteral("DispatchResponse[m_type=%1, m_isNull=false, m_accountName=a%2, m_serialVersionId=4, m_timeToLiveSec=60]");
    // Here base.arg puts "%2" in place of "%2", so the name comes out unchanged. The outer call
    // fills both places in one pass and does not scan the inserted text again.
    QCOMPARE(NetworkProfileConfig(QStringLiteral("a%2"), 4, 60, { chatWeb, chatWeb }).toString(),
        QStringLiteral("NetworkProfileConfig[__super=%1, m_chatWebConfigs={%2, %2}]")
            .arg(base.arg(QStringLiteral("TypeNetworkProfileConfig"), QStringLiteral("%2")), chatWeb.toString()));
    QCOMPARE(NotModifiedConfig(QStringLiteral("a%2"), 4, 60).toString(),
        QStringLiteral("NotModifiedConfig[__super=%1]").arg(base.arg(QStringLiteral("TypeNotModifiedConfig"), QStringLiteral("%2"))));
    QCOMPARE(ServerUnavailableErrorConfig(QStringLiteral("a%2"), 4, 60, QStringLiteral("why"), QStringLiteral("u")).toString(),
        QStringLiteral("ServerUnavailableErrorConfig[__super=%1, m_explanation=why, m_moreInfoUrl=u]")
            .arg(base.arg(QStringLiteral("TypeServerUnavailableErrorConfig"), QStringLiteral("%2"))));
    // A default-constructed response is null but already knows its type; the numbers print as 0
    // and the name as empty.
    QCOMPARE(NotModifiedConfig().toString(),
        QStringLiteral("NotModifiedConfig[__super=DispatchResponse[m_type=TypeNotModifiedConfig, m_isNull=true, m_accountName=, "
                       "m_serialVersionId=0, m_timeToLiveSec=0]]"));
    // 3 is the first number after the three known types, and it must still give a printable text.
    QCOMPARE(DispatchResponse::typeName(3), QStringLiteral("(3) Unknown"));
}

// The class has Q_OBJECT and is declared in a source file, so the moc output has to be included
// after it.
TALVORA_TEST_CLASS(tst_DispatchResponseFactory)
#include "tst_dispatchresponsefactory.moc"
