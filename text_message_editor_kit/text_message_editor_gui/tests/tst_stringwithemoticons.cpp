/*
 * Checks StringWithEmoticons, a text in which an emoticon is one object replacement character plus
 * an entry holding its position and character format. Most cases are table rows: parse builds a
 * string from a readable pattern, one operation is applied, and describe turns the result back
 * into a pattern for comparison. The remaining tests take strings from QTextDocument selections,
 * and one of them inserts the result into a second document and reads the emoticon back as text.
 */
#include "text_message_editor_gui/src/impl/undo_stack/stringwithemoticons.h"

#include "emoticon.h"
#include "emoticonlist.h"
#include "emoticonutils.h"
#include "test_support/testrunner.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using text_message_editor_gui_impl::StringWithEmoticons;

namespace {

// Labels a format so that a test can tell which emoticon ended up where. describe reads the tag
// from the same property, so the offset must be the same in both.
QTextCharFormat tagged(const QString& tag)
{
    QTextCharFormat format;
    format.setProperty(QTextFormat::UserProperty + 7, tag);
    return format;
}

/// "a{1}b": letters as they stand, {tag} an object character with a format
/// carrying the tag, {} an object character without an entry.
StringWithEmoticons parse(const QString& pattern)
{
    // Built by appending piece by piece, so "a{1}b" becomes three characters with one entry at
    // position 1.
    StringWithEmoticons result;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('{')) {
            result.append(StringWithEmoticons(pattern.mid(i, 1)));
            continue;
        }
        // Every { in a pattern must be closed. Without a } the index would be -1 and the loop
        // would start again from the first character.
        const int close = int(pattern.indexOf(QLatin1Char('}'), i));
        const QString tag = pattern.mid(i + 1, close - i - 1);
        result.append(tag.isEmpty() ? StringWithEmoticons(QString(QChar::ObjectReplacementCharacter))
                                    : StringWithEmoticons::fromEmoticon(tagged(tag)));
        // Stops on the closing brace, and the loop's increment steps past it.
        i = close;
    }
    return result;
}

/// The reverse of parse; "BROKEN" when an entry does not index an object
/// character or the entries are out of order.
QString describe(const StringWithEmoticons& string)
{
    QString result;
    // Starts below zero so that an entry at position 0 is accepted.
    qint64 previous = -1;
    for (const auto& entry : string.formats()) {
        // Positions must rise strictly, so two entries for one character count as broken too. The
        // range is tested before the text is indexed, which keeps at() within bounds.
        if (entry.position <= previous || entry.position >= string.length()
            || string.text().at(entry.position) != QChar::ObjectReplacementCharacter)
            return QStringLiteral("BROKEN");
        previous = entry.position;
    }
    // Index of the next unused entry. One pass is enough because the loop above has shown that the
    // entries are in ascending order.
    qsizetype next = 0;
    for (qsizetype i = 0; i < string.length(); ++i) {
        const QChar ch = string.text().at(i);
        if (ch != QChar::ObjectReplacementCharacter) {
            result += ch;
        } else if (next < string.formats().size() && string.formats().at(next).position == i) {
            result
                += QLatin1Char('{') + string.formats().at(next++).format.stringProperty(QTextFormat::UserProperty + 7) + QLatin1Char('}');
        } else {
            // An emoticon that lost its entry shows up here: "a{1}" would come back as "a{}" and
            // fail the comparison.
            result += QStringLiteral("{}");
        }
    }
    return result;
}

} // namespace

class tst_StringWithEmoticons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operations_data();
    void operations();
    void selectionRoundTripKeepsEmoticons();
    void selectionOfPlainTextHasNoEntries();
};

void tst_StringWithEmoticons::operations_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("operation");
    // Positions and lengths count characters of the parsed string, where {1} is a single
    // character. Tags are mere labels, even in rows where they equal the position.
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");

    // The string has six characters, and 2 to 4 are taken. The entry tagged 2 must move from
    // position 2 to 0, while those at 1 and 5 are dropped.
    QTest::newRow("mid keeps only the entries inside") << "a{1}{2}bc{5}"
                                                       << "mid" << 2ll << 3ll << ""
                                                       << "{2}bc";
    QTest::newRow("mid past the end") << "ab{1}"
                                      << "mid" << 1ll << 10ll << ""
                                      << "b{1}";
    // A length of -1 means everything up to the end, as in QString::mid.
    QTest::newRow("mid to the end") << "ab{1}c"
                                    << "mid" << 2ll << -1ll << ""
                                    << "{1}c";
    QTest::newRow("insert before an entry moves it") << "abc{3}"
                                                     << "insert" << 0ll << 0ll << "xy"
                                                     << "xyabc{3}";
    // The new emoticon takes position 3 and the existing one moves to 4, so an entry exactly at
    // the insert position counts as behind it.
    QTest::newRow("insert at an entry moves it") << "abc{3}"
                                                 << "insert" << 3ll << 0ll << "{n}"
                                                 << "abc{n}{3}";
    QTest::newRow("insert after an entry keeps it") << "a{1}b"
                                                    << "insert" << 2ll << 0ll << "x{n}"
                                                    << "a{1}x{n}b";
    QTest::newRow("insert at the end appends") << "a{1}"
                                               << "insert" << 2ll << 0ll << "{n}"
                                               << "a{1}{n}";
    // Position 9 lies beyond the length of 2. The argument goes directly to the end without
    // padding, and its own entry lands at 3.
    QTest::newRow("insert past the end appends") << "a{1}"
                                                 << "insert" << 9ll << 0ll << "x{n}"
                                                 << "a{1}x{n}";
    QTest::newRow("insert of nothing") << "a{1}"
                                       << "insert" << 0ll << 0ll << ""
                                       << "a{1}";
    QTest::newRow("remove before an entry moves it back") << "xyabc{3}"
                                                          << "remove" << 0ll << 2ll << ""
                                                          << "abc{3}";
    // Characters 1 to 3 are both emoticons and the b between them, so both entries must go with
    // them.
    QTest::newRow("remove drops the entries inside") << "a{1}b{2}c"
                                                     << "remove" << 1ll << 3ll << ""
                                                     << "ac";
    QTest::newRow("remove of nothing") << "a{1}"
                                       << "remove" << 0ll << 0ll << ""
                                       << "a{1}";
    // Just two characters remain from position 1, so the count of 9 is cut down to 2.
    QTest::newRow("remove past the end stops at the end") << "ab{1}"
                                                          << "remove" << 1ll << 9ll << ""
                                                          << "a";
    QTest::newRow("replace an emoticon by its sign") << "a{1}b"
                                                     << "replace" << 1ll << 1ll << ":)"
                                                     << "a:)b";
    // Two characters become one, so the entry behind them moves from position 4 to 3.
    QTest::newRow("replace a sign by an emoticon") << "a:)b{2}"
                                                   << "replace" << 1ll << 2ll << "{n}"
                                                   << "a{n}b{2}";
    // One character becomes three, so the entries behind it move by two, from 1 and 3 to 3 and 5.
    QTest::newRow("replace longer moves later entries") << "a{1}b{2}"
                                                        << "replace" << 0ll << 1ll << "xyz"
                                                        << "xyz{1}b{2}";
    QTest::newRow("replace by nothing removes") << "a{1}b"
                                                << "replace" << 1ll << 1ll << ""
                                                << "ab";
    // A length of 0 makes replace do nothing, even with a non-empty argument. It is no substitute
    // for insert.
    QTest::newRow("replace of an empty range changes nothing") << "a{1}b"
                                                               << "replace" << 1ll << 0ll << "xyz{n}"
                                                               << "a{1}b";
    QTest::newRow("append") << "a{1}"
                            << "append" << 0ll << 0ll << "{n}b"
                            << "a{1}{n}b";
    // The existing entry moves from position 1 to 3 by the length of the argument, and the new one
    // stays at 0.
    QTest::newRow("prepend") << "a{1}"
                             << "prepend" << 0ll << 0ll << "{n}b"
                             << "{n}ba{1}";
}

void tst_StringWithEmoticons::operations()
{
    QFETCH(QString, initial);
    QFETCH(QString, operation);
    QFETCH(qint64, position);
    QFETCH(qint64, n);
    QFETCH(QString, argument);
    QFETCH(QString, expected);

    StringWithEmoticons string = parse(initial);
    // Tests the helpers on the row's own pattern first, so that a mismatch at the end points to
    // the operation.
    QCOMPARE(describe(string), initial);
    // mid returns a new string, while the other operations change the string in place. A name that
    // matches no branch leaves the string as parsed.
    if (operation == QLatin1String("mid"))
        string = string.mid(position, n);
    else if (operation == QLatin1String("insert"))
        string.insert(position, parse(argument));
    else if (operation == QLatin1String("remove"))
        string.remove(position, n);
    else if (operation == QLatin1String("replace"))
        string.replace(position, n, parse(argument));
    else if (operation == QLatin1String("append"))
        string.append(parse(argument));
    else if (operation == QLatin1String("prepend"))
        string.prepend(parse(argument));
    QCOMPARE(describe(string), expected);
}

void tst_StringWithEmoticons::selectionRoundTripKeepsEmoticons()
{
    const Emoticon* smile = EmoticonList::instance()->emoticonBySign(QStringLiteral(":)"));
    QVERIFY(smile);
    QTextDocument source;
    source.setPlainText(QStringLiteral("x:)y"));
    QTextCursor cursor(&source);
    // Selects ":)", which is characters 1 and 2, so that insertText replaces it with the single
    // object character.
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setObjectType(QTextFormat::UserObject + 1);
    // Stores the emoticon's address as a number, not a copy, so the emoticon must outlive the
    // documents using this format. This key and the next must agree with those that EmoticonUtils
    // reads.
    format.setProperty(QTextFormat::UserProperty + 1, qlonglong(reinterpret_cast<quintptr>(smile)));
    format.setProperty(QTextFormat::UserProperty + 2, QStringLiteral(":)"));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);

    cursor.select(QTextCursor::Document);
    const StringWithEmoticons taken = StringWithEmoticons::fromSelection(cursor);
    // The sign is absent from the text itself and survives only in the entry's format.
    QCOMPARE(taken.text(), QStringLiteral("x\uFFFCy"));
    QCOMPARE(taken.formats().size(), 1);
    QCOMPARE(taken.formats().first().position, 1);
    QCOMPARE(taken.formats().first().format, format);

    QTextDocument target;
    target.setPlainText(QStringLiteral("ab"));
    QTextCursor at(&target);
    // Between a and b, so the insertion has to leave text on both sides intact.
    at.setPosition(1);
    StringWithEmoticons::insertStringInDocument(at, taken);
    QCOMPARE(target.toPlainText(), QStringLiteral("ax\uFFFCyb"));
    QTextCursor all(&target);
    all.select(QTextCursor::Document);
    // The plain text above shows only the object character. Getting the sign and the unicode text
    // back proves that the format was inserted along with it.
    QCOMPARE(EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(all), QStringLiteral("ax:)yb"));
    QCOMPARE(EmoticonUtils::extractRecoveredEmoticonsPlainText(all), QStringLiteral("ax") + smile->unicode() + QStringLiteral("yb"));
}

void tst_StringWithEmoticons::selectionOfPlainTextHasNoEntries()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("one\ntwo"));
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    const StringWithEmoticons taken = StringWithEmoticons::fromSelection(cursor);
    // The line break splits the document into two blocks, and QTextCursor reports a block boundary
    // as U+2029, not as a newline. That special character must not be taken for an emoticon.
    QCOMPARE(taken.text(), QStringLiteral("one\u2029two"));
    QVERIFY(taken.formats().isEmpty());
}

TALVORA_TEST_CLASS(tst_StringWithEmoticons)

#include "tst_stringwithemoticons.moc"
