#pragma once

#include "model_core/modeleventdispatcher.h"
#include "model_entities/webpage.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPersistentModelIndex>

class Model;
class ModelEvent;
class QTableView;

namespace visitor_navigations_view_impl {

/// Orders row entries (positions in the page list) and pages by a column of
/// the table; a descending order compares the other way round.
class TableModelCmp
{
public:
    TableModelCmp(const QList<WebPage>* pages, int column, Qt::SortOrder order);

    bool operator()(const WebPage& a, const WebPage& b) const;
    bool operator()(int a, int b) const { return (*this)(m_pages->at(a), m_pages->at(b)); }
    bool operator()(int a, const WebPage& b) const { return (*this)(m_pages->at(a), b); }
    bool operator()(const WebPage& a, int b) const { return (*this)(a, m_pages->at(b)); }

private:
    bool less(const WebPage& a, const WebPage& b) const;

    const QList<WebPage>* m_pages; // Not owned.
    int m_column;
    Qt::SortOrder m_order;
};

/// Orders pages by ascending page index.
struct WebPageListCmp
{
    bool operator()(const WebPage& a, const WebPage& b) const { return a.m_index < b.m_index; }
};

/// The pages of one visitor: number, enter time, time spent and address. The
/// rows follow the visitor pool page by page, as single insertions, moves,
/// in-place changes and removals of runs, so the view keeps its selection,
/// scroll position and sort order; sorting reorders only the row entries.
class VisitorNavigationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 4;
    static constexpr int LocationColumn = 3;

    /// The view owns the model; its selection is kept through sorting.
    VisitorNavigationTableModel(Model* model, QTableView* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int first, int count, const QModelIndex& parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    /// A different id rebuilds the rows; the same id changes nothing.
    void setVisitorId(qint64 visitorId);
    /// 0 while no visitor is followed.
    qint64 visitorId() const { return m_visitorId; }
    void resetData();
    /// Merges the visitor's current pages into the rows.
    void updateVisitorWebPages(const QList<WebPage>& webPages);
    void removeWebPages(const QList<WebPage>& webPages);
    void updateWebPages(const QList<WebPage>& webPages);
    void insertWebPages(const QList<WebPage>& webPages);
    /// Underlines the address under the mouse pointer.
    void setIndexUnderCursor(const QModelIndex& index);

    static QList<int> defSortedIndices(int n);

    const QList<WebPage>& pages() const { return m_pages; }
    /// The page of a row; the null page for a row that does not exist.
    WebPage pageAt(int row) const;

public Q_SLOTS:
    void onModelEvent(const ModelEvent& event);

private:
    TableModelCmp cmp() const { return TableModelCmp(&m_pages, m_sortColumn, m_sortOrder); }
    /// The first row whose page has the index, -1 when none.
    int rowOfPageIndex(int pageIndex) const;
    int positionOfPageIndex(int pageIndex) const;
    QVariant cellValue(const WebPage& page, int column) const;
    void forgetIndexUnderCursorBeyondRows();

    Model* m_model; // Not owned.
    QTableView* m_view; // Not owned: the model's parent.
    qint64 m_visitorId = 0;
    ModelEventDispatcher::SubscriptionId m_subscription;
    // Ascending by page index.
    QList<WebPage> m_pages;
    // For each row, the position of its page in m_pages, in the sort order.
    QList<int> m_rows;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QModelIndex m_indexUnderCursor;
};

} // namespace visitor_navigations_view_impl
