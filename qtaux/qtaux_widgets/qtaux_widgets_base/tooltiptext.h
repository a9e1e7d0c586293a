#pragma once

#include <QString>

/// Tool tips that hold text from outside the console (a colleague's
/// nickname, a visitor's or room's name, a title, a file name, a message).
/// A tool tip guesses whether its text is markup: a tag of a known element
/// before the first line break, or "&lt;", makes it rich text, so that a
/// nickname "<b>Bob</b>" would show bold and an image tag would load the
/// file it names.
class ToolTipText
{
public:
    /// The text as a tool tip shows it literally: OutsideText::multiLine()
    /// to `limit` code units (a tool tip shows less than its place does),
    /// escaped in a paragraph that keeps its blanks and line breaks. Lines
    /// are shown whole where none is longer than `LongestWholeLine`; else
    /// they wrap. A sentence of the console's own with an outside
    /// value in it goes through here whole. Empty text stays empty, which
    /// shows no tool tip.
    static QString plain(const QString& text, qsizetype limit);
    /// Code units of the longest line shown whole: a sentence or two, as a
    /// tool tip of plain text shows them, still narrower than a screen.
    static constexpr qsizetype LongestWholeLine = 120;
};
