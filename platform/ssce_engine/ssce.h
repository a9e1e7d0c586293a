#pragma once

#include <cstdint>

// The C interface of the spelling engine for .clx/.tlx lexicons, as the
// spell checker calls it. Every call goes to the process's engine
// (SsceEngine::global()). Words and suggestions are zero-terminated UTF-16.
extern "C" {

/// A new session id (0 or more), or a negative error code.
std::int16_t SSCE_OpenSession();
/// Opens a lexicon file (a path in the local 8-bit encoding) in the session:
/// its id (0 or more), or a negative error code. The budget is not used.
std::int16_t SSCE_OpenLex(std::int16_t sessionId, const char* fileName, std::int32_t memoryBudget);
/// Sets one option bit of the session to 0 or 1: the previous value, or a
/// negative error code.
std::int32_t SSCE_SetOption(std::int16_t sessionId, std::uint32_t option, std::uint32_t value);
/// 0 when a lexicon of the session holds the word, a positive status when none
/// does, a negative error code on a bad call. `replacement` (of
/// `replacementSize` units) receives an empty string.
std::int16_t SSCE_CheckWord(std::int16_t sessionId, const std::uint16_t* word, std::uint16_t* replacement, std::int16_t replacementSize);
/// Writes at most `depth` suggestions into `suggestions` (`suggestionsSize`
/// units) as zero-terminated strings followed by an empty one, and a score per
/// suggestion into `scores` (`scoresSize` entries; null for none). The list is
/// always complete inside the buffer; the number of suggestions, or a negative
/// error code.
std::int16_t SSCE_Suggest(std::int16_t sessionId, const std::uint16_t* word, std::int16_t depth, std::uint16_t* suggestions,
    std::int32_t suggestionsSize, std::int16_t* scores, std::int16_t scoresSize);
/// 0, or a negative error code for an unknown session.
std::int16_t SSCE_CloseSession(std::int16_t sessionId);
}
