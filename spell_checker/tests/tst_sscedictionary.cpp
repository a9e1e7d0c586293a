/*
 * Runs a dictionary on a fake SSCE engine that records each call as a line of text, and compares
 * those lines, the log messages and the answers with what is expected. The engine has to be made
 * before the dictionary, whose constructor opens the session and the lexicons, and has to outlive
 * it, because the destructor closes the session. Results the constructor will meet are therefore
 * set on the engine first. Two helpers of SsceUtil, which parse the suggestion buffer and name
 * error codes, are also called directly.
 */
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/sscedictionary.h"
#include "spell_checker/src/impl/ssceutil.h"

#include "ssce_engine/fakessceengine.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <memory>
#include <vector>

using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SsceDictionary;
using spell_checker_impl::SsceUtil;

namespace {

const QString MainLexicon = QStringLiteral("/lex/Lexicon/main.clx");
const QString TextLexicon = QStringLiteral("/lex/Lexicon/text.tlx");

// The text lexicon can be replaced, so that a test can open a dictionary without one; the main
// lexicon is the same everywhere.
DictionaryKey keyWith(const SpellCheckerConfig& config, const QString& textLexicon = TextLexicon)
{
    return DictionaryKey(DictionaryInfo(QStringLiteral("Lexicon"), MainLexicon, textLexicon, DictionaryInfo::Ssce), config);
}

// Adds no zero at the end, so that each row of the buffer test places its own.
QList<std::uint16_t> unitsOf(const QString& text)
{
    QList<std::uint16_t> units;
    for (QChar ch : text)
        units.append(ch.unicode());
    return units;
}

} // namespace

// Each test makes its own engine and dictionary, so its record of calls starts empty.
class tst_SsceDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionIsOpenedAndConfiguredInOrder_data();
    void sessionIsOpenedAndConfiguredInOrder();
    void missingTextLexiconIsOnlyAWarning();
    void failingMainLexiconLeavesNoSession();
    void failingSessionOpensNoLexicon();
    void wordsReachTheEngineAsGiven();
    void suggestionsComeFromTheEnginesBuffer();
    void suggestionBufferIsReadInsideItsSize_data();
    void suggestionBufferIsReadInsideItsSize();
    void errorCodesAreNamed_data();
    void errorCodesAreNamed();
};

void tst_SsceDictionary::sessionIsOpenedAndConfiguredInOrder_data()
{
    QTest::addColumn<bool>("phonetic");
    QTest::addColumn<QStringList>("options");

    // Each line holds the session, the option and its value. The order is part of what is tested,
    // because the whole list is compared.
    QTest::newRow("defaults") << false
                              << QStringList { "SetOption 0 0x200 1", "SetOption 0 0x20000 0", "SetOption 0 0x40000 0",
                                     "SetOption 0 0x80000 1", "SetOption 0 0x8000 1", "SetOption 0 0x4000 0", "SetOption 0 0x2000 1",
                                     "SetOption 0 0x800 0", "SetOption 0 0x1000 0" };
    // Six of the nine options differ from the defaults, though the test changes only five config
    // members, so at least one member decides more than one option.
    QTest::newRow("phonetic and the others flipped")
        << true
        << QStringList { "SetOption 0 0x200 0", "SetOption 0 0x20000 0", "SetOption 0 0x40000 0", "SetOption 0 0x80000 1",
               "SetOption 0 0x8000 0", "SetOption 0 0x4000 1", "SetOption 0 0x2000 0", "SetOption 0 0x800 1", "SetOption 0 0x1000 1" };
}

void tst_SsceDictionary::sessionIsOpenedAndConfiguredInOrder()
{
    QFETCH(bool, phonetic);
    QFETCH(QStringList, options);

    FakeSsceEngine engine;
    SpellCheckerConfig config;
    if (phonetic) {
        config.m_bSuggestPhonetic = true;
        config.m_bCaseSensitive = false;
        config.m_bSuggestSplitWords = false;
        config.m_bSplitContractedWords = true;
        config.m_bSplitWords = true;
    }
    {
        // The inner scope ends the dictionary's life while the engine is still there to record the
        // closing call.
        const SsceDictionary dictionary(keyWith(config));
        // The text lexicon is opened before the main one, and the options are set only when both
        // have been tried.
        const QStringList expected = QStringList { "OpenSession", "OpenLex 0 " + TextLexicon, "OpenLex 0 " + MainLexicon } + options;
        QCOMPARE(engine.calls(), expected);
    }
    QCOMPARE(engine.calls().constLast(), QStringLiteral("CloseSession 0"));
}

void tst_SsceDictionary::missingTextLexiconIsOnlyAWarning()
{
    FakeSsceEngine engine;
    // The result is tied to the path, so only the text lexicon fails here and the main one still
    // opens.
    engine.setOpenLexResult(QString(), -4);
    engine.setValidWords({ QStringLiteral("hello") });
    LogCapture log;
    const SsceDictionary dictionary(keyWith(SpellCheckerConfig(), QString()));
    QCOMPARE(log.texts(QtWarningMsg), QStringList { "Can't load text lexicon file: \"\" ; error: \"(-4) SSCE_FILE_NOT_FOUND_ERR\"" });
    // The dictionary goes on with the main lexicon alone, so a word the engine knows is still
    // valid.
    QVERIFY(dictionary.isWordValid(QStringLiteral("hello")));
}

void tst_SsceDictionary::failingMainLexiconLeavesNoSession()
{
    FakeSsceEngine engine;
    engine.setOpenLexResult(MainLexicon, -4);
    // The engine would accept and suggest "hello" if it were asked, so the negative answers below
    // must come from the dictionary itself.
    engine.setValidWords({ QStringLiteral("hello") });
    engine.setSuggestions({ QStringLiteral("hello") });
    LogCapture log;
    const SsceDictionary dictionary(keyWith(SpellCheckerConfig()));
    QCOMPARE(log.texts(QtCriticalMsg),
        QStringList { "Can't load dict file: \"" + MainLexicon + "\" ; error: \"(-4) SSCE_FILE_NOT_FOUND_ERR\"" });
    // The session was opened before the lexicon failed, so the constructor closes it again at once
    // and doesn't leave that to the destructor.
    QCOMPARE(engine.calls(), (QStringList { "OpenSession", "OpenLex 0 " + TextLexicon, "OpenLex 0 " + MainLexicon, "CloseSession 0" }));
    QVERIFY(!dictionary.isWordValid(QStringLiteral("hello")));
    QVERIFY(dictionary.createSuggestionList(QStringLiteral("helo")).isEmpty());
    // Still the four calls from construction: neither the word check nor the suggestions got as
    // far as the engine.
    QCOMPARE(engine.calls().size(), 4);
}

void tst_SsceDictionary::failingSessionOpensNoLexicon()
{
    FakeSsceEngine engine;
    engine.setOpenSessionResult(-12);
    LogCapture log;
    {
        const SsceDictionary dictionary(keyWith(SpellCheckerConfig()));
        QVERIFY(!dictionary.isWordValid(QStringLiteral("hello")));
    }
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "SSCE_OpenSession() failed; \"(-12) SSCE_OUT_OF_MEMORY_ERR\"" });
    // Compared after the dictionary is gone: with no session opened, the destructor has none to
    // close either.
    QCOMPARE(engine.calls(), QStringList { "OpenSession" });
}

void tst_SsceDictionary::wordsReachTheEngineAsGiven()
{
    FakeSsceEngine engine;
    engine.setValidWords({ QStringLiteral("Hello") });
    const SsceDictionary dictionary(keyWith(SpellCheckerConfig()));
    // Drops the calls made by the constructor, so that only the word checks are compared.
    engine.clearCalls();
    QVERIFY(dictionary.isWordValid(QStringLiteral("Hello")));
    QVERIFY(!dictionary.isWordValid(QStringLiteral("hello")));
    // The engine reads a word up to its first zero unit, so this one reaches it as "Hello" and is
    // valid, as the third recorded call shows.
    QVERIFY(dictionary.isWordValid(QStringLiteral(u"Hello\u0000there")));
    QCOMPARE(engine.calls(), (QStringList { "CheckWord 0 Hello 81", "CheckWord 0 hello 81", "CheckWord 0 Hello 81" }));
}

void tst_SsceDictionary::suggestionsComeFromTheEnginesBuffer()
{
    FakeSsceEngine engine;
    engine.setSuggestions({ QStringLiteral("hello"), QStringLiteral("help") });
    const SsceDictionary dictionary(keyWith(SpellCheckerConfig()));
    engine.clearCalls();
    QCOMPARE(dictionary.createSuggestionList(QStringLiteral("helo")), (QList<QString> { "hello", "help" }));
    QCOMPARE(engine.calls(), QStringList { "Suggest 0 helo 50 1620 20" });
}

// Each string in the buffer ends with a zero unit, and one more zero ends the list. The rows that
// fill the buffer add up to its 1620 units, to bring the missing or last zero right to its edge.
void tst_SsceDictionary::suggestionBufferIsReadInsideItsSize_data()
{
    QTest::addColumn<QList<std::uint16_t>>("units");
    QTest::addColumn<QList<QString>>("suggestions");
    QTest::addColumn<int>("criticalLines");

    // A zero where the first string would start is the end of the list, so this is a normal empty
    // answer and logs nothing.
    QTest::newRow("empty list") << QList<std::uint16_t> { 0 } << QList<QString>() << 0;
    QTest::newRow("two strings") << unitsOf(QStringLiteral("one")) + QList<std::uint16_t> { 0 } + unitsOf(QStringLiteral("two"))
            + QList<std::uint16_t> { 0, 0 }
                                 << QList<QString> { "one", "two" } << 0;
    // Without a zero no string is ever complete, so nothing is returned and the fault is logged
    // once.
    QTest::newRow("no zero unit at all") << QList<std::uint16_t>(1620, 'a') << QList<QString>() << 1;
    // 3 + 1 + 1616 units fill the buffer. The last string has no end and is dropped with a
    // message, while "one" before it is kept.
    QTest::newRow("the last string runs to the end")
        << unitsOf(QStringLiteral("one")) + QList<std::uint16_t> { 0 } + QList<std::uint16_t>(1616, 'b') << QList<QString> { "one" } << 1;
    QTest::newRow("the list's end is the last unit")
        << unitsOf(QStringLiteral("one")) + QList<std::uint16_t> { 0 } + QList<std::uint16_t>(1614, 'b') + QList<std::uint16_t> { 0, 0 }
        << QList<QString> { "one", QString(1614, QLatin1Char('b')) } << 0;
    // 3 + 1 + 1615 + 1 units: the last string is complete and only the zero that ends the list has
    // no room. The string is kept and nothing is logged.
    QTest::newRow("no end after a full last string")
        << unitsOf(QStringLiteral("one")) + QList<std::uint16_t> { 0 } + QList<std::uint16_t>(1615, 'b') + QList<std::uint16_t> { 0 }
        << QList<QString> { "one", QString(1615, QLatin1Char('b')) } << 0;
}

void tst_SsceDictionary::suggestionBufferIsReadInsideItsSize()
{
    QFETCH(QList<std::uint16_t>, units);
    QFETCH(QList<QString>, suggestions);
    QFETCH(int, criticalLines);

    // Guards the table itself: a row longer than the engine's buffer would not test what it says.
    QCOMPARE(units.size() <= 1620, true);
    FakeSsceEngine engine;
    engine.setSuggestionUnits(units);
    const SsceDictionary dictionary(keyWith(SpellCheckerConfig()));
    // Made after the dictionary, so that only messages about the buffer are counted.
    LogCapture log;
    QCOMPARE(dictionary.createSuggestionList(QStringLiteral("x")), suggestions);
    QCOMPARE(log.texts(QtCriticalMsg).size(), criticalLines);

    // The same buffer on the heap at its exact size, so that a read past its
    // end shows under the address sanitizer.
    std::unique_ptr<unsigned short[]> exact(new unsigned short[units.size()]);
    std::copy(units.begin(), units.end(), exact.get());
    // The size passed is the row's own, such as 9 units for "two strings", so the parser has to
    // stop there and not at 1620. It runs after the count above, which its messages therefore
    // don't change.
    QCOMPARE(SsceUtil::parseSuggestionBuffer(exact.get(), units.size()), suggestions);
}

// The named codes lie between -2 and -26, with gaps inside that range. A code in a gap or just
// outside, 0 included, keeps its number in the text but gets the common unknown name.
void tst_SsceDictionary::errorCodesAreNamed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("-2") << -2 << "(-2) SSCE_BAD_SESSION_ID_ERR";
    QTest::newRow("-4") << -4 << "(-4) SSCE_FILE_NOT_FOUND_ERR";
    QTest::newRow("-8") << -8 << "(-8) SSCE_BUFFER_TOO_SMALL_ERR";
    QTest::newRow("-20") << -20 << "(-20) SSCE_WORD_OUT_OF_SEQUENCE_ERR";
    QTest::newRow("-26") << -26 << "(-26) SSCE_UNKNOWN_LEX_FORMAT_ERR";
    QTest::newRow("gap -5") << -5 << "(-5) Unknown SSCE Error";
    QTest::newRow("gap -21") << -21 << "(-21) Unknown SSCE Error";
    QTest::newRow("-1") << -1 << "(-1) Unknown SSCE Error";
    QTest::newRow("0") << 0 << "(0) Unknown SSCE Error";
    QTest::newRow("-27") << -27 << "(-27) Unknown SSCE Error";
}

void tst_SsceDictionary::errorCodesAreNamed()
{
    QFETCH(int, code);
    QFETCH(QString, text);

    // The table holds plain ints; the cast to short loses nothing, as the codes are all small.
    QCOMPARE(SsceUtil::ssceErrorCodeToString(short(code)), text);
}

TALVORA_TEST_CLASS(tst_SsceDictionary)
#include "tst_sscedictionary.moc"
