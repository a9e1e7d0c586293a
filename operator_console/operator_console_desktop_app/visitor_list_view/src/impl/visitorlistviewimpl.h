#pragma once

#include "visitor_list_view/visitorlistview.h"

#include "visitor_details_view/visitordetailsview.h"
#include "visitor_details_view/visitordetailswindow.h"

#include <QPointer>

namespace visitor_list_view_impl {

class Actions;
class FindDialog;
class ToolBar;
class VisitorTableView;

/// The visitor list: the tool bar above the table, the context menus of the
/// table and its header, the find dialog, and the one Visitor Details window,
/// which follows the table's current visitor while it is open.
class VisitorListViewImpl : public VisitorListView
{
    Q_OBJECT

public:
    VisitorListViewImpl(ViewContext* viewContext, QWidget* parent);

    void onShowVisitorGeneralInfo(qint64 visitorId) override;
    void popupFindDialog() override;
    void setCurrentVisitor(qint64 visitorId) override;
    void scrollToCurrentVisitor() override;

    VisitorTableView* tableView() const { return m_tableView; }
    Actions* actions() const { return m_actions; }
    ToolBar* toolBar() const { return m_toolBar; }
    FindDialog* findDialog() const { return m_findDialog; }
    VisitorDetailsWindow* detailsWindow() const { return m_detailsWindow.data(); }

private:
    /// The table's cell menu or its header's menu, by the widget that asked.
    void onShowContextMenu(const QObject* source, const QPoint& pos);
    void onShowDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab tab);
    void onDoubleClicked(const QModelIndex& index);
    void onCurrentModelIndexChanged();
    void onFindDialogFindPressed();
    void openDetailsWindowIfNeeded();

    ViewContext* m_viewContext; // Not owned.
    VisitorTableView* m_tableView; // Owned (child).
    Actions* m_actions; // Owned (child).
    ToolBar* m_toolBar; // Owned (child).
    FindDialog* m_findDialog; // Owned (child).
    QPointer<VisitorDetailsWindow> m_detailsWindow; // Owned by the table view; deletes itself when closed.
};

} // namespace visitor_list_view_impl
