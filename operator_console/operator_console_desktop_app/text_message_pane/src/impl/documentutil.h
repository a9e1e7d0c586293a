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
    /// No undo, no margin, the widget's font and text direction.
    static void prepare(QTextDocument* document, const QWidget* widget);
    /// Drawn in the widget's palette, without a cursor.
    static void draw(QWidget* widget, QTextDocument* document, const QList<QAbstractTextDocumentLayout::Selection>& selections = {});
    /// Follows a change of the widget's direction or font; true when the font
    /// changed, so that the text must be filled again.
    static bool followChange(const QEvent* event, QTextDocument* document, const QWidget* widget);
};

} // namespace text_message_pane_impl
