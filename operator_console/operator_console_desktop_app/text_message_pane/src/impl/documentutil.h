#pragma once

#include <QAbstractTextDocumentLayout>
#include <QList>

class QEvent;
class QTextDocument;
class QWidget;

namespace text_message_pane_impl {

/// What the widgets of a bubble that draw a text document of their own share.
class DocumentUtil
{
public:
    /// Where a paragraph takes its direction from: the widget's layout (lines
    /// the console puts together) or its own first strong letter (what people
    /// wrote: an English line in a right-to-left room still reads left to right).
    enum class ParagraphDirection
    {
        FromLayout,
        FromText,
    };

    /// No undo, no margin, the widget's font and the paragraphs' direction.
    static void prepare(QTextDocument* document, const QWidget* widget, ParagraphDirection direction = ParagraphDirection::FromLayout);
    /// Drawn in the widget's palette, without a cursor; only the lines that
    /// reach into `clip` (a long message is mostly out of view).
    static void draw(
        QWidget* widget, QTextDocument* document, const QRect& clip, const QList<QAbstractTextDocumentLayout::Selection>& selections = {});
    /// Follows a change of the widget's direction or font; true when the font
    /// changed, so that the text must be filled again.
    static bool followChange(
        const QEvent* event, QTextDocument* document, const QWidget* widget, ParagraphDirection direction = ParagraphDirection::FromLayout);
};

} // namespace text_message_pane_impl
