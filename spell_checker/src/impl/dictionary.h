#pragma once

#include "spell_checker/src/impl/dictionarykey.h"

#include <QList>
#include <QString>

namespace spell_checker_impl {

/// One loaded spelling engine. Built on a thread of the global thread pool,
/// then used on the GUI thread only; the suggestion worker's thread builds and
/// uses copies of its own.
class Dictionary
{
public:
    explicit Dictionary(const DictionaryKey& key);
    virtual ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    virtual bool isWordValid(const QString& word) const = 0;
    /// In the engine's order.
    virtual QList<QString> createSuggestionList(const QString& word) const = 0;

    const DictionaryKey& key() const { return m_key; }

private:
    DictionaryKey m_key;
};

/// Stands in while a dictionary loads: every word is valid, nothing is suggested.
class DummyDictionary : public Dictionary
{
public:
    explicit DummyDictionary(const DictionaryKey& key);

    bool isWordValid(const QString& word) const override;
    QList<QString> createSuggestionList(const QString& word) const override;
};

} // namespace spell_checker_impl
