/*
 * Puts each payload into each place where a transcript shows outside text, opens the pane and
 * examines the resulting document. The data function builds its rows as places times payloads, and
 * the test turns a row into one posted message plus the text expected on screen. Fetching is
 * watched in three ways: a loopback peer that one payload points at, a spy on the download
 * manager, and a recorder of resource requests. The peer and the manager are shared by all rows,
 * while the fixture, the spy and the recorder are new for each row.
 */
#include "qtaux_core_base/htmltext.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_widgets_base/linkopener.h"
#include "test_support/htmlpayloads.h"
#include "test_support/loopbackpeer.h"
#include "test_support/resourcerequests.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "transcriptfixture.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

using namespace text_message_pane_impl;
using namespace transcript_test;

// Outside text in every place a transcript shows it: it shows as typed, makes
// no image or link of its own, fetches nothing and stays inside the view.
class tst_HtmlInjection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outsideTextShowsAsTyped_data();
    void outsideTextShowsAsTyped();
    void cleanupTestCase();

private:
    // Made in initTestCase(), which Qt Test runs before the data function that needs its address.
    // Owned by this object.
    LoopbackPeer* m_peer = nullptr;
    /// Downloads would go through it: none may start.
    LoggedNetworkAccessManager m_manager;
};

namespace {

enum class Place
{
    VisitorText,
    OperatorText,
    Nickname,
    SystemText,
    Translation,
    FileName,
};

const QString DownloadHref = QStringLiteral("https://files.example/file-transfer/download/7/report.txt");

// What scan() met in a document. Both members count text fragments, so a link split by a change of
// format is listed more than once.
struct Found
{
    QStringList hrefs;
    int images = 0;
};

// Walks the fragments of the finished document rather than its HTML, so it sees what the text
// really became: an escaped "<img>" is plain characters here and is not counted.
Found scan(const QTextDocument* document)
{
    Found found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                ++found.images;
            if (format.isAnchor())
                found.hrefs.append(format.anchorHref());
        }
    }
    return found;
}

} // namespace

void tst_HtmlInjection::initTestCase()
{
    m_peer = new LoopbackPeer(LoopbackPeer::Mode::Respond, this);
    QVERIFY(m_peer->listen());
}

void tst_HtmlInjection::outsideTextShowsAsTyped_data()
{
    // The place travels as an int, which spares registering the enum as a meta type. The test
    // casts it back.
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("payload");
    QList<QPair<const char*, QString>> payloads = html_payloads::all();
    // These two tell decoding once from decoding twice. As a system text, "&amp;amp;" has to show
    // as "&amp;", whereas in a visitor's text it stays as typed.
    payloads.append({ "encoded tag", QStringLiteral("&lt;b&gt;") });
    payloads.append({ "doubly encoded ampersand", QStringLiteral("&amp;amp;") });
    // If this were ever rendered as an image and fetched, the peer would count the request.
    payloads.append(
        { "image from a loopback peer", QStringLiteral("<img src=\"%1\">").arg(m_peer->url(QStringLiteral("/p.png")).toString()) });
    const QList<QPair<const char*, Place>> places { { "visitor text", Place::VisitorText }, { "operator text", Place::OperatorText },
        { "nickname", Place::Nickname }, { "system text", Place::SystemText }, { "translation", Place::Translation },
        { "file name", Place::FileName } };
    for (const auto& [placeName, place] : places) {
        // Names each row by both parts, such as "nickname: encoded tag", so a failure tells the
        // place and the payload.
        for (const auto& [payloadName, payload] : std::as_const(payloads))
            QTest::addRow("%s: %s", placeName, payloadName) << int(place) << payload;
    }
}

void tst_HtmlInjection::outsideTextShowsAsTyped()
{
    QFETCH(int, place);
    QFETCH(QString, payload);
    TranscriptFixture f(QStringLiteral("injection"));
    f.network->accessManager = &m_manager;
    // The manager outlives the row, but a new spy counts from zero.
    QSignalSpy downloads(&m_manager, &LoggedNetworkAccessManager::networkReplyCreated);
    TextMessage message = TranscriptFixture::message(1, Author::Visitor, QStringLiteral("plain"));
    // Controls and overrides show as their codes.
    QString expected = OutsideText::multiLine(payload);
    switch (Place(place)) {
    case Place::VisitorText:
        message.m_text = payload;
        break;
    case Place::OperatorText:
        message = TranscriptFixture::message(1, Author::Colleague, payload);
        break;
    // The text stays "plain" here. The check below reads the nickname widget instead and leaves
    // the expected text unused.
    case Place::Nickname:
        message.m_nickName = payload;
        break;
    case Place::SystemText:
        message = TranscriptFixture::message(1, Author::System, payload);
        // A system text is the server's HTML: its tags go, its entities are
        // decoded once, and whatever is not a tag stays.
        expected = OutsideText::isolated(OutsideText::multiLine(HtmlText::toPlainText(payload).trimmed()));
        break;
    case Place::Translation:
        message.m_translatedText = payload;
        break;
    case Place::FileName:
        // The server writes a file's name into its announcement escaped.
        message = TranscriptFixture::message(
            1, Author::System, QStringLiteral("<a href=\"%1\">%2</a>").arg(DownloadHref, payload.toHtmlEscaped()));
        // message() gives a system message the author id 0, so the visitor's id is set by hand.
        message.m_authorId = VisitorId;
        expected = OutsideText::withVisibleControls(payload.trimmed());
        break;
    }
    // Starts recording before the message is posted, so that loads made while the bubble is built
    // are caught too.
    ResourceRequests requests;
    f.post(message);
    f.openPane(QSize(500, 400));
    TextMessageWidget* bubble = f.widgets().constFirst();
    TextMessageContentWidget* content = bubble->contentWidget();

    // Only the beginning is compared, which allows for further text after the nickname.
    if (Place(place) == Place::Nickname)
        QVERIFY(bubble->nicknameWidget()->text().startsWith(OutsideText::isolated(payload)));
    else
        QVERIFY2(content->plainText().simplified().endsWith(expected.simplified()), qPrintable(content->plainText().left(200)));

    const Found found = scan(content->document());
    QCOMPARE(found.images, 0);
    for (const QString& href : found.hrefs) {
        // A payload may contain a plain address that the console itself turns into a link. Such a
        // link passes only if LinkOpener would open it.
        const bool consoleMade = href == DownloadHref || LinkOpener::isOpenable(QUrl(href));
        QVERIFY2(consoleMade, qPrintable(href));
    }
    if (Place(place) == Place::FileName)
        QVERIFY(!found.hrefs.isEmpty() && found.hrefs.constFirst() == DownloadHref);

    // The bubble stays inside the visible transcript.
    const QRect bubbleInViewport(
        bubble->mapTo(f.pane->scrollArea()->viewport(), bubble->bubbleRect().topLeft()), bubble->bubbleRect().size());
    QVERIFY(bubbleInViewport.left() >= 0);
    // QRect::right() is the last column inside the rectangle, so in a viewport 480 wide the
    // greatest allowed value is 479.
    QVERIFY2(bubbleInViewport.right() < f.pane->scrollArea()->viewport()->width(),
        qPrintable(QStringLiteral("%1 past %2").arg(bubbleInViewport.right()).arg(f.pane->scrollArea()->viewport()->width())));
    // This count runs over all rows, so a request that arrives late from one row fails a later
    // one.
    QCOMPARE(m_peer->requestCount(), 0);
    QCOMPARE(downloads.count(), 0);
    // Nothing the text names is loaded, from a file, a folder or anywhere else.
    f.pane->window()->grab();
    QCOMPARE(requests.all(), QStringList());
}

void tst_HtmlInjection::cleanupTestCase()
{
    // Gives requests still under way after the last row time to reach the peer before the final
    // count.
    QTest::qWait(100);
    QCOMPARE(m_peer->requestCount(), 0);
}

TALVORA_TEST_CLASS(tst_HtmlInjection)
#include "tst_htmlinjection.moc"
