#pragma once

#include <QSortFilterProxyModel>

class Visitor;

namespace visitor_list_view_impl {

class VisitorTableModel;
class VisitorTableModelRowData;

/// Orders the visitor table by the clicked column (addresses, chat status,
/// hit counts and durations by value; switched-off texts by what they hide)
/// and, when the profile asks, shows only visitors in a chat.
class VisitorTableSortFilterModel : public QSortFilterProxyModel
{
public:
    explicit VisitorTableSortFilterModel(QObject* parent);

    /// Never null: a row whose visitor is missing is logged and answered with an empty visitor.
    const Visitor* visitorAt(const QModelIndex& sourceIndex) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    VisitorTableModel* tableModel() const;
    static const VisitorTableModelRowData& dataAtIndex(const QModelIndex& index);
    bool cmpDisplayData(const QModelIndex& left, const QModelIndex& right) const;
    bool cmpDisplayDataMayBeHidden(const QModelIndex& left, const QModelIndex& right) const;
    bool cmpIpAddrress(const QModelIndex& left, const QModelIndex& right) const;
    bool cmpChatStatus(const QModelIndex& left, const QModelIndex& right) const;
    bool cmpHitCounts(const QModelIndex& left, const QModelIndex& right) const;
};

} // namespace visitor_list_view_impl
