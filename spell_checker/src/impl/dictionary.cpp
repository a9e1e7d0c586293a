/*
 * Keeps the key that an engine was loaded with, and supplies the placeholder engine, whose answers
 * are fixed and ignore the word.
 */
#include "spell_checker/src/impl/dictionary.h"

namespace spell_checker_impl {

Dictionary::Dictionary(const DictionaryKey& key)
    : m_key(key)
{ }

Dictionary::~Dictionary() = default;

DummyDictionary::DummyDictionary(const DictionaryKey& key)
    : Dictionary(key)
{ }

bool DummyDictionary::isWordValid(const QString&) const
{
    return true;
}

QList<QString> DummyDictionary::createSuggestionList(const QString&) const
{
    return {};
}

} // namespace spell_checker_impl
