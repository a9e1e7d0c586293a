#pragma once

#include "event_list_view/eventlistview.h"
#include "view_commons/styledtableview.h"

class Model;
class Profile;

namespace event_list_view_impl {

class CustomSortFilterProxyModel;
class EventsTableModel;

/// The display events as a sortable table, newest first by default, its
/// header layout kept per profile.
class EventsTableView : public StyledTableView
{
    Q_OBJECT

public:
    EventsTableView(Profile* profile, Model* model, QWidget* parent);

    void loadUiPrefs();
    void saveUiPrefs() const;

    EventsTableModel* tableModel() const { return m_tableModel; }
    CustomSortFilterProxyModel* proxyModel() const { return m_proxyModel; }

private:
    Profile* m_profile; // Not owned.
    EventsTableModel* m_tableModel; // Owned (children), both.
    CustomSortFilterProxyModel* m_proxyModel;
};

/// The Events page: the table without margins.
class EventListViewImpl : public EventListView
{
public:
    EventListViewImpl(Profile* profile, Model* model, QWidget* parent);

    EventsTableView* const tableView; // Owned (child).
};

} // namespace event_list_view_impl
