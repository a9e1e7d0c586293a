/*
 * Keeps a copy of one visitor's pages and presents it as sorted table rows. The pages stay
 * ascending by page index, and a second list maps each row to a position among them, so sorting
 * touches only that mapping. When the pool reports a change, the new pages are compared with the
 * copy, and the differences are applied as removals, updates and insertions, in that order. Each
 * of these steps must leave the mapping a complete permutation of the positions, sorted by the
 * current column, because the later binary searches depend on it.
 */
#include "visitor_navigations_view/src/impl/visitornavigationtablemodel.h"

#include "visitor_navigations_view/src/impl/msg.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/visitorpool.h"
#include "model_entities/visitor.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "qtaux_core_middle/timeutil.h"
#include "qtaux_gui/mpalette.h"

#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QLocale>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <numeric>

namespace visitor_navigations_view_impl {

namespace {

qint64 durationOf(const WebPage& page)
{
    return page.m_lastUtcMillis - page.m_enterUtcMillis;
}

constexpr int CentredAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr uint LeftAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

TableModelCmp::TableModelCmp(const QList<WebPage>* pages, int column, Qt::SortOrder order)
    : m_pages(pages)
    , m_column(column)
    , m_order(order)
{ }

// Descending swaps the arguments instead of negating the result. Two equal pages thus compare
// false both ways, as std::sort and the binary searches require; negation would make each come
// before the other.
bool TableModelCmp::operator()(const WebPage& a, const WebPage& b) const
{
    return m_order == Qt::DescendingOrder ? less(b, a) : less(a, b);
}

bool TableModelCmp::less(const WebPage& a, const WebPage& b) const
{
    switch (m_column) {
    case 0:
        return a.m_index < b.m_index;
    case 1:
        return a.m_enterUtcMillis < b.m_enterUtcMillis;
    case 2:
        return durationOf(a) < durationOf(b);
    case 3:
        // UTF-16 code units, case-sensitive.
        return a.m_url.compare(b.m_url, Qt::CaseSensitive) < 0;
    // An unknown column makes all pages equal, so a sort by it has no defined order but stays
    // valid.
    default:
        return false;
    }
}

VisitorNavigationTableModel::VisitorNavigationTableModel(Model* model, QTableView* view)
    : QAbstractTableModel(view)
    , m_model(model)
    , m_view(view)
{
    // Only the shown visitor's changes matter.
    m_subscription = model->modelEventDispatcher->subscribe(this, { ModelEventType::VisitorPoolUpdatedModelEvent },
        ModelEventKey::visitor(m_visitorId), &VisitorNavigationTableModel::onModelEvent);
}

int VisitorNavigationTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

int VisitorNavigationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// These values are for display. Sorting compares the stored fields in TableModelCmp, so the
// locale's time format has no effect on the order.
QVariant VisitorNavigationTableModel::cellValue(const WebPage& page, int column) const
{
    switch (column) {
    case 0:
        return page.m_index + 1;
    case 1:
        return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(page.m_enterUtcMillis).toLocalTime().time(), QLocale::LongFormat);
    case 2:
        return TimeUtil::formatDuration(durationOf(page), QStringLiteral("hh:mm:ss"));
    default:
        return page.m_url;
    }
}

QVariant VisitorNavigationTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_rows.size() || index.column() >= ColumnCount) {
        qCritical().noquote() << "Invalid index";
        return QVariant();
    }
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::UserRole:
        // A row leads to its page in two steps: with m_rows {2, 0, 1}, row 0 shows m_pages[2].
        return cellValue(m_pages.at(m_rows.at(index.row())), column);
    case Qt::FontRole:
        if (column == LocationColumn && m_indexUnderCursor.isValid() && m_indexUnderCursor.row() == index.row()
            && m_indexUnderCursor.column() == LocationColumn) {
            QFont font;
            font.setUnderline(true);
            return font;
        }
        return QVariant();
    case Qt::ForegroundRole:
        if (column == LocationColumn)
            return MPalette::instance(m_view)->link;
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == LocationColumn)
            return LeftAlignment;
        return CentredAlignment;
    default:
        return QVariant();
    }
}

QVariant VisitorNavigationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return QStringLiteral("");
    case 1:
        return Msg::enter_time();
    case 2:
        return Msg::duration();
    case 3:
        return Msg::location();
    default:
        return QVariant();
    }
}

// Removes the rows and their pages. For m_rows {3, 1, 0, 2} and the first two rows, the positions
// are 1 and 3; once both pages are gone and the entries are renumbered, {0, 1} remains.
bool VisitorNavigationTableModel::removeRows(int first, int count, const QModelIndex& parent)
{
    if (parent.isValid() || first < 0 || count < 1 || first >= m_rows.size())
        return false;
    // A count beyond the end is cut: 10 rows from row 3 of 5 become 2.
    count = std::min(count, int(m_rows.size()) - first);
    QList<int> positions = m_rows.mid(first, count);
    std::sort(positions.begin(), positions.end());
    beginRemoveRows(parent, first, first + count - 1);
    // The highest position goes first, so the positions still to be removed stay valid.
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        const int position = *it;
        m_pages.removeAt(position);
        // Entries behind the removed page move down by one. Those of the rows being removed may be
        // wrong for a moment, but they are dropped after the loop.
        for (int& entry : m_rows) {
            if (entry > position)
                --entry;
        }
    }
    m_rows.remove(first, count);
    endRemoveRows();
    forgetIndexUnderCursorBeyondRows();
    return true;
}

// A row number means another page after sorting, so the selection is remembered by page index and
// set again on the page's new row.
void VisitorNavigationTableModel::sort(int column, Qt::SortOrder order)
{
    int selectedPageIndex = -1;
    int selectedColumn = -1;
    const QItemSelectionModel* selection = m_view->selectionModel();
    const QModelIndexList selected = selection ? selection->selectedIndexes() : QModelIndexList();
    if (!selected.isEmpty()) {
        const QModelIndex index = selected.first();
        if (index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model() && index.row() < m_rows.size()) {
            selectedPageIndex = m_pages.at(m_rows.at(index.row())).m_index;
            selectedColumn = index.column();
        }
    }

    Q_EMIT layoutAboutToBeChanged();
    m_sortColumn = column;
    m_sortOrder = order;
    // Only the row entries are reordered. Pages that compare equal may end up in either order, as
    // std::sort is not stable.
    std::sort(m_rows.begin(), m_rows.end(), cmp());
    Q_EMIT layoutChanged();

    if (selectedPageIndex < 0)
        return;
    const int row = rowOfPageIndex(selectedPageIndex);
    // The selection model is asked for again, after layoutChanged has run its receivers.
    if (row >= 0 && m_view->selectionModel()) {
        m_view->selectionModel()->select(
            index(row, selectedColumn), QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows);
    }
}

void VisitorNavigationTableModel::setVisitorId(qint64 visitorId)
{
    // After a deletion the id is 0, so choosing the same visitor again is a change and rebuilds
    // the rows.
    if (visitorId == m_visitorId)
        return;
    m_visitorId = visitorId;
    m_model->modelEventDispatcher->setKey(m_subscription, ModelEventKey::visitor(visitorId));
    resetData();
}

void VisitorNavigationTableModel::resetData()
{
    beginResetModel();
    m_pages.clear();
    m_rows.clear();
    const Visitor* visitor = m_model->visitorPool->findVisitorByVisitorId(m_visitorId);
    if (visitor) {
        m_pages = visitor->m_pages.m_pages;
        // The pages must be in their final order before the row entries are sorted, since the
        // entries are positions in this list. The lookups by page index and the merge need the
        // ascending order too.
        std::sort(m_pages.begin(), m_pages.end(), WebPageListCmp());
        m_rows = defSortedIndices(int(m_pages.size()));
        std::sort(m_rows.begin(), m_rows.end(), cmp());
    } else {
        // A visitor missing from the pool counts as none, so later events are ignored and setting
        // the same id again makes a new attempt.
        m_visitorId = 0;
    }
    forgetIndexUnderCursorBeyondRows();
    endResetModel();
}

void VisitorNavigationTableModel::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::VisitorPoolUpdatedModelEvent || m_visitorId == 0)
        return;
    const auto& poolEvent = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
    for (const Visitor& deleted : poolEvent.m_deletedVisitors) {
        if (deleted.m_visitorId == m_visitorId) {
            // The rows stay as the visitor left them.
            m_visitorId = 0;
            return;
        }
    }
    for (const Visitor& updated : poolEvent.m_oldUpdatedVisitors) {
        if (updated.m_visitorId != m_visitorId)
            continue;
        // The event only identifies the visitor; the current pages come from the pool.
        if (const Visitor* visitor = m_model->visitorPool->findVisitorByVisitorId(m_visitorId))
            updateVisitorWebPages(visitor->m_pages.m_pages);
        return;
    }
}

// Walks both lists once, each ascending by page index. With pages 0, 1, 2 here and a changed 1, 2
// and 3 in the pool, 0 is removed, 1 updated and 3 inserted, while 2 causes no signal. The
// differences are collected as copies because applying them shifts m_pages.
void VisitorNavigationTableModel::updateVisitorWebPages(const QList<WebPage>& webPages)
{
    QList<WebPage> fresh = webPages;
    std::sort(fresh.begin(), fresh.end(), WebPageListCmp());
    QList<WebPage> removed;
    QList<WebPage> updated;
    QList<WebPage> inserted;
    auto mine = m_pages.cbegin();
    auto theirs = fresh.cbegin();
    while (mine != m_pages.cend() && theirs != fresh.cend()) {
        if (mine->m_index == theirs->m_index) {
            if (!(*mine == *theirs))
                updated.append(*theirs);
            ++mine;
            ++theirs;
        } else if (mine->m_index > theirs->m_index) {
            inserted.append(*theirs++);
        } else {
            removed.append(*mine++);
        }
    }
    for (; mine != m_pages.cend(); ++mine)
        removed.append(*mine);
    for (; theirs != fresh.cend(); ++theirs)
        inserted.append(*theirs);

    removeWebPages(removed);
    updateWebPages(updated);
    insertWebPages(inserted);
}

void VisitorNavigationTableModel::removeWebPages(const QList<WebPage>& webPages)
{
    QList<int> rows;
    for (const WebPage& page : webPages) {
        const int row = rowOfPageIndex(page.m_index);
        if (row >= 0)
            rows.append(row);
    }
    // Descending order keeps the row numbers still to be handled valid while rows are removed.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    int i = 0;
    while (i < rows.size()) {
        // A run of consecutive rows, from its highest row down.
        int j = i + 1;
        while (j < rows.size() && rows.at(j) == rows.at(j - 1) - 1)
            ++j;
        // Entry j - 1 is the lowest row of the run: rows 7, 6, 5, 2 give removeRows(5, 3) and then
        // removeRows(2, 1).
        removeRows(rows.at(j - 1), j - i);
        i = j;
    }
}

// Stores each page's new values and moves its row only if the sort order demands it. Pages not
// held here are skipped.
void VisitorNavigationTableModel::updateWebPages(const QList<WebPage>& webPages)
{
    QList<WebPage> sorted = webPages;
    std::sort(sorted.begin(), sorted.end(), WebPageListCmp());
    for (const WebPage& page : std::as_const(sorted)) {
        const int position = positionOfPageIndex(page.m_index);
        if (position < 0)
            continue;
        const int a = int(m_rows.indexOf(position));
        const TableModelCmp compare = cmp();
        // The searches run while m_pages still has the old values. Storing the new page first
        // could leave its own row out of order and mislead them.
        const int lo = int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), page, compare) - m_rows.cbegin());
        const int hi = int(std::upper_bound(m_rows.cbegin(), m_rows.cend(), page, compare) - m_rows.cbegin());
        // The row stays if the page fits where it is: next to the insertion point, or beside or
        // among equal rows. This also rules out moves onto the row's own place, which
        // beginMoveRows refuses.
        const bool keepsRow = (lo == hi && (a == lo || a == lo - 1)) || (lo < hi && lo - 1 <= a && a < hi);
        if (keepsRow) {
            m_pages[position] = page;
            Q_EMIT dataChanged(index(a, 0), index(a, ColumnCount - 1), { Qt::DisplayRole, Qt::ToolTipRole, Qt::UserRole });
            continue;
        }
        // The destination counts rows before the move, whereas QList::move takes the final place.
        // With durations 10, 20, 30, 40, changing row 0 to 35 gives lo 3 and target 2, hence 20,
        // 30, 35, 40.
        beginMoveRows(QModelIndex(), a, a, QModelIndex(), lo);
        const int target = lo < a ? lo : lo - 1;
        m_rows.move(a, target);
        // The position remains right because an update leaves the page index, and so the order of
        // m_pages, unchanged.
        m_pages[position] = page;
        endMoveRows();
        // The moved row shows the page's new values too.
        Q_EMIT dataChanged(index(target, 0), index(target, ColumnCount - 1), { Qt::DisplayRole, Qt::ToolTipRole, Qt::UserRole });
    }
}

void VisitorNavigationTableModel::insertWebPages(const QList<WebPage>& webPages)
{
    QList<WebPage> sorted = webPages;
    std::sort(sorted.begin(), sorted.end(), WebPageListCmp());
    for (const WebPage& page : std::as_const(sorted)) {
        // Both places are found before anything is inserted; afterwards the row entries would
        // point at shifted pages until renumbered.
        const int position = int(std::lower_bound(m_pages.cbegin(), m_pages.cend(), page, WebPageListCmp()) - m_pages.cbegin());
        const int row = int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), page, cmp()) - m_rows.cbegin());
        beginInsertRows(QModelIndex(), row, row);
        m_pages.insert(position, page);
        // Entries at or behind the new position move up: inserting at position 1 turns {2, 0, 1}
        // into {3, 0, 2}, and the new row's entry 1 is then added.
        for (int& entry : m_rows) {
            if (entry >= position)
                ++entry;
        }
        m_rows.insert(row, position);
        endInsertRows();
    }
}

void VisitorNavigationTableModel::setIndexUnderCursor(const QModelIndex& index)
{
    if (index == m_indexUnderCursor)
        return;
    // Only an existing Location cell of this model is repainted, as the other columns are never
    // underlined.
    const auto isLink = [this](const QModelIndex& i) {
        return i.isValid() && i.model() == this && i.column() == LocationColumn && i.row() < m_rows.size();
    };
    const QModelIndex old = m_indexUnderCursor;
    // The new index is stored before the signals, because data() reads it when the view asks for
    // the font again.
    m_indexUnderCursor = index;
    if (isLink(old))
        Q_EMIT dataChanged(old, old, { Qt::FontRole });
    if (isLink(index))
        Q_EMIT dataChanged(index, index, { Qt::FontRole });
}

QList<int> VisitorNavigationTableModel::defSortedIndices(int n)
{
    QList<int> indices(n);
    // The identity mapping, 0, 1, 2 for n = 3, is the starting point for sorting the rows.
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

WebPage VisitorNavigationTableModel::pageAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return WebPage();
    return m_pages.at(m_rows.at(row));
}

int VisitorNavigationTableModel::rowOfPageIndex(int pageIndex) const
{
    const int position = positionOfPageIndex(pageIndex);
    // Searches the mapping in reverse, from position to row, which takes a linear pass.
    return position < 0 ? -1 : int(m_rows.indexOf(position));
}

int VisitorNavigationTableModel::positionOfPageIndex(int pageIndex) const
{
    // WebPageListCmp looks at the index alone, so a page with nothing else set serves as the key.
    WebPage key;
    key.m_index = pageIndex;
    const auto it = std::lower_bound(m_pages.cbegin(), m_pages.cend(), key, WebPageListCmp());
    // lower_bound may stop at a larger index: looking for 4 among 2, 3, 5 lands on 5, which must
    // give -1.
    return it != m_pages.cend() && it->m_index == pageIndex ? int(it - m_pages.cbegin()) : -1;
}

void VisitorNavigationTableModel::forgetIndexUnderCursorBeyondRows()
{
    // The stored index is not persistent and does not follow row changes. It is dropped once its
    // row is past the end; otherwise it stays at the same row number.
    if (m_indexUnderCursor.isValid() && m_indexUnderCursor.row() >= m_rows.size())
        m_indexUnderCursor = QModelIndex();
}

} // namespace visitor_navigations_view_impl
