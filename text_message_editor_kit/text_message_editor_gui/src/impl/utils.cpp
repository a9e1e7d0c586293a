#include "text_message_editor_gui/src/impl/utils.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {
namespace Utils {

namespace {

bool isWhiteSpace(QChar ch, bool objects)
{
    return ch.isSpace() || (objects && ch == QChar::ObjectReplacementCharacter);
}

/// Just after the nearest white space before `start` in its paragraph, else
/// the paragraph's start.
int leftBound(const QTextDocument* document, int start, bool objects)
{
    const QTextBlock block = document->findBlock(start);
    const QString text = block.text();
    for (int i = start - block.position() - 1; i >= 0; --i) {
        if (isWhiteSpace(text.at(i), objects))
            return block.position() + i + 1;
    }
    return block.position();
}

/// The nearest white space at or after `end` in its paragraph, else the
/// paragraph's end.
int rightBound(const QTextDocument* document, int end, bool objects)
{
    const QTextBlock block = document->findBlock(end);
    const QString text = block.text();
    for (int i = qMax(0, end - block.position()); i < text.size(); ++i) {
        if (isWhiteSpace(text.at(i), objects))
            return block.position() + i;
    }
    return block.position() + int(text.size());
}

} // namespace

void select(QTextCursor* cursor, qint64 start, qint64 end)
{
    cursor->setPosition(int(start));
    cursor->setPosition(int(end), QTextCursor::KeepAnchor);
}

void expandTextCursorToFirstWhiteSpaces(QTextCursor* cursor, ExpandCursorFlags flags)
{
    // Paragraph bounds count as white space in both combinations the editor
    // uses; a scan of the paragraph finds what a search for "\s|^" (or
    // "\s|$"), objects included, would, without matching every white space
    // of a long paragraph from its start.
    if (!flags.testFlag(StopAtLineBounds) || !flags.testFlag(ExpandToLeft))
        return;
    const QTextDocument* document = cursor->document();
    const int start = cursor->selectionStart();
    const int end = cursor->selectionEnd();
    const bool objects = flags.testFlag(StopAtObjects);
    if (flags.testFlag(MoveOnly)) {
        cursor->setPosition(leftBound(document, start, objects));
        return;
    }
    if (!flags.testFlag(ExpandToRight))
        return;
    cursor->setPosition(leftBound(document, start, objects));
    cursor->setPosition(rightBound(document, end, objects), QTextCursor::KeepAnchor);
}

} // namespace Utils
} // namespace text_message_editor_gui_impl
