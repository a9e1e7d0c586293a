/*
 * Plays the spelling engine for tests: it is the global engine while it lives, logs engine calls
 * as lines of text and gives the answers set by the test. An engine method first logs through
 * record(), which takes and releases the mutex, and then locks again if it needs a setting;
 * locking around both would take the mutex twice. The mutex guards the log and the settings, so a
 * test may use them while another thread calls the engine.
 */
#include "ssce_engine/fakessceengine.h"

#include <QFile>

FakeSsceEngine::FakeSsceEngine()
{
    SsceEngine::setGlobal(this);
}

FakeSsceEngine::~FakeSsceEngine()
{
    // Passes null and not an engine remembered from before, so two fakes should not overlap: the
    // end of one would also drop the registration of the other.
    SsceEngine::setGlobal(nullptr);
}

QStringList FakeSsceEngine::calls() const
{
    // The copy is made under the lock, so the test can walk through it while further calls are
    // being logged.
    QMutexLocker locker(&m_mutex);
    return m_calls;
}

void FakeSsceEngine::clearCalls()
{
    QMutexLocker locker(&m_mutex);
    m_calls.clear();
}

void FakeSsceEngine::setOnOpenSession(std::function<void()> hook)
{
    QMutexLocker locker(&m_mutex);
    m_onOpenSession = std::move(hook);
}

void FakeSsceEngine::setOpenSessionResult(std::int16_t result)
{
    QMutexLocker locker(&m_mutex);
    m_openSessionResult = result;
}

void FakeSsceEngine::setOpenLexResult(const QString& path, std::int16_t result)
{
    QMutexLocker locker(&m_mutex);
    m_openLexResults.insert(path, result);
}

void FakeSsceEngine::setValidWords(const QSet<QString>& words)
{
    QMutexLocker locker(&m_mutex);
    m_validWords = words;
}

void FakeSsceEngine::setSuggestions(const QStringList& suggestions)
{
    QMutexLocker locker(&m_mutex);
    m_suggestions = suggestions;
    // The setter called last decides which form suggest() returns; units set earlier stay stored
    // but are not used.
    m_useSuggestionUnits = false;
}

void FakeSsceEngine::setSuggestionUnits(const QList<std::uint16_t>& units)
{
    QMutexLocker locker(&m_mutex);
    m_suggestionUnits = units;
    m_useSuggestionUnits = true;
}

void FakeSsceEngine::record(const QString& call)
{
    QMutexLocker locker(&m_mutex);
    m_calls.append(call);
}

std::int16_t FakeSsceEngine::openSession()
{
    record(QStringLiteral("OpenSession"));
    // The hook is copied under the lock and run outside it, so it may block or call this object's
    // own methods without holding up other threads.
    std::function<void()> hook;
    {
        QMutexLocker locker(&m_mutex);
        hook = m_onOpenSession;
    }
    if (hook)
        hook();
    QMutexLocker locker(&m_mutex);
    // A set result is returned for every session and leaves the counter alone. Without one, each
    // session gets the next number.
    return m_openSessionResult ? *m_openSessionResult : m_nextSessionId++;
}

std::int16_t FakeSsceEngine::openLex(std::int16_t sessionId, const char* fileName, std::int32_t)
{
    const QString path = QFile::decodeName(fileName);
    record(QStringLiteral("OpenLex %1 %2").arg(sessionId).arg(path));
    QMutexLocker locker(&m_mutex);
    // A path for which no result was set opens with 0.
    return m_openLexResults.value(path, 0);
}

std::int32_t FakeSsceEngine::setOption(std::int16_t sessionId, std::uint32_t option, std::uint32_t value)
{
    // The option is logged in hexadecimal and the value in decimal: session 1, option 26 and value
    // 5 give "SetOption 1 0x1a 5".
    record(QStringLiteral("SetOption %1 0x%2 %3").arg(sessionId).arg(option, 0, 16).arg(value));
    return 0;
}

std::int16_t FakeSsceEngine::checkWord(std::int16_t sessionId, const std::uint16_t* word, std::uint16_t*, std::int16_t replacementSize)
{
    const QString text = wordFromBuffer(word);
    record(QStringLiteral("CheckWord %1 %2 %3").arg(sessionId).arg(text).arg(replacementSize));
    // The status is the whole answer; the replacement buffer is left unwritten and only its size
    // is logged.
    QMutexLocker locker(&m_mutex);
    return m_validWords.contains(text) ? 0 : MisspelledWordStatus;
}

std::int16_t FakeSsceEngine::suggest(std::int16_t sessionId, const std::uint16_t* word, std::int16_t depth, std::uint16_t* suggestions,
    std::int32_t suggestionsSize, std::int16_t*, std::int16_t scoresSize)
{
    record(
        QStringLiteral("Suggest %1 %2 %3 %4 %5").arg(sessionId).arg(wordFromBuffer(word)).arg(depth).arg(suggestionsSize).arg(scoresSize));
    QMutexLocker locker(&m_mutex);
    if (!m_useSuggestionUnits)
        return std::int16_t(writeSuggestionList(m_suggestions, suggestions, suggestionsSize));
    // Copies the units as they are until the list or the buffer ends: of five units, a buffer of
    // three takes the first three. No terminator is added, so a test that wants one has to include
    // it in the units.
    for (qsizetype i = 0; i < m_suggestionUnits.size() && i < suggestionsSize; ++i)
        suggestions[i] = m_suggestionUnits.at(i);
    return 0;
}

std::int16_t FakeSsceEngine::closeSession(std::int16_t sessionId)
{
    record(QStringLiteral("CloseSession %1").arg(sessionId));
    return 0;
}
