#pragma once

#include "visitor_navigations_view/visitornavigationsview.h"

#include "view_commons/styledtableview.h"

class Model;
class Profile;

namespace visitor_navigations_view_impl {

class VisitorNavigationTableModel;

/// The table of a visitor's pages, newest first until the operator sorts
/// otherwise; its header layout is kept for the profile and an address is
/// underlined under the pointer and opened by a click.
class VisitorNavigationTable : public StyledTableView
{
    Q_OBJECT

public:
    static const QString UiPrefsGroup;
    static const QString LayoutKey;

    VisitorNavigationTable(Profile* profile, Model* model, QWidget* parent);

    void setVisitorId(qint64 visitorId);
    VisitorNavigationTableModel* tableModel() const { return m_tableModel; }

    void loadUiPrefs();
    void saveUiPrefs();
    /// Opens a web address of the Location column.
    void onItemClicked(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    Profile* m_profile; // Not owned.
    VisitorNavigationTableModel* m_tableModel; // Owned (child).
};

/// The table as the navigation view of the Visitor Details window.
class VisitorNavigationTableViewImpl : public VisitorNavigationsView
{
    Q_OBJECT

public:
    VisitorNavigationTableViewImpl(Profile* profile, Model* model, QWidget* parent);

    void setVisitorId(qint64 visitorId) override;
    VisitorNavigationTable* table() const { return m_table; }

private:
    VisitorNavigationTable* m_table; // Owned (child).
};

} // namespace visitor_navigations_view_impl
