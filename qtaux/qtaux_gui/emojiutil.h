#pragma once

#include <QList>
#include <QTextLayout>

/// Gives the emoji in a text layout the emoji font, so they are drawn in colour
/// at a size matching the text.
class EmojiUtil
{
public:
    static QList<QTextLayout::FormatRange> createFormatRanges(QTextLayout* layout);
};
