#pragma once

#include <QtGlobal>

#include <span>

class Emoticon;

namespace emoticons_impl {

/// One compiled-in row of the emoticon table. Texts are UTF-8; a row without
/// sign info holds null signs, title and HTML name and the sign order -1.
struct EmoticonDraft
{
    static constexpr int MaxSigns = 8;

    const char32_t* unicode;
    const char* category;
    const char* name;
    const char* file;
    /// The filled slots come first.
    const char* signs[MaxSigns];
    const char* title;
    const char* htmlName;
    qint32 signOrder;
    bool hasSignInfo;

    /// The caller owns the result.
    Emoticon* createEmoticon() const;
    Emoticon* createEmoticonWithSignInfo() const;
};

/// Every row, in table order (generated from the emoticon table).
std::span<const EmoticonDraft> emoticonDrafts();

} // namespace emoticons_impl
