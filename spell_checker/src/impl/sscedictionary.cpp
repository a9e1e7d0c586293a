/*
 * Opens one engine session per dictionary, loads the text lexicon and then the main lexicon into
 * it, and sets its options from the key. The session number is the state that the methods share:
 * when it is NoSession, they answer without calling the engine. Otherwise a word goes in as a
 * zero-terminated buffer, and suggestions come back in one fixed-size buffer that SsceUtil takes
 * apart.
 */
#include "spell_checker/src/impl/sscedictionary.h"

#include "spell_checker/src/impl/spellcheckerutil.h"
#include "spell_checker/src/impl/ssceutil.h"
#include "ssce_engine/ssce.h"

#include <QDebug>

#include <memory>

namespace spell_checker_impl {

namespace {

constexpr short NoSession = -1;
constexpr short ReplacementBufferSize = 81;
constexpr short SuggestionDepth = 50;
constexpr short ScoreCount = 20;

} // namespace

SsceDictionary::SsceDictionary(const DictionaryKey& key)
    : Dictionary(key)
{
    m_session = SSCE_OpenSession();
    if (m_session < 0) {
        qCritical() << "SSCE_OpenSession() failed;" << SsceUtil::ssceErrorCodeToString(m_session);
        // The negative error code is logged first and then replaced, because the other methods
        // compare with NoSession alone.
        m_session = NoSession;
        return;
    }
    const QString& textLexicon = key.info().auxFilePathName();
    // The temporary byte array lives until the call returns, so the pointer stays valid that long.
    const short textResult = SSCE_OpenLex(m_session, SpellCheckerUtil::localPath(textLexicon).constData(), 0);
    // Not fatal: the session goes on with the main lexicon alone.
    if (textResult < 0)
        qWarning() << "Can't load text lexicon file:" << textLexicon << "; error:" << SsceUtil::ssceErrorCodeToString(textResult);
    const QString& mainLexicon = key.info().mainFilePathName();
    const short mainResult = SSCE_OpenLex(m_session, SpellCheckerUtil::localPath(mainLexicon).constData(), 0);
    if (mainResult < 0) {
        qCritical() << "Can't load dict file:" << mainLexicon << "; error:" << SsceUtil::ssceErrorCodeToString(mainResult);
        // Closed here, since the destructor skips a session already set to NoSession.
        SSCE_CloseSession(m_session);
        m_session = NoSession;
        return;
    }

    // In this order; the engine's own bits 0x20000, 0x40000 and 0x80000 are fixed.
    const struct
    {
        std::uint32_t option;
        bool value;
    } options[] = {
        { 0x200, key.caseSensitive() },
        { 0x20000, false },
        { 0x40000, false },
        { 0x80000, true },
        { 0x8000, !key.suggestPhonetic() },
        { 0x4000, key.suggestPhonetic() },
        { 0x2000, key.suggestSplitWords() },
        { 0x800, key.splitContractedWords() },
        { 0x1000, key.splitWords() },
    };
    // 0x8000 and 0x4000 get opposite values: with suggestPhonetic() true the first is passed 0 and
    // the second 1.
    for (const auto& option : options)
        SSCE_SetOption(m_session, option.option, option.value ? 1 : 0);
}

SsceDictionary::~SsceDictionary()
{
    if (m_session != NoSession)
        SSCE_CloseSession(m_session);
}

bool SsceDictionary::isWordValid(const QString& word) const
{
    if (m_session == NoSession)
        return false;
    // The call needs room for a replacement word, but what it writes there is not read.
    const auto replacement = std::make_unique<unsigned short[]>(ReplacementBufferSize);
    const std::unique_ptr<unsigned short[]> buffer(SsceUtil::to_SSCE_CHAR_Buffer(word));
    // Only a result of 0 accepts the word; any other result, an error code included, counts as not
    // valid.
    return SSCE_CheckWord(m_session, buffer.get(), replacement.get(), ReplacementBufferSize) == 0;
}

QList<QString> SsceDictionary::createSuggestionList(const QString& word) const
{
    if (m_session == NoSession)
        return {};
    return createSuggestionListNative(word);
}

QList<QString> SsceDictionary::createSuggestionListNative(const QString& word) const
{
    // The array form of unique_ptr frees with delete[], as the buffer's new[] requires.
    const std::unique_ptr<unsigned short[]> buffer(SsceUtil::to_SSCE_CHAR_Buffer(word));
    const auto scores = std::make_unique<std::int16_t[]>(ScoreCount);
    // Starts as an empty list, whatever the engine leaves in it.
    const auto suggestions = std::make_unique<unsigned short[]>(SsceUtil::SuggestionBufferSize);
    // Neither the return value nor the scores are read; the result rests on the contents of the
    // suggestion buffer alone.
    SSCE_Suggest(m_session, buffer.get(), SuggestionDepth, suggestions.get(), std::int32_t(SsceUtil::SuggestionBufferSize), scores.get(),
        ScoreCount);
    return SsceUtil::parseSuggestionBuffer(suggestions.get(), SsceUtil::SuggestionBufferSize);
}

} // namespace spell_checker_impl
