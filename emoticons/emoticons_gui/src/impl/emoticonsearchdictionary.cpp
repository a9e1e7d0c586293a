/*
 * Stores emoticon texts as paths of UTF-16 code units and finds them again at a given text
 * position. insert() creates the missing nodes and marks the last one with the emoticon; match()
 * walks the same path and stops at the first marked node. Both rely on the children being sorted,
 * which insert() maintains.
 */
#include "impl/emoticonsearchdictionary.h"

#include "emoticon.h"
#include "emoticonlist.h"

#include <algorithm>

namespace emoticons_impl {

namespace {

using Node = EmoticonSearchDictionary::Node;

// Yields the first child whose unit is not smaller, which may be the end or a different unit;
// callers must check both before using it.
QList<Node*>::const_iterator lowerBound(const QList<Node*>& children, char16_t codeUnit)
{
    return std::lower_bound(
        children.cbegin(), children.cend(), codeUnit, [](const Node* node, char16_t unit) { return node->codeUnit < unit; });
}

} // namespace

void EmoticonSearchDictionary::insert(QStringView key, const Emoticon* emoticon)
{
    if (!emoticon)
        return;
    if (!root)
        root = new Node(0);
    Node* node = root;
    for (const QChar ch : key) {
        const char16_t unit = ch.unicode();
        auto it = lowerBound(node->children, unit);
        if (it == node->children.cend() || (*it)->codeUnit != unit)
            it = node->children.insert(it, new Node(unit));
        node = *it;
    }
    // An empty key marks the root, which match() never reports because it looks at a node only
    // after consuming a unit.
    node->emoticon = emoticon;
}

EmoticonSearchDictionary::Match EmoticonSearchDictionary::match(QStringView text, int from) const
{
    if (!root || from < 0 || from >= text.size())
        return {};
    const Node* node = root;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        const auto it = lowerBound(node->children, unit);
        if (it == node->children.cend() || (*it)->codeUnit != unit)
            return {};
        node = *it;
        if (node->emoticon)
            return { node->emoticon, int(i - from + 1) };
    }
    return {};
}

bool EmoticonSearchDictionary::matchesIn(QStringView text) const
{
    for (int i = 0; i < text.size(); ++i) {
        if (match(text, i).emoticon)
            return true;
    }
    return false;
}

const EmoticonSearchDictionary& EmoticonSearchDictionary::unicodeEmoticonsDictionary()
{
    struct UnicodeEmoticonsDictionary : EmoticonSearchDictionary
    {
        UnicodeEmoticonsDictionary()
        {
            for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsAll())
                insert(emoticon->unicode(), emoticon);
        }
    };
    // Built on first use, after which only const access is given out. The nodes borrow the
    // emoticons, so the emoticon list must outlive any use of the matches.
    static const UnicodeEmoticonsDictionary dictionary;
    return dictionary;
}

} // namespace emoticons_impl
