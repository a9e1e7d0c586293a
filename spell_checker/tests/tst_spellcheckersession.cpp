/*
 * Runs a spell-checking session against the shared dictionary pool and checks which words it
 * accepts, what it suggests and how it answers while a dictionary is still loading or has been
 * dropped. Tests turn short flag names into a config with configWith and mostly open the session
 * through loadedSession, which waits for the pool to settle before a word is asked. Tests about
 * loading build the session directly, because they need the answers given before anything has
 * arrived. The pool, the dictionary search roots and the user dictionary file outlive a session,
 * so init and cleanup reset all three around each test.
 */
#include "spell_checker/src/impl/spellcheckersession.h"

#include "spellcheckertesthelpers.h"
#include "test_support/testrunner.h"
#include "test_support/testtime.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using spell_checker_impl::DictionariesFolder;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SpellCheckerSession;
using spell_checker_tests::settleDictionaryPool;

namespace {

// A flag that isn't named keeps the config's default. For example { "digits", "-split" } sets
// m_bIgnoreMixedDigits to true and m_bSplitHyphenatedWords to false and touches nothing else.
SpellCheckerConfig configWith(const QStringList& dictionaries, const QStringList& flags = {})
{
    // Maps names to pointers to members, so that one assignment in the loop can write whichever
    // bool a flag names.
    const QHash<QString, bool SpellCheckerConfig::*> members {
        { "split", &SpellCheckerConfig::m_bSplitHyphenatedWords },
        { "possessives", &SpellCheckerConfig::m_bStripPossessives },
        { "allCaps", &SpellCheckerConfig::m_bIgnoreAllCapsWord },
        { "capped", &SpellCheckerConfig::m_bIgnoreCappedWord },
        { "mixedCase", &SpellCheckerConfig::m_bIgnoreMixedCase },
        { "digits", &SpellCheckerConfig::m_bIgnoreMixedDigits },
    };
    SpellCheckerConfig config;
    config.m_dictionaries = dictionaries;
    for (const QString& flag : flags) {
        // "-name" turns a flag off.
        const bool on = !flag.startsWith(QLatin1Char('-'));
        // The flag has to be a key of the table once its minus is cut off: value() returns a null
        // member pointer for an unknown name, and writing through that is undefined.
        config.*members.value(on ? flag : flag.mid(1)) = on;
    }
    return config;
}

/// A session whose dictionaries have all arrived.
std::unique_ptr<SpellCheckerSession> loadedSession(const SpellCheckerConfig& config)
{
    auto session = std::make_unique<SpellCheckerSession>(config, nullptr);
    // Asks the pool for every key up front. A session asks its dictionaries in turn and stops at
    // the first that takes the word, so a later one would otherwise not load until a word got that
    // far.
    for (const auto& key : session->dictionaryKeys())
        spell_checker_impl::DictionaryPool::global().find(key);
    // Until its load is done a dictionary is a placeholder that takes every word; without this
    // wait a test expecting a word to be wrong would fail.
    settleDictionaryPool();
    return session;
}

} // namespace

class tst_SpellCheckerSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyWordIsCorrectUntilTheDictionaryArrives();
    void wordRules_data();
    void wordRules();
    void ignoredWordsLastForTheSession();
    void userDictionaryWordsAreCorrect();
    void suggestionsMergeEveryDictionary_data();
    void suggestionsMergeEveryDictionary();
    void onlySelectedDictionariesOnDiskAreAsked();
    void dictionariesLoadInListOrderAndAnyOneTakesAWord();
    void deletingASessionDropsEveryDictionary();

private:
    // A plain static function and not a slot, so Qt Test doesn't run it as a test.
    static void removeUserDictionary();
};

void tst_SpellCheckerSession::init()
{
    // A file left behind by a run that was cut short would make "Zyx" correct from the start.
    removeUserDictionary();
    // Qt Test calls init before each data row too, so every row of wordRules starts with nothing
    // loaded.
    spell_checker_tests::emptyDictionaryPool();
    DictionariesFolder::overrideSearchRoots(spell_checker_tests::dataPath(QStringLiteral("resources")), QString());
}

void tst_SpellCheckerSession::cleanup()
{
    spell_checker_tests::emptyDictionaryPool();
    DictionariesFolder::restoreSearchRoots();
    removeUserDictionary();
}

void tst_SpellCheckerSession::removeUserDictionary()
{
    // The result is ignored on purpose: remove() returns false when there is no such file, which
    // is the normal case.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/user_dictionaries/user-dict.dic"));
}

void tst_SpellCheckerSession::everyWordIsCorrectUntilTheDictionaryArrives()
{
    // Stops here with a hint about the cause; otherwise the key count below would fail without
    // saying why.
    QVERIFY2(!spell_checker_tests::englishDictionary().isNull(), "Resources/lex/English (USA) is missing: is hunspell-en-us installed?");
    SpellCheckerSession session(configWith({ "English (USA)" }), nullptr);
    QCOMPARE(session.dictionaryKeys().size(), 1);
    QSignalSpy configured(&session, &SpellCheckerSession::configured);
    // This first query starts the load and is answered by the placeholder, so even a misspelt word
    // is correct and has no suggestions.
    QVERIFY(session.isWordCorrect(QStringLiteral("helo")));
    QVERIFY(session.suggestionList(QStringLiteral("helo")).isEmpty());

    // wait() runs the event loop and counts only a signal that comes while it waits. Nothing above
    // runs the loop, so the signal can't slip by earlier.
    QVERIFY(configured.wait(test_time::scaled(5000)));
    QVERIFY(!session.isWordCorrect(QStringLiteral("helo")));
    QVERIFY(session.isWordCorrect(QStringLiteral("hello")));
    QVERIFY(session.suggestionList(QStringLiteral("helo")).contains(QStringLiteral("hello")));
}

// With no flags only the splitting of hyphenated words is on; the other five rules are off, as the
// rows ending in "off" show. A word no rule takes goes to the dictionary.
void tst_SpellCheckerSession::wordRules_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<bool>("correct");

    // The dictionary "1 first" holds: the, tent, cat, cats, well, known, hello.
    QTest::newRow("empty word") << "" << QStringList() << true;
    QTest::newRow("lone apostrophe") << "'" << QStringList() << true;
    QTest::newRow("hyphen is ignored") << "-" << QStringList() << true;
    QTest::newRow("number") << "12345" << QStringList() << true;
    // This is 2 to the power of 64, one more than an unsigned 64-bit integer holds. It no longer
    // counts as a number and goes to the dictionary, which doesn't have it.
    QTest::newRow("number beyond 64 bits") << "18446744073709551616" << QStringList() << false;
    QTest::newRow("digits and a letter") << "12a" << QStringList() << false;
    QTest::newRow("dictionary word") << "hello" << QStringList() << true;
    // The dictionary has "hello" only in small letters, and a single leading capital satisfies
    // none of the four rules switched on here.
    QTest::newRow("other case goes to the dictionary")
        << "Hello" << QStringList { "possessives", "allCaps", "mixedCase", "digits" } << false;
    QTest::newRow("unknown word, no rule") << "helo" << QStringList() << false;

    QTest::newRow("mixed digits") << "Win98" << QStringList { "digits" } << true;
    QTest::newRow("mixed digits, off") << "Win98" << QStringList() << false;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral(u"x\u0663") << QStringList { "digits" } << true;
    QTest::newRow("capitalised") << "Ameli" << QStringList { "capped" } << true;
    QTest::newRow("capitalised, off") << "Ameli" << QStringList() << false;
    // U+01C5 is a title-case letter, which Unicode keeps apart from upper case, so the rule for
    // capitalised words must not take it.
    QTest::newRow("title-case letter first") << QStringLiteral(u"\u01C5emal") << QStringList { "capped" } << false;
    QTest::newRow("capital beyond Latin") << QString::fromUtf8("Émile") << QStringList { "capped" } << true;
    QTest::newRow("iPhone") << "iPhone" << QStringList { "mixedCase" } << true;
    QTest::newRow("McDonald") << "McDonald" << QStringList { "mixedCase" } << true;
    // The two accepted words have a capital right after a small letter, "iP" and "cD". Here both
    // capitals stand at the front.
    QTest::newRow("HHello is not mixed") << "HHello" << QStringList { "mixedCase" } << false;
    QTest::newRow("mixed case, off") << "iPhone" << QStringList() << false;
    QTest::newRow("NASA") << "NASA" << QStringList { "allCaps" } << true;
    QTest::newRow("R2D2") << "R2D2" << QStringList { "allCaps" } << true;
    QTest::newRow("all capitals, off") << "NASA" << QStringList() << false;
    // Arabic letters have no case, so a check that merely compared the word with its upper-case
    // form would wrongly take it as all capitals.
    QTest::newRow("Arabic letters only") << QString::fromUtf8("كتاب") << QStringList { "allCaps" } << false;
    QTest::newRow("possessive") << "cat's" << QStringList { "possessives" } << true;
    // Only the apostrophe goes, which leaves "cats"; in "cat's" the s goes with it and leaves
    // "cat". The dictionary has both.
    QTest::newRow("plural possessive") << "cats'" << QStringList { "possessives" } << true;
    QTest::newRow("possessive, off") << "cat's" << QStringList() << false;
    QTest::newRow("typographic apostrophe is not stripped") << QString::fromUtf8("cat’s") << QStringList { "possessives" } << false;
    QTest::newRow("possessive of an unknown word") << "dog's" << QStringList { "possessives" } << false;

    // Parts are judged before the whole word: "wel" is unknown, so the word is wrong although the
    // digits rule would take it whole, as the next row shows with splitting off.
    QTest::newRow("hyphenated, a part wrong, before digits") << "wel-known2" << QStringList { "digits" } << false;
    QTest::newRow("hyphenated, not split") << "wel-known2" << QStringList { "digits", "-split" } << true;
    QTest::newRow("hyphenated, parts right, digits") << "well-known2" << QStringList { "digits" } << true;
    // Right parts only let the word go on to the other checks. No rule takes the whole, and the
    // dictionary has "well" and "known" but not "well-known".
    QTest::newRow("hyphenated, parts right, to the dictionary") << "well-known" << QStringList() << false;
    QTest::newRow("one part is no hyphenated word") << "-known2" << QStringList { "digits" } << true;
    // "NASA" passes as all capitals and "x2" by its digit; then the whole word passes by its
    // digit. Without allCaps, in the next row, "NASA" fails and takes the word with it.
    QTest::newRow("parts judged by every rule") << "NASA-x2" << QStringList { "digits", "allCaps" } << true;
    QTest::newRow("a part no rule takes") << "NASA-x2" << QStringList { "digits" } << false;
}

void tst_SpellCheckerSession::wordRules()
{
    QFETCH(QString, word);
    QFETCH(QStringList, flags);
    QFETCH(bool, correct);

    const auto session = loadedSession(configWith({ "1 first" }, flags));
    QCOMPARE(session->isWordCorrect(word), correct);
    // A word accepted by a rule must not get suggestions either, even if the dictionary doesn't
    // know it.
    if (correct)
        QVERIFY(session->suggestionList(word).isEmpty());
}

void tst_SpellCheckerSession::ignoredWordsLastForTheSession()
{
    auto session = loadedSession(configWith({ "1 first" }));
    QVERIFY(!session->isWordCorrect(QStringLiteral("teh")));
    QVERIFY(!session->suggestionList(QStringLiteral("teh")).isEmpty());
    session->ignoreWord(QStringLiteral("teh"));
    // Ignoring a word twice has to be harmless.
    session->ignoreWord(QStringLiteral("teh"));
    QVERIFY(session->isWordCorrect(QStringLiteral("teh")));
    QVERIFY(session->suggestionList(QStringLiteral("teh")).isEmpty());
    // Ignored words are matched with their letter case.
    QVERIFY(!session->isWordCorrect(QStringLiteral("Teh")));

    // Made after the old one is gone, which drops the dictionaries.
    session.reset();
    session = loadedSession(configWith({ "1 first" }));
    QVERIFY(!session->isWordCorrect(QStringLiteral("teh")));
}

// Unlike an ignored word, an added one is kept on disk: the second session still knows it. The
// file is deleted again by cleanup.
void tst_SpellCheckerSession::userDictionaryWordsAreCorrect()
{
    auto session = loadedSession(configWith({ "1 first" }));
    QVERIFY(!session->isWordCorrect(QStringLiteral("Zyx")));
    session->addWordToUserDictionary(QStringLiteral("Zyx"));
    QVERIFY(session->isWordCorrect(QStringLiteral("Zyx")));
    QVERIFY(!session->isWordCorrect(QStringLiteral("zyx")));

    session.reset();
    session = loadedSession(configWith({ "1 first" }));
    QVERIFY(session->isWordCorrect(QStringLiteral("Zyx")));
}

void tst_SpellCheckerSession::suggestionsMergeEveryDictionary_data()
{
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<QString>>("suggestions");

    // "1 first" suggests the, tent; "2 second" the, ten, tea.
    QTest::newRow("merged, duplicate dropped") << 6 << "teh" << QList<QString> { "the", "ten", "tea", "tent" };
    // The cut comes first: the best two are "the" from each dictionary, and dropping the duplicate
    // leaves one word, fewer than maxCount allows.
    QTest::newRow("duplicate dropped after the cut") << 2 << "teh" << QList<QString> { "the" };
    QTest::newRow("no suggestions asked for") << 0 << "teh" << QList<QString>();
}

void tst_SpellCheckerSession::suggestionsMergeEveryDictionary()
{
    QFETCH(int, maxCount);
    QFETCH(QString, word);
    QFETCH(QList<QString>, suggestions);

    SpellCheckerConfig config = configWith({ "2 second", "1 first" });
    config.m_maxSuggestCount = maxCount;
    const auto session = loadedSession(config);
    QCOMPARE(session->suggestionList(word), suggestions);

    // The same list worked out off the GUI thread.
    QObject receiver;
    // Holds one entry per callback, so that an empty suggestion list still counts as an answer.
    // The row with maxCount 0 expects exactly that: one answer that is empty.
    QList<QList<QString>> answers;
    session->requestSuggestionList(word, &receiver, [&](const QList<QString>& list) { answers.append(list); });
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, test_time::scaled(5000));
    QCOMPARE(answers.first(), suggestions);
}

// "missing" has no dictionary on disk and is left out without failing the session. The keys come
// in the order of the folder and not in that of the config, which names "2 second" first.
void tst_SpellCheckerSession::onlySelectedDictionariesOnDiskAreAsked()
{
    const SpellCheckerSession selected(configWith({ "2 second", "missing", "1 first" }), nullptr);
    QStringList names;
    for (const auto& key : selected.dictionaryKeys())
        names.append(key.info().name());
    QCOMPARE(names, (QStringList { "1 first", "2 second" }));

    const SpellCheckerSession none(configWith({}), nullptr);
    QVERIFY(none.dictionaryKeys().isEmpty());
    // Having no dictionary is not the same as waiting for one: no placeholder takes the word, so
    // it is wrong. "42" is still correct, since numbers are accepted without a dictionary.
    QVERIFY(!none.isWordCorrect(QStringLiteral("hello")));
    QVERIFY(none.suggestionList(QStringLiteral("helo")).isEmpty());
    QVERIFY(none.isWordCorrect(QStringLiteral("42")));
}

// Built without loadedSession, which would ask for both dictionaries at once and hide the order of
// loading.
void tst_SpellCheckerSession::dictionariesLoadInListOrderAndAnyOneTakesAWord()
{
    SpellCheckerSession session(configWith({ "1 first", "2 second" }), nullptr);
    QSignalSpy arrived(&spell_checker_impl::DictionaryPool::global(), &spell_checker_impl::DictionaryPool::changed);
    // The first dictionary's placeholder takes the word, so the second isn't asked and its load
    // doesn't start. That is why only one arrival is counted below.
    QVERIFY(session.isWordCorrect(QStringLiteral("cat")));
    settleDictionaryPool();
    QCOMPARE(arrived.count(), 1);
    // Only the first is loaded: it takes "cat", rejects "tea"; the second's
    // placeholder takes that, and its load starts.
    QVERIFY(session.isWordCorrect(QStringLiteral("cat")));
    QVERIFY(session.isWordCorrect(QStringLiteral("tea")));
    settleDictionaryPool();
    QCOMPARE(arrived.count(), 2);

    // Both are loaded now. "tea" and "ten" come from the second dictionary alone, "cat", "hello"
    // and "tent" are in the first, and "teh" and "xyz" are in neither.
    const QList<QPair<QString, bool>> answers {
        { "tea", true },
        { "cat", true },
        { "ten", true },
        { "teh", false },
        { "hello", true },
        { "the", true },
        { "tent", true },
        { "xyz", false },
    };
    for (const auto& [word, correct] : answers)
        QVERIFY2(session.isWordCorrect(word) == correct, qPrintable(word));
}

void tst_SpellCheckerSession::deletingASessionDropsEveryDictionary()
{
    auto first = loadedSession(configWith({ "1 first" }));
    QVERIFY(!first->isWordCorrect(QStringLiteral("helo")));
    SpellCheckerSession other(configWith({ "1 first" }), nullptr);
    // No wait is needed: the pool already holds the dictionary the first session loaded, and both
    // sessions share it.
    QVERIFY(!other.isWordCorrect(QStringLiteral("helo")));

    QSignalSpy configured(&other, &SpellCheckerSession::configured);
    first.reset();
    // The other session isn't told during the deletion itself; its signal comes once the event
    // loop runs.
    QCOMPARE(configured.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(configured.count(), 1);
    // Dropped for every session: the placeholder answers until the load is back.
    QVERIFY(other.isWordCorrect(QStringLiteral("helo")));
    QVERIFY(configured.wait(test_time::scaled(5000)));
    settleDictionaryPool();
    QVERIFY(!other.isWordCorrect(QStringLiteral("helo")));
    // One signal for the drop and one for the reload, with no extra one after the pool has
    // settled.
    QCOMPARE(configured.count(), 2);
}

TALVORA_TEST_CLASS(tst_SpellCheckerSession)
#include "tst_spellcheckersession.moc"
