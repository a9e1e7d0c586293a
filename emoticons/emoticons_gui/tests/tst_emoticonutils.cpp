/*
 * Tests the path of emoticons through a text document: finding them as Unicode text or typed
 * signs, replacing them by objects, and turning the objects back into text. An object takes one
 * document position whatever the length of the text it replaced, and its character format keeps
 * both the emoticon and that text, which is what the recovery relies on. Most tests fill a
 * document, select all or part of it, and compare a list of results or an exported string.
 * describe() turns results into strings and checks their formats along the way.
 */
#include "emoticon.h"
#include "emoticonlist.h"
#include "emoticonutils.h"
#include "impl/emoticonutilsimpl.h"

#include "codepoint.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using emoticons_impl::EmoticonUtilsImpl;

namespace {

// One "position text name" entry per result, so a whole result list compares at once.
QStringList describe(const QList<EmoticonSearchResult>& results)
{
    QStringList lines;
    // A wrong format adds an extra line to the list, so the caller's comparison fails and shows
    // the position.
    for (const EmoticonSearchResult& result : results) {
        lines.append(QStringLiteral("%1 %2 %3").arg(result.position).arg(result.text, result.emoticon ? result.emoticon->name() : "-"));
        // Every result's format is ready to be inserted as an emoticon object.
        if (result.format.objectType() != emoticons_impl::EmoticonObjectType
            || EmoticonUtilsImpl::extractEmoticon(result.format) != result.emoticon
            || result.format.stringProperty(emoticons_impl::EmoticonReplacedTextProperty) != result.text
            || result.format.verticalAlignment() != QTextCharFormat::AlignBottom)
            lines.append(QStringLiteral("bad format at %1").arg(result.position));
    }
    return lines;
}

QTextCursor selectAll(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    return cursor;
}

// The anchor goes to from and the cursor to to, so passing the larger position first gives a
// backward selection. Some tests do this on purpose.
QTextCursor selectRange(QTextDocument* document, int from, int to)
{
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor;
}

// What the message editor does with a find: put the object in the found text's place.
void replaceByObjects(QTextDocument* document, const QList<EmoticonSearchResult>& results)
{
    // Goes from the last find to the first. A replacement shortens the text, for example ":-)"
    // from three positions to one, and would shift every find behind it.
    for (auto it = results.crbegin(); it != results.crend(); ++it)
        EmoticonUtilsImpl::insertTextEmoticon(
            selectRange(document, it->position, it->position + int(it->text.size())), it->emoticon, it->text);
}

} // namespace

class tst_EmoticonUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prepareDocumentRegistersTheHandler();
    void findUnicodeEmoticons_data();
    void findUnicodeEmoticons();
    void findUnicodeEmoticonsInPartOfTheDocument();
    void substituteAllIsOneUndoStep();
    void substituteAllKeepsTheTextFormat();
    void findSymbolicEmoticons_data();
    void findSymbolicEmoticons();
    void findSymbolicEmoticonsInPartOfTheDocument();
    void symbolicEmoticonsRegExp();
    void findReplacedEmoticons();
    void recoveredText_data();
    void recoveredText();
    void recoveredTextDropsImagesAndBreaksParagraphs();
    void recoveredTextOfEveryStretch();
    void withoutSelection();
    void emptyTextTakesTheFirstSign();
};

void tst_EmoticonUtils::prepareDocumentRegistersTheHandler()
{
    QTextDocument document;
    QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
    EmoticonUtils::prepareDocument(&document, &device);
    QCOMPARE(document.documentLayout()->paintDevice(), &device);
    QVERIFY(document.documentLayout()->handlerForObject(emoticons_impl::EmoticonObjectType));
    // Qt leaves object types from QTextFormat::UserObject, which is 4096, to the application; a
    // lower value could clash with Qt's own objects such as images.
    QCOMPARE(int(emoticons_impl::EmoticonObjectType), 4097);
}

void tst_EmoticonUtils::findUnicodeEmoticons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    const QString grinning = codePoint(0x1F600);
    // Positions count UTF-16 units: x is at 0, the first emoticon takes 1 and 2, so the second
    // starts at 3.
    QTest::newRow("two adjacent above the BMP")
        << "x" + grinning + grinning << QStringList { "1 " + grinning + " grinning-face", "3 " + grinning + " grinning-face" };
    QTest::newRow("shared text is bullseye") << codePoint(0x1F3AF) << QStringList { "0 " + codePoint(0x1F3AF) + " bullseye" };
    QTest::newRow("in the BMP") << "a" + codePoint(0x2764) + "b" << QStringList { "1 " + codePoint(0x2764) + " red-heart" };
    // The first two units form a valid U+1F600 at 0. The low surrogate at 2 and the high one at 3
    // have no partner, and the search has to move on by one unit each time to catch the pair at 4.
    QTest::newRow("lone surrogates are stepped over") << QString(QChar(0xD83D)) + QChar(0xDE00) + QChar(0xDE00) + QChar(0xD83D)
            + grinning << QStringList { "0 " + grinning + " grinning-face", "4 " + grinning + " grinning-face" };
    // The paragraph break takes one position, as the newline did in the plain text, so the
    // emoticon is at 3.
    QTest::newRow("after a paragraph break") << "ab\n" + grinning << QStringList { "3 " + grinning + " grinning-face" };
    QTest::newRow("signs are not unicode emoticons") << ":-) (a)" << QStringList {};
    QTest::newRow("other symbols") << codePoint(0x1F1E6) + "\u00A9" << QStringList {};
}

void tst_EmoticonUtils::findUnicodeEmoticons()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QTextDocument document;
    document.setPlainText(text);
    QCOMPARE(describe(EmoticonUtils::findUnicodeEmoticons(selectAll(&document))), found);
}

void tst_EmoticonUtils::findUnicodeEmoticonsInPartOfTheDocument()
{
    const QString grinning = codePoint(0x1F600);
    QTextDocument document;
    document.setPlainText(grinning + "ab" + grinning + "cd" + grinning);
    // Positions count in the document, not in the selection.
    QCOMPARE(
        describe(EmoticonUtils::findUnicodeEmoticons(selectRange(&document, 2, 7))), QStringList { "4 " + grinning + " grinning-face" });
    // The same range selected backwards: the result must not depend on which end the cursor is at.
    QCOMPARE(
        describe(EmoticonUtils::findUnicodeEmoticons(selectRange(&document, 7, 2))), QStringList { "4 " + grinning + " grinning-face" });
}

void tst_EmoticonUtils::substituteAllIsOneUndoStep()
{
    const QString grinning = codePoint(0x1F600);
    QTextDocument document;
    document.setPlainText("x" + grinning + grinning + " " + codePoint(0x1F3AF));
    // The spies are created after setPlainText(), so they count what substituteAll() does and not
    // the filling of the document.
    QSignalSpy undoSteps(&document, &QTextDocument::undoCommandAdded);
    QSignalSpy changes(&document, &QTextDocument::contentsChanged);

    EmoticonUtils::substituteAll(&document);
    QCOMPARE(undoSteps.count(), 1);
    // A single signal for three replacements means that they are grouped in one edit block.
    // Separate edits would signal one by one and need several undos.
    QCOMPARE(changes.count(), 1);
    const QChar object = QChar::ObjectReplacementCharacter;
    QCOMPARE(document.toPlainText(), QString("x") + object + object + " " + object);
    // Each object takes one position, so the second emoticon moves from 3 to 2 and the last one
    // from 6 to 4.
    QCOMPARE(describe(EmoticonUtils::findReplacedEmoticons(selectAll(&document))),
        QStringList({ "1 " + grinning + " grinning-face", "2 " + grinning + " grinning-face", "4 " + codePoint(0x1F3AF) + " bullseye" }));

    // Nothing left to substitute: no further undo step.
    EmoticonUtils::substituteAll(&document);
    // A pass that finds nothing must leave the undo stack alone; otherwise the undo() below would
    // take back an empty step instead of the substitutions.
    QCOMPARE(undoSteps.count(), 1);

    // One undo takes back every substitution.
    document.undo();
    QCOMPARE(document.toPlainText(), "x" + grinning + grinning + " " + codePoint(0x1F3AF));
}

void tst_EmoticonUtils::substituteAllKeepsTheTextFormat()
{
    QTextDocument document;
    document.setHtml("a<b>" + codePoint(0x1F600) + "</b>");
    EmoticonUtils::substituteAll(&document);
    const QList<EmoticonSearchResult> objects = EmoticonUtils::findReplacedEmoticons(selectAll(&document));
    QCOMPARE(objects.size(), 1);
    // The object's format is built on top of that of the replaced text, so the bold weight
    // survives.
    QCOMPARE(objects.first().format.fontWeight(), int(QFont::Bold));
}

void tst_EmoticonUtils::findSymbolicEmoticons_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("sign after a word") << "f(a) :-)" << QStringList { "1 (a) smiling-face-with-halo", "5 :-) slightly-smiling-face" };
    QTest::newRow("inside a word") << "abc:-)def" << QStringList { "3 :-) slightly-smiling-face" };
    QTest::newRow("adjacent signs") << ":-):-(" << QStringList { "0 :-) slightly-smiling-face", "3 :-( frowning-face" };
    // The signs are case sensitive: ":-d" is no sign, and the match at 4 is ":-D".
    QTest::newRow("case decides") << ":-d :-D" << QStringList { "4 :-D grinning-face-with-big-eyes" };
    // Text inside a link is left alone, even where it contains signs. The next row shows that a
    // sign in front of the link is still found.
    QTest::newRow("in a link") << R"(<a href="https://host.test/">f(a) :-)</a>)" << QStringList {};
    QTest::newRow("before a link") << R"(:) <a href="https://host.test/">:)</a>)" << QStringList { "0 :) slightly-smiling-face" };
    // A sign has to lie within one stretch of equal formatting. Here the colon is plain and the
    // rest is bold, and the brackets surround an italic letter, so neither counts.
    QTest::newRow("across a format change") << ":<b>-)</b> (<i>a</i>)" << QStringList {};
    QTest::newRow("whole sign in bold") << "x<b>:-)</b>" << QStringList { "1 :-) slightly-smiling-face" };
    QTest::newRow("across a paragraph break") << "<p>:-</p><p>)</p>" << QStringList {};
    // These signs are full of characters that have a meaning in regular expressions and match only
    // if they are escaped. "&lt;" becomes one character in the document, so "<:o)" takes 0 to 3
    // and the next sign starts at 5.
    QTest::newRow("special characters") << "&lt;:o) (^) (*) |-) *-) +o("
                                        << QStringList { "0 <:o) partying-face", "5 (^) birthday-cake", "9 (*) star",
                                               "13 |-) sleeping-face", "17 *-) thinking-face", "21 +o( nauseated-face" };
    QTest::newRow("no signs") << "plain text" << QStringList {};
}

void tst_EmoticonUtils::findSymbolicEmoticons()
{
    QFETCH(QString, html);
    QFETCH(QStringList, found);
    QTextDocument document;
    document.setHtml(html);
    QCOMPARE(describe(EmoticonUtils::findSymbolicEmoticons(selectAll(&document))), found);
}

void tst_EmoticonUtils::findSymbolicEmoticonsInPartOfTheDocument()
{
    QTextDocument document;
    document.setPlainText("f(a) :-) :)");
    // The range 0 to 4 ends right behind "(a)": a sign may reach exactly to the end of the
    // selection.
    QCOMPARE(describe(EmoticonUtils::findSymbolicEmoticons(selectRange(&document, 0, 4))), QStringList { "1 (a) smiling-face-with-halo" });
    // A sign that runs past the end of the selection ends the search.
    QCOMPARE(describe(EmoticonUtils::findSymbolicEmoticons(selectRange(&document, 0, 7))), QStringList { "1 (a) smiling-face-with-halo" });
    // A backward selection from the end of the text to the space at 4; the results still come in
    // document order.
    QCOMPARE(describe(EmoticonUtils::findSymbolicEmoticons(selectRange(&document, 11, 4))),
        QStringList({ "5 :-) slightly-smiling-face", "9 :) slightly-smiling-face" }));
    // Shorter than the shortest sign.
    QVERIFY(EmoticonUtils::findSymbolicEmoticons(selectRange(&document, 9, 10)).isEmpty());
    QVERIFY(EmoticonUtils::findSymbolicEmoticons(QTextCursor(&document)).isEmpty());
}

void tst_EmoticonUtils::symbolicEmoticonsRegExp()
{
    const QRegularExpression& regExp = EmoticonUtilsImpl::symbolicEmoticonsRegExp();
    QVERIFY(regExp.isValid());
    // Both calls must return the same object, so the expression is built once and not for each
    // search.
    QCOMPARE(&regExp, &EmoticonUtilsImpl::symbolicEmoticonsRegExp());
    QVERIFY(regExp.pattern().startsWith(QStringLiteral("\\:\\-\\)|\\:\\)|\\:\\-D|")));
    // Alternatives are split at the bars that the escaping left bare.
    QCOMPARE(regExp.pattern().split(QRegularExpression(QStringLiteral("(?<!\\\\)\\|"))).size(), 91);
    // No option means no case folding, which the "case decides" row above depends on.
    QCOMPARE(regExp.patternOptions(), QRegularExpression::NoPatternOption);
    // Two is the length of ":)". A selection shorter than this cannot hold a sign.
    QCOMPARE(EmoticonUtilsImpl::minSymbolicEmoticonLength(), 2);
}

void tst_EmoticonUtils::findReplacedEmoticons()
{
    QTextDocument document;
    document.setPlainText("say :-) and " + codePoint(0x1F600));
    replaceByObjects(&document, EmoticonUtils::findSymbolicEmoticons(selectAll(&document)));
    EmoticonUtils::substituteAll(&document);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // An image is stored as an object replacement character too, but with another object type, so
    // it must not show up among the emoticons.
    cursor.insertImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));

    // The sign shrinks from three positions to one, which moves the Unicode emoticon from 12 to
    // 10.
    QCOMPARE(describe(EmoticonUtils::findReplacedEmoticons(selectAll(&document))),
        QStringList({ "4 :-) slightly-smiling-face", "10 " + codePoint(0x1F600) + " grinning-face" }));
    // Starts right behind the first object and runs past the image, so just the second emoticon is
    // left.
    QCOMPARE(describe(EmoticonUtils::findReplacedEmoticons(selectRange(&document, 5, 12))),
        QStringList { "10 " + codePoint(0x1F600) + " grinning-face" });
}

void tst_EmoticonUtils::recoveredText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("unicodeText");
    QTest::addColumn<QString>("symbolicText");

    const QString smile = codePoint(0x1F642);
    QTest::newRow("typed sign") << "say :-) now"
                                << "say " + smile + " now"
                                << "say :-) now";
    // The symbolic export gives back the sign that was typed, while the Unicode export depends on
    // the emoticon alone. For an emoticon that came in as Unicode text, as in the next row, both
    // exports are the same.
    QTest::newRow("other sign of the same emoticon") << ":)" << smile << ":)";
    QTest::newRow("unicode text") << "say " + smile << "say " + smile << "say " + smile;
    QTest::newRow("shared text") << codePoint(0x1F3AF) << codePoint(0x1F3AF) << codePoint(0x1F3AF);
    QTest::newRow("no emoticon") << "plain"
                                 << "plain"
                                 << "plain";
}

void tst_EmoticonUtils::recoveredText()
{
    QFETCH(QString, typed);
    QFETCH(QString, unicodeText);
    QFETCH(QString, symbolicText);

    QTextDocument document;
    document.setPlainText(typed);
    replaceByObjects(&document, EmoticonUtils::findSymbolicEmoticons(selectAll(&document)));
    EmoticonUtils::substituteAll(&document);
    // Makes sure that the typed signs were really replaced. Signs left as plain text would pass
    // the symbolic comparison below without any recovery.
    QVERIFY(!document.toPlainText().contains(':'));

    QCOMPARE(EmoticonUtils::extractRecoveredEmoticonsPlainText(selectAll(&document)), unicodeText);
    QCOMPARE(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(selectAll(&document)), symbolicText);
}

void tst_EmoticonUtils::recoveredTextDropsImagesAndBreaksParagraphs()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText("a" + codePoint(0x1F600));
    cursor.insertImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("b"));
    EmoticonUtils::substituteAll(&document);

    // The image leaves nothing behind, and the paragraph break comes out as a newline rather than
    // Qt's internal separator.
    const QString expected = "a" + codePoint(0x1F600) + "\nb";
    QCOMPARE(EmoticonUtils::extractRecoveredEmoticonsPlainText(selectAll(&document)), expected);
    QCOMPARE(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(selectAll(&document)), expected);
    // Part of the document: from the emoticon object to the end.
    QCOMPARE(EmoticonUtils::extractRecoveredEmoticonsPlainText(selectRange(&document, 1, 5)), codePoint(0x1F600) + "\nb");
}

void tst_EmoticonUtils::recoveredTextOfEveryStretch()
{
    // Two like emoticons side by side share one piece of the document; an
    // object character typed as text has no object behind it.
    QTextDocument document;
    // After the replacement the document has 14 positions: the two adjacent emoticons are at 2 and
    // 3, the typed object character at 11 and the image at 13.
    document.setPlainText(QStringLiteral("ab:):)c\nd:)\n\ne") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("f"));
    replaceByObjects(&document, EmoticonUtils::findSymbolicEmoticons(selectAll(&document)));
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    end.insertImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
    // What each position of the document exports as.
    const QString smile = EmoticonList::instance()->emoticonBySign(QStringLiteral(":)"))->unicode();
    // One entry for each position, so the expected export of a stretch is the join of its entries.
    // The empty strings are the typed object character and the image, which both export as
    // nothing.
    const QStringList symbolic { "a", "b", ":)", ":)", "c", "\n", "d", ":)", "\n", "\n", "e", "", "f", "" };
    QStringList unicode = symbolic;
    unicode.replaceInStrings(QStringLiteral(":)"), smile);
    // characterCount() includes the separator that ends the last paragraph, hence the minus one.
    // This check keeps the table and the document in step.
    QCOMPARE(document.characterCount() - 1, symbolic.size());

    // Every stretch at once, so that a failure names where it is.
    QStringList actual;
    QStringList expected;
    // Goes through all 105 non-empty stretches. The one from 2 to 3, for example, cuts between the
    // two like emoticons and must give one ":)", not two.
    for (int from = 0; from < symbolic.size(); ++from) {
        for (int to = from + 1; to <= symbolic.size(); ++to) {
            const QTextCursor selection = selectRange(&document, from, to);
            const QString where = QStringLiteral("%1-%2: ").arg(from).arg(to);
            actual.append(where + EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(selection) + QLatin1Char('|')
                + EmoticonUtils::extractRecoveredEmoticonsPlainText(selection));
            expected.append(
                where + symbolic.mid(from, to - from).join(QString()) + QLatin1Char('|') + unicode.mid(from, to - from).join(QString()));
        }
    }
    QCOMPARE(actual, expected);
}

void tst_EmoticonUtils::withoutSelection()
{
    QTextDocument document;
    document.setPlainText(":-) " + codePoint(0x1F600));
    EmoticonUtils::substituteAll(&document);
    QTextCursor cursor(&document);
    // The document holds both a typed sign and an emoticon object, and the cursor stands inside
    // the sign. Without a selection nothing may be found or exported all the same.
    cursor.setPosition(2);
    // A null string is required here, not merely an empty one.
    QVERIFY(EmoticonUtils::extractRecoveredEmoticonsPlainText(cursor).isNull());
    QVERIFY(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(cursor).isNull());
    QVERIFY(EmoticonUtils::findUnicodeEmoticons(cursor).isEmpty());
    QVERIFY(EmoticonUtils::findSymbolicEmoticons(cursor).isEmpty());
    QVERIFY(EmoticonUtils::findReplacedEmoticons(cursor).isEmpty());

    QTextDocument empty;
    // An empty document must not get an undo step either.
    QSignalSpy undoSteps(&empty, &QTextDocument::undoCommandAdded);
    EmoticonUtils::substituteAll(&empty);
    QCOMPARE(undoSteps.count(), 0);
}

void tst_EmoticonUtils::emptyTextTakesTheFirstSign()
{
    const EmoticonList* list = EmoticonList::instance();
    QTextCharFormat format;
    EmoticonUtilsImpl::setEmoticonFormat(&format, list->emoticonBySign(QStringLiteral(":p")), QString());
    // The emoticon was looked up by ":p", but with an empty text the format takes the first sign
    // of its list, ":-P".
    QCOMPARE(format.stringProperty(emoticons_impl::EmoticonReplacedTextProperty), QStringLiteral(":-P"));

    const Emoticon* grinning = list->emoticonByUnicodeCharacter(codePoint(0x1F600));
    EmoticonUtilsImpl::setEmoticonFormat(&format, grinning, QString());
    // The same format is used again, so the ":-P" of the first call has to be gone. For this
    // emoticon the empty text stays empty and its Unicode text is not put in.
    QCOMPARE(format.stringProperty(emoticons_impl::EmoticonReplacedTextProperty), QString());
    QCOMPARE(EmoticonUtilsImpl::extractEmoticon(format), grinning);
    // A format that was given no emoticon yields null, so callers have to check the result.
    QCOMPARE(EmoticonUtilsImpl::extractEmoticon(QTextCharFormat()), nullptr);
}

TALVORA_TEST_CLASS(tst_EmoticonUtils)

#include "tst_emoticonutils.moc"
