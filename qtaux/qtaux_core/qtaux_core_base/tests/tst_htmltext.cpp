/*
 * Checks how HTML from outside is read: character entities are decoded, markup is split into text,
 * start tags and end tags, and the whole is reduced to plain text. What does not form a complete
 * tag stays visible as text, and what was escaped must not turn into a tag. The last test feeds
 * markup built to be slow and holds the CPU time of parts() to that of a frame.
 */
#include "qtaux_core_base/htmltext.h"
#include "qtaux_core_base/outsidetext.h"

#include "test_support/cputime.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_HtmlText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodeEntities_data();
    void decodeEntities();
    void toPlainText_data();
    void toPlainText();
    void tagsAndAttributes();
    void hostileMarkupIsReadWithinAFrame_data();
    void hostileMarkupIsReadWithinAFrame();
};

void tst_HtmlText::decodeEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << "a < b & c"
                          << "a < b & c";
    QTest::newRow("named") << "&lt;b&gt; &amp; &quot;&apos; &eacute;&euro;"
                           << "<b> & \"' \u00E9\u20AC";
    // Decoding is a single pass: the ampersand it produces does not start another entity, or
    // "&lt;" shown as text would end up as a bare "<".
    QTest::newRow("once only") << "&amp;lt;double&amp;gt;"
                               << "&lt;double&gt;";
    QTest::newRow("numeric") << "&#60;&#x3E;&#X41;&#128512;" << QString::fromUcs4(U"<>A\U0001F600");
    // Zero, a surrogate and 1114112 (0x110000, one past the last code point) are no characters,
    // and each becomes the replacement character.
    QTest::newRow("no character") << "&#0;&#xD800;&#1114112;"
                                  << "\uFFFD\uFFFD\uFFFD";
    // Without a known name, digits or the semicolon the text stays exactly as written.
    QTest::newRow("unknown or unfinished") << "&bogus; &amp &#; &#x; &"
                                           << "&bogus; &amp &#; &#x; &";
    QTest::newRow("no-break space") << "a&nbsp;b"
                                    << "a\u00A0b";
}

void tst_HtmlText::decodeEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HtmlText::decodeEntities(text), expected);
}

void tst_HtmlText::toPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "Visitor  left\nthe   chat"
                           << "Visitor left the chat";
    // Entities are decoded after the tags are found, so a file name that looks like an image stays
    // text.
    QTest::newRow("escaped name stays text") << "<a href=\"x\">&lt;img src=x onerror=alert(1)&gt;.txt</a>"
                                             << "<img src=x onerror=alert(1)>.txt";
    QTest::newRow("escaped markup stays text") << "&lt;b&gt;bold&lt;b&gt;&lt;h1&gt;big.txt"
                                               << "<b>bold<b><h1>big.txt";
    QTest::newRow("tags go") << "<b>bold</b> and <i>it</i><span style=\"x\">alic</span>"
                             << "bold and italic";
    // What is not a tag stays visible.
    QTest::newRow("script content") << "a<script>alert(1)</script>b"
                                    << "aalert(1)b";
    QTest::newRow("style content") << "<style>p{color:red}</style>x"
                                   << "p{color:red}x";
    QTest::newRow("comment") << "a<!-- note -->b"
                             << "a<!-- note -->b";
    // A "<" before a blank or a digit opens no tag.
    QTest::newRow("stray less-than") << "1 < 2 and 3 <4"
                                     << "1 < 2 and 3 <4";
    QTest::newRow("unclosed tag") << "a <b class='x"
                                  << "a <b class='x";
    // The unclosed tag stays as text up to the next "<", and the complete tags after it are still
    // recognised and removed.
    QTest::newRow("tags inside an unclosed one") << "a <i title=\"<b>x</b>"
                                                 << "a <i title=\"x";
    QTest::newRow("quoted greater-than") << "<a title=\"x>y\">z</a>"
                                         << "z";
    // The end of one block and the start of the next make one line break together, and none is
    // left at the start or the end.
    QTest::newRow("lines") << "<p>one</p><p>two<br>three</p><ul><li>4</li><li>5</li></ul>"
                           << "one\ntwo\nthree\n4\n5";
    QTest::newRow("cells") << "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"
                           << "a b\nc";
    // The blanks on both sides of the dropped image collapse into one.
    QTest::newRow("images dropped") << "see <img src=\"a.png\"> here"
                                    << "see here";
    // Collapsing blanks spares the no-break spaces, so two of them keep their width.
    QTest::newRow("no-break spaces") << "a&nbsp;&nbsp;b"
                                     << "a  b";
    QTest::newRow("right-to-left override kept") << "abc\u202Edef"
                                                 << "abc\u202Edef";
}

void tst_HtmlText::toPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(HtmlText::toPlainText(html), expected);
}

void tst_HtmlText::tagsAndAttributes()
{
    QCOMPARE(HtmlText::toPlainText("see <IMG SRC=a.png onerror=x> here", "[image]"), "see [image] here");
    QCOMPARE(HtmlText::toPlainText("<img src=x>", "[image]"), "[image]");

    // One text covers upper-case names, a quoted, an unquoted and a missing value, a blank inside
    // an end tag and a self-closing tag. The entity in the href is decoded as well.
    const QList<HtmlText::Part> parts = HtmlText::parts("x<A HREF='mailto:a@b.c?subject=&amp;x' Target=_blank disabled>y</a ><br/>&lt;z");
    QCOMPARE(parts.size(), 6);
    QCOMPARE(parts.at(0).type, HtmlText::Part::Text);
    QCOMPARE(parts.at(0).text, "x");
    QCOMPARE(parts.at(1).type, HtmlText::Part::StartTag);
    QCOMPARE(parts.at(1).text, "a");
    QCOMPARE(parts.at(1).attribute(u"href"), "mailto:a@b.c?subject=&x");
    QCOMPARE(parts.at(1).attribute(u"target"), "_blank");
    // An attribute without a value is not null, which is how a caller tells it from one that is
    // absent.
    QVERIFY(!parts.at(1).attribute(u"disabled").isNull());
    QVERIFY(parts.at(1).attribute(u"alt").isNull());
    QCOMPARE(parts.at(2).text, "y");
    QCOMPARE(parts.at(3).type, HtmlText::Part::EndTag);
    QCOMPARE(parts.at(3).text, "a");
    QCOMPARE(parts.at(4).type, HtmlText::Part::StartTag);
    QCOMPARE(parts.at(4).text, "br");
    QCOMPARE(parts.at(5).text, "<z");
}

void tst_HtmlText::hostileMarkupIsReadWithinAFrame_data()
{
    QTest::addColumn<QString>("html");

    // As long as the longest message a view reads.
    const auto filled = [](const QString& piece) { return piece.repeated(OutsideText::LongestText / piece.size()); };
    // Looking from each "<" to the end of the text for a closing quote or ">" would take time
    // growing with the square of the length. The same holds for the rows below.
    QTest::newRow("unclosed tags, a quote in each") << filled(QStringLiteral("<imgg src=\"/images/AA"));
    QTest::newRow("unclosed tags, both quotes") << filled(QStringLiteral("<a b='x\" c=\"y' "));
    QTest::newRow("unclosed tags, attributes only") << filled(QStringLiteral("<a b c=d "));
    // The same trap for entities: there is no semicolon to find from any of the ampersands.
    QTest::newRow("ampersands without a semicolon") << QString(OutsideText::LongestText, QLatin1Char('&'));
}

void tst_HtmlText::hostileMarkupIsReadWithinAFrame()
{
    QFETCH(QString, html);
    QList<HtmlText::Part> parts;
    // CPU time is measured, so that other work on the machine does not count.
    const double cpuMs = cpu_time::of([&] { parts = HtmlText::parts(html); });
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);
    // No ">" closes a tag: all of it is one text.
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts.constFirst().type, HtmlText::Part::Text);
    // The length shows that nothing was dropped or decoded on the way.
    QCOMPARE(parts.constFirst().text.size(), html.size());
}

TALVORA_TEST_CLASS(tst_HtmlText)

#include "tst_htmltext.moc"
