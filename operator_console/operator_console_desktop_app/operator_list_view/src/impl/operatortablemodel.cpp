/*
 * Presents the operator pool as a flat, sorted table with one row per operator. The constructor, a
 * pool event, a profile update and a sort request all end in updateSortedOperatorList(), which
 * filters and sorts the pool's pointers into m_sortedOperatorList inside a model reset. The other
 * methods read that list by row. Its entries belong to the pool, so they are good only until the
 * pool frees an operator, and the list has to be rebuilt after each pool change; whoever wants to
 * remember an operator should keep the number, not the row or pointer.
 */
#include "operator_list_view/src/impl/operatortablemodel.h"

#include "operator_list_view/src/impl/msg.h"
#include "operator_list_view/src/impl/operatorlistviewconfig.h"
#include "operator_list_view/src/impl/resources.h"

#include "application_config_core/profile.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/operatorpool.h"
#include "model_entities/operator.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QDebug>
#include <QImage>
#include <QWidget>

#include <algorithm>

namespace operator_list_view_impl {

namespace {

constexpr double PresenceIconSizeDip = 16;

// Texts compare by UTF-16 code unit, case-sensitively; rooms as numbers.
bool lessInColumn(int column, const Operator* a, const Operator* b)
{
    switch (column) {
    case OperatorTableModel::StatusColumn:
        return OperatorTableModel::presenceRank(a) < OperatorTableModel::presenceRank(b);
    case OperatorTableModel::NickNameColumn:
        return a->m_nickName < b->m_nickName;
    case OperatorTableModel::FullNameColumn:
        return a->m_fullName < b->m_fullName;
    case OperatorTableModel::DepartmentsColumn:
        return a->m_departments < b->m_departments;
    case OperatorTableModel::EmailAddressColumn:
        return a->m_emailAddress < b->m_emailAddress;
    case OperatorTableModel::RoomsColumn:
        return a->m_roomCount < b->m_roomCount;
    }
    // With no matching column nothing is less than anything else, which a sort takes as all being
    // equal.
    return false;
}

} // namespace

OperatorTableModel::OperatorTableModel(Profile* profile, Model* model, QWidget* parent)
    : QAbstractItemModel(parent)
    , m_profile(profile)
    , m_model(model)
    , m_parentWidget(parent)
{
    model->modelEventDispatcher->subscribe(this, { ModelEventType::OperatorPoolUpdatedModelEvent }, &OperatorTableModel::onModelEvent);
    connect(profile, &Profile::profileUpdated, this, &OperatorTableModel::updateSortedOperatorList);
    // The two connections above report later changes only, so the first fill is done here.
    updateSortedOperatorList();
}

QString OperatorTableModel::departmentsText(const QString& departments)
{
    // QString::replace() changes the string in place, hence the copy. "Sales<br>Support" becomes
    // "Sales, Support".
    QString text = departments;
    return text.replace(QLatin1String("<br>"), QLatin1String(", "));
}

int OperatorTableModel::presenceRank(const Operator* anOperator)
{
    switch (anOperator->m_presenceStatus.m_value) {
    case OperatorPresenceStatus::Online:
        return 0;
    case OperatorPresenceStatus::Away:
        return 1;
    case OperatorPresenceStatus::Offline:
        return 2;
    }
    return 3;
}

QVariant OperatorTableModel::cellText(const Operator* anOperator, int column)
{
    switch (column) {
    case StatusColumn:
        return anOperator->m_presenceStatus.displayName();
    case NickNameColumn:
        return anOperator->m_nickName;
    case FullNameColumn:
        return anOperator->m_fullName;
    case DepartmentsColumn:
        return departmentsText(anOperator->m_departments);
    case EmailAddressColumn:
        return anOperator->m_emailAddress;
    case RoomsColumn:
        return anOperator->m_roomCount;
    }
    return QVariant();
}

Operator* OperatorTableModel::operatorAt(int row) const
{
    // Row -1, for example from an invalid index, is refused here too, so callers must be ready for
    // null.
    if (row < 0 || row >= m_sortedOperatorList.size()) {
        qCritical().noquote() << "row is out of range";
        return nullptr;
    }
    return m_sortedOperatorList.at(row);
}

Operator* OperatorTableModel::operatorByNumber(qint64 operatorNumber) const
{
    return m_model->operatorPool->findOperatorByOperatorNumber(operatorNumber);
}

int OperatorTableModel::rowByOperatorNumber(qint64 operatorNumber) const
{
    // Reads through the stored pointers, so it must run while the list matches the pool, as it
    // does right after a rebuild. The answer is -1 for an operator who is gone and also for one
    // left out as offline.
    for (int row = 0; row < m_sortedOperatorList.size(); ++row) {
        if (m_sortedOperatorList.at(row)->m_operatorNumber == operatorNumber)
            return row;
    }
    return -1;
}

QModelIndex OperatorTableModel::index(int row, int column, const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has no cells below it. The index carries only row
    // and column; data() finds the operator anew by row.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex OperatorTableModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int OperatorTableModel::rowCount(const QModelIndex& parent) const
{
    // Answering 0 below a valid parent keeps the table flat; the full count there would make each
    // row look like a parent of the whole list.
    return parent.isValid() ? 0 : int(m_sortedOperatorList.size());
}

int OperatorTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OperatorTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // index() refuses such rows, so this catches an index kept across a rebuild that shortened the
    // list.
    if (index.row() >= m_sortedOperatorList.size()) {
        qCritical().noquote() << "index.row() is out of range";
        return QVariant();
    }
    const Operator* anOperator = m_sortedOperatorList.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cellText(anOperator, index.column());
    case Qt::DecorationRole:
        if (index.column() == StatusColumn) {
            const SvgIcon& icon = Resources::global().presenceIcon(anOperator->m_presenceStatus);
            if (icon.isNull()) {
                qCritical().noquote() << "Unexpected PresenceStatus" << anOperator->m_presenceStatus.displayName();
                return QVariant();
            }
            // Drawn for the DPI of the parent widget at each request, so nothing needs refreshing
            // here when the resolution changes.
            return icon.toImage(QSizeF(PresenceIconSizeDip, PresenceIconSizeDip), DpiInfo(m_parentWidget));
        }
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == RoomsColumn)
            return int(Qt::AlignCenter);
        break;
    case Qt::ForegroundRole:
        if (index.column() == EmailAddressColumn)
            return MPalette::instance(m_parentWidget)->link;
        break;
    }
    // An invalid QVariant tells the view to use its own default for the role.
    return QVariant();
}

QVariant OperatorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        switch (section) {
        case StatusColumn:
            return Msg::status();
        case NickNameColumn:
            return Msg::nick_name();
        case FullNameColumn:
            return Msg::full_name();
        case DepartmentsColumn:
            return Msg::departments();
        case EmailAddressColumn:
            return Msg::email_address();
        case RoomsColumn:
            return Msg::rooms();
        }
        // After the log line the base class answers, which numbers the section from 1; the other
        // roles go there directly.
        qCritical().noquote() << "Unexpected operators table column index" << section;
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

void OperatorTableModel::sort(int column, Qt::SortOrder order)
{
    // Kept in members because later rebuilds, which come without a sort request, must give the
    // same order. The column may be -1 when the header has no sort indicator; the rebuild handles
    // that.
    m_sortColumn = column;
    m_sortOrder = order;
    updateSortedOperatorList();
}

void OperatorTableModel::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::OperatorPoolUpdatedModelEvent)
        updateSortedOperatorList();
}

void OperatorTableModel::updateSortedOperatorList()
{
    const OperatorListViewConfig& config = OperatorListViewConfig::getFrom(m_profile);
    // Between this call and endResetModel() the list is in flux. The reset makes views drop their
    // indexes and selection, so the table view selects its operator again by number afterwards.
    beginResetModel();
    m_sortedOperatorList.clear();
    for (Operator* anOperator : m_model->operatorPool->operators) {
        if (config.m_hideOfflineOperators && anOperator->m_presenceStatus == OperatorPresenceStatus::Offline)
            continue;
        m_sortedOperatorList.append(anOperator);
    }
    if (m_sortColumn >= 0 && m_sortColumn < ColumnCount) {
        // Operators that compare equal come in the reverse of their pool order.
        std::reverse(m_sortedOperatorList.begin(), m_sortedOperatorList.end());
        const int column = m_sortColumn;
        // The sort has to be stable, or the order prepared for equal operators by the reversal
        // above would be lost.
        std::stable_sort(m_sortedOperatorList.begin(), m_sortedOperatorList.end(),
            [column](const Operator* a, const Operator* b) { return lessInColumn(column, a, b); });
        // This turns equal operators round once more, back to pool order. Take the pool X, Y, Z
        // with X and Y equal and Z greater: reversed it is Z, Y, X, sorted Y, X, Z, and descending
        // Z, X, Y.
        if (m_sortOrder == Qt::DescendingOrder)
            std::reverse(m_sortedOperatorList.begin(), m_sortedOperatorList.end());
    } else {
        // A sort asked for where no column is: the pool's own order.
        qCritical().noquote() << "Unexpected m_sortColumn=" + QString::number(m_sortColumn);
    }
    endResetModel();
}

} // namespace operator_list_view_impl
