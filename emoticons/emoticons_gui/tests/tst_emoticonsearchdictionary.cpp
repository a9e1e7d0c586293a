/*
 * Tests the lookup that tells whether a key starts at a given position of a text, and how many
 * UTF-16 units it takes. One pair of functions builds a small dictionary from made-up emoticons
 * and checks each data row against it; the Unicode pair runs its rows against the shared
 * dictionary of real emoticons. In both, an empty name with length 0 stands for a miss. A separate
 * test covers a dictionary whose one insert was a null emoticon.
 */
#include "emoticon.h"
#include "emoticonlist.h"
#include "impl/emoticonsearchdictionary.h"

#include "codepoint.h"
#include "test_support/testrunner.h"

#include <QTest>

using emoticons_impl::EmoticonSearchDictionary;

namespace {

const Emoticon* fake(const QString& name)
{
    // Never destroyed, so the emoticons stay reachable to the very end.
    static auto* fakes = new QHash<QString, const Emoticon*>;
    // operator[] adds a null pointer for a new name and returns a reference to it, so the
    // assignment below fills the hash entry itself. A repeated name gets the same pointer back.
    const Emoticon*& emoticon = (*fakes)[name];
    if (!emoticon)
        emoticon = new Emoticon(QString(), QString(), name, QString(), EmoticonSignInfo());
    return emoticon;
}

} // namespace

class tst_EmoticonSearchDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void match_data();
    void match();
    void emptyDictionary();
    void unicodeDictionary_data();
    void unicodeDictionary();
};

void tst_EmoticonSearchDictionary::match_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");

    // Keys: "ab" -> ab, "abc" -> abc, "b" -> b (inserted first as b1, then
    // replaced), "z" -> z, "y" -> y (children inserted out of order).
    QTest::newRow("whole key") << "ab" << 0 << "ab" << 2;
    // Both "ab" and "abc" are keys here, and the match stops at the first one that is complete:
    // length 2, not 3.
    QTest::newRow("shortest key wins") << "abc" << 0 << "ab" << 2;
    QTest::newRow("later insert wins") << "b" << 0 << "b2" << 1;
    QTest::newRow("from inside the text") << "xxab" << 2 << "ab" << 2;
    QTest::newRow("key runs past the end") << "a" << 0 << "" << 0;
    QTest::newRow("no such first unit") << "q" << 0 << "" << 0;
    QTest::newRow("no such second unit") << "aq" << 0 << "" << 0;
    QTest::newRow("sorted insert, low") << "y" << 0 << "y" << 1;
    QTest::newRow("sorted insert, high") << "z" << 0 << "z" << 1;
    QTest::newRow("from at the end") << "ab" << 2 << "" << 0;
    QTest::newRow("empty text") << "" << 0 << "" << 0;
}

void tst_EmoticonSearchDictionary::match()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QString, name);
    QFETCH(int, length);

    EmoticonSearchDictionary dictionary;
    // The first units arrive as z, b, a, y, so a new child has to go in front of the existing ones
    // and, for y, between b and z.
    dictionary.insert(u"z", fake("z"));
    dictionary.insert(u"b", fake("b1"));
    dictionary.insert(u"ab", fake("ab"));
    dictionary.insert(u"abc", fake("abc"));
    dictionary.insert(u"b", fake("b2"));
    dictionary.insert(u"y", fake("y"));
    // A null emoticon leaves no key behind: the row with text "q" expects a miss.
    dictionary.insert(u"q", nullptr);

    const EmoticonSearchDictionary::Match hit = dictionary.match(text, from);
    QCOMPARE(hit.emoticon ? hit.emoticon->name() : QString(), name);
    QCOMPARE(hit.length, length);
}

void tst_EmoticonSearchDictionary::emptyDictionary()
{
    EmoticonSearchDictionary dictionary;
    dictionary.insert(u"a", nullptr);
    // Inserting null must not even create the root node, and match() has to cope with the missing
    // root.
    QCOMPARE(dictionary.root, nullptr);
    QCOMPARE(dictionary.match(u"a", 0).emoticon, nullptr);
}

void tst_EmoticonSearchDictionary::unicodeDictionary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");

    const QString grinning = codePoint(0x1F600);
    // U+1F600 is a surrogate pair in UTF-16, so its length is 2, while U+2764 below takes one
    // unit.
    QTest::newRow("above the BMP") << grinning << 0 << "grinning-face" << 2;
    QTest::newRow("in the BMP") << codePoint(0x2764) << 0 << "red-heart" << 1;
    // Of the two rows with this text the later one is found.
    QTest::newRow("shared text") << codePoint(0x1F3AF) << 0 << "bullseye" << 2;
    QTest::newRow("second of two") << grinning + grinning << 2 << "grinning-face" << 2;
    QTest::newRow("low surrogate of a pair") << grinning << 1 << "" << 0;
    // The unit 0xD83D also begins U+1F600, so a known first unit is not enough: the x after it
    // must turn the lookup into a miss.
    QTest::newRow("high surrogate alone") << QString(QChar(0xD83D)) + "x" << 0 << "" << 0;
    QTest::newRow("non-emoticon above the BMP") << codePoint(0x1F1E6) << 0 << "" << 0;
    QTest::newRow("ascii") << "x" << 0 << "" << 0;
}

void tst_EmoticonSearchDictionary::unicodeDictionary()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QString, name);
    QFETCH(int, length);

    const EmoticonSearchDictionary& dictionary = EmoticonSearchDictionary::unicodeEmoticonsDictionary();
    QCOMPARE(&dictionary, &EmoticonSearchDictionary::unicodeEmoticonsDictionary());
    const EmoticonSearchDictionary::Match hit = dictionary.match(text, from);
    QCOMPARE(hit.emoticon ? hit.emoticon->name() : QString(), name);
    QCOMPARE(hit.length, length);
    if (hit.emoticon)
        QVERIFY(EmoticonList::instance()->emoticonsAll().contains(hit.emoticon));
}

TALVORA_TEST_CLASS(tst_EmoticonSearchDictionary)

#include "tst_emoticonsearchdictionary.moc"
