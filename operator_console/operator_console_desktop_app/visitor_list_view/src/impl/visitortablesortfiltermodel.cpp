/*
 * Sorts and filters the visitor table by the values cached in its rows rather than through data().
 * Qt calls filterAcceptsRow and lessThan with source rows and indexes; lessThan picks a comparison
 * by the sort column, and each comparison reads the rows through dataAtIndex. The visitor itself
 * is looked up only when both cells to compare are empty. The source model must be a
 * VisitorTableModel and must be set before rows are filtered or compared.
 */
#include "visitor_list_view/src/impl/visitortablesortfiltermodel.h"

#include "visitor_list_view/src/impl/visitortablemodel.h"

#include "config/visitortableconfig.h"
#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "qtaux_core_base/outsidetext.h"

#include <QtEndian>

namespace visitor_list_view_impl {

namespace {

// Sort weight of each chat status: no chat, my room, other operators' rooms.
constexpr int WeightCoefs[] = { 0, 3, 2 };

// The status value is the index into WeightCoefs, so the two must keep the same order. Ascending,
// the rows come as no chat (0), other operators' rooms (2), my room (3). A value outside the table
// weighs as much as no chat.
int weightOf(VisitorChatStatus status)
{
    const int value = int(status.m_value);
    return value >= 0 && value < int(std::size(WeightCoefs)) ? WeightCoefs[value] : 0;
}

// Shorter digit strings are smaller numbers; equal lengths compare as text.
bool lessByLengthThenText(const QString& left, const QString& right, Qt::CaseSensitivity cs)
{
    // Makes "9" smaller than "10", which a plain text comparison would put the other way round. It
    // holds as long as the numbers carry no extra leading zeros.
    if (left.size() != right.size())
        return left.size() < right.size();
    return QString::compare(left, right, cs) < 0;
}

} // namespace

VisitorTableSortFilterModel::VisitorTableSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

// The cast is unchecked: any other type of source model would be undefined behaviour here.
VisitorTableModel* VisitorTableSortFilterModel::tableModel() const
{
    return static_cast<VisitorTableModel*>(sourceModel());
}

// Takes indexes of the source model only, and relies on their internal pointer being the row data;
// an index of this proxy carries a different pointer. An index without a pointer reads as an empty
// row.
const VisitorTableModelRowData& VisitorTableSortFilterModel::dataAtIndex(const QModelIndex& index)
{
    static const VisitorTableModelRowData emptyRow;
    const auto* row = static_cast<const VisitorTableModelRowData*>(index.internalPointer());
    return row ? *row : emptyRow;
}

const Visitor* VisitorTableSortFilterModel::visitorAt(const QModelIndex& sourceIndex) const
{
    if (const Visitor* visitor = tableModel()->visitorAt(sourceIndex.row()))
        return visitor;
    const qint64 visitorId = dataAtIndex(sourceIndex).visitorId;
    qCritical().noquote() << QStringLiteral(
        "\n\tSource model returned NULL visitor for row %1 of %2 (sort model row %3 of %4)\n\tIs visitor "
        "(id=%5) in Model: %6")
                                 .arg(sourceIndex.row())
                                 .arg(tableModel()->rowCount())
                                 .arg(mapFromSource(sourceIndex).row())
                                 .arg(rowCount())
                                 .arg(visitorId)
                                 .arg(tableModel()->model()->visitorPool->contains(visitorId) ? 1 : 0);
    // Static, so the pointer stays valid after the return and callers can read its fields without
    // a null check.
    static const Visitor nullVisitor { VisitorSnapshot() };
    return &nullVisitor;
}

// Reads the status cached in the row, not the model's. Qt does not see a change of the config
// switch, so the filter has to be invalidated after one.
bool VisitorTableSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!tableModel()->config()->m_showOnlyVisitorsInChat)
        return true;
    return dataAtIndex(tableModel()->index(sourceRow, 0, sourceParent)).chatStatus != VisitorChatStatus::NoChat;
}

// The base class would test the column headers against the filter pattern; here the columns stay
// whatever the pattern is.
bool VisitorTableSortFilterModel::filterAcceptsColumn(int, const QModelIndex&) const
{
    return true;
}

// Must be a strict order: equal rows give false both ways, or the sort may misbehave. Column -1
// means unsorted, so no row comes before another.
bool VisitorTableSortFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    switch (sortColumn()) {
    case -1:
        return false;
    case VisitorTableColumn::Location:
    case VisitorTableColumn::Browser:
    case VisitorTableColumn::Os:
        return cmpDisplayDataMayBeHidden(left, right);
    case VisitorTableColumn::IpAddress:
        return cmpIpAddrress(left, right);
    case VisitorTableColumn::ChatStatus:
        return cmpChatStatus(left, right);
    case VisitorTableColumn::Hits:
    // Durations are whole hours of any length, then minutes and seconds: ordered like counts.
    case VisitorTableColumn::Duration:
        return cmpHitCounts(left, right);
    default:
        return cmpDisplayData(left, right);
    }
}

bool VisitorTableSortFilterModel::cmpDisplayData(const QModelIndex& left, const QModelIndex& right) const
{
    // A sort column of -1 becomes a huge unsigned number and is caught by the range check below.
    const size_t column = size_t(sortColumn());
    if (column >= VisitorTableColumn::Count)
        return false;
    return QString::compare(dataAtIndex(left).displayData[column], dataAtIndex(right).displayData[column], sortCaseSensitivity()) < 0;
}

// Used for columns whose text the config can switch off. If either cell has text, the shown texts
// decide; if both are empty, the visitors' own values do, so that icon-only cells still sort. The
// column is used as an index unchecked, which holds because lessThan calls this for three fixed
// columns only.
bool VisitorTableSortFilterModel::cmpDisplayDataMayBeHidden(const QModelIndex& left, const QModelIndex& right) const
{
    const size_t column = size_t(sortColumn());
    if (!dataAtIndex(left).displayData[column].isEmpty() || !dataAtIndex(right).displayData[column].isEmpty())
        return cmpDisplayData(left, right);
    // As far as a cell would show it: a name of a million characters is
    // compared no further than any other.
    auto hidden = [this, column](const QModelIndex& index) -> QStringView {
        const Visitor* visitor = visitorAt(index);
        // Must stay a reference into the visitor: the lambda returns a view, and a local copy
        // would be gone by the time the view is compared.
        const QString& value = column == VisitorTableColumn::Location ? visitor->m_geoLocationInfo.m_countryCode
            : column == VisitorTableColumn::Browser                   ? visitor->m_userAgentInfo.m_browserName
                                                                      : visitor->m_userAgentInfo.m_osName;
        return QStringView(value).left(OutsideText::LongestText);
    };
    return hidden(left).compare(hidden(right), sortCaseSensitivity()) < 0;
}

bool VisitorTableSortFilterModel::cmpIpAddrress(const QModelIndex& left, const QModelIndex& right) const
{
    const QHostAddress& a = dataAtIndex(left).ipAddress;
    const QHostAddress& b = dataAtIndex(right).ipAddress;
    // Rows with an address come before rows without one. Two null addresses give false both ways
    // and so count as equal.
    if (a.isNull() || b.isNull())
        return !a.isNull();
    // IPv4 comes before the other protocol, so the number comparisons below see two addresses of
    // the same kind.
    if (a.protocol() != b.protocol())
        return a.protocol() == QAbstractSocket::IPv4Protocol;
    if (a.protocol() == QAbstractSocket::IPv4Protocol)
        return a.toIPv4Address() < b.toIPv4Address();
    if (a.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR x = a.toIPv6Address();
        const Q_IPV6ADDR y = b.toIPv6Address();
        // The 16 bytes are in network order, so they are compared as two big-endian 64-bit
        // numbers, the high half first. Without the conversion a little-endian machine would give
        // the first byte the least weight.
        const quint64 xHigh = qFromBigEndian<quint64>(x.c);
        const quint64 yHigh = qFromBigEndian<quint64>(y.c);
        if (xHigh != yHigh)
            return xHigh < yHigh;
        return qFromBigEndian<quint64>(x.c + 8) < qFromBigEndian<quint64>(y.c + 8);
    }
    return false;
}

bool VisitorTableSortFilterModel::cmpChatStatus(const QModelIndex& left, const QModelIndex& right) const
{
    return weightOf(dataAtIndex(left).chatStatus) < weightOf(dataAtIndex(right).chatStatus);
}

// Serves hits and durations alike: "99:59:59" has 8 characters and "100:00:00" has 9, so the
// shorter one is less. Minutes and seconds have two digits each, so only the hours change the
// length.
bool VisitorTableSortFilterModel::cmpHitCounts(const QModelIndex& left, const QModelIndex& right) const
{
    const size_t column = size_t(sortColumn());
    return lessByLengthThenText(dataAtIndex(left).displayData[column], dataAtIndex(right).displayData[column], sortCaseSensitivity());
}

} // namespace visitor_list_view_impl
