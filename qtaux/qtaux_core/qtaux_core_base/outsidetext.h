#pragma once

#include <QString>

/// Text from outside the console (the service, a visitor, a colleague, a file)
/// on its way into the console's own captions, titles, labels and sentences.
class OutsideText
{
public:
    static constexpr char16_t FirstStrongIsolate = 0x2068;
    static constexpr char16_t PopDirectionalIsolate = 0x2069;

    /// The text in a first-strong isolate (U+2068 ... U+2069): it takes the
    /// direction of its own first strong letter, and no direction override,
    /// embedding or isolate in it reaches the words around it. Each line is
    /// isolated on its own, since a line break ends every isolate; an isolate
    /// the text closes without opening it is dropped, one it leaves open is
    /// closed. Empty text stays empty.
    static QString isolated(const QString& text);
    /// isolated(), HTML-escaped: for a sentence in rich text.
    static QString isolatedHtml(const QString& text);

    /// Every invisible format or control character (direction marks,
    /// overrides and isolates, zero-width characters, C0 and C1 controls)
    /// written as its code, e.g. "setup<U+202E>gnp.exe": for a name the user
    /// must read exactly as it is stored, such as a file that will be run.
    static QString withVisibleControls(const QString& text);

    /// The text for a place one line high (a table cell, a caption, a tab):
    /// each line break (CR LF, CR, LF, NEL, U+2028, U+2029) as
    /// `LineBreakMark`, and every other control character and every lone
    /// surrogate as its code, e.g. "<U+0007>", which would otherwise show as
    /// an empty box or start a line the place has no room for. Text without
    /// any of them comes back as it is, without a copy.
    static QString singleLine(const QString& text);
    static constexpr char16_t LineBreakMark = 0x21B5;

    /// HTML-escaped, with a break opportunity in every run of more than
    /// `LongestUnbrokenRun` characters without blanks, so that a long name in
    /// a wrapped label stays inside its window.
    static QString toWrappableHtml(const QString& text);

    static constexpr int LongestUnbrokenRun = 20;
};
