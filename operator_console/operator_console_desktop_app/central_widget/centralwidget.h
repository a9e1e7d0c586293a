#pragma once

#include <QWidget>

class TopSplitter;
class ViewContext;

/// The main window's central area: the chats workspace for the Chats view,
/// the info pane on the page of any other view.
class CentralWidget : public QWidget
{
    Q_OBJECT

public:
    static CentralWidget* createImpl(ViewContext* viewContext, QWidget* parent);

    virtual TopSplitter* topSplitter() const = 0;
    virtual void showVisitorsDetails(qint64 visitorId) = 0;

protected:
    using QWidget::QWidget;
};
