/*
 * Wraps the tokenizer implementation behind an untyped pointer, so that the public header need not
 * name its type. Each call casts the pointer back and forwards. Ownership moves with the object,
 * and a moved-from tokenizer holds null, which reads as having no tokens.
 */
#include "spell_checker/src/spellcheckertexttokenizer.h"

#include "spell_checker/src/impl/spellcheckertexttokenizerimpl.h"

#include <utility>

using spell_checker_impl::SpellCheckerTextTokenizerImpl;

namespace {

SpellCheckerTextTokenizerImpl* implOf(void* impl)
{
    return static_cast<SpellCheckerTextTokenizerImpl*>(impl);
}

} // namespace

SpellCheckerTextTokenizer::SpellCheckerTextTokenizer(void* impl)
    : m_impl(impl)
{ }

SpellCheckerTextTokenizer::~SpellCheckerTextTokenizer()
{
    delete implOf(m_impl);
}

// Clearing the source keeps two destructors from deleting the same implementation.
SpellCheckerTextTokenizer::SpellCheckerTextTokenizer(SpellCheckerTextTokenizer&& other) noexcept
    : m_impl(std::exchange(other.m_impl, nullptr))
{ }

SpellCheckerTextTokenizer& SpellCheckerTextTokenizer::operator=(SpellCheckerTextTokenizer&& other) noexcept
{
    // Without this test, moving an object onto itself would delete the implementation it is to
    // keep.
    if (this != &other) {
        delete implOf(m_impl);
        m_impl = std::exchange(other.m_impl, nullptr);
    }
    return *this;
}

bool SpellCheckerTextTokenizer::hasNextToken() const
{
    return m_impl != nullptr && implOf(m_impl)->hasNextToken();
}

SpellCheckerTextToken SpellCheckerTextTokenizer::nextToken()
{
    return m_impl != nullptr ? implOf(m_impl)->nextToken() : SpellCheckerTextToken();
}

bool SpellCheckerTextTokenizer::isSeparator(unsigned short ch)
{
    return SpellCheckerTextTokenizerImpl::isSeparator(ch);
}
