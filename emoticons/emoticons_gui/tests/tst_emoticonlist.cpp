/*
 * Runs the compiled-in emoticon table through the shared EmoticonList instance and pins its
 * counts, order, names, files and typed signs. Data-driven slots feed the three lookups (typed
 * sign, Unicode text, HTML image tag) with hits and near misses, and a miss is expected as a null
 * pointer. One slot replays the replacement of smiley tags in a whole message, and another
 * converts hand-written drafts without touching the table. The figures depend on one another, so
 * adding or moving a table row usually means changing several expectations here.
 */
#include "emoticon.h"
#include "emoticoncategory.h"
#include "emoticonlist.h"
#include "impl/emoticoncategoryimpl.h"
#include "impl/emoticondraft.h"

#include "codepoint.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

using emoticons_impl::EmoticonCategoryImpl;
using emoticons_impl::EmoticonDraft;

namespace {

// "" stands for "no emoticon".
QString nameOf(const Emoticon* emoticon)
{
    // A miss becomes a null QString, which compares equal to an empty one, so a data row can
    // expect a miss without a flag of its own.
    return emoticon ? emoticon->name() : QString();
}

} // namespace

class tst_EmoticonList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categories_data();
    void categories();
    void tableColumns();
    void signRows();
    void signsAreUniqueAndPrefixFree();
    void signRowsKeepTheCategoryOfTheRowLists();
    void everyFileIsAValidSvg();
    void emoticonBySign_data();
    void emoticonBySign();
    void emoticonByUnicodeCharacter_data();
    void emoticonByUnicodeCharacter();
    void emoticonByHtmlTag_data();
    void emoticonByHtmlTag();
    void smileyTagsInMessageHtml();
    void unknownCategory();
    void displayNameFallsBackToName();
    void draftConversion();
    void lookupsLogNothing();
};

// Row counts must add up to the whole table: 143 + 14 + 110 + 105 + 93 + 38 + 168 + 63 = 734. The
// sign counts add up to the 59 rows that signRows() expects: 29 + 0 + 8 + 3 + 8 + 2 + 9 + 0.
// Moving an emoticon between categories therefore changes two rows here and leaves the totals
// alone.
void tst_EmoticonList::categories_data()
{
    // Position of the category in categoryNames(), not the number its name starts with:
    // "08-hand-signs" has index 1.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rowsWithSigns");
    QTest::addColumn<QString>("displayName");

    // The order is the table's, not the numbers': hand signs come second.
    QTest::newRow("01-smiles") << 0 << 143 << 29 << "Emoji";
    QTest::newRow("08-hand-signs") << 1 << 14 << 0 << "Hand Signs";
    QTest::newRow("02-animals-and-nature") << 2 << 110 << 8 << "Animals & Nature";
    QTest::newRow("03-food-and-drink") << 3 << 105 << 3 << "Food & Drink";
    QTest::newRow("04-travel-and-places") << 4 << 93 << 8 << "Travel & Places";
    // Wrapped gift (sign order 28) counts here and film frames (57) in
    // 06-objects, as the row lists place them.
    QTest::newRow("05-activities") << 5 << 38 << 2 << "Activities";
    QTest::newRow("06-objects") << 6 << 168 << 9 << "Objects";
    QTest::newRow("07-symbols") << 7 << 63 << 0 << "Symbols";
}

void tst_EmoticonList::categories()
{
    QFETCH(int, index);
    QFETCH(int, rows);
    QFETCH(int, rowsWithSigns);
    QFETCH(QString, displayName);
    // The data tag doubles as the category name, so renaming a tag changes what is looked up.
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    const EmoticonList* list = EmoticonList::instance();
    QCOMPARE(list->emoticonsAll().size(), 734);
    QCOMPARE(list->categoryNames().size(), 8);
    QCOMPARE(list->categoryNames().at(index), name);

    const EmoticonCategory* category = list->findCategoryByName(name);
    // Stops the test on a miss, before the pointer is dereferenced below.
    QVERIFY(category);
    QCOMPARE(category->name(), name);
    QCOMPARE(category->displayName(), displayName);
    QCOMPARE(category->emoticons().size(), rows);
    // Compares addresses, not contents: both calls have to hand out the same list object, not two
    // equal lists.
    QCOMPARE(&list->emoticonsByCategory(name), &category->emoticons());

    int withSigns = 0;
    for (const Emoticon* emoticon : category->emoticons()) {
        QCOMPARE(emoticon->category(), name);
        if (!emoticon->signInfo().isNull())
            ++withSigns;
    }
    QCOMPARE(withSigns, rowsWithSigns);

    // The rows of a category stand together in the table.
    int first = int(list->emoticonsAll().indexOf(category->emoticons().first()));
    // Starting from the position of the category's first emoticon, each following table entry must
    // be the same pointer, in the same order. The size check above has already ruled out an empty
    // category or an index past its end.
    for (int i = 0; i < rows; ++i)
        QCOMPARE(list->emoticonsAll().at(first + i), category->emoticons().at(i));
}

// Walks the table once and checks the columns of each row against each other: the text is a single
// code point, the name is unique, and the file path follows from category and name.
void tst_EmoticonList::tableColumns()
{
    const EmoticonList* list = EmoticonList::instance();
    QSet<QString> names;
    QHash<QString, QString> nameByText;
    int inBmp = 0;
    for (const Emoticon* emoticon : list->emoticonsAll()) {
        // Counted in code points because a character above U+FFFF takes two QChars, so size() of
        // the string would give 2 for it.
        const QList<uint> ucs4 = emoticon->unicode().toUcs4();
        QVERIFY2(ucs4.size() == 1, qPrintable(emoticon->name()));
        // U+FE0F is the emoji variation selector and U+200D the zero-width joiner. Neither can
        // stand as the text of a row by itself.
        QVERIFY(ucs4.first() >= 0x203C && ucs4.first() != 0xFE0F && ucs4.first() != 0x200D);
        // Characters up to U+FFFF fit into one UTF-16 unit. Text scanning that looked for
        // surrogate pairs alone would pass over these rows.
        if (ucs4.first() <= 0xFFFF)
            ++inBmp;

        QVERIFY2(!names.contains(emoticon->name()), qPrintable(emoticon->name()));
        names.insert(emoticon->name());
        // True for a row whose text an earlier row already has. The map still holds the earlier
        // name at this point, so the check also fixes the order: direct-hit first, bullseye
        // second.
        if (nameByText.contains(emoticon->unicode())) {
            // The one shared text: direct hit and bullseye.
            QCOMPARE(emoticon->unicode(), codePoint(0x1F3AF));
            QCOMPARE(nameByText.value(emoticon->unicode()), QStringLiteral("direct-hit"));
            QCOMPARE(emoticon->name(), QStringLiteral("bullseye"));
        }
        // For bullseye this overwrites the entry of direct-hit and adds no key, which is why 734
        // rows leave 733 texts at the end.
        nameByText.insert(emoticon->unicode(), emoticon->name());

        // Three hand signs have "-sign" in the file name but not in the emoticon name: "thumbs-up"
        // is stored as "08-hand-signs/thumbs-up-sign.svg". The other rows use the plain name.
        const bool suffixed = emoticon->category() == QLatin1String("08-hand-signs")
            && QStringList { "thumbs-up", "thumbs-down", "middle-finger" }.contains(emoticon->name());
        QCOMPARE(emoticon->file(), emoticon->category() + '/' + emoticon->name() + (suffixed ? "-sign" : "") + ".svg");
    }
    QCOMPARE(inBmp, 84);
    QCOMPARE(nameByText.size(), 733);

    // Rows of any category, found like all the others.
    QCOMPARE(nameOf(list->emoticonByUnicodeCharacter(codePoint(0x2139))), QStringLiteral("information"));
    QCOMPARE(nameOf(list->emoticonByUnicodeCharacter(codePoint(0x2B07))), QStringLiteral("down-arrow"));
    // The text lookup takes no category, so a row of the last category must be reachable as well.
    QCOMPARE(list->emoticonByUnicodeCharacter(codePoint(0x2B07))->category(), QStringLiteral("07-symbols"));
}

// Checks the list of emoticons that have typed signs: it is sorted by sign order, not by table
// position, and each entry has a title, an HTML name and at least one sign.
void tst_EmoticonList::signRows()
{
    const QList<const Emoticon*>& withSigns = EmoticonList::instance()->emoticonsWithSigns();
    QCOMPARE(withSigns.size(), 59);
    QList<int> orders;
    for (const Emoticon* emoticon : withSigns) {
        const EmoticonSignInfo& info = emoticon->signInfo();
        QVERIFY(!info.isNull());
        QVERIFY(!info.title().isEmpty());
        QVERIFY(!info.htmlName().isEmpty());
        QVERIFY(!info.signs().isEmpty());
        orders.append(info.signOrder());
    }
    QList<int> expected;
    // Orders run from 1 to 60 with 43 left out, which gives the 59 entries. Comparing whole lists
    // catches a duplicate, a gap and a wrong sequence at once.
    for (int order = 1; order <= 60; ++order) {
        if (order != 43)
            expected.append(order);
    }
    QCOMPARE(orders, expected);

    const Emoticon* first = withSigns.first();
    QCOMPARE(first->name(), QStringLiteral("slightly-smiling-face"));
    // The order of the signs within a row counts too: QStringList compares element by element.
    QCOMPARE(first->signInfo().signs(), QStringList({ ":-)", ":)" }));
    QCOMPARE(first->signInfo().title(), QStringLiteral("Smile"));
    QCOMPARE(first->signInfo().htmlName(), QStringLiteral("smile"));
    QCOMPARE(withSigns.last()->name(), QStringLiteral("girl"));

    // Rows without signs carry the null info.
    const Emoticon* grinning = EmoticonList::instance()->emoticonsAll().first();
    QCOMPARE(grinning->name(), QStringLiteral("grinning-face"));
    QVERIFY(grinning->signInfo().isNull());
    // The null info can still be queried and gives an empty list, so callers may loop over signs()
    // without testing isNull() first.
    QVERIFY(grinning->signInfo().signs().isEmpty());
}

// No sign may be the beginning of another. At a given place in a text at most one sign can then
// match, so the order of the alternatives in a search pattern does not matter, and a sign is
// complete as soon as its last character is typed. A new sign such as ":-" would break this,
// because ":-)" starts with it.
void tst_EmoticonList::signsAreUniqueAndPrefixFree()
{
    QStringList signs;
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsWithSigns())
        signs += emoticon->signInfo().signs();
    QCOMPARE(signs.size(), 91);
    // A set drops duplicates, so an equal size proves that no sign belongs to two rows or occurs
    // twice in one.
    QCOMPARE(QSet<QString>(signs.cbegin(), signs.cend()).size(), 91);
    for (const QString& a : signs) {
        // The bounds are those of the present signs, from ":)" with two characters to "<:o)" and
        // longer ones with up to five. Code that relies on these lengths needs a look when a sign
        // outside the range is added.
        QVERIFY2(a.size() >= 2 && a.size() <= 5, qPrintable(a));
        for (const QString& b : signs) {
            // Addresses tell an element from itself, so two equal strings at different places
            // would still be compared. Each pair is visited both ways round, so one startsWith()
            // is enough.
            if (&a != &b)
                QVERIFY2(!b.startsWith(a), qPrintable(a + " begins " + b));
        }
    }
}

// An emoticon found by its sign must be the very object listed under its category: contains()
// compares pointers here, so an equal copy would fail.
void tst_EmoticonList::signRowsKeepTheCategoryOfTheRowLists()
{
    const EmoticonList* list = EmoticonList::instance();
    const Emoticon* gift = list->emoticonBySign(QStringLiteral("(g)"));
    QVERIFY(gift);
    QCOMPARE(gift->name(), QStringLiteral("wrapped-gift"));
    QCOMPARE(gift->category(), QStringLiteral("05-activities"));
    QVERIFY(list->emoticonsByCategory(QStringLiteral("05-activities")).contains(gift));

    const Emoticon* film = list->emoticonBySign(QStringLiteral("(~)"));
    QVERIFY(film);
    QCOMPARE(film->name(), QStringLiteral("film-frames"));
    QCOMPARE(film->category(), QStringLiteral("06-objects"));
    QVERIFY(list->emoticonsByCategory(QStringLiteral("06-objects")).contains(film));
}

// Loads each file from the Qt resources. A row whose artwork is absent from the resources or
// cannot be parsed fails here with its path.
void tst_EmoticonList::everyFileIsAValidSvg()
{
    const EmoticonList* list = EmoticonList::instance();
    QSet<QString> files;
    for (const Emoticon* emoticon : list->emoticonsAll()) {
        const QString path = QStringLiteral(":/svg_emoticons_impl/") + emoticon->file();
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        // The rendered width is derived from the ratio of width to height, so neither side may be
        // zero.
        QVERIFY2(renderer.defaultSize().height() > 0, qPrintable(path));
        QVERIFY2(renderer.defaultSize().width() > 0, qPrintable(path));
        files.insert(emoticon->file());
    }
    // No two rows share a file. Even direct-hit and bullseye, which have the same text, come with
    // separate artwork.
    QCOMPARE(files.size(), 734);
}

void tst_EmoticonList::emoticonBySign_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("name");

    QTest::newRow("smile with nose") << ":-)"
                                     << "slightly-smiling-face";
    QTest::newRow("smile") << ":)"
                           << "slightly-smiling-face";
    QTest::newRow("tongue lower case") << ":p"
                                       << "face-with-tongue";
    QTest::newRow("tongue upper case") << ":P"
                                       << "face-with-tongue";
    QTest::newRow("open mouth upper case") << ":-D"
                                           << "grinning-face-with-big-eyes";
    // ":-D" above finds a row and ":-d" must not, although ":p" and ":P" both do.
    QTest::newRow("open mouth, case is not folded") << ":-d"
                                                    << "";
    QTest::newRow("angel lower case") << "(a)"
                                      << "smiling-face-with-halo";
    QTest::newRow("five characters") << "<:o)"
                                     << "partying-face";
    QTest::newRow("apostrophe") << ":'("
                                << "crying-face";
    QTest::newRow("last in picker order") << "(x)"
                                          << "girl";
    // The whole string has to be a sign. Neither a beginning of one nor a sign with a trailing
    // blank counts, so callers must cut out the exact text first.
    QTest::newRow("part of a sign") << ":-"
                                    << "";
    QTest::newRow("sign with a blank") << ":-) "
                                       << "";
    QTest::newRow("empty") << ""
                           << "";
    // This is the text of slightly-smiling-face, which has signs, but the sign lookup does not
    // accept it.
    QTest::newRow("unicode text is no sign") << codePoint(0x1F642) << "";
}

void tst_EmoticonList::emoticonBySign()
{
    QFETCH(QString, sign);
    QFETCH(QString, name);
    QCOMPARE(nameOf(EmoticonList::instance()->emoticonBySign(sign)), name);
}

void tst_EmoticonList::emoticonByUnicodeCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    QTest::newRow("shared text gives the first row") << codePoint(0x1F3AF) << "direct-hit";
    QTest::newRow("above the BMP") << codePoint(0x1F642) << "slightly-smiling-face";
    QTest::newRow("in the BMP") << codePoint(0x263A) << "smiling-face";
    QTest::newRow("first row") << codePoint(0x1F600) << "grinning-face";
    // The selector is not stripped: U+263A alone is found, the same character followed by U+FE0F
    // is not.
    QTest::newRow("with variation selector") << codePoint(0x263A) + QChar(0xFE0F) << "";
    // 0xD83D is the first half of both U+1F600 and U+1F642, so half a pair must not be taken for
    // either.
    QTest::newRow("high surrogate alone") << QString(QChar(0xD83D)) << "";
    QTest::newRow("two emoticons") << codePoint(0x1F600) + codePoint(0x1F600) << "";
    QTest::newRow("sign") << ":-)"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_EmoticonList::emoticonByUnicodeCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(nameOf(EmoticonList::instance()->emoticonByUnicodeCharacter(text)), name);
}

// The key is the part between "/smile/" and the dot, compared with the HTML name from the sign
// info. Host and extension do not matter; letter case and the dot do.
void tst_EmoticonList::emoticonByHtmlTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("unicode");

    const QString angry = codePoint(0x1F621);
    QTest::newRow("angry") << R"(<img src="https://host.test/room/smile/angry.gif">)" << angry;
    QTest::newRow("other extension") << R"(<img src="https://host.test/room/smile/angry.png">)" << angry;
    // The raw string needs the delimiter x because the alt text contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    QTest::newRow("more attributes") << R"x(<img src="https://host.test/room/smile/wink.gif" alt=";)">)x" << codePoint(0x1F609);
    QTest::newRow("name with hyphens") << R"(<img src="https://host.test/room/smile/dont-tell-anyone.gif">)" << codePoint(0x1F910);
    QTest::newRow("no dot after the name") << R"(<img src="https://host.test/room/smile/angry">)"
                                           << "";
    QTest::newRow("unknown name") << R"(<img src="https://host.test/room/smile/furious.gif">)"
                                  << "";
    QTest::newRow("case differs") << R"(<img src="https://host.test/room/smile/Angry.gif">)"
                                  << "";
    // grinning-face is a valid emoticon name, but the row has no sign info and therefore no HTML
    // name to match.
    QTest::newRow("row without signs") << R"(<img src="https://host.test/room/smile/grinning-face.gif">)"
                                       << "";
    // "Smile" is the title and "smile" the HTML name of the same row, so just the lower-case form
    // may hit.
    QTest::newRow("title is not the name") << R"(<img src="https://host.test/room/smile/Smile.gif">)"
                                           << "";
    QTest::newRow("no smile path") << R"(<img src="https://host.test/room/angry.gif">)"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_EmoticonList::emoticonByHtmlTag()
{
    QFETCH(QString, tag);
    QFETCH(QString, unicode);
    const Emoticon* emoticon = EmoticonList::instance()->emoticonByHtmlTag(tag);
    QCOMPARE(emoticon ? emoticon->unicode() : QString(), unicode);
}

void tst_EmoticonList::smileyTagsInMessageHtml()
{
    // What the server-event reader does with a message: every tag the pattern
    // finds is replaced when it names an emoticon and left alone otherwise.
    const EmoticonList* list = EmoticonList::instance();
    const QRegularExpression pattern(list->htmlTagPattern());
    // An invalid expression would simply match nothing, so it is ruled out before the loop.
    QVERIFY(pattern.isValid());

    const QString html = QString::fromLatin1("Hi <img src=\"https://host.test/room/smile/angry.gif\"> and "
                                             "<img src=\"https://host.test/room/smile/nothing.gif\"> and "
                                             "<img src=\"https://host.test/pics/cat.gif\"> "
                                             "<img src=\"//host.test/room/smile/smile.gif\">");
    QString result;
    qsizetype last = 0;
    int matches = 0;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ++matches;
        // Copies the text between the previous match and this one. Tags the pattern does not
        // match, such as cat.gif, get through this way.
        result += html.mid(last, match.capturedStart() - last);
        const Emoticon* emoticon = list->emoticonByHtmlTag(match.captured());
        // A matched tag with an unknown name goes back in unchanged, so nothing of the message is
        // lost.
        result += emoticon ? emoticon->unicode() : match.captured();
        last = match.capturedEnd();
    }
    // Takes over what follows the last match; with no match at all it would be the entire text.
    result += html.mid(last);

    // angry, nothing and smile match, the last one even without a scheme in its address. cat.gif
    // has no smile path and does not.
    QCOMPARE(matches, 3);
    const QString expected = "Hi " + codePoint(0x1F621)
        + " and <img src=\"https://host.test/room/smile/nothing.gif\"> and <img src=\"https://host.test/pics/cat.gif\"> "
        + codePoint(0x1F642);
    QCOMPARE(result, expected);
}

void tst_EmoticonList::unknownCategory()
{
    const EmoticonList* list = EmoticonList::instance();
    QCOMPARE(list->findCategoryByName(QStringLiteral("09-flags")), nullptr);
    QCOMPARE(list->findCategoryByName(QStringLiteral("01-Smiles")), nullptr);
    const QList<const Emoticon*>& a = list->emoticonsByCategory(QStringLiteral("09-flags"));
    const QList<const Emoticon*>& b = list->emoticonsByCategory(QString());
    QVERIFY(a.isEmpty());
    // Unknown names share one empty list. The lookup returns a reference, so it needs an object
    // that outlives the call.
    QCOMPARE(&a, &b);
}

void tst_EmoticonList::displayNameFallsBackToName()
{
    EmoticonCategoryImpl unnamed(QStringLiteral("09-test"), QString());
    QCOMPARE(unnamed.displayName(), QStringLiteral("09-test"));
    EmoticonCategoryImpl named(QStringLiteral("09-test"), QStringLiteral("Test"));
    QCOMPARE(named.displayName(), QStringLiteral("Test"));
}

// Builds emoticons from drafts made by hand, to fix the conversion rules apart from the real
// table.
void tst_EmoticonList::draftConversion()
{
    // The text is an array of code points ended by 0, as the conversion gets no length.
    static const char32_t text[] = { 0x1F642, 0 };
    // The sign list ends at the first empty slot.
    const EmoticonDraft withSigns { text, "01-test", "name", "01-test/name.svg",
        { "a", "b", nullptr, "c", nullptr, nullptr, nullptr, nullptr }, "Title", "html", 7, true };
    // createEmoticon() hands over ownership, so the result goes straight into a smart pointer.
    std::unique_ptr<Emoticon> emoticon(withSigns.createEmoticon());
    QCOMPARE(emoticon->unicode(), codePoint(0x1F642));
    // One code point above U+FFFF, hence two UTF-16 units.
    QCOMPARE(emoticon->unicode().size(), 2);
    QCOMPARE(emoticon->file(), QStringLiteral("01-test/name.svg"));
    QVERIFY(!emoticon->signInfo().isNull());
    // "c" sits behind an empty slot and is dropped, so signs have to fill the slots from the
    // front.
    QCOMPARE(emoticon->signInfo().signs(), QStringList({ "a", "b" }));
    QCOMPARE(emoticon->signInfo().title(), QStringLiteral("Title"));
    QCOMPARE(emoticon->signInfo().htmlName(), QStringLiteral("html"));
    QCOMPARE(emoticon->signInfo().signOrder(), 7);

    // Without the flag the sign columns are not read; missing texts are empty.
    const EmoticonDraft withoutSigns { text, nullptr, "name", nullptr,
        { "a", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr }, "Title", "html", 7, false };
    emoticon.reset(withoutSigns.createEmoticon());
    QVERIFY(emoticon->signInfo().isNull());
    QVERIFY(emoticon->signInfo().signs().isEmpty());
    // The draft says 7, but the null info reports 0.
    QCOMPARE(emoticon->signInfo().signOrder(), 0);
    QVERIFY(emoticon->category().isEmpty());
    QVERIFY(emoticon->file().isEmpty());
}

// Misses are ordinary results for these lookups, so they must not write to the log. The capture is
// created first so that it covers all four calls.
void tst_EmoticonList::lookupsLogNothing()
{
    LogCapture log;
    const EmoticonList* list = EmoticonList::instance();
    list->emoticonBySign(QStringLiteral("??"));
    list->emoticonByUnicodeCharacter(QStringLiteral("x"));
    list->emoticonByHtmlTag(QStringLiteral("<img>"));
    list->emoticonsByCategory(QStringLiteral("x"));
    QCOMPARE(log.count(), 0);
}

TALVORA_TEST_CLASS(tst_EmoticonList)

#include "tst_emoticonlist.moc"
