#include "qtaux_gui/emojiutil.h"

#include "qtaux_gui/typography.h"

#include <QTextCharFormat>

QList<QTextLayout::FormatRange> EmojiUtil::createFormatRanges(QTextLayout* layout)
{
    // Emoji lie outside the Basic Multilingual Plane, so every surrogate half
    // marks one; other astral characters are taken along, which is harmless.
    const QString text = layout->text();
    QList<QTextLayout::FormatRange> ranges;
    QTextCharFormat format;
    bool formatMade = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).category() != QChar::Other_Surrogate)
            continue;
        if (!ranges.isEmpty() && ranges.last().start + ranges.last().length == i) {
            ++ranges.last().length;
            continue;
        }
        if (!formatMade) {
            format.setFont(Typography::emojiFont(layout->font()), QTextCharFormat::FontPropertiesAll);
            formatMade = true;
        }
        ranges.append(QTextLayout::FormatRange { i, 1, format });
    }
    return ranges;
}
