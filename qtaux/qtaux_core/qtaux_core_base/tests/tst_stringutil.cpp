/*
 * Tests the string helpers of StringUtil and, through RoomTalker, the text built by
 * ToStringHelper. Most slots are table-driven: a _data() slot lists inputs and results, and its
 * partner runs once per row. For the class-name tests, small classes store their own Q_FUNC_INFO
 * in a shared global, which the test then compares with the expected signature and passes to the
 * name functions. Those expectations therefore depend on how the compiler spells a signature,
 * while the other tables use fixed text.
 */
#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_base/tostringhelper.h"

#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QTest>

// Small stand-ins for classes of the console, so that the signatures come from
// the compiler's own pretty-function text, exactly as callers produce them.
class ControllerNeeds;
// Forward declarations are enough, because these types appear only as pointer parameters, whose
// names end up in the signatures.
class Room;
class ViewContext;
class QWidget;

namespace {
// Written by the classes below and read by classNamesFromCompilerSignatures(). The last write
// wins.
QString g_signature;
} // namespace

namespace controller_impl {

// Supplies a static method in a namespace whose pointer return type puts a "*" directly before the
// namespace name.
class TypingManager
{
public:
    static TypingManager* getOrCreateInstance(ControllerNeeds*, Room*)
    {
        // Q_FUNC_INFO names the function it is expanded in, so it has to be used in this body and
        // not in a shared helper.
        g_signature = Q_FUNC_INFO;
        return nullptr;
    }
};

} // namespace controller_impl

namespace canned_responses_dialog_impl {

class CannedResponsesSplitter
{
public:
    void loadState() { g_signature = Q_FUNC_INFO; }
};

} // namespace canned_responses_dialog_impl

// Lies outside any namespace and gives two forms of signature: the constructor's, which has no
// return type, and that of saveState(), which starts with "void".
class AccessRestrictionsDialog
{
public:
    AccessRestrictionsDialog(ViewContext*, QWidget*) { g_signature = Q_FUNC_INFO; }
    // Runs after the constructor of the same object and overwrites the signature stored there.
    void saveState() { g_signature = Q_FUNC_INFO; }
};

// Gives a const method with a return type outside any namespace, and feeds the resulting class
// name into ToStringHelper. The member values are repeated in the text expected by
// toStringOfClassOutsideNamespaceKeepsReturnType().
class RoomTalker
{
public:
    QString toString() const
    {
        g_signature = Q_FUNC_INFO;
        ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
        helper.append("m_sessionId", QString::number(m_sessionId));
        helper.append("m_isOnline", m_isOnline);
        return helper.toString();
    }

    int m_sessionId = 5;
    bool m_isOnline = true;
};

using SignatureSource = void (*)();
// Lets Qt Test hold the function pointer in a data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(SignatureSource)

class tst_StringUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void containsAnyOfChars_data();
    void containsAnyOfChars();
    void trimmed_data();
    void trimmed();
    void trimmedRight_data();
    void trimmedRight();
    void reversed_data();
    void reversed();
    void cutForLog_data();
    void cutForLog();
    void hashCode_data();
    void hashCode();
    void hashCodeCountsUtf16Units();
    void fromHtmlEscaped_data();
    void fromHtmlEscaped();
    void withoutMnemonics_data();
    void withoutMnemonics();
    void classNamesFromCompilerSignatures_data();
    void classNamesFromCompilerSignatures();
    void classNamesFromText_data();
    void classNamesFromText();
    void classNamesOfBadSignatures_data();
    void classNamesOfBadSignatures();
    void toStringOfClassOutsideNamespaceKeepsReturnType();
    void damerauLevenshteinDistance_data();
    void damerauLevenshteinDistance();
};

// The second column is a set of characters, not a substring: "a;b" matches ",;" through its ";"
// alone.
void tst_StringUtil::containsAnyOfChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<bool>("expected");

    // clang-format off
    QTest::newRow("one of the set") << "a;b" << ",;" << true;
    QTest::newRow("none of the set") << "ab" << ",;" << false;
    QTest::newRow("empty set") << "abc" << "" << false;
    // Unlike QString::contains(), which finds an empty string in any text, an empty set never
    // matches.
    QTest::newRow("empty set, empty text") << "" << "" << false;
    QTest::newRow("empty text") << "" << "a" << false;
    // clang-format on
}

void tst_StringUtil::containsAnyOfChars()
{
    QFETCH(QString, text);
    QFETCH(QString, chars);
    QFETCH(bool, expected);
    QCOMPARE(StringUtil::containsAnyOfChars(text, chars), expected);
}

// expectNull is a column of its own because QCOMPARE treats a null and an empty QString as equal,
// so comparing the text alone would not tell them apart.
void tst_StringUtil::trimmed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("expectNull");

    // clang-format off
    QTest::newRow("both ends") << "xxabcxx" << "x" << "abc" << false;
    QTest::newRow("inner units stay") << "xaxbx" << "x" << "axb" << false;
    // Units of the set are removed from the ends in any order, while the space between "a" and "b"
    // stays.
    QTest::newRow("several chars") << " ;a b; " << "; " << "a b" << false;
    QTest::newRow("only set units: null") << "xxx" << "x" << QString() << true;
    QTest::newRow("empty text: null") << "" << "x" << QString() << true;
    // The set replaces the usual whitespace rule, so with an empty set even the outer spaces
    // remain.
    QTest::newRow("empty set: unchanged") << "  ab  " << "" << "  ab  " << false;
    QTest::newRow("nothing to trim") << "abc" << "x" << "abc" << false;
    // clang-format on
}

void tst_StringUtil::trimmed()
{
    QFETCH(QString, text);
    QFETCH(QString, chars);
    QFETCH(QString, expected);
    QFETCH(bool, expectNull);

    const QString result = StringUtil::trimmed(text, chars);
    QCOMPARE(result, expected);
    QCOMPARE(result.isNull(), expectNull);
}

// Same columns as trimmed_data(), but a leading unit of the set must survive: ";a;;" becomes ";a".
void tst_StringUtil::trimmedRight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("expectNull");

    // clang-format off
    QTest::newRow("trailing only") << ";a;;" << ";" << ";a" << false;
    QTest::newRow("only set units: null") << ";;" << ";" << QString() << true;
    QTest::newRow("empty text: null") << "" << ";" << QString() << true;
    QTest::newRow("empty set: unchanged") << " a " << "" << " a " << false;
    // clang-format on
}

void tst_StringUtil::trimmedRight()
{
    QFETCH(QString, text);
    QFETCH(QString, chars);
    QFETCH(QString, expected);
    QFETCH(bool, expectNull);

    const QString result = StringUtil::trimmedRight(text, chars);
    QCOMPARE(result, expected);
    QCOMPARE(result.isNull(), expectNull);
}

// The expected text of the surrogate row is split into two literals because a hex escape takes in
// all hex digits that follow; joined, the "a" would become part of \xD83D.
void tst_StringUtil::reversed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("abc") << "abc" << "cba";
    QTest::newRow("empty") << "" << "";
    // Units, not characters: a surrogate pair comes out swapped.
    QTest::newRow("surrogate pair") << QString::fromUtf16(u"a\U0001F600") << QString::fromUtf16(u"\xDE00\xD83D"
                                                          u"a");
    // clang-format on
}

void tst_StringUtil::reversed()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(StringUtil::reversed(text), expected);
}

void tst_StringUtil::cutForLog_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("short: unchanged") << "abc" << 3 << "abc";
    QTest::newRow("empty") << "" << 0 << "";
    // The limit applies to the kept prefix, not to the whole result: 4 of 6 units stay, 2 are
    // reported, and the suffix comes on top.
    QTest::newRow("long: prefix and count") << "abcdef" << 4 << "abcd... (2 more characters)";
    // The text has 6 units, with the pair at indexes 3 and 4. A cut after 4 would split it, so
    // only 3 units are kept and the other 3 are counted.
    QTest::newRow("pair not split") << QString::fromUtf16(u"abc\U0001F600z") << 4 << "abc... (3 more characters)";
    // Here the pair ends exactly at the limit of 4 and is kept. One unit is left over, which also
    // checks the singular "character".
    QTest::newRow("pair kept whole") << QString::fromUtf16(u"ab\U0001F600z") << 4 << QString::fromUtf16(u"ab\U0001F600... (1 more character)");
    // clang-format on
}

void tst_StringUtil::cutForLog()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);
    QCOMPARE(StringUtil::cutForLog(text, maxLength), expected);
}

// Each step multiplies the hash by 31 and adds the next UTF-16 unit. For "abc": 97 * 31 + 98 =
// 3105, then 3105 * 31 + 99 = 96354.
void tst_StringUtil::hashCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("hash32");
    QTest::addColumn<qint64>("hash64");

    // clang-format off
    QTest::newRow("abc") << "abc" << qint32(96354) << qint64(96354);
    // Eighteen letters overflow both widths. The low 32 bits of the 64-bit result are 0x80000000,
    // the qint32 minimum, which is written as a subtraction because 2147483648 does not fit an
    // int.
    QTest::newRow("32-bit wrap to minimum") << "polygenelubricants" << qint32(-2147483647 - 1) << Q_INT64_C(6153153060169318400);
    QTest::newRow("empty") << "" << qint32(0) << qint64(0);
    // Units above 0x7FFF must count as unsigned: 0xFFFF, not -1.
    QTest::newRow("high unit") << QString(QChar(0xFFFF)) << qint32(65535) << qint64(65535);
    // clang-format on
}

void tst_StringUtil::hashCode()
{
    QFETCH(QString, text);
    QFETCH(qint32, hash32);
    QFETCH(qint64, hash64);
    QCOMPARE(StringUtil::hashCode(text), hash32);
    QCOMPARE(StringUtil::int64HashCode(text), hash64);
}

void tst_StringUtil::hashCodeCountsUtf16Units()
{
    // U+1F600 is the pair D83D DE00: 31 * 0xD83D + 0xDE00.
    const QString text = QString::fromUtf16(u"\U0001F600");
    // Makes sure the literal really became two units before the hash is compared.
    QCOMPARE(text.size(), 2);
    QCOMPARE(StringUtil::hashCode(text), qint32(31 * 0xD83D + 0xDE00));
}

// The rows also pin down the order of decoding, which shows when "&amp;" stands before the rest of
// another entity.
void tst_StringUtil::fromHtmlEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("all five") << "&lt;b&gt; &amp; &quot;x&quot;&nbsp;y" << "<b> & \"x\" y";
    QTest::newRow("every occurrence") << "&lt;&lt;" << "<<";
    QTest::newRow("capitals left alone") << "&LT;&Amp;" << "&LT;&Amp;";
    // Fits "&lt;" being replaced before "&amp;": the "&lt;" that appears here comes too late to be
    // decoded.
    QTest::newRow("amp then lt: one level only") << "&amp;lt;" << "&lt;";
    // Fits "&quot;" being replaced after "&amp;": the text first becomes "&quot;" and then a plain
    // quote.
    QTest::newRow("amp then quot: decoded twice") << "&amp;quot;" << "\"";
    QTest::newRow("numeric references left alone") << "&#60;&apos;" << "&#60;&apos;";
    // clang-format on
}

void tst_StringUtil::fromHtmlEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(StringUtil::fromHtmlEscaped(text), expected);
}

void tst_StringUtil::withoutMnemonics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("none") << "Copy text" << "Copy text";
    QTest::newRow("a mnemonic") << "&Copy" << "Copy";
    QTest::newRow("doubled: one ampersand") << "R&&D" << "R&D";
    // Read from the left, the first two ampersands give one literal "&", and the third marks "x"
    // and is dropped.
    QTest::newRow("doubled, then a mnemonic") << "&&&x" << "&x";
    // A single ampersand is dropped even with no character after it to mark.
    QTest::newRow("at the end") << "Q&" << "Q";
    // clang-format on
}

void tst_StringUtil::withoutMnemonics()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(StringUtil::withoutMnemonics(text), shown);
}

// Each source is a lambda without captures, converted to a plain function pointer, that calls one
// method. The short name is the second-to-last piece between "::" marks, and the full name is
// everything before the last mark. Without a namespace the return type is part of the short name,
// as in "void AccessRestrictionsDialog".
void tst_StringUtil::classNamesFromCompilerSignatures_data()
{
    QTest::addColumn<SignatureSource>("source");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("fullName");

    // clang-format off
    QTest::newRow("method outside any namespace")
        << SignatureSource([] { AccessRestrictionsDialog(nullptr, nullptr).saveState(); }) << "void AccessRestrictionsDialog::saveState()"
        << "void AccessRestrictionsDialog" << "void AccessRestrictionsDialog";
    // A constructor has no return type, so both names are just the class name.
    QTest::newRow("constructor") << SignatureSource([] { AccessRestrictionsDialog(nullptr, nullptr); })
        << "AccessRestrictionsDialog::AccessRestrictionsDialog(ViewContext *, QWidget *)" << "AccessRestrictionsDialog"
        << "AccessRestrictionsDialog";
    // "void" belongs to the namespace piece here, so the short name loses it while the full name
    // keeps it.
    QTest::newRow("method in namespace") << SignatureSource([] { canned_responses_dialog_impl::CannedResponsesSplitter().loadState(); })
        << "void canned_responses_dialog_impl::CannedResponsesSplitter::loadState()" << "CannedResponsesSplitter"
        << "void canned_responses_dialog_impl::CannedResponsesSplitter";
    QTest::newRow("static with pointer return type")
        << SignatureSource([] { controller_impl::TypingManager::getOrCreateInstance(nullptr, nullptr); })
        << "static TypingManager *controller_impl::TypingManager::getOrCreateInstance(ControllerNeeds *, Room *)" << "TypingManager"
        << "static TypingManager *controller_impl::TypingManager";
    // The trailing "const" goes away together with the method piece.
    QTest::newRow("const method outside any namespace")
        << SignatureSource([] { RoomTalker().toString(); }) << "QString RoomTalker::toString() const" << "QString RoomTalker"
        << "QString RoomTalker";
    // clang-format on
}

void tst_StringUtil::classNamesFromCompilerSignatures()
{
    QFETCH(SignatureSource, source);
    QFETCH(QString, signature);
    QFETCH(QString, shortName);
    QFETCH(QString, fullName);

    // Cleared so that a source that stores nothing cannot pass with the signature of an earlier
    // row.
    g_signature.clear();
    source();
    // The stored names depend on this exact compiler text.
    QCOMPARE(g_signature, signature);
    // Uses the captured text, so the name functions see what the compiler produced and not a typed
    // copy.
    QCOMPARE(StringUtil::shortClassNameFromFullMethodName(g_signature), shortName);
    QCOMPARE(StringUtil::fullClassNameFromFullMethodName(g_signature), fullName);
}

// Handwritten signatures for cases the classes above do not produce. "A::::b()" splits into "A",
// an empty piece and "b()"; with the empty one dropped, "A" is left as the class.
void tst_StringUtil::classNamesFromText_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("fullName");

    // clang-format off
    QTest::newRow("four colons: empty piece dropped") << "A::::b()" << "A" << "A";
    // The pieces are "void a", "b", "C" and "f(Y *)", so the short name is "C" and the full name
    // joins the first three.
    QTest::newRow("nested namespaces") << "void a::b::C::f(Y *)" << "C" << "void a::b::C";
    // Purely textual: a qualified parameter type is split like the rest.
    QTest::newRow("qualified parameter type") << "void C::f(x::Y *)" << "f(x" << "void C::f(x";
    // Spaces around the marks belong to the pieces and are kept in both names.
    QTest::newRow("no trimming") << " a :: B :: f() " << " B " << " a :: B ";
    // clang-format on
}

void tst_StringUtil::classNamesFromText()
{
    QFETCH(QString, signature);
    QFETCH(QString, shortName);
    QFETCH(QString, fullName);
    QCOMPARE(StringUtil::shortClassNameFromFullMethodName(signature), shortName);
    QCOMPARE(StringUtil::fullClassNameFromFullMethodName(signature), fullName);
}

// A class name needs at least two non-empty pieces. The logged column is a regular expression, so
// the parentheses of the signature are escaped, and the anchors require the whole message to
// match.
void tst_StringUtil::classNamesOfBadSignatures_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("logged");

    // clang-format off
    QTest::newRow("empty") << "" << "^fullMethodName is empty$";
    QTest::newRow("no double colon") << "void f()" << "^Wrong fullMethodName: \"void f\\(\\)\"$";
    QTest::newRow("only double colons") << "::::" << "^Wrong fullMethodName: \"::::\"$";
    // Dropping the empty piece before the mark leaves only "f()", which has no class in front of
    // it.
    QTest::newRow("one piece left") << "::f()" << "^Wrong fullMethodName: \"::f\\(\\)\"$";
    // clang-format on
}

void tst_StringUtil::classNamesOfBadSignatures()
{
    QFETCH(QString, signature);
    QFETCH(QString, logged);

    // An expected message must be announced before the call that logs it, and each announcement
    // covers one message. That is why it is repeated for the second function.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(logged));
    QVERIFY(StringUtil::shortClassNameFromFullMethodName(signature).isNull());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(logged));
    QVERIFY(StringUtil::fullClassNameFromFullMethodName(signature).isNull());
}

void tst_StringUtil::toStringOfClassOutsideNamespaceKeepsReturnType()
{
    // The heading comes from "QString RoomTalker::toString() const". With no namespace to split
    // off, "QString" stays in front of the class name, and the members follow in the order they
    // were appended.
    QCOMPARE(RoomTalker().toString(), QString("QString RoomTalker[m_sessionId=5, m_isOnline=true]"));
}

// The distance counts insertions, deletions, substitutions and swaps of two neighbouring units,
// each costing 1.
void tst_StringUtil::damerauLevenshteinDistance_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // clang-format off
    QTest::newRow("transposition") << "ab" << "ba" << 1;
    QTest::newRow("transposition in a word") << "teh" << "the" << 1;
    // Replace "k" with "s" and "e" with "i", then append "g".
    QTest::newRow("kitten/sitting") << "kitten" << "sitting" << 3;
    // Swapping to "ac" and inserting "b" between the two would cost 2, but that edits a swapped
    // pair again, which is not allowed, so the result is 3.
    QTest::newRow("no unit edited twice") << "ca" << "abc" << 3;
    QTest::newRow("first empty") << "" << "abc" << 3;
    QTest::newRow("second empty") << "abcd" << "" << 4;
    QTest::newRow("equal") << "word" << "word" << 0;
    // The swap covers the very first two units, where there is no text before the pair.
    QTest::newRow("transposition at the start of a longer text") << "abxyz" << "baxyz" << 1;
    // "ab" and "cd" are swapped independently, at a cost of 1 each.
    QTest::newRow("two transpositions") << "abcd" << "badc" << 2;
    QTest::newRow("case counts") << "Word" << "word" << 1;
    // clang-format on
}

void tst_StringUtil::damerauLevenshteinDistance()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(StringUtil::damerauLevenshteinDistance(a, b), expected);
    // The distance must be the same in both directions, so each row also checks the swapped
    // arguments.
    QCOMPARE(StringUtil::damerauLevenshteinDistance(b, a), expected);
}

TALVORA_TEST_CLASS(tst_StringUtil)
#include "tst_stringutil.moc"
