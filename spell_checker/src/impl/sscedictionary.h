#pragma once

#include "spell_checker/src/impl/dictionary.h"

namespace spell_checker_impl {

/// A ".clx" main lexicon with its ".tlx" text lexicon, checked through one
/// session of the SSCE engine. Without a session (it did not open, or the main
/// lexicon did not load) it takes no word and suggests nothing.
class SsceDictionary : public Dictionary
{
public:
    /// Opens and configures the session; never throws.
    explicit SsceDictionary(const DictionaryKey& key);
    ~SsceDictionary() override;

    /// The word exactly as given.
    bool isWordValid(const QString& word) const override;
    QList<QString> createSuggestionList(const QString& word) const override;

private:
    QList<QString> createSuggestionListNative(const QString& word) const;

    short m_session = -1;
};

} // namespace spell_checker_impl
