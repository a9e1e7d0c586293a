#pragma once

#include "ssce_engine/ssceengine.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

/// An engine for tests: records every call as a line of text and answers as
/// the test tells it. Calls may come from any thread.
///
/// Lines: "OpenSession", "OpenLex <session> <path>", "SetOption <session>
/// 0x<option> <value>", "CheckWord <session> <word> <replacement size>",
/// "Suggest <session> <word> <depth> <buffer size> <score count>",
/// "CloseSession <session>".
class FakeSsceEngine : public SsceEngine
{
public:
    /// Installs itself as the global engine while it lives.
    FakeSsceEngine();
    ~FakeSsceEngine() override;

    QStringList calls() const;
    void clearCalls();

    /// Run inside every openSession before it answers (it may block or throw).
    void setOnOpenSession(std::function<void()> hook);
    /// Default: 0, 1, 2, ... for each new session.
    void setOpenSessionResult(std::int16_t result);
    /// The answer for a lexicon path; by default every lexicon opens (0).
    void setOpenLexResult(const QString& path, std::int16_t result);
    void setValidWords(const QSet<QString>& words);
    /// Written into the suggestion buffer as a well-formed list.
    void setSuggestions(const QStringList& suggestions);
    /// Copied into the suggestion buffer unchanged, cut at its size: a buffer
    /// the engine got wrong.
    void setSuggestionUnits(const QList<std::uint16_t>& units);

    std::int16_t openSession() override;
    std::int16_t openLex(std::int16_t sessionId, const char* fileName, std::int32_t memoryBudget) override;
    std::int32_t setOption(std::int16_t sessionId, std::uint32_t option, std::uint32_t value) override;
    std::int16_t checkWord(
        std::int16_t sessionId, const std::uint16_t* word, std::uint16_t* replacement, std::int16_t replacementSize) override;
    std::int16_t suggest(std::int16_t sessionId, const std::uint16_t* word, std::int16_t depth, std::uint16_t* suggestions,
        std::int32_t suggestionsSize, std::int16_t* scores, std::int16_t scoresSize) override;
    std::int16_t closeSession(std::int16_t sessionId) override;

private:
    void record(const QString& call);

    mutable QMutex m_mutex;
    QStringList m_calls;
    std::function<void()> m_onOpenSession;
    std::optional<std::int16_t> m_openSessionResult;
    std::int16_t m_nextSessionId = 0;
    QHash<QString, std::int16_t> m_openLexResults;
    QSet<QString> m_validWords;
    QStringList m_suggestions;
    QList<std::uint16_t> m_suggestionUnits;
    bool m_useSuggestionUnits = false;
};
