#pragma once

#include <QWidget>

class ViewContext;

/// The transcript of one room: its messages as bubbles, newest at the bottom.
class TextMessagePane : public QWidget
{
    Q_OBJECT

public:
    static TextMessagePane* createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

protected:
    using QWidget::QWidget;
};
