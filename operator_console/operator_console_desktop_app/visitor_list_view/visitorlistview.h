#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class ViewContext;

/// The live visitor list as the info pane shows it: the visitor table with
/// its tool bar, menus and find dialog, and the Visitor Details window opened
/// from it.
class VisitorListView : public QWidget
{
    Q_OBJECT

public:
    explicit VisitorListView(QWidget* parent = nullptr);

    /// Opens the Visitor Details window when none is open and shows the visitor there.
    virtual void onShowVisitorGeneralInfo(qint64 visitorId) = 0;
    /// Shows the find dialog in the middle of the primary screen.
    virtual void popupFindDialog() = 0;
    virtual void setCurrentVisitor(qint64 visitorId) = 0;
    virtual void scrollToCurrentVisitor() = 0;

    static VisitorListView* createImpl(ViewContext* viewContext, QWidget* parent);
    /// The "Visitors" page of the options dialog.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);
};
