#pragma once

#include "operator_list_view/operatorlistview.h"

class ViewContext;

namespace operator_list_view_impl {

class Actions;
class OperatorTableView;
class ToolBar;

/// The tool bar above the operator table, with the table's context menus.
class OperatorListViewImpl : public OperatorListView
{
public:
    OperatorListViewImpl(ViewContext* viewContext, QWidget* parent);

    /// Registers the "operatorTable" section; the view and the options page
    /// both do, so either may come first.
    static void registerConfigSection();

    OperatorTableView* tableView() const { return m_tableView; }
    Actions* actions() const { return m_actions; }
    ToolBar* toolBar() const { return m_toolBar; }

private:
    void onCustomContextMenuRequested(bool fromHeader);

    ViewContext* m_viewContext; // Not owned.
    OperatorTableView* m_tableView; // Owned (children), all of them.
    Actions* m_actions;
    ToolBar* m_toolBar;
};

} // namespace operator_list_view_impl
