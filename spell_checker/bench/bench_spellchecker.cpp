// Spell checking with English (USA) and Deutsch selected, on a seeded
// paragraph of 20 000 characters with 5 % misspelt words:
//  - keystrokes: each one changes the paragraph, cuts it into tokens again and
//    checks every word, as a check of the whole text does (a new
//    configuration; the message editor checks only the words a key touches)
//    (objective: under 16 ms);
//  - loading: the longest block of the event loop from clear() until the
//    dictionaries are back (objective: none over 16 ms);
//  - suggestion lists for misspelt words.
// Needs the English (USA) dictionary (Debian hunspell-en-us); Deutsch (Debian
// hunspell-de-de, both installed by scripts/setup-deps.sh) is used when present.
#include "spell_checker/src/impl/dictionariesfolder.h"
#include "spell_checker/src/impl/dictionarypool.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/spellcheckersession.h"
#include "spell_checker/src/spellchecker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace spell_checker_impl;

namespace {

constexpr int ParagraphLength = 20000;
constexpr double MisspeltShare = 0.05;
constexpr int Keystrokes = 200;
constexpr int SuggestionWords = 20;
const QString English = QStringLiteral("English (USA)");
const QString German = QStringLiteral("Deutsch");

QStringList englishWords(const DictionaryInfo& english)
{
    QFile file(english.mainFilePathName());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    QTextStream stream(&file);
    stream.readLine();
    while (!stream.atEnd()) {
        const QString word = stream.readLine().section(QLatin1Char('/'), 0, 0);
        if (word.size() >= 2 && word.size() <= 10
            && std::all_of(word.begin(), word.end(), [](QChar ch) { return ch >= u'a' && ch <= u'z'; }))
            words.append(word);
    }
    return words;
}

/// Runs the event loop until the pool has announced `count` arrivals.
void waitForLoads(int count)
{
    int arrived = 0;
    QEventLoop loop;
    const auto connection = QObject::connect(&DictionaryPool::global(), &DictionaryPool::changed, &loop, [&] {
        if (++arrived >= count)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
}

/// As a misspelt word does: every selected dictionary is asked for.
void startLoads(const SpellCheckerSession& session)
{
    for (const DictionaryKey& key : session.dictionaryKeys())
        DictionaryPool::global().find(key);
}

/// The processor time of this thread: what the work costs on a machine that
/// other programs do not share.
qint64 threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double ms(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // The user dictionary goes to a throw-away folder.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));

    const QList<DictionaryInfo> available = DictionariesFolder::availableDictionaries();
    const auto english
        = std::find_if(available.begin(), available.end(), [](const DictionaryInfo& info) { return info.name() == English; });
    if (english == available.end()) {
        std::printf("Needs the dictionary %s in %s (install hunspell-en-us, then configure again).\n", qPrintable(English),
            qPrintable(DictionariesFolder::dictionariesFolderPathName()));
        return 1;
    }
    QStringList selected { English };
    if (std::any_of(available.begin(), available.end(), [](const DictionaryInfo& info) { return info.name() == German; }))
        selected.append(German);
    else
        std::printf("No %s dictionary (hunspell-de-de): the figures are for %s alone.\n", qPrintable(German), qPrintable(English));
    const int dictionaries = int(selected.size());

    SpellCheckerConfig config;
    config.m_dictionaries = selected;
    auto session = std::make_unique<SpellCheckerSession>(config, nullptr);
    QElapsedTimer clock;
    clock.start();
    startLoads(*session);
    waitForLoads(dictionaries);
    std::printf(
        "First load of %s: %.0f ms (off the GUI thread)\n", qPrintable(selected.join(QStringLiteral(" and "))), ms(clock.nsecsElapsed()));

    // The paragraph: English words in sentences, 5 % of them misspelt so that
    // no selected dictionary takes them.
    QRandomGenerator random(20240611);
    const QStringList words = englishWords(*english);
    QString text;
    QStringList misspelt;
    int wordCount = 0;
    while (text.size() < ParagraphLength) {
        QString word = words.at(random.bounded(int(words.size())));
        if (random.generateDouble() < MisspeltShare) {
            for (;;) {
                QString wrong = word;
                const int at = random.bounded(int(wrong.size()));
                wrong[at] = QChar(u'a' + random.bounded(26));
                if (wrong.size() > 2 && random.bounded(2) == 0)
                    wrong.remove(random.bounded(int(wrong.size())), 1);
                if (!session->isWordCorrect(wrong)) {
                    word = wrong;
                    misspelt.append(wrong);
                    break;
                }
            }
        }
        ++wordCount;
        text += word;
        text += wordCount % 12 == 0 ? QStringLiteral(". ") : (wordCount % 5 == 0 ? QStringLiteral(", ") : QStringLiteral(" "));
    }
    text.truncate(ParagraphLength);
    std::printf("Paragraph: %lld characters, %d words, %lld misspelt\n", qlonglong(text.size()), wordCount, qlonglong(misspelt.size()));

    // Keystrokes: a letter typed or deleted somewhere, then the whole
    // paragraph cut and checked.
    QList<qint64> keystrokes;
    QList<qint64> keystrokesCpu;
    QList<qint64> tokenizing;
    int rejected = 0;
    for (int i = 0; i < Keystrokes; ++i) {
        const int at = random.bounded(int(text.size()));
        if (i % 2 == 0)
            text.insert(at, QChar(u'a' + random.bounded(26)));
        else
            text.remove(at, 1);
        const qint64 cpuStart = threadCpuNanoseconds();
        clock.restart();
        SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer(text, 0);
        QList<SpellCheckerTextToken> tokens;
        while (tokenizer.hasNextToken())
            tokens.append(tokenizer.nextToken());
        tokenizing.append(clock.nsecsElapsed());
        rejected = 0;
        for (const SpellCheckerTextToken& token : std::as_const(tokens)) {
            if (token.type() == SpellCheckerTextToken::Word && !session->isWordCorrect(token.data()))
                ++rejected;
        }
        keystrokes.append(clock.nsecsElapsed());
        keystrokesCpu.append(threadCpuNanoseconds() - cpuStart);
    }
    std::sort(keystrokes.begin(), keystrokes.end());
    std::sort(keystrokesCpu.begin(), keystrokesCpu.end());
    std::sort(tokenizing.begin(), tokenizing.end());
    std::printf("Keystroke (tokens + every word), %d keystrokes: median %.2f ms, 95th %.2f ms, worst %.2f ms (objective < 16 ms); "
                "processor time median %.2f ms, worst %.2f ms; tokens alone median %.2f ms; %d words rejected\n",
        Keystrokes, ms(keystrokes.at(Keystrokes / 2)), ms(keystrokes.at(Keystrokes * 95 / 100)), ms(keystrokes.last()),
        ms(keystrokesCpu.at(Keystrokes / 2)), ms(keystrokesCpu.last()), ms(tokenizing.at(Keystrokes / 2)), rejected);

    // The event loop while the dictionaries load again after clear(): a
    // 1 ms timer notes every gap between its turns.
    qint64 longestGap = 0;
    qint64 clearTime = 0;
    QElapsedTimer gapClock;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, gapClock.nsecsElapsed());
        gapClock.restart();
    });
    QTimer::singleShot(20, [&] {
        QElapsedTimer clearClock;
        clearClock.start();
        // A change of settings: the old session goes (clearing the pool),
        // a new one asks all of them at once.
        session.reset();
        session = std::make_unique<SpellCheckerSession>(config, nullptr);
        startLoads(*session);
        clearTime = clearClock.nsecsElapsed();
    });
    gapClock.start();
    ticker.start();
    clock.restart();
    waitForLoads(1 + dictionaries); // The pool's announcement of the clear, then the dictionaries.
    const qint64 reloadTime = clock.nsecsElapsed();
    QEventLoop settle;
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    ticker.stop();
    std::printf("Reload after clear(): all back after %.0f ms; longest event-loop block %.2f ms (objective < 16 ms), "
                "of which the clear and the new session %.2f ms\n",
        ms(reloadTime), ms(longestGap), ms(clearTime));

    // Suggestion lists for misspelt words (every selected dictionary is asked).
    QList<qint64> suggestions;
    for (int i = 0; i < SuggestionWords && i < misspelt.size(); ++i) {
        clock.restart();
        session->suggestionList(misspelt.at(i));
        suggestions.append(clock.nsecsElapsed());
    }
    std::sort(suggestions.begin(), suggestions.end());
    if (!suggestions.isEmpty()) {
        std::printf("suggestionList, %lld misspelt words: median %.1f ms, worst %.1f ms\n", qlonglong(suggestions.size()),
            ms(suggestions.at(suggestions.size() / 2)), ms(suggestions.last()));
    }
    return 0;
}
