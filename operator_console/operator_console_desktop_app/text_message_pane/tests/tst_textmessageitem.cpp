/*
 * Each message test posts a TextMessage into a TranscriptFixture, reads it back by room and
 * message id with TextMessageItem::createFrom(), and compares the result with exact strings. The
 * anchor tests skip the fixture and call HtmlUtil and HtmlAnchor directly. Expected values come
 * from the small helpers below, so a change to the markup of download lines, to the isolates or to
 * the caption layout shows up here first.
 */
#include "qtaux_core_base/outsidetext.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/htmlanchor.h"
#include "text_message_pane/src/impl/htmlutil.h"
#include "text_message_pane/src/impl/textmessageitem.h"
#include "transcriptfixture.h"

using namespace text_message_pane_impl;
using namespace transcript_test;

// What a bubble is told to show of a message: author, format and content.
class tst_TextMessageItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createFrom_data();
    void createFrom();
    void anchorsAreFoundOnceAndEscapedEverywhere();
    void singleQuotedHrefIsEmpty();
    void goneRoomOrMessageGivesTheNullItem();
    void captionHasNameIsolateAndTime();
    void captionShowsTheNameOnOneLine();
};

namespace {

// Filled in before main() runs, so baseTime() and formatTime() have to work without an application
// object. Expected texts use the same formatter as the item, so the tests do not pin the time
// format itself.
const QString Time = TextMessageItem::formatTime(baseTime());
const QString Nbsp2 = QStringLiteral("&nbsp;&nbsp;");
const QString Info = QString(QChar(0x2139));
const QString Down = QString(QChar(0x2B07));

// An address on the host whose pictures get a preview in the expected content. The name is put in
// as it is, without any encoding.
QString download(const QString& name)
{
    return QStringLiteral("https://files.example/file-transfer/download/42/") + name;
}

// Both values go in with one arg() call, so a "%2" inside the href would not be replaced a second
// time. The double quotes matter, because a single-quoted href is read as empty.
QString anchor(const QString& href, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href, text);
}

} // namespace

// The author column is what the message is posted with, authorType what the item must make of it.
// They differ for file messages, which are posted as System but belong to the person whose id they
// carry.
void tst_TextMessageItem::createFrom_data()
{
    QTest::addColumn<int>("author");
    QTest::addColumn<qint64>("authorId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("translated");
    QTest::addColumn<int>("authorType");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("translatedContent");
    QTest::addColumn<bool>("hasDownloadLinks");

    // The enums travel as int, the type QFETCH and QTEST ask for below.
    const int system = int(TextMessageItem::AuthorType::System);
    const int op = int(TextMessageItem::AuthorType::Operator);
    const int visitor = int(TextMessageItem::AuthorType::Visitor);
    const int html = int(TextMessageItem::ContentFormat::Html);
    const int plain = int(TextMessageItem::ContentFormat::PlainText);

    // Author id 0 leaves the line with the system. The text is wrapped in U+2068 and U+2069, so
    // its writing direction cannot reorder the icon and time before it.
    QTest::newRow("system line") << int(Author::System) << qint64(0) << "Chat started" << QString() << system << html
                                 << Info + " " + Time + Nbsp2 + QChar(0x2068) + "Chat started" + QChar(0x2069) << QString() << false;
    // The whole anchor is replaced by its text, so the sentence stays readable but nothing in it
    // can be clicked.
    QTest::newRow("links that are no downloads show their texts")
        << int(Author::System) << qint64(0) << "Read " + anchor("https://example.com/terms", "our terms") + " first" << QString() << system
        << html << Info + " " + Time + Nbsp2 + QChar(0x2068) + "Read our terms first" + QChar(0x2069) << QString() << false;
    // The words around the links, here "Files: ", are dropped from the expected line; only the
    // anchors are kept, joined by ", ". b.PNG also gets a preview below them, which shows that the
    // suffix is matched without regard to case.
    const QString twoFiles = "Files: " + anchor(download("a.txt"), "a.txt") + ", " + anchor(download("b.PNG"), "b.PNG");
    const QString fileLine = Down + Nbsp2 + anchor(download("a.txt"), "a.txt") + ", " + anchor(download("b.PNG"), "b.PNG")
        + "<div style='margin: 4px 0 4px 0;'><img src=\"" + download("b.PNG") + "\"/></div>";
    // The author id alone turns this System message into an operator's; the next rows do the same
    // with the user's own number and a visitor's id.
    QTest::newRow("files of a colleague") << int(Author::System) << ColleagueNumber << twoFiles << QString() << op << html << fileLine
                                          << QString() << true;
    QTest::newRow("files of my own") << int(Author::System) << MyOperatorNumber << twoFiles << QString() << op << html << fileLine
                                     << QString() << true;
    QTest::newRow("files of a visitor") << int(Author::System) << VisitorId << twoFiles << QString() << visitor << html << fileLine
                                        << QString() << true;
    // Names decoded once and shown whole; a picture only from the chat server.
    const QString elsewhere = QStringLiteral("https://elsewhere.example/file-transfer/download/1/c.png");
    // The first name must come out escaped exactly once: "&lt;" stays "&lt;" and does not become
    // "&amp;lt;". U+202E would turn the end of the name around on screen, so the shown text spells
    // it out while the href keeps the character. c.png counts as a download but gets no preview.
    QTest::newRow("escaped names, a picture elsewhere") << int(Author::System) << VisitorId
                                                        << anchor(download("1"), "&lt;img src=x onerror=alert(1)&gt;.txt")
            + anchor(elsewhere, "c.png") + anchor(download("setup\u202Egnp.exe"), "setup\u202Egnp.exe")
                                                        << QString() << visitor << html
                                                        << Down + Nbsp2 + anchor(download("1"), "&lt;img src=x onerror=alert(1)&gt;.txt")
            + ", " + anchor(elsewhere, "c.png") + ", " + anchor(download("setup\u202Egnp.exe"), "setup&lt;U+202E&gt;gnp.exe")
                                                        << QString() << true;
    // Plain text is not escaped; the format tells the reader of the item to show the tags
    // literally. Both the text and its translation have "\r\n" turned into "\n".
    QTest::newRow("visitor markup stays text, line ends simplified") << int(Author::Visitor) << VisitorId << "<b>bold</b>\r\nnext"
                                                                     << "<i>x</i>\r\ny" << visitor << plain << "<b>bold</b>\nnext"
                                                                     << "<i>x</i>\ny" << false;
    QTest::newRow("operator text") << int(Author::Me) << MyOperatorNumber << "Hello" << QString() << op << plain << "Hello" << QString()
                                   << false;
}

void tst_TextMessageItem::createFrom()
{
    QFETCH(int, author);
    QFETCH(qint64, authorId);
    QFETCH(QString, text);
    QFETCH(QString, translated);
    TranscriptFixture f(QStringLiteral("item"));
    TextMessage message = TranscriptFixture::message(1, Author(author), text, baseTime(), 0, translated);
    // Has to be set before post(), since the item is built from what was posted.
    message.m_authorId = authorId;
    f.post(message);

    const TextMessageItem item = TextMessageItem::createFrom(f.context.get(), RoomId, 1);
    QVERIFY(!item.isNull);
    // QTEST needs the same type as the column, hence the cast; contentFormat is an int already.
    QTEST(int(item.authorType), "authorType");
    QTEST(item.contentFormat, "format");
    QTEST(item.content, "content");
    QTEST(item.translatedContent, "translatedContent");
    QTEST(item.hasDownloadLinks, "hasDownloadLinks");
    QCOMPARE(item.createdTime, baseTime());
    QCOMPARE(item.editedTime, qint64(0));
}

// The text holds three anchors but the list two, as equal ones share an entry. Escaping puts the
// placeholder of an entry at each place its anchor stood, so the first one appears twice, and
// unescaping must give back the very same text.
void tst_TextMessageItem::anchorsAreFoundOnceAndEscapedEverywhere()
{
    const QString a = anchor(download("x.png"), "x.png");
    const QString b = QStringLiteral("<A HREF=\"https://example.com\">caps</A>");
    const QString html = a + " and " + b + " and " + a;
    const HtmlAnchorList anchors = HtmlUtil::extractHtmlAnchors(html);
    QCOMPARE(anchors.size(), 2);
    QCOMPARE(anchors.at(0).html, a);
    QCOMPARE(anchors.at(0).href, download("x.png"));
    QCOMPARE(anchors.at(0).text, QStringLiteral("x.png"));
    QVERIFY(anchors.at(0).isDownloadLink() && anchors.at(0).isImage());
    // The attribute in capitals is not recognised.
    QVERIFY(anchors.at(1).href.isNull());
    QCOMPARE(anchors.downloadLinks().size(), 1);

    const QString escaped = anchors.escapeAnchors(html);
    // Ignores case so that the capital <A> is covered too; it is replaced although its href was
    // not recognised.
    QVERIFY(!escaped.contains(QLatin1String("<a"), Qt::CaseInsensitive));
    QCOMPARE(escaped.count(anchors.at(0).placeholder), 2);
    QCOMPARE(anchors.at(0).placeholder.size(), 40);
    QCOMPARE(anchors.unescapeAnchors(escaped), html);
}

// Without a href the anchor is neither download nor image, even though the address in the quotes
// would pass for both. Its text survives in toAnchorHtml(), whereas a default-constructed anchor
// gives no markup at all.
void tst_TextMessageItem::singleQuotedHrefIsEmpty()
{
    const HtmlAnchor anchor(QStringLiteral("<a href='https://h/file-transfer/download/1/x.png'>x</a>"));
    QVERIFY(anchor.href.isEmpty());
    QVERIFY(!anchor.isDownloadLink());
    QVERIFY(!anchor.isImage());
    QCOMPARE(anchor.toAnchorHtml(), QStringLiteral("<a href=\"\">x</a>"));
    QVERIFY(anchor.toImageHtml().isEmpty());
    QVERIFY(HtmlAnchor().toAnchorHtml().isEmpty());
}

void tst_TextMessageItem::goneRoomOrMessageGivesTheNullItem()
{
    TranscriptFixture f(QStringLiteral("item-null"));
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("hi")));
    // First a missing message in an existing room, then an existing message id in another room.
    // The pairs are spelled out because a nested braced list has no type to deduce.
    for (const auto& [roomId, messageId] : { std::pair<qint64, qint64>(RoomId, 2), std::pair<qint64, qint64>(RoomId + 1, 1) }) {
        const TextMessageItem item = TextMessageItem::createFrom(f.context.get(), roomId, messageId);
        QVERIFY(item.isNull);
        QCOMPARE(item.contentFormat, 0);
        QVERIFY(item.content.isEmpty());
        QVERIFY(item.caption().isEmpty());
    }
}

// The isolate opened before the time is not closed: it lasts to the end of the paragraph, and the
// time comes last.
void tst_TextMessageItem::captionHasNameIsolateAndTime()
{
    TranscriptFixture f(QStringLiteral("item-caption"));
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("hi"), baseTime(), 0, QString(), QStringLiteral("Ann")));
    // The name isolated from the time, the time isolated left to right.
    QCOMPARE(TextMessageItem::createFrom(f.context.get(), RoomId, 1).caption(),
        OutsideText::isolated(QStringLiteral("Ann")) + QStringLiteral(" ") + QChar(0x2066) + Time);
}

void tst_TextMessageItem::captionShowsTheNameOnOneLine()
{
    TranscriptFixture f(QStringLiteral("item-caption-line"));
    // A line break becomes a visible mark, while the control character and the lone surrogate are
    // spelled out by code. The surrogate is appended as a QChar because a string literal may not
    // name one. The angle brackets stay unescaped here, as the caption is not HTML.
    f.post(TranscriptFixture::message(
        1, Author::Visitor, QStringLiteral("hi"), baseTime(), 0, QString(), QStringLiteral("Ann\nBerg\u0001") + QChar(0xDC00)));
    QCOMPARE(TextMessageItem::createFrom(f.context.get(), RoomId, 1).caption(),
        OutsideText::isolated(QStringLiteral("Ann") + QChar(OutsideText::LineBreakMark) + QStringLiteral("Berg<U+0001><U+DC00>"))
            + QStringLiteral(" ") + QChar(0x2066) + Time);
}

// The moc include has to follow the class, because Q_OBJECT is used in a source file.
TALVORA_TEST_CLASS(tst_TextMessageItem)
#include "tst_textmessageitem.moc"
