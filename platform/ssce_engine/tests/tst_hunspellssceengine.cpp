/*
 * Runs the engine against small lexicon files in a temporary folder and checks result codes,
 * suggestion buffers and scores. One engine object serves all test functions, so each test works
 * in sessions that it opens itself. init() writes the shared fixtures before each test function
 * and data row; the _data functions fill tables whose rows the function of the same name fetches
 * one by one. Suggestion and replacement buffers are prefilled with 0xFFFF, so that units the
 * engine did not write show up as such.
 */
#include "ssce_engine/hunspellssceengine.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// The engine reads up to the zero unit, so it is appended here; an empty word gives a buffer of
// that one unit.
std::vector<std::uint16_t> wordBuffer(const QString& word)
{
    std::vector<std::uint16_t> buffer;
    for (QChar ch : word)
        buffer.push_back(ch.unicode());
    buffer.push_back(0);
    return buffer;
}

/// The strings of a suggestion buffer, read only inside its size; "<open>"
/// marks a list without its closing empty string.
QStringList readList(const std::vector<std::uint16_t>& buffer)
{
    QStringList result;
    QString current;
    // A zero unit after letters closes a string; one with nothing before it closes the list.
    // Running off the end adds "<open>", which makes a comparison with the expected strings fail.
    for (std::uint16_t unit : buffer) {
        if (unit != 0) {
            current.append(QChar(unit));
        } else if (current.isEmpty()) {
            return result;
        } else {
            result.append(current);
            current.clear();
        }
    }
    result.append(QStringLiteral("<open>"));
    return result;
}

} // namespace

class tst_HunspellSsceEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void openLex_data();
    void openLex();
    void callsOnAnUnknownSessionFail();
    void checkWordFollowsTheCaseOption_data();
    void checkWordFollowsTheCaseOption();
    void hunspellPairChecksAndSuggests();
    void suggestionListEndsInsideTheBuffer_data();
    void suggestionListEndsInsideTheBuffer();
    void depthAndScoreCountBoundTheList();

private:
    QString writeFile(const QString& name, const QByteArray& content);
    std::int16_t openSessionWith(const QStringList& lexiconNames);

    // Declared before the engine, so the folder is removed only after the engine and its lexicons
    // are gone.
    QTemporaryDir m_dir;
    HunspellSsceEngine m_engine;
};

void tst_HunspellSsceEngine::init()
{
    QVERIFY(m_dir.isValid());
    // Mixes what the reader must skip or strip: a comment, a blank line and a Windows line end
    // after "Hello". The three similar words at the end feed the suggestion tests.
    writeFile(QStringLiteral("words.clx"), "#talvora-clx 1\n# a comment\nHello\r\nworld\n\ncolour\ncolor\ncollar\n");
    writeFile(QStringLiteral("extra.tlx"), "Talvora\n");
    // SET names the encoding from which the engine picks its codec; "naïve" in the dictionary
    // depends on it.
    writeFile(QStringLiteral("small.aff"), "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\n");
    writeFile(QStringLiteral("small.dic"), "3\nhello\nworld\nnaïve\n");
    writeFile(QStringLiteral("pair.clx"), "#talvora-clx 1\nhunspell small.aff small.dic\n");
}

// Opening for writing truncates, so rows may reuse a name such as c.clx. The file is closed on
// return, before the engine reads it.
QString tst_HunspellSsceEngine::writeFile(const QString& name, const QByteArray& content)
{
    QFile file(m_dir.filePath(name));
    // A failure ends the program, as QVERIFY returns without a value and cannot be used in a
    // function that returns one.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write a fixture");
    return file.fileName();
}

std::int16_t tst_HunspellSsceEngine::openSessionWith(const QStringList& lexiconNames)
{
    const std::int16_t session = m_engine.openSession();
    for (const QString& name : lexiconNames) {
        if (m_engine.openLex(session, QFile::encodeName(m_dir.filePath(name)).constData(), 0) < 0)
            qFatal("Cannot open a fixture lexicon");
    }
    return session;
}

void tst_HunspellSsceEngine::openLex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");

    // The first lexicon of a new session gets id 0.
    const int opened = 0;
    QTest::newRow("main word list") << "a.clx" << QByteArray("#talvora-clx 1\nword\n") << opened;
    QTest::newRow("main extension in capitals") << "a.CLX" << QByteArray("#talvora-clx 1\nword\n") << opened;
    QTest::newRow("main Hunspell pair") << "b.clx" << QByteArray("#talvora-clx 1\nhunspell small.aff small.dic\n") << opened;
    QTest::newRow("text word list") << "a.tlx" << QByteArray("word\nother\n") << opened;
    QTest::newRow("empty text lexicon") << "b.tlx" << QByteArray() << opened;
    QTest::newRow("main without header") << "c.clx" << QByteArray("word\n") << int(SsceEngine::UnknownLexFormatError);
    QTest::newRow("main of another version") << "c.clx" << QByteArray("#talvora-clx 2\nword\n") << int(SsceEngine::UnknownLexFormatError);
    QTest::newRow("empty main lexicon") << "c.clx" << QByteArray() << int(SsceEngine::UnknownLexFormatError);
    QTest::newRow("pair reaching up") << "c.clx" << QByteArray("#talvora-clx 1\nhunspell ../small.aff small.dic\n")
                                      << int(SsceEngine::UnknownLexFormatError);
    QTest::newRow("pair in a subfolder") << "c.clx" << QByteArray("#talvora-clx 1\nhunspell small.aff sub/small.dic\n")
                                         << int(SsceEngine::UnknownLexFormatError);
    // ".." holds no slash and is refused by its own test.
    QTest::newRow("pair naming the parent") << "c.clx" << QByteArray("#talvora-clx 1\nhunspell .. small.dic\n")
                                            << int(SsceEngine::UnknownLexFormatError);
    QTest::newRow("pair of one file") << "c.clx" << QByteArray("#talvora-clx 1\nhunspell small.aff\n")
                                      << int(SsceEngine::UnknownLexFormatError);
    // A pair must be the only content line; here there are 2.
    QTest::newRow("pair with words after it") << "c.clx" << QByteArray("#talvora-clx 1\nhunspell small.aff small.dic\nword\n")
                                              << int(SsceEngine::UnknownLexFormatError);
    // These names pass the form check, so the error is about the files and not the format.
    QTest::newRow("pair of missing files") << "c.clx" << QByteArray("#talvora-clx 1\nhunspell none.aff none.dic\n")
                                           << int(SsceEngine::FileNotFoundError);
}

void tst_HunspellSsceEngine::openLex()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, result);

    const QString path = writeFile(name, content);
    const std::int16_t session = m_engine.openSession();
    QCOMPARE(int(m_engine.openLex(session, QFile::encodeName(path).constData(), 0)), result);
    // A failed openLex leaves the session open, so closing it succeeds for every row.
    QCOMPARE(m_engine.closeSession(session), 0);
}

// Closes one of two open sessions and uses its id as the unknown one; the other must still close
// normally at the end.
void tst_HunspellSsceEngine::callsOnAnUnknownSessionFail()
{
    const std::int16_t session = m_engine.openSession();
    QVERIFY(session >= 0);
    const std::int16_t other = m_engine.openSession();
    QVERIFY(other >= 0 && other != session);
    QCOMPARE(m_engine.openLex(session, "", 0), SsceEngine::FileNotFoundError);
    QCOMPARE(m_engine.openLex(session, QFile::encodeName(m_dir.path()).constData(), 0), SsceEngine::FileNotFoundError);
    QCOMPARE(m_engine.openLex(session, QFile::encodeName(m_dir.filePath(QStringLiteral("none.tlx"))).constData(), 0),
        SsceEngine::FileNotFoundError);
    QCOMPARE(m_engine.closeSession(session), 0);

    const auto word = wordBuffer(QStringLiteral("Hello"));
    std::vector<std::uint16_t> suggestions(10, 0xFFFF);
    // The same empty name gave FileNotFoundError above: the session is looked up before the file.
    QCOMPARE(m_engine.openLex(session, "", 0), SsceEngine::BadSessionIdError);
    QCOMPARE(m_engine.setOption(session, SsceEngine::CaseSensitiveOption, 0), SsceEngine::BadSessionIdError);
    QCOMPARE(m_engine.checkWord(session, word.data(), nullptr, 0), SsceEngine::BadSessionIdError);
    QCOMPARE(m_engine.suggest(session, word.data(), 50, suggestions.data(), 10, nullptr, 0), SsceEngine::BadSessionIdError);
    // suggest writes an empty list before it looks for the session, so the buffer is readable
    // despite the error.
    QCOMPARE(readList(suggestions), QStringList());
    QCOMPARE(m_engine.closeSession(session), SsceEngine::BadSessionIdError);
    QCOMPARE(m_engine.closeSession(other), 0);
}

void tst_HunspellSsceEngine::checkWordFollowsTheCaseOption_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("result");

    const int correct = 0;
    const int misspelled = SsceEngine::MisspelledWordStatus;
    QTest::newRow("as listed") << "Hello" << true << correct;
    QTest::newRow("other case, sensitive") << "hello" << true << misspelled;
    QTest::newRow("other case, insensitive") << "hELLO" << false << correct;
    // "Talvora" is only in extra.tlx, the second lexicon, so the search must go past the first.
    QTest::newRow("from the text lexicon") << "Talvora" << true << correct;
    QTest::newRow("text lexicon, other case") << "TALVORA" << false << correct;
    QTest::newRow("in neither") << "wrold" << false << misspelled;
    QTest::newRow("empty word") << "" << true << int(SsceEngine::InvalidWordError);
}

void tst_HunspellSsceEngine::checkWordFollowsTheCaseOption()
{
    QFETCH(QString, word);
    QFETCH(bool, caseSensitive);
    QFETCH(int, result);

    const std::int16_t session = openSessionWith({ QStringLiteral("words.clx"), QStringLiteral("extra.tlx") });
    // Returns the previous value, 1, since a new session is case-sensitive.
    if (!caseSensitive)
        QCOMPARE(m_engine.setOption(session, SsceEngine::CaseSensitiveOption, 0), 1);
    std::vector<std::uint16_t> replacement(81, 0xFFFF);
    const auto buffer = wordBuffer(word);
    QCOMPARE(int(m_engine.checkWord(session, buffer.data(), replacement.data(), 81)), result);
    // Holds for the empty word as well, because the engine clears the buffer before it tests the
    // word.
    QCOMPARE(replacement.front(), 0);
    m_engine.closeSession(session);
}

void tst_HunspellSsceEngine::hunspellPairChecksAndSuggests()
{
    const std::int16_t session = openSessionWith({ QStringLiteral("pair.clx") });
    const auto check = [&](const QString& word) { return m_engine.checkWord(session, wordBuffer(word).data(), nullptr, 0); };
    QCOMPARE(check(QStringLiteral("hello")), 0);
    QCOMPARE(check(QStringLiteral("naïve")), 0);
    QCOMPARE(check(QStringLiteral("helo")), SsceEngine::MisspelledWordStatus);
    // Mixed case is refused as written; with the option off, the engine's second try with "HELLO"
    // succeeds.
    QCOMPARE(check(QStringLiteral("hELLO")), SsceEngine::MisspelledWordStatus);
    m_engine.setOption(session, SsceEngine::CaseSensitiveOption, 0);
    QCOMPARE(check(QStringLiteral("hELLO")), 0);

    std::vector<std::uint16_t> suggestions(1620, 0xFFFF);
    // The count and order come from Hunspell, so only the presence of the wanted word is checked.
    QVERIFY(m_engine.suggest(session, wordBuffer(QStringLiteral("naive")).data(), 50, suggestions.data(), 1620, nullptr, 0) >= 1);
    QVERIFY(readList(suggestions).contains(QStringLiteral("naïve")));
    m_engine.closeSession(session);
}

void tst_HunspellSsceEngine::suggestionListEndsInsideTheBuffer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("expected");

    // "colour" suggests color (1 edit), then collar (2); "colour" itself is left out.
    QTest::newRow("one unit") << 1 << QStringList();
    // "color" needs 5 units, its zero and the closing zero: 7 in all.
    QTest::newRow("one short of the first") << 6 << QStringList();
    QTest::newRow("the first and the end") << 7 << QStringList { "color" };
    // "color" and its zero take 6 units; "collar" adds 6 letters and 2 zeros, which makes 14.
    QTest::newRow("one short of the second") << 13 << QStringList { "color" };
    QTest::newRow("both") << 14 << QStringList { "color", "collar" };
    QTest::newRow("roomy") << 1620 << QStringList { "color", "collar" };
}

void tst_HunspellSsceEngine::suggestionListEndsInsideTheBuffer()
{
    QFETCH(int, size);
    QFETCH(QStringList, expected);

    const std::int16_t session = openSessionWith({ QStringLiteral("words.clx") });
    std::vector<std::uint16_t> suggestions(size, 0xFFFF);
    const int count = m_engine.suggest(session, wordBuffer(QStringLiteral("colour")).data(), 50, suggestions.data(), size, nullptr, 0);
    QCOMPARE(readList(suggestions), expected);
    QCOMPARE(count, expected.size());
    // Size 0 leaves no room even for the closing empty string, which is an error and not an empty
    // list.
    QCOMPARE(m_engine.suggest(session, wordBuffer(QStringLiteral("colour")).data(), 50, suggestions.data(), 0, nullptr, 0),
        SsceEngine::BufferTooSmallError);
    m_engine.closeSession(session);
}

void tst_HunspellSsceEngine::depthAndScoreCountBoundTheList()
{
    const std::int16_t session = openSessionWith({ QStringLiteral("words.clx") });
    const auto word = wordBuffer(QStringLiteral("colour"));
    std::vector<std::uint16_t> suggestions(1620, 0xFFFF);
    std::vector<std::int16_t> scores(20, -1);

    QCOMPARE(m_engine.suggest(session, word.data(), 1, suggestions.data(), 1620, scores.data(), 20), 1);
    QCOMPARE(readList(suggestions), QStringList { "color" });
    // Now the score array is the tighter limit: 1 entry against a depth of 50.
    QCOMPARE(m_engine.suggest(session, word.data(), 50, suggestions.data(), 1620, scores.data(), 1), 1);
    QCOMPARE(readList(suggestions), QStringList { "color" });
    // Still the prefilled value: no score is written past the stated count.
    QCOMPARE(scores.at(1), -1);
    QCOMPARE(m_engine.suggest(session, word.data(), 50, suggestions.data(), 1620, scores.data(), 20), 2);
    // Scores fall from 100 by one per place, here 100 and 99.
    QVERIFY(scores.at(0) > scores.at(1));
    m_engine.closeSession(session);
}

QTEST_GUILESS_MAIN(tst_HunspellSsceEngine)
#include "tst_hunspellssceengine.moc"
