/*
 * Plain C entry points that forward each call, arguments and result unchanged, to the engine that
 * SsceEngine::global() gives. The engine is looked up again on each call and no state is kept
 * here. Session ids therefore mean something only to the engine that issued them, and replacing
 * the engine while sessions are open leaves their ids behind.
 */
#include "ssce_engine/ssce.h"

#include "ssce_engine/ssceengine.h"

extern "C" {

std::int16_t SSCE_OpenSession()
{
    return SsceEngine::global()->openSession();
}

std::int16_t SSCE_OpenLex(std::int16_t sessionId, const char* fileName, std::int32_t memoryBudget)
{
    return SsceEngine::global()->openLex(sessionId, fileName, memoryBudget);
}

std::int32_t SSCE_SetOption(std::int16_t sessionId, std::uint32_t option, std::uint32_t value)
{
    return SsceEngine::global()->setOption(sessionId, option, value);
}

std::int16_t SSCE_CheckWord(std::int16_t sessionId, const std::uint16_t* word, std::uint16_t* replacement, std::int16_t replacementSize)
{
    return SsceEngine::global()->checkWord(sessionId, word, replacement, replacementSize);
}

std::int16_t SSCE_Suggest(std::int16_t sessionId, const std::uint16_t* word, std::int16_t depth, std::uint16_t* suggestions,
    std::int32_t suggestionsSize, std::int16_t* scores, std::int16_t scoresSize)
{
    return SsceEngine::global()->suggest(sessionId, word, depth, suggestions, suggestionsSize, scores, scoresSize);
}

std::int16_t SSCE_CloseSession(std::int16_t sessionId)
{
    return SsceEngine::global()->closeSession(sessionId);
}
}
