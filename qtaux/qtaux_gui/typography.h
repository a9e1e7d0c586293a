#pragma once

#include <QFont>
#include <QImage>

class QPaintDevice;

/// The application's fonts: body, text edit, monospaced and the colour emoji
/// font, and emoji rendered as images.
class Typography
{
public:
    static Typography* global();

    QFont bodyFont(const QPaintDevice* paintDevice) const;
    QFont textEditFont(const QPaintDevice* paintDevice) const;
    QFont monospacedFont() const;
    QFont emojiFont() const;

    static QFont emojiFont(const QFont& textFont);
    static QImage emojiFromEmojiFont(const QString& emoji, int maxSideLengthInPx);
    static QFont createEmojiFont();

private:
    Typography();

    QFont m_emojiFont;
};

namespace qtaux_gui_impl {

// How many times emojiFromEmojiFont has searched for a fitting pixel size; the
// search is meant to run once per side length.
int emojiSizeSearchCount();

} // namespace qtaux_gui_impl
