#pragma once

#include "qtaux_widgets_middle/misc/splitterwidget.h"

class ViewContext;

/// The chats workspace: the room tabs and the room area, with the side bar
/// on the right while it is switched on.
class TopSplitter : public SplitterWidget
{
    Q_OBJECT

public:
    static TopSplitter* createImpl(ViewContext* viewContext, QWidget* parent);

    /// Into the current room's input pane; dropped while there is no room.
    virtual void insertPlainText(const QString& text) = 0;
    virtual void focusCurrentInputPane() = 0;

protected:
    using SplitterWidget::SplitterWidget;
};
