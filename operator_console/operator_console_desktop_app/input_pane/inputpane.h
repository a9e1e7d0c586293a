#pragma once

#include <QWidget>

class ViewContext;

/// The message input area of one room, under its transcript: the input tool
/// bar, the message editor and the send and exit-edit buttons. It sends the
/// operator's messages and edits of own messages, reports typing and hands
/// dropped files and images to the main window.
class InputPane : public QWidget
{
    Q_OBJECT

public:
    static InputPane* createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    /// Inserts the text at the editor's cursor, in place of its selection.
    virtual void insertPlainText(const QString& text) = 0;

protected:
    using QWidget::QWidget;
};
