/*
 * Checks and suggests words from lexicon files, each held either as a loaded Hunspell dictionary
 * or as an in-memory word list. openLex parses a file through Lexicon::open and appends the result
 * to its session; checkWord and suggest then walk the session's lexicons in the order they were
 * opened. The engine's mutex covers only the session table: findSession hands out a shared pointer
 * and lets go of the lock, so loading and checking run without it.
 */
#include "ssce_engine/hunspellssceengine.h"

#include "ssce_engine/hunspellinstance.h"

#include "qtaux_core_base/stringutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTextCodec>

#include <hunspell.hxx>

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace {

const QString MainLexiconHeader = QStringLiteral("#talvora-clx 1");
const QString HunspellLine = QStringLiteral("hunspell");
// Word-list suggestions lie at most this many edits away.
constexpr int WordListSuggestionDistance = 2;

/// One open lexicon: a Hunspell pair or a word list.
class Lexicon
{
public:
    static std::variant<std::unique_ptr<Lexicon>, std::int16_t> open(const QString& path);

    bool contains(const QString& word, bool caseSensitive) const;
    /// Hunspell's own order; a word list's nearest words first, then in file order.
    QList<QString> suggest(const QString& word) const;

private:
    static std::variant<std::unique_ptr<Lexicon>, std::int16_t> openHunspellPair(const QDir& folder, const QStringList& names);
    bool hunspellSpells(const QString& word) const;

    // Set only for a Hunspell pair; contains and suggest choose their branch by it, and m_codec is
    // then non-null too. The word containers below stay empty in that case.
    HunspellInstance m_hunspell;
    QTextCodec* m_codec = nullptr; // Not owned.
    // In file order with duplicates kept, since suggest ranks words of equal distance by this
    // order.
    QList<QString> m_words;
    QSet<QString> m_wordSet;
    QSet<QString> m_foldedWordSet;
};

/// The file's lines without line ends, empty lines and "#" lines.
QStringList contentLines(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')))
            result.append(trimmed);
    }
    return result;
}

// Keeps a pair inside the lexicon's own folder: a slash would allow subfolders and absolute paths,
// and ".." holds no slash, so it needs its own test.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String("..") && name != QLatin1String(".");
}

std::variant<std::unique_ptr<Lexicon>, std::int16_t> Lexicon::open(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return SsceEngine::FileNotFoundError;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

    QStringList words;
    if (QFileInfo(path).suffix().compare(QLatin1String("clx"), Qt::CaseInsensitive) == 0) {
        // Splitting an empty text still gives one empty line, so first() is valid for an empty
        // file, which then fails the header test.
        if (lines.first().trimmed() != MainLexiconHeader)
            return SsceEngine::UnknownLexFormatError;
        words = contentLines(lines.mid(1));
        if (!words.isEmpty()) {
            const QStringList parts = words.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.first() == HunspellLine) {
                // The keyword, two file names and no further content line: "hunspell small.aff"
                // has 2 parts and fails, as does a pair followed by a word.
                if (parts.size() != 3 || words.size() != 1)
                    return SsceEngine::UnknownLexFormatError;
                return openHunspellPair(QFileInfo(path).dir(), parts.mid(1));
            }
        }
    } else {
        words = contentLines(lines);
    }

    auto lexicon = std::make_unique<Lexicon>();
    lexicon->m_words = words;
    for (const QString& word : std::as_const(words)) {
        lexicon->m_wordSet.insert(word);
        lexicon->m_foldedWordSet.insert(word.toCaseFolded());
    }
    return lexicon;
}

std::variant<std::unique_ptr<Lexicon>, std::int16_t> Lexicon::openHunspellPair(const QDir& folder, const QStringList& names)
{
    if (!isPlainFileName(names.at(0)) || !isPlainFileName(names.at(1)))
        return SsceEngine::UnknownLexFormatError;
    const QString affixPath = folder.filePath(names.at(0));
    const QString dictionaryPath = folder.filePath(names.at(1));
    for (const QString& path : { affixPath, dictionaryPath }) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            return SsceEngine::FileNotFoundError;
    }
    auto lexicon = std::make_unique<Lexicon>();
    try {
        lexicon->m_hunspell = makeHunspellInstance(QFile::encodeName(affixPath).constData(), QFile::encodeName(dictionaryPath).constData());
    } catch (const std::bad_alloc&) {
        return SsceEngine::OutOfMemoryError;
    }
    // The dictionary names its own encoding, and words must be converted to it before each
    // Hunspell call. Without a matching codec the lexicon is refused, which lets the other methods
    // use m_codec unchecked.
    lexicon->m_codec = QTextCodec::codecForName(QByteArray::fromStdString(lexicon->m_hunspell->get_dict_encoding()));
    if (lexicon->m_codec == nullptr)
        return SsceEngine::UnknownLexFormatError;
    return lexicon;
}

bool Lexicon::hunspellSpells(const QString& word) const
{
    return m_hunspell->spell(m_codec->fromUnicode(word).toStdString());
}

// With case ignored, a word list compares folded forms on both sides, while a Hunspell pair gets a
// second try in capitals: "hELLO" fails as written but passes as "HELLO" when the dictionary has
// "hello".
bool Lexicon::contains(const QString& word, bool caseSensitive) const
{
    if (m_hunspell) {
        // Hunspell takes an all-capitals word in any case the dictionary has it.
        return hunspellSpells(word) || (!caseSensitive && hunspellSpells(word.toUpper()));
    }
    return caseSensitive ? m_wordSet.contains(word) : m_foldedWordSet.contains(word.toCaseFolded());
}

QList<QString> Lexicon::suggest(const QString& word) const
{
    QList<QString> result;
    if (m_hunspell) {
        for (const std::string& suggestion : m_hunspell->suggest(m_codec->fromUnicode(word).toStdString()))
            result.append(m_codec->toUnicode(QByteArray::fromStdString(suggestion)));
        return result;
    }
    // QMap iterates in ascending key order, which puts distance 1 before distance 2 once the
    // groups are joined.
    QMap<int, QList<QString>> byDistance;
    for (const QString& candidate : m_words) {
        // A length gap of more than 2 already needs more than 2 insertions or deletions, so the
        // costlier distance is skipped.
        if (qAbs(candidate.size() - word.size()) > WordListSuggestionDistance || candidate == word)
            continue;
        const int distance = StringUtil::damerauLevenshteinDistance(word, candidate);
        if (distance <= WordListSuggestionDistance)
            byDistance[distance].append(candidate);
    }
    for (const QList<QString>& words : std::as_const(byDistance))
        result.append(words);
    return result;
}

} // namespace

// Has no lock of its own, hence the rule of one call per session at a time. A lexicon's id is its
// index in the vector, so entries are only appended.
struct HunspellSsceEngine::Session
{
    std::vector<std::unique_ptr<Lexicon>> lexicons;
    QMap<std::uint32_t, std::uint32_t> options { { CaseSensitiveOption, 1 } };

    bool isCaseSensitive() const { return options.value(CaseSensitiveOption) != 0; }
};

HunspellSsceEngine::HunspellSsceEngine() = default;

HunspellSsceEngine::~HunspellSsceEngine() = default;

// The copied pointer keeps the session alive through a call even if closeSession removes it from
// the table meanwhile. An unknown id gives null.
std::shared_ptr<HunspellSsceEngine::Session> HunspellSsceEngine::findSession(std::int16_t sessionId) const
{
    QMutexLocker locker(&m_mutex);
    return m_sessions.value(sessionId);
}

std::int16_t HunspellSsceEngine::openSession()
{
    QMutexLocker locker(&m_mutex);
    // Ids run from 0 to 32767 and then wrap to 0, so an id never turns negative and looks like an
    // error. Ids still open are passed over, and a full table ends the loop.
    constexpr int idCount = std::numeric_limits<std::int16_t>::max() + 1;
    for (int tries = 0; tries < idCount; ++tries) {
        const std::int16_t id = m_nextSessionId;
        m_nextSessionId = std::int16_t((m_nextSessionId + 1) % idCount);
        if (!m_sessions.contains(id)) {
            m_sessions.insert(id, std::make_shared<Session>());
            return id;
        }
    }
    return OutOfMemoryError;
}

std::int16_t HunspellSsceEngine::openLex(std::int16_t sessionId, const char* fileName, std::int32_t)
{
    const std::shared_ptr<Session> session = findSession(sessionId);
    if (!session)
        return BadSessionIdError;
    auto opened = Lexicon::open(QFile::decodeName(fileName != nullptr ? fileName : ""));
    if (const std::int16_t* error = std::get_if<std::int16_t>(&opened))
        return *error;
    if (session->lexicons.size() >= size_t(std::numeric_limits<std::int16_t>::max()))
        return OutOfMemoryError;
    session->lexicons.push_back(std::move(std::get<std::unique_ptr<Lexicon>>(opened)));
    return std::int16_t(session->lexicons.size() - 1);
}

std::int32_t HunspellSsceEngine::setOption(std::int16_t sessionId, std::uint32_t option, std::uint32_t value)
{
    const std::shared_ptr<Session> session = findSession(sessionId);
    if (!session)
        return BadSessionIdError;
    const std::uint32_t previous = session->options.value(option);
    // Any non-zero value is stored as 1, so the previous value returned is 0 or 1 and cannot be
    // mistaken for a negative error.
    session->options.insert(option, value != 0 ? 1 : 0);
    return std::int32_t(previous);
}

std::int16_t HunspellSsceEngine::checkWord(
    std::int16_t sessionId, const std::uint16_t* word, std::uint16_t* replacement, std::int16_t replacementSize)
{
    const std::shared_ptr<Session> session = findSession(sessionId);
    if (!session)
        return BadSessionIdError;
    // Done before the word is looked at, so the caller finds an empty string there for an invalid
    // word too.
    if (replacement != nullptr && replacementSize > 0)
        replacement[0] = 0;
    const QString text = wordFromBuffer(word);
    if (text.isEmpty())
        return InvalidWordError;
    const bool caseSensitive = session->isCaseSensitive();
    for (const auto& lexicon : session->lexicons) {
        if (lexicon->contains(text, caseSensitive))
            return 0;
    }
    return MisspelledWordStatus;
}

std::int16_t HunspellSsceEngine::suggest(std::int16_t sessionId, const std::uint16_t* word, std::int16_t depth, std::uint16_t* suggestions,
    std::int32_t suggestionsSize, std::int16_t* scores, std::int16_t scoresSize)
{
    if (suggestions == nullptr || suggestionsSize < 1)
        return BufferTooSmallError;
    // From here on each error return leaves a complete empty list in the buffer.
    writeSuggestionList({}, suggestions, suggestionsSize);
    const std::shared_ptr<Session> session = findSession(sessionId);
    if (!session)
        return BadSessionIdError;
    const QString text = wordFromBuffer(word);
    if (text.isEmpty())
        return InvalidWordError;

    // The smaller of depth and score count wins: depth 50 with room for 1 score gives 1. A
    // negative depth or count becomes 0, and without a score array depth alone decides.
    int maxCount = qMax<int>(depth, 0);
    if (scores != nullptr)
        maxCount = qMin<int>(maxCount, qMax<int>(scoresSize, 0));
    QList<QString> found;
    for (const auto& lexicon : session->lexicons) {
        for (const QString& suggestion : lexicon->suggest(text)) {
            if (found.size() < maxCount && !found.contains(suggestion))
                found.append(suggestion);
        }
    }
    // Can be fewer than found when the buffer is short; scores are written only for the strings
    // that fit.
    const int written = writeSuggestionList(found, suggestions, suggestionsSize);
    if (scores != nullptr) {
        // Earlier suggestions rank higher.
        for (int i = 0; i < written; ++i)
            scores[i] = std::int16_t(100 - i);
    }
    return std::int16_t(written);
}

std::int16_t HunspellSsceEngine::closeSession(std::int16_t sessionId)
{
    QMutexLocker locker(&m_mutex);
    // A call still running on this session holds its own pointer, so the lexicons are freed when
    // that call ends.
    return m_sessions.remove(sessionId) ? 0 : BadSessionIdError;
}
