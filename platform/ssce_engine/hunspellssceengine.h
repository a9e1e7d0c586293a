#pragma once

#include "ssce_engine/ssceengine.h"

#include <QHash>
#include <QMutex>

#include <memory>

/// The Linux engine behind the SSCE_ calls, on Hunspell 1.7. Its lexicons are
/// UTF-8 text files:
///
///  - a main lexicon (".clx") starts with the line "#talvora-clx 1", then
///    either one line "hunspell <affix file> <dictionary file>" naming a
///    Hunspell pair by plain file names in the lexicon's own folder, or a word
///    list, one word a line;
///  - any other file (a ".tlx" text lexicon) is a word list.
///
/// In both, empty lines and lines starting with "#" are skipped. A file that
/// cannot be read gives FileNotFoundError, a main lexicon of another form, or
/// naming a file outside its folder, UnknownLexFormatError. A word is correct
/// when any lexicon of the session holds it, letter case counting while
/// CaseSensitiveOption is set; the other option bits are kept but change
/// nothing. Sessions may be used from several threads, one call of a session
/// at a time.
class HunspellSsceEngine : public SsceEngine
{
public:
    HunspellSsceEngine();
    ~HunspellSsceEngine() override;

    std::int16_t openSession() override;
    std::int16_t openLex(std::int16_t sessionId, const char* fileName, std::int32_t memoryBudget) override;
    std::int32_t setOption(std::int16_t sessionId, std::uint32_t option, std::uint32_t value) override;
    std::int16_t checkWord(
        std::int16_t sessionId, const std::uint16_t* word, std::uint16_t* replacement, std::int16_t replacementSize) override;
    std::int16_t suggest(std::int16_t sessionId, const std::uint16_t* word, std::int16_t depth, std::uint16_t* suggestions,
        std::int32_t suggestionsSize, std::int16_t* scores, std::int16_t scoresSize) override;
    std::int16_t closeSession(std::int16_t sessionId) override;

private:
    struct Session;

    std::shared_ptr<Session> findSession(std::int16_t sessionId) const;

    mutable QMutex m_mutex; // Guards the session table only.
    QHash<std::int16_t, std::shared_ptr<Session>> m_sessions;
    std::int16_t m_nextSessionId = 0;
};
