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
    /// A fixed-pitch font at the application font's size, for logs, call
    /// stacks and other texts whose columns line up.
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

// The family of `preferred` where the font system reports it as fixed pitch;
// else the first installed fixed-pitch family for Latin text, known ones
// first; else an empty string.
QString fixedPitchFamily(const QFont& preferred);

} // namespace qtaux_gui_impl
