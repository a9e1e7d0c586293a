/*
 * Presents the model's display event list as a two-column table and sorts it by time. The table
 * keeps no copy: cells and times are read from the list when asked for, and an update event resets
 * the whole table so that views and proxy read it again. The proxy compares the time column
 * through the table's own accessor, so it works only on top of that table model.
 */
#include "event_list_view/src/impl/eventstablemodel.h"

#include "event_list_view/src/impl/resources.h"

#include "model_core/displayeventlist.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_entities/displayevent.h"
#include "view_commons/msg.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>

namespace event_list_view_impl {

namespace {

constexpr double SeverityIconSizeDip = 16;

} // namespace

EventsTableModel::EventsTableModel(Model* model, const DpiInfo& dpiInfo, QObject* parent)
    : QAbstractTableModel(parent)
    , m_model(model)
    , m_dpiInfo(dpiInfo)
{
    model->modelEventDispatcher->subscribe(this, { ModelEventType::DisplayEventListUpdatedModelEvent }, &EventsTableModel::onModelEvent);
}

int EventsTableModel::rowCount(const QModelIndex& parent) const
{
    // The rows are flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_model->displayEventList->displayEvents.size());
}

int EventsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant EventsTableModel::data(const QModelIndex& index, int role) const
{
    const QList<DisplayEvent>& events = m_model->displayEventList->displayEvents;
    // Checked before the list is read, since an invalid index carries row and column -1 and the
    // list's at() requires a valid position.
    if (index.row() < 0 || index.row() >= events.size() || index.column() < 0 || index.column() > 1)
        return QVariant();
    const DisplayEvent& event = events.at(index.row());
    if (event.m_isNull)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return index.column() == 0 ? formatTimeAndDate(event) : event.m_text;
    case TimeRole:
        return event.m_createdUtcMillis;
    case Qt::DecorationRole:
        if (index.column() == 0) {
            // An unknown severity gives a null icon and falls through to the empty result, so the
            // cell shows its text alone.
            const SvgIcon& icon = Resources::global().severityIcon(event.m_severity);
            if (!icon.isNull())
                return icon.toImage(QSizeF(SeverityIconSizeDip, SeverityIconSizeDip), m_dpiInfo, Qt::IgnoreAspectRatio);
        }
        break;
    }
    return QVariant();
}

QVariant EventsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == 0 ? Msg::dateTime() : Msg::details();
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString EventsTableModel::formatTimeAndDate(const DisplayEvent& event) const
{
    // The stored time is UTC and is shown in the local zone, so the date can change too: 02:00 UTC
    // on January 1 is 21:00 on December 31 in New York.
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(event.m_createdUtcMillis, Qt::UTC).toLocalTime();
    return QLocale::c().toString(time, defaultDateTimeFormat());
}

qint64 EventsTableModel::timeAt(int row) const
{
    // The row must exist; unlike data(), this does no range check.
    return m_model->displayEventList->displayEvents.at(row).m_createdUtcMillis;
}

QString EventsTableModel::defaultDateTimeFormat()
{
    return QStringLiteral("hh:mm:ss, MMMM d, yyyy");
}

void EventsTableModel::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::DisplayEventListUpdatedModelEvent)
        return;
    // A reset makes the proxy map and sort the rows afresh; a view on top loses its selection and
    // current cell.
    beginResetModel();
    endResetModel();
}

CustomSortFilterProxyModel::CustomSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

// The source model must be an EventsTableModel, since the cast is unchecked. Ties are settled by
// row: two events at 5000 ms in rows 3 and 4 come as 3, 4 ascending and 4, 3 descending.
bool CustomSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() != 0 || right.column() != 0)
        return QSortFilterProxyModel::lessThan(left, right);
    // Every re-sort compares thousands of pairs: read the times, not the cells.
    const auto* events = static_cast<const EventsTableModel*>(sourceModel());
    const qint64 leftMillis = events->timeAt(left.row());
    const qint64 rightMillis = events->timeAt(right.row());
    // Events of the same millisecond are in the list's order, oldest first.
    return leftMillis != rightMillis ? leftMillis < rightMillis : left.row() < right.row();
}

} // namespace event_list_view_impl
