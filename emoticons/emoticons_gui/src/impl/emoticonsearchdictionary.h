#pragma once

#include <QList>
#include <QStringView>

class Emoticon;

namespace emoticons_impl {

/// A trie over UTF-16 code units that finds emoticon texts in one pass over a text.
class EmoticonSearchDictionary
{
public:
    struct Node
    {
        explicit Node(char16_t codeUnit)
            : codeUnit(codeUnit)
        { }
        ~Node() { qDeleteAll(children); }
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

        char16_t codeUnit;
        const Emoticon* emoticon = nullptr;
        QList<Node*> children; // Owned; sorted by codeUnit.
    };

    struct Match
    {
        const Emoticon* emoticon = nullptr;
        /// Code units covered by the key; 0 without a match.
        int length = 0;
    };

    EmoticonSearchDictionary() = default;
    ~EmoticonSearchDictionary() { delete root; }
    EmoticonSearchDictionary(const EmoticonSearchDictionary&) = delete;
    EmoticonSearchDictionary& operator=(const EmoticonSearchDictionary&) = delete;

    /// Of two equal keys the later insert wins.
    void insert(QStringView key, const Emoticon* emoticon);
    /// The shortest key that starts at `from`.
    Match match(QStringView text, int from) const;
    /// Whether a key starts anywhere in the text.
    bool matchesIn(QStringView text) const;

    /// Every Unicode emoticon of the table; a text shared by two rows leads to the later row.
    static const EmoticonSearchDictionary& unicodeEmoticonsDictionary();

    Node* root = nullptr; // Owned.
};

} // namespace emoticons_impl
