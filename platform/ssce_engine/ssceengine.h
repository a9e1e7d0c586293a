#pragma once

#include <QList>
#include <QString>

#include <cstdint>

/// The spelling engine behind the SSCE_ calls (ssce.h): sessions that open
/// lexicons, take option bits, check words and fill suggestion buffers. The
/// process has one; tests install a fake.
class SsceEngine
{
public:
    // Error codes (negative) and the one status that the calls share.
    static constexpr std::int16_t BadSessionIdError = -2;
    static constexpr std::int16_t FileNotFoundError = -4;
    static constexpr std::int16_t BufferTooSmallError = -8;
    static constexpr std::int16_t OutOfMemoryError = -12;
    static constexpr std::int16_t InvalidWordError = -19;
    static constexpr std::int16_t UnknownLexFormatError = -26;
    /// checkWord: no lexicon of the session holds the word.
    static constexpr std::int16_t MisspelledWordStatus = 1;

    /// The option bit that makes word checks case-sensitive (on in a new session).
    static constexpr std::uint32_t CaseSensitiveOption = 0x200;

    virtual ~SsceEngine();

    virtual std::int16_t openSession() = 0;
    virtual std::int16_t openLex(std::int16_t sessionId, const char* fileName, std::int32_t memoryBudget) = 0;
    virtual std::int32_t setOption(std::int16_t sessionId, std::uint32_t option, std::uint32_t value) = 0;
    virtual std::int16_t checkWord(
        std::int16_t sessionId, const std::uint16_t* word, std::uint16_t* replacement, std::int16_t replacementSize)
        = 0;
    virtual std::int16_t suggest(std::int16_t sessionId, const std::uint16_t* word, std::int16_t depth, std::uint16_t* suggestions,
        std::int32_t suggestionsSize, std::int16_t* scores, std::int16_t scoresSize)
        = 0;
    virtual std::int16_t closeSession(std::int16_t sessionId) = 0;

    /// The engine that the SSCE_ calls reach: the one set, else the Linux
    /// engine (built on first use).
    static SsceEngine* global();
    /// Not owned; null restores the Linux engine. Set while no call runs.
    static void setGlobal(SsceEngine* engine);

    /// Writes as many whole strings of the list as fit into the buffer, with
    /// the closing empty string: the buffer always ends up well-formed. The
    /// number of strings written; nothing is written into a buffer of no units.
    static int writeSuggestionList(const QList<QString>& list, std::uint16_t* buffer, std::int32_t bufferSize);
    /// The word up to its zero unit; a null pointer gives a null string.
    static QString wordFromBuffer(const std::uint16_t* word);
};
