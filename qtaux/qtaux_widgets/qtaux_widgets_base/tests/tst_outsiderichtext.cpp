/*
 * Runs server HTML, names with direction marks, mail links and host names through OutsideRichText,
 * OutsideText and LinkOpener, and compares the results with exact expectations. The HTML tests
 * check the converted markup itself and also paint it in a label, a browser and a bare document,
 * because resources are asked for when text is parsed and laid out. ResourceRequests, LogCapture
 * and OpenedLinks do the watching: a test creates them before the calls they are to observe and
 * reads them afterwards. The link tests use them to check both what was opened and what was
 * logged.
 */
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mmessagebox.h"
#include "qtaux_widgets_base/outsiderichtext.h"

#include "qtaux_core_base/htmltext.h"
#include "qtaux_core_base/outsidetext.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/openedlinks.h"
#include "test_support/resourcerequests.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"

#include <QBuffer>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTextLayout>

// Makes Kept a type the meta-object system knows, so that it can be a column of a test table and
// be read by QFETCH.
Q_DECLARE_METATYPE(OutsideRichText::Kept)

class tst_OutsideRichText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs a test with the slot of the same name ending in _data: that one runs first and
    // fills the table, then the test runs once for each row.
    void serverHtmlLoadsNothing_data();
    void serverHtmlLoadsNothing();
    void serverHtmlKeepsItsSimpleMarkup_data();
    void serverHtmlKeepsItsSimpleMarkup();
    void serverHtmlOnOneLine_data();
    void serverHtmlOnOneLine();
    void documentRefusesWhatItsTextNames();
    void documentShowsTheConsolesOwnImages();
    void isolatedTextKeepsTheSentenceInOrder();
    void mailLinksKeepOnlyTheirAddressAndThreeFields_data();
    void mailLinksKeepOnlyTheirAddressAndThreeFields();
    void mailLinksOpenOnlyMailAddresses_data();
    void mailLinksOpenOnlyMailAddresses();
    void hostNames_data();
    void hostNames();
};

namespace {

// The visual order of the text's characters, as a layout lays them out on one line.
QString visualOrder(const QString& text)
{
    QTextLayout layout(text, QFont());
    // Lines can only be created between beginLayout() and endLayout().
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Far wider than the sentences tested here, so they stay on one line and their x positions can
    // be compared.
    line.setLineWidth(10000);
    layout.endLayout();
    QList<QPair<qreal, QChar>> placed;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Direction marks such as U+202E and U+2069 are in this category. They steer the order but
        // show nothing, so they are left out of the result.
        if (c.category() == QChar::Other_Format)
            continue;
        // The middle of the character: its two edges in whichever order its direction gives.
        placed.append({ (line.cursorToX(i) + line.cursorToX(i + 1)) / 2, c });
    }
    // Sorting by x turns the stored order into the one read from left to right: "a", U+202E, "bc"
    // comes out as "acb".
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QString order;
    for (const auto& [x, c] : placed)
        order += c;
    return order;
}

// Gives a picture of 4 by 2 pixels as PNG bytes. documentShowsTheConsolesOwnImages relies on that
// size when its markup names none.
QByteArray pngOfColour(const QColor& colour)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

void tst_OutsideRichText::serverHtmlLoadsNothing_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<OutsideRichText::Kept>("kept");
    for (const auto& [name, payload] : html_payloads::all()) {
        // addRow takes a printf format, so the payload's name goes in through %s and a percent
        // sign in it does no harm.
        QTest::addRow("%s", name) << payload << OutsideRichText::Kept::Formatting;
        QTest::addRow("%s, on one line", name) << payload << OutsideRichText::Kept::Line;
    }
}

void tst_OutsideRichText::serverHtmlLoadsNothing()
{
    QFETCH(QString, html);
    QFETCH(OutsideRichText::Kept, kept);
    ResourceRequests requests;
    LogCapture log;
    const QString safe = OutsideRichText::fromServerHtml(html, kept);
    // No element that can name a resource, no attribute but a link's address.
    for (const HtmlText::Part& part : HtmlText::parts(safe)) {
        // Only start tags matter here; text and end tags name no resource.
        if (part.type != HtmlText::Part::StartTag)
            continue;
        QVERIFY2(!QStringList({ "img", "style", "link", "script", "table", "body" }).contains(part.text), qPrintable(safe));
        for (const auto& [name, value] : part.attributes)
            QVERIFY2(part.text == QLatin1String("a") && name == QLatin1String("href"), qPrintable(safe));
    }
    // Shown by a label, the kind of view whose document cannot refuse anything.
    QLabel label;
    label.setTextFormat(Qt::RichText);
    label.setWordWrap(true);
    label.setText(safe);
    label.resize(300, 200);
    // grab() paints the label without a window on screen, which lays out its text and would make
    // it ask for any picture.
    label.grab();
    // And by a browser that refuses resources, with the raw markup.
    QTextBrowser browser;
    // Comes before setHtml because it gives the browser another document, an OutsideTextDocument;
    // text set earlier would belong to the old one.
    OutsideRichText::refuseResources(&browser);
    browser.setHtml(safe);
    browser.grab();
    // Refused requests are listed too, as documentRefusesWhatItsTextNames shows, so an empty list
    // means the markup did not even ask.
    QCOMPARE(requests.all(), QStringList());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
    for (const QString& href : richTextAnchors(safe))
        QVERIFY2(LinkOpener::isOpenable(QUrl(href)), qPrintable(href));
}

void tst_OutsideRichText::serverHtmlKeepsItsSimpleMarkup_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    // Tag names come out in lower case and <br/> without its slash, so the output has one spelling
    // for each element.
    QTest::newRow("formatting") << "<B>Wrong</b> password.<br/>Try <i>again</i>"
                                << "<b>Wrong</b> password.<br>Try <i>again</i>";
    // Only href survives, in double quotes. Its &amp; is decoded and encoded again exactly once,
    // so it does not grow to &amp;amp;.
    QTest::newRow("web link") << "<a href='https://x.test/help?a=1&amp;b=2' target=_blank style='color:red'>help</a>"
                              << "<a href=\"https://x.test/help?a=1&amp;b=2\">help</a>";
    QTest::newRow("mail link") << "<a href=\"mailto:a@b.test\">a</a>"
                               << "<a href=\"mailto:a@b.test\">a</a>";
    // A refused link loses its tags but keeps its text.
    QTest::newRow("link of another scheme") << "<a href=\"file:///etc/passwd\">f</a>!"
                                            << "f!";
    QTest::newRow("image") << "a <img src=\"https://x.test/i.png\" alt=\"y\"> b"
                           << "a [image] b";
    QTest::newRow("attributes and unknown tags go") << "<p align=center><font color=red><span>x</span></font></p>"
                                                    << "<p>x</p>";
    // Text is decoded once and escaped once: &amp;lt; becomes the characters &lt; and then
    // &amp;lt; again. Decoding twice would turn the visible "&lt;b&gt;" into a real tag.
    QTest::newRow("entities once") << "&amp;lt;b&amp;gt; &lt;i&gt;"
                                   << "&amp;lt;b&amp;gt; &lt;i&gt;";
    // A less-than sign before a blank starts no tag, and a comment is not dropped but shown as
    // escaped text.
    QTest::newRow("stray less-than and comment") << "1 < 2 <!-- x -->"
                                                 << "1 &lt; 2 &lt;!-- x --&gt;";
    QTest::newRow("script text stays text") << "<script>alert(1)</script>"
                                            << "alert(1)";
    // Elements left open are closed at the end, the innermost first, so the result can be put into
    // other markup without spilling over.
    QTest::newRow("open elements closed") << "<ul><li><b>x"
                                          << "<ul><li><b>x</b></li></ul>";
    QTest::newRow("unmatched end tags go") << "</b>x</a></i>"
                                           << "x";
    // The link is dropped, yet its end tag still closes the <b> opened inside it, so z is not
    // bold.
    QTest::newRow("end tag of a dropped link") << "<a href=\"javascript:x\"><b>y</a>z"
                                               << "<b>y</b>z";
}

void tst_OutsideRichText::serverHtmlKeepsItsSimpleMarkup()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(OutsideRichText::fromServerHtml(html), expected);
}

void tst_OutsideRichText::serverHtmlOnOneLine_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    const QString dot = QStringLiteral(" \u00B7 ");
    // Headings turn into bold text and the border between two blocks into one dot. The line break
    // between the tags adds nothing, and no dot stands at either end.
    QTest::newRow("a heading and a paragraph") << "<h1 class=big>Trial ends</h1>\n<p>Upgrade <b>now</b>.</p>"
                                               << "<b>Trial ends</b>" + dot + "Upgrade <b>now</b>.";
    QTest::newRow("line breaks and rules") << "One<br>Two<hr/>Three"
                                           << "One" + dot + "Two" + dot + "Three";
    // Several tags and a blank lie between a and b, but they make a single separator.
    QTest::newRow("a list") << "<ul><li>a</li> <li>b</li></ul>"
                            << "a" + dot + "b";
    QTest::newRow("blanks within the line stay") << "<b>a</b> <i>b</i>"
                                                 << "<b>a</b> <i>b</i>";
    // The blank between the two links is kept, unlike blanks between blocks, and the refused file
    // link leaves its text.
    QTest::newRow("links as with formatting") << "<p><a href='https://x.test/p'>Pay</a> <a href='file:///x'>f</a></p>"
                                              << "<a href=\"https://x.test/p\">Pay</a> f";
    QTest::newRow("an image") << "a<img src=x.png>b"
                              << "a[image]b";
    QTest::newRow("open elements closed") << "<h2><i>x"
                                          << "<b><i>x</i></b>";
    QTest::newRow("markup in text stays text") << "&lt;h1&gt;"
                                               << "&lt;h1&gt;";
}

void tst_OutsideRichText::serverHtmlOnOneLine()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(OutsideRichText::fromServerHtml(html, OutsideRichText::Kept::Line), expected);
}

void tst_OutsideRichText::documentRefusesWhatItsTextNames()
{
    const QString missing = QUrl::fromLocalFile(QDir::home().filePath(QStringLiteral("missing.png"))).toString();
    // Kept as a URL for the markup, while the checks below look for the plain path.
    const QString fifo = QUrl::fromLocalFile(html_payloads::fifoPath()).toString();
    ResourceRequests requests;
    LogCapture log;
    OutsideTextDocument document;
    // The arg() overload taking both strings fills all places in one pass, so a percent sign in
    // the first URL is not taken for another place mark.
    document.setHtml(QStringLiteral("<img src=\"%1\"><img src=\"%2\"><img src=\"rel.png\"><div style=\"background-image:url(%1)\">x</div>")
                         .arg(missing, fifo));
    QImage image(200, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Drawing lays the text out, so its pictures have been asked for by the time the requests are
    // read.
    document.drawContents(&painter);
    painter.end();
    // Asked for, refused, nothing read: the FIFO would show in the requests.
    QVERIFY(!requests.all().contains(html_payloads::fifoPath()));
    QVERIFY(requests.all().contains(missing));
    // The document has no base URL, so the relative name is asked for just as written.
    QVERIFY(requests.all().contains(QStringLiteral("rel.png")));
    // Refusing is silent: it must not add even a warning to the log.
    QCOMPARE(log.count(), 0);

    // A browser keeps refusing after its text changes.
    QTextBrowser browser;
    OutsideRichText::refuseResources(&browser);
    browser.setHtml(QStringLiteral("x"));
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(fifo));
    browser.grab();
    // Setting text twice must leave the refusing document in place.
    QVERIFY(qobject_cast<OutsideTextDocument*>(browser.document()) != nullptr);
    QVERIFY(!requests.all().contains(html_payloads::fifoPath()));
}

void tst_OutsideRichText::documentShowsTheConsolesOwnImages()
{
    LogCapture log;
    OutsideTextDocument document;
    // Without a margin the document is exactly as large as its picture, which the size checks
    // count on.
    document.setDocumentMargin(0);
    const QString red = QString::fromLatin1(pngOfColour(Qt::red).toBase64());
    document.setHtml(QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"40\" height=\"20\">").arg(red));
    // The width and height in the markup win over the 4 by 2 pixels of the PNG.
    QCOMPARE(document.size().toSize(), QSize(40, 20));
    QImage image(40, 20, QImage::Format_ARGB32);
    // White differs from the picture's red, so a red pixel in the middle proves that the picture
    // was drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    // The painter has to finish before the image's pixels are read.
    painter.end();
    QCOMPARE(image.pixelColor(20, 10), QColor(Qt::red));

    // A picture given to the document is what it draws for that name.
    document.addResource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("https://chat.test/x.png")), QImage::fromData(pngOfColour(Qt::blue)));
    document.setHtml(QStringLiteral("<img src=\"https://chat.test/x.png\">"));
    // No size is given in this markup, so the picture's own 4 by 2 pixels count.
    QCOMPARE(document.size().toSize(), QSize(4, 2));
    QCOMPARE(log.count(), 0);
    // Both spellings of a compiled-in resource count as own; a local file and a relative name do
    // not.
    QVERIFY(OutsideTextDocument::isOwnResource(QUrl(QStringLiteral(":/x/y.png"))));
    QVERIFY(OutsideTextDocument::isOwnResource(QUrl(QStringLiteral("qrc:/x/y.png"))));
    QVERIFY(!OutsideTextDocument::isOwnResource(QUrl(QStringLiteral("file:///x/y.png"))));
    QVERIFY(!OutsideTextDocument::isOwnResource(QUrl(QStringLiteral("y.png"))));
}

void tst_OutsideRichText::isolatedTextKeepsTheSentenceInOrder()
{
    // U+202E turns all text after it from right to left until something ends it, and nothing in
    // this name does.
    const QString name = QStringLiteral("Ann\u202Eabc");
    // Without the isolate the override turns the console's words too.
    QVERIFY(!visualOrder(name + QStringLiteral(" is calling")).endsWith(QStringLiteral(" is calling")));
    // Isolated, the name keeps to its place between the console's words.
    const QString sentence = visualOrder(QStringLiteral("Call: ") + OutsideText::isolated(name) + QStringLiteral(" is calling"));
    // Only the two ends are compared, which leaves open how the name's own "abc" is ordered.
    QVERIFY2(sentence.startsWith(QStringLiteral("Call: Ann")) && sentence.endsWith(QStringLiteral(" is calling")), qPrintable(sentence));
    // A closer inside the name cannot end the isolate early.
    const QString closer
        = visualOrder(QStringLiteral("Hi ") + OutsideText::isolated(QStringLiteral("x\u2069\u202Eyz")) + QStringLiteral(" ok"));
    // U+2069 is the mark that closes an isolate. If it worked here, the U+202E behind it would
    // reach the last word and show it as "ko".
    QVERIFY2(closer.startsWith(QStringLiteral("Hi x")) && closer.endsWith(QStringLiteral(" ok")), qPrintable(closer));
}

void tst_OutsideRichText::mailLinksKeepOnlyTheirAddressAndThreeFields_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("logged");

    QTest::newRow("address only") << "mailto:a@b.test"
                                  << "mailto:a@b.test" << false;
    // Field names are compared without regard to case, and CC is passed on as it was written.
    QTest::newRow("the three fields") << "mailto:a@b.test?subject=Hi%20there&body=x%26y&CC=c@d.test"
                                      << "mailto:a@b.test?subject=Hi%20there&body=x%26y&CC=c@d.test" << false;
    QTest::newRow("attachment") << "mailto:a@b.test?attach=/etc/passwd"
                                << "mailto:a@b.test" << true;
    // Even "to" is dropped, as it is not among the three fields. The fields that stay keep their
    // order.
    QTest::newRow("attachment among fields") << "mailto:a@b.test?subject=s&attachment=file:///etc/passwd&to=c@d.test&x=1&body=b"
                                             << "mailto:a@b.test?subject=s&body=b" << true;
    // The dropped field makes the query differ from the original, and the values left must still
    // be encoded: a bare & or = in the body would read as a new field.
    QTest::newRow("encoded values kept") << "mailto:a@b.test?body=x%26y%20z%3D1&attach=1"
                                         << "mailto:a@b.test?body=x%26y%20z%3D1" << true;
    // %61 is the letter a, so the name has to be decoded before it is compared.
    QTest::newRow("encoded field name") << "mailto:a@b.test?%61ttach=/etc/passwd"
                                        << "mailto:a@b.test" << true;
}

void tst_OutsideRichText::mailLinksKeepOnlyTheirAddressAndThreeFields()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    QFETCH(bool, logged);
    OpenedLinks links;
    LogCapture log;
    // Dropping fields is no failure: the link still opens and the call returns true.
    QVERIFY(LinkOpener::open(QUrl(link)));
    QCOMPARE(links.m_urls.size(), 1);
    // Fully encoded, because the default form of toString() decodes some characters, such as %20,
    // and would hide a difference.
    QCOMPARE(links.m_urls.constFirst().toString(QUrl::FullyEncoded), opened);
    // One log line covers the whole link, however many fields were dropped.
    QCOMPARE(log.countLinesContaining(QStringLiteral("Mail link fields not passed on:")), logged ? 1 : 0);
}

void tst_OutsideRichText::mailLinksOpenOnlyMailAddresses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");

    QTest::newRow("address") << "mailto:first.last+tag@sub.example.com" << true;
    // A comma separates addresses, and an encoded blank after it is accepted.
    QTest::newRow("two addresses") << "mailto:a@b.test,%20c@d.test" << true;
    QTest::newRow("international") << QStringLiteral("mailto:jürgen@bücher.example") << true;
    // QUrl sees no query here, since %3F stays part of the path. Decoded, it would become a
    // question mark with a field behind it, so the address part is refused as a whole.
    QTest::newRow("encoded ? and a field") << "mailto:a@b.test%3Fattach=/etc/passwd" << false;
    QTest::newRow("encoded ? and fields after &") << "mailto:a@b.test%3Fsubject=x&attach=/etc/passwd" << false;
    QTest::newRow("& in the local part") << "mailto:a%26attach=x@b.test" << false;
    // %253F decodes to %3F, which a second decoding would turn into a question mark.
    QTest::newRow("encoded twice") << "mailto:a@b.test%253Fattach=/etc/passwd" << false;
    // %0D%0A is a carriage return and a line feed, which would start a new header line in a mail.
    QTest::newRow("line break") << "mailto:a@b.test%0D%0ABcc:x@y.test" << false;
    // An address in the "to" field does not make up for an empty address part.
    QTest::newRow("no address") << "mailto:?to=a@b.test" << false;
    QTest::newRow("no host") << "mailto:a@" << false;
    QTest::newRow("two @") << "mailto:a@b@c.test" << false;
    QTest::newRow("blanks") << "mailto:%20%20" << false;
}

void tst_OutsideRichText::mailLinksOpenOnlyMailAddresses()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    OpenedLinks links;
    LogCapture log;
    const QUrl url(link);
    QCOMPARE(LinkOpener::isOpenable(url), opened);
    // Asking and opening must agree, so that a link offered as openable is not turned down on use.
    QCOMPARE(LinkOpener::open(url), opened);
    QCOMPARE(links.m_urls.size(), opened ? 1 : 0);
    // Both calls refuse the link but the line is expected once, so only one of them may log it.
    QCOMPARE(log.countLinesContaining(QStringLiteral("Mail link not opened, its address part is no mail address:")), opened ? 0 : 1);
}

void tst_OutsideRichText::hostNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isHostName");

    QTest::newRow("domain") << "isp-1.example.com" << true;
    QTest::newRow("single label") << "localhost" << true;
    // A name in its Unicode form is accepted without being turned into Punycode by the caller.
    QTest::newRow("international") << QStringLiteral("bücher.example") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("empty label") << "a..b" << false;
    QTest::newRow("hyphen at a label's edge") << "-a.b" << false;
    // A DNS label holds at most 63 characters, so 64 is the shortest length that must fail.
    QTest::newRow("long label") << QString(64, QLatin1Char('a')) + ".b" << false;
    // Every value from this shared list is expected to be refused as a host name.
    for (const auto& [name, value] : html_payloads::hostValues())
        QTest::newRow(name) << value << false;
}

void tst_OutsideRichText::hostNames()
{
    QFETCH(QString, text);
    QFETCH(bool, isHostName);
    QCOMPARE(LinkOpener::isHostName(text), isHostName);
}

TALVORA_TEST_CLASS(tst_OutsideRichText)

#include "tst_outsiderichtext.moc"
