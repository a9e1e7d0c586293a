#pragma once

#include "operator_invitation_widget/operatorinvitationwidget.h"
#include "view_commons/styledtableview.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMap>

class Operator;
class ViewContext;

namespace operator_list_view_impl {
class InviteOperatorButton;
}

namespace operator_invitation_widget_impl {

using operator_list_view_impl::InviteOperatorButton;

/// Whether one colleague goes before another in ascending order of a column;
/// ties fall back to the nicknames, compared by UTF-16 code unit.
class OperatorInvitationListModelComparator
{
public:
    explicit OperatorInvitationListModelComparator(int sortColumn)
        : m_sortColumn(sortColumn)
    { }

    bool operator()(const Operator* a, const Operator* b) const;

private:
    int m_sortColumn;
};

/// The colleagues who can be asked into a room: signed in, not offline, not
/// the operator himself; column 5 holds each row's invite button.
class OperatorInvitationListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column : int
    {
        StatusColumn = 0,
        NickNameColumn = 1,
        FullNameColumn = 2,
        DepartmentsColumn = 3,
        RoomsColumn = 4,
        ButtonColumn = 5,
        ColumnCount = 6,
    };

    OperatorInvitationListModel(ViewContext* viewContext, QTableView* view);

    /// Null outside the list.
    Operator* operatorAt(int row) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// The button column never sorts.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void doSort();
    void resetList();

private:
    ViewContext* m_viewContext; // Not owned.
    QTableView* m_view; // Not owned: the parent.
    QList<Operator*> m_operators; // Not owned: the pool's entries.
    int m_sortColumn = NickNameColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

/// The list's header: sections sized to their titles, clickable, not movable.
class OperatorInvitationTableHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit OperatorInvitationTableHeader(QTableView* parent);

    void resizeSectionsToFit();
};

class OperatorInvitationWidgetImpl;

/// The table of colleagues with an invite button over each row's last cell.
class OperatorInvitationList : public StyledTableView
{
    Q_OBJECT

public:
    OperatorInvitationList(ViewContext* viewContext, qint64 roomId, OperatorInvitationWidgetImpl* parent);

    void updateInviteOperatorButtons();
    /// The text columns at least as wide as their cells.
    void widenColumnsToContents();
    InviteOperatorButton* getOrCreateInviteOperatorButton(qint64 operatorNumber);
    const QMap<qint64, InviteOperatorButton*>& inviteButtons() const { return m_inviteButtons; }
    OperatorInvitationListModel* listModel() const { return m_model; }

    QSize sizeHint() const override;

protected:
    /// The cells move whenever the view lays itself out (a stretched column
    /// on the first show, the row heights): the buttons follow.
    void updateGeometries() override;

private:
    OperatorInvitationWidgetImpl* m_popup; // Not owned: the parent.
    ViewContext* m_viewContext; // Not owned.
    qint64 m_roomId;
    OperatorInvitationListModel* m_model = nullptr; // Owned (child).
    QMap<qint64, InviteOperatorButton*> m_inviteButtons; // Owned by the viewport.
};

/// The popup that invites a colleague into one room.
class OperatorInvitationWidgetImpl : public OperatorInvitationWidget
{
public:
    OperatorInvitationWidgetImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    OperatorInvitationList* const list; // Owned (child).
};

} // namespace operator_invitation_widget_impl
