#pragma once

#include <QFlags>
#include <QtGlobal>

class QTextCursor;

namespace text_message_editor_gui_impl {

/// Cursor helpers of the message editor.
namespace Utils {

enum ExpandCursorFlag
{
    ExpandToLeft = 1,
    ExpandToRight = 2,
    /// The start and the end of a paragraph count as white space.
    StopAtLineBounds = 4,
    /// An object character (an emoticon) counts as white space.
    StopAtObjects = 8,
    /// With ExpandToLeft: only moves the cursor, without a selection, to the
    /// start of its word.
    MoveOnly = 16,
};
Q_DECLARE_FLAGS(ExpandCursorFlags, ExpandCursorFlag)

/// Selects from start to end, the position at end.
void select(QTextCursor* cursor, qint64 start, qint64 end);

/// Widens the cursor to the nearest white space on each side within its
/// paragraphs (or, with MoveOnly, moves it to the start of its word). Only
/// combinations with ExpandToLeft and StopAtLineBounds are supported; others
/// leave the cursor as it is.
void expandTextCursorToFirstWhiteSpaces(QTextCursor* cursor, ExpandCursorFlags flags);

} // namespace Utils

} // namespace text_message_editor_gui_impl

Q_DECLARE_OPERATORS_FOR_FLAGS(text_message_editor_gui_impl::Utils::ExpandCursorFlags)
