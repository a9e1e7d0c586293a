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
    /// closed. The text is bounded() to `LongestLine` first and an override
    /// in it is written as its code (see singleLine()). Empty text stays empty.
    static QString isolated(const QString& text);
    /// isolated(), HTML-escaped: for a sentence in rich text.
    static QString isolatedHtml(const QString& text);
    /// singleLine() in an isolate: for a value that shares its line with
    /// other values or with the console's own words.
    static QString isolatedValue(const QString& text, qsizetype limit = LongestLine);

    /// The text for a place that takes `&` as the mark of a keyboard mnemonic
    /// (the text of a button, a check box, a tab or a menu's action, a label
    /// with a buddy): each `&` doubled, so that it shows as itself and
    /// gives the place no Alt key. A value in a sentence is isolated first,
    /// then escaped.
    static QString mnemonicEscaped(const QString& text);

    /// Every invisible format or control character (direction marks,
    /// overrides and isolates, zero-width characters, C0 and C1 controls)
    /// written as its code, e.g. "setup<U+202E>gnp.exe": for a name the user
    /// must read exactly as it is stored, such as a file that will be run.
    /// What is written is no longer than `LongestText`, and an ellipsis ends
    /// it where it is cut.
    static QString withVisibleControls(const QString& text);

    /// The text as any layout can take it within a frame: a grapheme of more
    /// than `LongestGrapheme` code points (a letter under a flood of combining
    /// marks, whose shaping costs the square of its length) keeps its first
    /// ones, and text longer than `limit` code units, more than anyone reads
    /// in that place, is cut at the limit and ends with an ellipsis. Text that
    /// needs neither comes back as it is, without a copy. The whole value
    /// stays where it is kept, for copying.
    static QString bounded(const QString& text, qsizetype limit = LongestText);

    /// The text for a place one line high (a table cell, a caption, a tab):
    /// bounded() to `LongestLine`, each line break (CR LF, CR, LF, NEL,
    /// U+2028, U+2029) as `LineBreakMark`, and every other control character,
    /// every lone surrogate and each direction override (U+202D, U+202E) as
    /// its code, e.g. "<U+0007>", which would otherwise show as an empty box,
    /// start a line the place has no room for or show the letters after it in
    /// another order than they are stored ("setup<U+202E>gnp.exe"). Text
    /// without any of them comes back as it is, without a copy. A value that
    /// wraps in a narrow place (the side bar, a card) shows less: `limit`.
    static QString singleLine(const QString& text, qsizetype limit = LongestLine);
    static constexpr char16_t LineBreakMark = 0x21B5;

    /// The text for a place several lines high (a message, the side bar, a
    /// card): as singleLine(), bounded() to `LongestText`, but a line break
    /// (CR LF, CR, LF) stays a line feed and a tab stays; the separators a
    /// line feed stands for elsewhere (NEL, U+2028, U+2029) are written as
    /// their codes. An embedding or isolate left open is closed at the end
    /// of its line, so it reaches nothing after the text. A run of more than
    /// `LongestWord` code units without a blank gets a zero-width space after
    /// each `LongestWord`: a layout wraps such a run at a cost of its whole
    /// length for every line it fills. After `MostLines` line breaks, each
    /// further one is written as `LineBreakMark` in the last line: a layout
    /// pays for every line it lays out, however short. A tool tip or a notice
    /// shows less: `limit`.
    static QString multiLine(const QString& text, qsizetype limit = LongestText);

    /// Code points kept of one grapheme.
    static constexpr int LongestGrapheme = 10;
    /// Code units shown in one line: wider than any screen.
    static constexpr qsizetype LongestLine = 1000;
    /// Code units shown of one value wrapped in a narrow column: a few lines.
    static constexpr qsizetype LongestWrappedValue = 300;
    /// Code units shown of a text several lines high: the longest message
    /// the console sends.
    static constexpr qsizetype LongestText = 20000;
    static constexpr int LongestWord = 1000;
    /// Lines shown of a text several lines high: a long paste, some thousands
    /// of pixels high.
    static constexpr int MostLines = 300;

    /// HTML-escaped, with a break opportunity in every run of more than
    /// `LongestUnbrokenRun` characters without blanks, so that a long name in
    /// a wrapped label stays inside its window.
    static QString toWrappableHtml(const QString& text);

    static constexpr int LongestUnbrokenRun = 20;
};
