/*
 * Checks the Hunspell dictionary through its two questions, whether a word is valid and what to
 * suggest for it, with files from the test data, the installed English dictionary or small ones
 * written on the spot. The tests build a key from a name, a file pair and a case setting,
 * construct a dictionary from it directly, without the pool, and compare the answers. Text passes
 * between Unicode and the encoding declared in the .aff file, so many cases use letters that a
 * wrong conversion would spoil. The last test loads and frees dictionaries and engine lexicons
 * side by side on several threads.
 */
#include "spell_checker/src/impl/hunspelldictionary.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"

#include "spellcheckertesthelpers.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "ssce_engine/hunspellssceengine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <atomic>
#include <barrier>
#include <memory>
#include <thread>
#include <vector>

using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::HunspellDictionary;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_tests::dataPath;

namespace {

// Both files share one base path: folder "/a" and base name "x" give "/a/x.dic" and "/a/x.aff".
// Letter case is the one setting that departs from the defaults.
DictionaryKey keyOf(const QString& name, const QString& folder, const QString& baseName, bool caseSensitive)
{
    SpellCheckerConfig config;
    config.m_bCaseSensitive = caseSensitive;
    const QString base = folder + QLatin1Char('/') + baseName;
    return DictionaryKey(
        DictionaryInfo(name, base + QStringLiteral(".dic"), base + QStringLiteral(".aff"), DictionaryInfo::Hunspell), config);
}

// An empty name falls back to the fixture's folder name. The Romanian rows pass their own, because
// the dictionary's name changes its behaviour there.
DictionaryKey fixture(const QString& fixtureName, const QString& baseName, bool caseSensitive = true, const QString& name = QString())
{
    return keyOf(name.isEmpty() ? fixtureName : name, dataPath(QStringLiteral("hunspell/") + fixtureName), baseName, caseSensitive);
}

} // namespace

class tst_HunspellDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishChecksAndSuggests();
    void caseStep_data();
    void caseStep();
    void romanianCedillas_data();
    void romanianCedillas();
    void everyDeclaredEncodingIsRead_data();
    void everyDeclaredEncodingIsRead();
    void suggestionsAreDecoded();
    void unsupportedEncodingAnswersAsAFailedEngine();
    void missingFilesTakeNoWord();
    void dictionariesLoadAndFreeOnSeveralThreadsAtOnce();
};

// Uses the real English dictionary, so its absence is reported first with a hint instead of
// showing up as a wrong answer about "hello".
void tst_HunspellDictionary::englishChecksAndSuggests()
{
    const DictionaryInfo english = spell_checker_tests::englishDictionary();
    QVERIFY2(!english.isNull(), "Resources/lex/English (USA) is missing: is hunspell-en-us installed?");
    const HunspellDictionary dictionary(DictionaryKey(english, SpellCheckerConfig()));
    QVERIFY(dictionary.isWordValid(QStringLiteral("hello")));
    QVERIFY(!dictionary.isWordValid(QStringLiteral("helo")));
    QVERIFY(dictionary.createSuggestionList(QStringLiteral("helo")).contains(QStringLiteral("hello")));
}

void tst_HunspellDictionary::caseStep_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("valid");

    // The fixture holds only HELO.
    QTest::newRow("small letters, sensitive") << "helo" << true << false;
    QTest::newRow("small letters, insensitive") << "helo" << false << true;
    QTest::newRow("capitals, sensitive") << "HELO" << true << true;
    // Guards against an insensitive mode that takes everything: "help" differs from HELO by a
    // letter, not by case.
    QTest::newRow("another word, insensitive") << "help" << false << false;
}

void tst_HunspellDictionary::caseStep()
{
    QFETCH(QString, word);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, valid);

    const HunspellDictionary dictionary(fixture(QStringLiteral("capitals"), QStringLiteral("capitals"), caseSensitive));
    QCOMPARE(dictionary.isWordValid(word), valid);
}

// Cedilla letters are accepted in place of the comma-below ones under three conditions, each
// broken by a row of its own: the letter is small, the check is case-sensitive, and the dictionary
// is named exactly "Romanian".
void tst_HunspellDictionary::romanianCedillas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("valid");

    // The fixture spells ţară and ştiu with comma-below letters only.
    const QString tCedilla = QStringLiteral(u"\u0163ar\u0103");
    const QString sCedilla = QStringLiteral(u"\u015Ftiu");
    QTest::newRow("t with cedilla") << "Romanian" << tCedilla << true << true;
    QTest::newRow("s with cedilla") << "Romanian" << sCedilla << true << true;
    // The stored spelling must keep working beside the replacement: U+0219 is already the
    // comma-below letter.
    QTest::newRow("comma below as stored") << "Romanian" << QStringLiteral(u"\u0219tiu") << true << true;
    // U+0162 is the capital form and has no replacement, so the word doesn't match the stored one.
    QTest::newRow("capital with cedilla") << "Romanian" << QStringLiteral(u"\u0162ar\u0103") << true << false;
    QTest::newRow("case-insensitive mode") << "Romanian" << tCedilla << false << false;
    // The name is compared with its letter case, and the next row shows that a longer name
    // starting the same way doesn't count either.
    QTest::newRow("name in small letters") << "romanian" << tCedilla << true << false;
    QTest::newRow("longer name") << "Romanian (RO)" << tCedilla << true << false;
}

void tst_HunspellDictionary::romanianCedillas()
{
    QFETCH(QString, name);
    QFETCH(QString, word);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, valid);

    const HunspellDictionary dictionary(fixture(QStringLiteral("romanian"), QStringLiteral("ro"), caseSensitive, name));
    QCOMPARE(dictionary.isWordValid(word), valid);
}

// The first column is the name written into the .aff file, the second the name Qt knows the same
// encoding by. The words hold letters outside ASCII, since plain ones would pass under a wrong
// encoding too.
void tst_HunspellDictionary::everyDeclaredEncodingIsRead_data()
{
    QTest::addColumn<QByteArray>("declared");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("word");

    QTest::newRow("ISO8859-1") << QByteArray("ISO8859-1") << QByteArray("ISO-8859-1") << QStringLiteral("café");
    QTest::newRow("iso8859-1 in small letters") << QByteArray("iso8859-1") << QByteArray("ISO-8859-1") << QStringLiteral("café");
    QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray("UTF-8") << QStringLiteral("naïve");
    QTest::newRow("utf-8 in small letters") << QByteArray("utf-8") << QByteArray("UTF-8") << QStringLiteral("naïve");
    QTest::newRow("KOI8-R") << QByteArray("KOI8-R") << QByteArray("KOI8-R") << QStringLiteral("привет");
    // A good probe for a fallback to Latin-1: the byte 0xBD is œ in ISO-8859-15 but ½ in
    // ISO-8859-1.
    QTest::newRow("ISO8859-15") << QByteArray("ISO8859-15") << QByteArray("ISO-8859-15") << QStringLiteral("œuvre");
    QTest::newRow("ISO8859-14") << QByteArray("ISO8859-14") << QByteArray("ISO-8859-14") << QStringLiteral("dŵr");
    QTest::newRow("ISO8859-13") << QByteArray("ISO8859-13") << QByteArray("ISO-8859-13") << QStringLiteral("ąžuolas");
    QTest::newRow("ISO8859-2") << QByteArray("ISO8859-2") << QByteArray("ISO-8859-2") << QStringLiteral("żółw");
    QTest::newRow("ISO8859-7") << QByteArray("ISO8859-7") << QByteArray("ISO-8859-7") << QStringLiteral("γεια");
    QTest::newRow("MICROSOFT-CP1251") << QByteArray("microsoft-cp1251") << QByteArray("windows-1251") << QStringLiteral("привет");
    QTest::newRow("TIS620-2533") << QByteArray("TIS620-2533") << QByteArray("TIS-620") << QStringLiteral("สวัสดี");
}

// Writes the smallest usable pair of files, with the word stored as bytes of the encoding under
// test, and asks for it in Unicode. The word is found when the dictionary converts the question to
// that same encoding.
void tst_HunspellDictionary::everyDeclaredEncodingIsRead()
{
    QFETCH(QByteArray, declared);
    QFETCH(QByteArray, codec);
    QFETCH(QString, word);

    QTextCodec* encoder = QTextCodec::codecForName(codec);
    // A codec that Qt doesn't provide gives null, which would otherwise be dereferenced when the
    // word is written.
    QVERIFY(encoder != nullptr);
    QTemporaryDir folder;
    spell_checker_tests::writeFile(folder.filePath(QStringLiteral("x.aff")), "SET " + declared + "\n");
    // The first line of a .dic file is the number of entries, here 1, followed by the word itself.
    spell_checker_tests::writeFile(folder.filePath(QStringLiteral("x.dic")), "1\n" + encoder->fromUnicode(word) + "\n");

    LogCapture log;
    const HunspellDictionary dictionary(keyOf(QStringLiteral("x"), folder.path(), QStringLiteral("x"), true));
    QVERIFY(dictionary.isWordValid(word));
    // The doubled word, such as "cafécafé", isn't in the file, so a dictionary that takes
    // everything fails here.
    QVERIFY(!dictionary.isWordValid(word + word));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
}

// Hunspell returns suggestions as bytes in the dictionary's encoding. The accented "café" can be
// found in the list only if those bytes were decoded as Latin-1.
void tst_HunspellDictionary::suggestionsAreDecoded()
{
    const HunspellDictionary dictionary(fixture(QStringLiteral("latin1"), QStringLiteral("latin1")));
    QVERIFY(dictionary.isWordValid(QStringLiteral("café")));
    QVERIFY(!dictionary.isWordValid(QStringLiteral("cafe")));
    QVERIFY(dictionary.createSuggestionList(QStringLiteral("cafe")).contains(QStringLiteral("café")));
    // Asked for as typed, even when checks are case-insensitive.
    const HunspellDictionary insensitive(fixture(QStringLiteral("latin1"), QStringLiteral("latin1"), false));
    QVERIFY(insensitive.createSuggestionList(QStringLiteral("naive")).contains(QStringLiteral("naïve")));
}

// With an encoding it can't use, the dictionary refuses every word and suggests nothing instead of
// taking all words as a waiting placeholder does.
void tst_HunspellDictionary::unsupportedEncodingAnswersAsAFailedEngine()
{
    // Capturing starts before construction so that the message is caught whether it comes from
    // there or from the first question.
    LogCapture log;
    const HunspellDictionary dictionary(fixture(QStringLiteral("unsupported"), QStringLiteral("unsupported")));
    for (int i = 0; i < 100; ++i) {
        QVERIFY(!dictionary.isWordValid(QStringLiteral("test")));
        QVERIFY(dictionary.createSuggestionList(QStringLiteral("tset")).isEmpty());
    }
    // One message for 200 questions: the failure is remembered, not logged again at each call.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Unsupported dictionary encoding: encoding - ISO-8859-1" });
}

// Empty paths must give a dictionary that can still be asked. It finds nothing, so it refuses even
// a correct word.
void tst_HunspellDictionary::missingFilesTakeNoWord()
{
    const HunspellDictionary dictionary(
        DictionaryKey(DictionaryInfo(QStringLiteral("empty"), QString(), QString(), DictionaryInfo::Hunspell), SpellCheckerConfig()));
    QVERIFY(!dictionary.isWordValid(QStringLiteral("hello")));
    QVERIFY(dictionary.createSuggestionList(QStringLiteral("hello")).isEmpty());
}

// Hunspell counts the users of its UTF-8 table without a lock: loaded at
// once, two dictionaries could both make the table (one leaks), freed at once
// they could free it under a third. Run under the sanitizers to see either.
void tst_HunspellDictionary::dictionariesLoadAndFreeOnSeveralThreadsAtOnce()
{
    // Half of the threads, those with even ids, make dictionaries and the other half engine
    // sessions: 4 of each per round, 100 of each over the 25 rounds.
    constexpr int Threads = 8;
    constexpr int Rounds = 25;
    QTemporaryDir folder;
    spell_checker_tests::writeFile(folder.filePath(QStringLiteral("x.aff")), "SET UTF-8\n");
    spell_checker_tests::writeFile(folder.filePath(QStringLiteral("x.dic")), QStringLiteral("2\nnaïve\nhello\n").toUtf8());
    // The lexicon file names the same .aff and .dic, so both kinds of thread load the same UTF-8
    // dictionary.
    spell_checker_tests::writeFile(folder.filePath(QStringLiteral("x.clx")), "#talvora-clx 1\nhunspell x.aff x.dic\n");
    const DictionaryKey key = keyOf(QStringLiteral("x"), folder.path(), QStringLiteral("x"), true);
    // The threads read this buffer through constData, so it has to live until they are joined.
    const QByteArray lexicon = QFile::encodeName(folder.filePath(QStringLiteral("x.clx")));

    // Both makers of Hunspell objects: the checker's dictionaries on the
    // thread pool and the spelling engine's lexicons.
    HunspellSsceEngine engine;
    // Lets threads pass when all 8 have arrived. Both branches below must therefore arrive equally
    // often, or the test hangs.
    std::barrier sync(Threads);
    std::atomic<int> failures { 0 };
    // Failures are counted, not returned on: a thread that left early would keep the others
    // waiting at the barrier. The counter is atomic because several threads may raise it at once.
    const auto body = [&](int id) {
        for (int round = 0; round < Rounds; ++round) {
            // First of three meetings per round: lines the threads up so that their loads start
            // together.
            sync.arrive_and_wait();
            if (id % 2 == 0) {
                auto dictionary = std::make_unique<HunspellDictionary>(key);
                // Second meeting: the checks begin when everything is loaded.
                sync.arrive_and_wait();
                if (!dictionary->isWordValid(QStringLiteral("naïve")) || dictionary->isWordValid(QStringLiteral("naive")))
                    ++failures;
                // Third meeting: the dictionary is destroyed at the end of this scope, at the same
                // moment as the other threads close their sessions.
                sync.arrive_and_wait();
            } else {
                const std::int16_t session = engine.openSession();
                // A negative result means failure for both calls, and openLex is tried only with a
                // session that opened.
                const bool opened = session >= 0 && engine.openLex(session, lexicon.constData(), 0) >= 0;
                sync.arrive_and_wait();
                if (!opened)
                    ++failures;
                sync.arrive_and_wait();
                engine.closeSession(session);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int id = 0; id < Threads; ++id)
        threads.emplace_back(body, id);
    // The threads use the engine, the barrier and the files by reference, so they must end before
    // this function does, and before the counter is read.
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(failures.load(), 0);
}

TALVORA_TEST_CLASS(tst_HunspellDictionary)
#include "tst_hunspelldictionary.moc"
