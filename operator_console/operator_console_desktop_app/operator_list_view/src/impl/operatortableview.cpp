/*
 * Sets up the table over its model and keeps three things steady: the header layout, stored per
 * profile, the column visibility, taken from the config section, and the selected operator. The
 * selection is held as an operator number, because a model reset clears the view's selection and
 * may replace the rows; onModelReset() looks the number up and selects the row again or gives the
 * selection up. Listeners learn of both outcomes through selectedOperatorChanged().
 */
#include "operator_list_view/src/impl/operatortableview.h"

#include "operator_list_view/src/impl/operatorlistviewconfig.h"
#include "operator_list_view/src/impl/operatortablemodel.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "model_entities/operator.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/headerviewchangewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_commons/styleditemdelegate.h"

#include <QDebug>
#include <QHeaderView>
#include <QMouseEvent>

#include <array>

namespace operator_list_view_impl {

namespace {

const QString UiPrefsSubGroup = QStringLiteral("OperatorTable");
const QString LayoutKey = QStringLiteral("Layout");
constexpr int ScrollSingleStep = 20;
constexpr int MinimumSectionSize = 20;
// In logical column order, Status to Rooms; used when no stored layout can be restored.
constexpr std::array<int, OperatorTableModel::ColumnCount> DefaultWidthsDip { 80, 85, 135, 175, 175, 50 };

} // namespace

OperatorTableView::OperatorTableView(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
{
    useThinScrollBars(ScrollSingleStep);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);

    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(MinimumSectionSize);
    verticalHeader()->hide();

    setSortingEnabled(true);
    // The model is not there yet; it starts with the same order by itself, column 0 ascending.
    sortByColumn(OperatorTableModel::StatusColumn, Qt::AscendingOrder);
    setItemDelegateForColumn(OperatorTableModel::StatusColumn, new CustomDrawItemDelegate(this));

    m_model = new OperatorTableModel(profile, model, this);
    setModel(m_model);
    // Without tracking, move events arrive only while a button is held, and the cursor would not
    // change on hovering.
    setMouseTracking(true);

    // setModel() creates the selection model, so this connection cannot be made earlier.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &OperatorTableView::onSelectionChanged);
    // Connected after setModel(), so the view's own reset handling has already run when
    // onModelReset() selects a row.
    connect(m_model, &QAbstractItemModel::modelReset, this, &OperatorTableView::onModelReset);
    connect(this, &QWidget::customContextMenuRequested, this, &OperatorTableView::onCustomContextMenuRequested);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, &OperatorTableView::onCustomContextMenuRequested);
    connect(profile, &Profile::profileUpdated, this, &OperatorTableView::onProfileUpdated);

    applyColumnVisibility();
    loadUiPrefs();
    // Created after the layout is in place, so that the constructor's own header changes are not
    // saved as if the user had made them.
    auto* watcher = new HeaderViewChangeWatcher(horizontalHeader());
    connect(watcher, &HeaderViewChangeWatcher::changed, this, &OperatorTableView::saveUiPrefs);
}

Operator* OperatorTableView::selectedOperator() const
{
    return m_selectedOperatorNumber == -1 ? nullptr : m_model->operatorByNumber(m_selectedOperatorNumber);
}

void OperatorTableView::hideTableColumn(int column)
{
    hideColumn(column);
    // A copy is changed and then saved as a whole, so the other flags keep their present values.
    OperatorListViewConfig config = OperatorListViewConfig::getFrom(m_profile);
    if (bool* flag = config.columnFlag(column))
        *flag = false;
    else
        qCritical().noquote() << "Must never enter here";
    config.saveTo(m_profile);
}

void OperatorTableView::loadUiPrefs()
{
    const QByteArray layout = UiPrefs(m_profile->profileName(), UiPrefsSubGroup).getByteArray(LayoutKey, QByteArray());
    // restoreState() returns false for data it cannot use, and the defaults below then apply as
    // they do on a first start.
    if (!layout.isEmpty() && horizontalHeader()->restoreState(layout))
        return;
    const DpiInfo dpiInfo(this);
    for (int column = 0; column < OperatorTableModel::ColumnCount; ++column)
        setColumnWidth(column, dpiInfo.dipToLogicalX(DefaultWidthsDip[column]));
    horizontalHeader()->setSortIndicator(OperatorTableModel::StatusColumn, Qt::AscendingOrder);
    // During construction the watcher does not exist yet, so the defaults are written explicitly.
    saveUiPrefs();
}

void OperatorTableView::saveUiPrefs() const
{
    UiPrefs(m_profile->profileName(), UiPrefsSubGroup).setByteArray(LayoutKey, horizontalHeader()->saveState());
}

void OperatorTableView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Outside the cells the index is invalid and its column is -1, which leaves the arrow.
    const bool overAddress = index.column() == OperatorTableModel::EmailAddressColumn && !index.data().toString().isEmpty();
    viewport()->setCursor(overAddress ? Qt::PointingHandCursor : Qt::ArrowCursor);
    StyledTableView::mouseMoveEvent(event);
}

void OperatorTableView::onSelectionChanged()
{
    // Single selection of whole rows gives one index or none.
    const QModelIndexList rows = selectionModel()->selectedRows(OperatorTableModel::StatusColumn);
    const Operator* selected = rows.isEmpty() ? nullptr : m_model->operatorAt(rows.first().row());
    m_selectedOperatorNumber = selected ? selected->m_operatorNumber : -1;
    Q_EMIT selectedOperatorChanged();
}

// The rebuild clears the selection without a signal.
void OperatorTableView::onModelReset()
{
    if (m_selectedOperatorNumber == -1)
        return;
    const int row = m_model->rowByOperatorNumber(m_selectedOperatorNumber);
    if (row != -1) {
        // This leads to onSelectionChanged(), which stores the number again and emits the signal,
        // so nothing is emitted here.
        selectRow(row);
        return;
    }
    // Reached when the operator left the pool, or went offline while offline operators are hidden.
    m_selectedOperatorNumber = -1;
    Q_EMIT selectedOperatorChanged();
}

void OperatorTableView::onCustomContextMenuRequested(const QPoint& pos)
{
    // The logical index stays with a column when the user moves it, so it can be used directly as
    // a model or config column.
    m_contextMenuColumn = horizontalHeader()->logicalIndexAt(pos.x());
}

void OperatorTableView::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // A profile update may concern other settings; without a difference in this section the
    // columns are left alone.
    if (OperatorListViewConfig::getFrom(event.oldConfigSections()) != OperatorListViewConfig::getFrom(event.newConfigSections()))
        applyColumnVisibility();
}

void OperatorTableView::applyColumnVisibility()
{
    const OperatorListViewConfig& config = OperatorListViewConfig::getFrom(m_profile);
    for (int column = 0; column < OperatorTableModel::ColumnCount; ++column)
        setColumnHidden(column, !config.isColumnShown(column));
}

} // namespace operator_list_view_impl
