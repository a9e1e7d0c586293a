#include "text_message_editor_gui/src/impl/utils.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {
namespace Utils {

namespace {

// The four expressions differ only in their flags; each is compiled once.
const QRegularExpression& whiteSpaceExpression(bool stopAtObjects, bool stopAtLineBounds, bool leftwards)
{
    static const auto make = [](bool objects, bool lineBounds, bool left) {
        QString pattern = QStringLiteral("\\s");
        if (objects)
            pattern += QStringLiteral("|\\x{FFFC}");
        if (lineBounds)
            pattern += left ? QStringLiteral("|^") : QStringLiteral("|$");
        return QRegularExpression(pattern);
    };
    static const QRegularExpression expressions[2][2][2] = {
        { { make(false, false, false), make(false, false, true) }, { make(false, true, false), make(false, true, true) } },
        { { make(true, false, false), make(true, false, true) }, { make(true, true, false), make(true, true, true) } },
    };
    return expressions[stopAtObjects][stopAtLineBounds][leftwards];
}

/// Where the backward search from `start` stops: just after the white space it
/// finds, the document's start when there is none. A search from a
/// paragraph's first position would look into the paragraph before it, so
/// with line bounds the paragraph's start is the limit.
int leftBound(const QTextDocument* document, int start, bool objects, bool lineBounds)
{
    const QTextCursor match = document->find(whiteSpaceExpression(objects, lineBounds, true), start, QTextDocument::FindBackward);
    const int bound = match.isNull() ? 0 : match.selectionEnd();
    return lineBounds ? qMax(bound, document->findBlock(start).position()) : bound;
}

} // namespace

void select(QTextCursor* cursor, qint64 start, qint64 end)
{
    cursor->setPosition(int(start));
    cursor->setPosition(int(end), QTextCursor::KeepAnchor);
}

void expandTextCursorToFirstWhiteSpaces(QTextCursor* cursor, ExpandCursorFlags flags)
{
    const QTextDocument* document = cursor->document();
    const int start = cursor->selectionStart();
    const int end = cursor->selectionEnd();
    const bool objects = flags.testFlag(StopAtObjects);
    const bool lineBounds = flags.testFlag(StopAtLineBounds);

    if (flags.testFlag(MoveOnly)) {
        if (flags.testFlag(ExpandToLeft))
            cursor->setPosition(leftBound(document, start, objects, lineBounds));
        return;
    }
    if (!flags.testFlag(ExpandToLeft) || !flags.testFlag(ExpandToRight))
        return;
    cursor->setPosition(leftBound(document, start, objects, lineBounds));
    const QTextCursor rightMatch = document->find(whiteSpaceExpression(objects, lineBounds, false), end);
    if (rightMatch.isNull())
        cursor->movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    else
        cursor->setPosition(rightMatch.selectionStart(), QTextCursor::KeepAnchor);
}

} // namespace Utils
} // namespace text_message_editor_gui_impl
