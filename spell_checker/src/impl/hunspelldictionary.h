#pragma once

#include "spell_checker/src/impl/dictionary.h"

#include "ssce_engine/hunspellinstance.h"
class QTextCodec;

namespace spell_checker_impl {

/// A Hunspell pair (".aff" and ".dic") of one dictionary folder. Without an
/// engine, or without a text codec for the dictionary's declared encoding, it
/// takes no word and suggests nothing.
class HunspellDictionary : public Dictionary
{
public:
    /// Reads the files; never throws.
    explicit HunspellDictionary(const DictionaryKey& key);
    ~HunspellDictionary() override;

    /// Upper-cased first unless case-sensitive; in the "Romanian" dictionary,
    /// small t and s with cedilla count as those with comma below.
    bool isWordValid(const QString& word) const override;
    /// For the word as typed.
    QList<QString> createSuggestionList(const QString& word) const override;

    /// The folder name of the dictionary whose cedilla letters are mended.
    static const QString& romanianName();

private:
    /// Of the encoding the affix file declares; null (logged) for one outside
    /// the supported table.
    QString getCodecName() const;

    HunspellInstance m_engine;
    bool m_caseSensitive = true;
    QTextCodec* m_codec = nullptr; // Not owned; looked up once.
};

} // namespace spell_checker_impl
