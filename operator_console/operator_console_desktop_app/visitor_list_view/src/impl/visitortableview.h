#pragma once

#include "view_commons/styledtableview.h"
#include "visitor_details_view/visitordetailsview.h"

#include <QItemSelection>

class ProfileUpdatedEvent;
class ViewContext;
class Visitor;

namespace visitor_list_view_impl {

class VisitorListToolTip;
class VisitorTableModel;
class VisitorTableSortFilterModel;

/// The live visitor table: the model through its sort and filter, a movable
/// header kept per profile, the columns the profile shows, links and the
/// operator's own chats opened by a click, and the operations of the list's
/// actions, tool bar and find dialog.
class VisitorTableView : public StyledTableView
{
    Q_OBJECT

public:
    /// Changes of the header before this are the restore and the first sort, not the operator's.
    static constexpr int HeaderWatcherDelayMillis = 5000;

    VisitorTableView(ViewContext* viewContext, QWidget* parent, int headerWatcherDelayMillis = HeaderWatcherDelayMillis);
    ~VisitorTableView() override;

    const Visitor* currentVisitor() const;
    /// Null for an index without a model or a visitor.
    const Visitor* visitorAt(const QModelIndex& index) const;
    void setCurrentVisitor(qint64 visitorId);
    void scrollToCurrentVisitor();
    void hideTableColumn(int column);
    void findText(const QString& text, Qt::CaseSensitivity caseSensitivity);
    void freezeVisitorList(bool freeze);
    bool isFreezeVisitorList() const;
    void hideHiddenColumns();
    void loadUiPrefs();
    void saveUiPrefs() const;
    void setModel(QAbstractItemModel* model) override;

    VisitorTableModel* tableModel() const { return m_tableModel; }
    VisitorTableSortFilterModel* sortFilterModel() const { return m_sortFilterModel; }
    VisitorListToolTip* toolTipWindow() const { return m_toolTip; }

Q_SIGNALS:
    void showPopupFindDialog();
    void showDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab type);
    void signalFreezeUnfreezeVisitorList(bool isFreeze);
    void currentModelIndexChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private Q_SLOTS:
    void createHeaderViewChangeWatcher();
    void onProfileUpdated(const ProfileUpdatedEvent& profileUpdatedEvent);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void fitColumnsToFirstVisitors();

private:
    void setDefaultLayout();
    void fitColumns();
    /// The width of the widest value a column commonly takes, with its cell's room; 0 where the visitors in view tell.
    int widestTypicalValue(int column) const;

    ViewContext* m_viewContext; // Not owned.
    VisitorTableModel* m_tableModel; // Owned (child).
    VisitorListToolTip* m_toolTip; // Owned: a window without parent, deleted first.
    VisitorTableSortFilterModel* m_sortFilterModel = nullptr; // Owned (child).
    bool m_fitOnFirstVisitors = false;
    bool m_fittingColumns = false;
};

} // namespace visitor_list_view_impl
