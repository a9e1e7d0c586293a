#pragma once

#include <QWidget>

class ViewContext;

/// The input pane of one room: the message editor and its tool bar.
class InputPane : public QWidget
{
    Q_OBJECT

public:
    static InputPane* createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    /// Hands the text to the room's message editor, which inserts it.
    virtual void insertPlainText(const QString& text) = 0;

protected:
    using QWidget::QWidget;
};
