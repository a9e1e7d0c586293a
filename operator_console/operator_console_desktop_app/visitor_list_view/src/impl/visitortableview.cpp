/*
 * Shows the live visitors in a sortable table and keeps the header layout with the profile. Cells
 * reach the view through the sort and filter proxy, so an index of the view is mapped to the
 * source before it goes to the table model. Which columns are hidden follows the profile's
 * settings, while order, widths and sorting come from the saved header state. A default layout is
 * fitted at once and, if no visitor was there yet, again when the first rows arrive;
 * m_fitOnFirstVisitors and m_fittingColumns steer that second fit.
 */
#include "visitor_list_view/src/impl/visitortableview.h"

#include "visitor_list_view/src/impl/msg.h"
#include "visitor_list_view/src/impl/visitorlisttooltip.h"
#include "visitor_list_view/src/impl/visitortablemodel.h"
#include "visitor_list_view/src/impl/visitortablesortfiltermodel.h"
#include "visitor_list_view/src/impl/weblink.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/visitortableconfig.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/room.h"
#include "model_core/visitortoroomrelations.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/headerviewchangewatcher.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_commons/styleditemdelegate.h"
#include "view_context/viewcontext.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <array>

namespace visitor_list_view_impl {

namespace {

const QString UiPrefsSubGroup = QStringLiteral("VisitorList");
const QString LayoutKey = QStringLiteral("Layout");
constexpr int ScrollSingleStep = 20;
constexpr int MinimumSectionSize = 20;
// Indexed by column number, so the order must match VisitorTableColumn; used while the table has
// no rows.
constexpr std::array<int, VisitorTableColumn::Count> DefaultWidthsDip = { 120, 90, 100, 100, 90, 40, 30, 60, 100, 90, 90, 90, 90, 70 };
// A column fitted to its values grows no wider: addresses, pages and user
// agents are long, and their tool tips show them whole.
constexpr int MaxFittedWidthDip = 320;
// Room beside a cell's text (its margins) and for the chat status icon.
constexpr int CellPaddingDip = 12;
constexpr int ChatIconDip = 20;
// How many visitors a fit reads: enough to see typical values, few enough to
// stay quick with thousands on the site.
constexpr int FitSampleRows = 50;
// A link cell whose address equals this text gets no hand cursor.
const QString UnknownLink = QStringLiteral("Unknown");

// Points into the config passed in, so the result is good only while that object lives. Null for a
// column outside 0 to Count - 1.
bool* columnFlag(VisitorTableConfig& config, int column)
{
    // Member pointers in the order of the column numbers; a new column needs its flag at the same
    // position.
    static constexpr std::array<bool VisitorTableConfig::*, VisitorTableColumn::Count> flags = {
        &VisitorTableConfig::m_showLocationColumn,
        &VisitorTableConfig::m_showLocalTimeColumn,
        &VisitorTableConfig::m_showIpAddressColumn,
        &VisitorTableConfig::m_showHostColumn,
        &VisitorTableConfig::m_showIspColumn,
        &VisitorTableConfig::m_showChatStatusColumn,
        &VisitorTableConfig::m_showHitsColumn,
        &VisitorTableConfig::m_showDurationColumn,
        &VisitorTableConfig::m_showCurrentPageColumn,
        &VisitorTableConfig::m_showCustomFieldsColumn,
        &VisitorTableConfig::m_showReferrerColumn,
        &VisitorTableConfig::m_showBrowserColumn,
        &VisitorTableConfig::m_showOsColumn,
        &VisitorTableConfig::m_showUserAgentColumn,
    };
    if (column < 0 || column >= VisitorTableColumn::Count)
        return nullptr;
    return &(config.*flags[size_t(column)]);
}

} // namespace

VisitorTableView::VisitorTableView(ViewContext* viewContext, QWidget* parent, int headerWatcherDelayMillis)
    : StyledTableView(parent)
    , m_viewContext(viewContext)
    , m_tableModel(new VisitorTableModel(viewContext, this))
    , m_toolTip(new VisitorListToolTip(viewContext, this))
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With scrolling per pixel a single step is counted in pixels, so one arrow click moves the
    // table by 20.
    verticalScrollBar()->setSingleStep(ScrollSingleStep);
    horizontalScrollBar()->setSingleStep(ScrollSingleStep);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(MinimumSectionSize);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // sizeHintForColumn() of the table reads this limit too, so it also bounds the work of
    // fitColumns().
    header->setResizeContentsPrecision(FitSampleRows);
    verticalHeader()->hide();
    setSortingEnabled(true);
    // Without tracking, move events would come only while a button is held, and neither the hand
    // cursor nor the cell under the cursor would follow the mouse.
    setMouseTracking(true);

    // One delegate serves all five columns. The view does not take ownership of a column's
    // delegate, so the parent given here is what frees it.
    auto* customDraw = new CustomDrawItemDelegate(this);
    for (int column : { VisitorTableColumn::Location, VisitorTableColumn::ChatStatus, VisitorTableColumn::Referrer,
             VisitorTableColumn::Browser, VisitorTableColumn::Os })
        setItemDelegateForColumn(column, customDraw);

    m_sortFilterModel = new VisitorTableSortFilterModel(this);
    m_sortFilterModel->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    m_sortFilterModel->setSourceModel(m_tableModel);
    setModel(m_sortFilterModel);

    // The selection model comes into being with setModel(), so this connection has to follow it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &VisitorTableView::onSelectionChanged);
    connect(viewContext->profile, &Profile::profileUpdated, this, &VisitorTableView::onProfileUpdated);
    // Needs the model in place: without its columns the header has no sections to move, size or
    // hide.
    loadUiPrefs();
    // Columns set up before any visitor came are fitted once more to the
    // first visitors, unless the operator sized one in between.
    connect(m_sortFilterModel, &QAbstractItemModel::rowsInserted, this, &VisitorTableView::fitColumnsToFirstVisitors);
    connect(m_sortFilterModel, &QAbstractItemModel::modelReset, this, &VisitorTableView::fitColumnsToFirstVisitors);
    // The resizes made by fitColumns() itself are masked by m_fittingColumns; otherwise the first
    // fit would look like the operator's.
    connect(header, &QHeaderView::sectionResized, this, [this](int, int oldSize, int newSize) {
        // Hiding and showing a column pass through 0; only a real resize is the operator's.
        if (!m_fittingColumns && oldSize > 0 && newSize > 0)
            m_fitOnFirstVisitors = false;
    });
    // With the view as receiver, the timer does nothing if the view is destroyed before the delay
    // is over.
    QTimer::singleShot(headerWatcherDelayMillis, this, &VisitorTableView::createHeaderViewChangeWatcher);
}

// The child models are deleted later, by the QObject base, so the tool tip goes while they still
// exist.
VisitorTableView::~VisitorTableView()
{
    delete m_toolTip;
}

// Null when nothing is current, since an invalid index has no model.
const Visitor* VisitorTableView::currentVisitor() const
{
    return visitorAt(currentIndex());
}

// Asks the index's own model, so indexes of the proxy and of the table model both work.
const Visitor* VisitorTableView::visitorAt(const QModelIndex& index) const
{
    if (!index.model())
        return nullptr;
    return index.model()->data(index, VisitorTableModel::VisitorRole).value<const Visitor*>();
}

// The visitor is looked up in the table model and its row mapped to the proxy. A visitor the
// filter leaves out maps to an invalid index, and the view ends up without a current one.
void VisitorTableView::setCurrentVisitor(qint64 visitorId)
{
    const int row = m_tableModel->rowByVisitorId(visitorId);
    if (row < 0) {
        qCritical().noquote() << ModelError::msgVisitorNotFoundByVisitorId(visitorId);
        return;
    }
    setCurrentIndex(m_sortFilterModel->mapFromSource(m_tableModel->index(row, 0)));
}

void VisitorTableView::scrollToCurrentVisitor()
{
    if (currentIndex().isValid())
        scrollTo(currentIndex(), QAbstractItemView::EnsureVisible);
}

// Changes the profile, not the header: the column goes when profileUpdated reports the new
// settings and onProfileUpdated() applies them.
void VisitorTableView::hideTableColumn(int column)
{
    VisitorTableConfig config = VisitorTableConfig::getFrom(m_viewContext->profile);
    bool* flag = columnFlag(config, column);
    if (!flag) {
        // Reached for a column such as -1; the profile stays as it was.
        qCritical().noquote() << "Must never enter here";
        return;
    }
    *flag = false;
    config.saveTo(m_viewContext->profile);
}

// The phrase stays in the table model until the next search or a left click in the table, which
// clears it.
void VisitorTableView::findText(const QString& text, Qt::CaseSensitivity caseSensitivity)
{
    m_tableModel->setSearchPhrase(text);
    m_tableModel->setSearchCaseSensitivity(caseSensitivity);
}

// The model is switched before the signal, so receivers that ask for the state see the new one.
// The signal is sent even if the state did not change.
void VisitorTableView::freezeVisitorList(bool freeze)
{
    m_tableModel->setDataFrozen(freeze);
    Q_EMIT signalFreezeUnfreezeVisitorList(freeze);
}

bool VisitorTableView::isFreezeVisitorList() const
{
    return m_tableModel->isDataFrozen();
}

// Also shows again the columns whose flag is set. The loop stays within the range of columnFlag(),
// so its result needs no null check.
void VisitorTableView::hideHiddenColumns()
{
    VisitorTableConfig config = VisitorTableConfig::getFrom(m_viewContext->profile);
    for (int column = 0; column < VisitorTableColumn::Count; ++column)
        setColumnHidden(column, !*columnFlag(config, column));
}

void VisitorTableView::loadUiPrefs()
{
    const QByteArray layout = UiPrefs(m_viewContext->profile->profileName(), UiPrefsSubGroup).getByteArray(LayoutKey, QByteArray());
    // An empty or refused state falls back to the default layout, which is stored at once.
    if (layout.isEmpty() || !horizontalHeader()->restoreState(layout)) {
        setDefaultLayout();
        saveUiPrefs();
    }
    // Comes last because a restored header state carries its own hidden sections, and the
    // profile's settings must win.
    hideHiddenColumns();
}

// Columns are put in place from the left, so those already placed stay put. With 2, 0, 1 on
// screen, moving column 0 gives 0, 2, 1, and moving column 1 gives 0, 1, 2.
void VisitorTableView::setDefaultLayout()
{
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < VisitorTableColumn::Count; ++column)
        header->moveSection(header->visualIndex(column), column);
    fitColumns();
    header->setSortIndicator(VisitorTableColumn::Location, Qt::DescendingOrder);
    // With rows present the fit above already used real values; otherwise the next rows trigger
    // another one.
    m_fitOnFirstVisitors = m_sortFilterModel->rowCount() == 0;
}

void VisitorTableView::fitColumns()
{
    // Each column as wide as its header and the values of the visitors in
    // view, so that a location or a chat is not cut while a number column
    // stays narrow; before any visitor, the header and a typical width.
    const DpiInfo dpiInfo(this);
    QHeaderView* header = horizontalHeader();
    const bool hasValues = m_sortFilterModel->rowCount() > 0;
    const int maxWidth = dpiInfo.dipToLogicalX(MaxFittedWidthDip);
    // Tells the sectionResized handler that the resizes up to the reset below are not the
    // operator's. Hidden columns are sized as well, ready for when they are shown.
    m_fittingColumns = true;
    for (int column = 0; column < VisitorTableColumn::Count; ++column) {
        const int values = std::max(
            hasValues ? sizeHintForColumn(column) : dpiInfo.dipToLogicalX(DefaultWidthsDip[size_t(column)]), widestTypicalValue(column));
        // The limit applies to the values, not to the header. At one pixel per DIP, values of 500
        // are cut to 320, while values of 25 under a header of 48 give 48.
        header->resizeSection(column, std::max(header->sectionSizeHint(column), std::min(values, maxWidth)));
    }
    m_fittingColumns = false;
}

int VisitorTableView::widestTypicalValue(int column) const
{
    // The first visitors may not show the widest of the values a column
    // takes later: an address of four three-digit parts, a chat that starts.
    const QFontMetrics metrics = fontMetrics();
    const DpiInfo dpiInfo(this);
    const int padding = dpiInfo.dipToLogicalX(CellPaddingDip);
    switch (column) {
    case VisitorTableColumn::IpAddress:
        return metrics.horizontalAdvance(QStringLiteral("255.255.255.255")) + padding;
    case VisitorTableColumn::ChatStatus:
        // The wider text counts: with texts of 60 and 80 pixels, at one pixel per DIP, the result
        // is 80 + 20 + 12 = 112.
        return std::max(metrics.horizontalAdvance(Msg::my_room()), metrics.horizontalAdvance(Msg::other_operators()))
            + dpiInfo.dipToLogicalX(ChatIconDip) + padding;
    default:
        return 0;
    }
}

// Runs its fit once per default layout. A reset that leaves the proxy empty, or visitors the
// filter drops, keep the fit pending.
void VisitorTableView::fitColumnsToFirstVisitors()
{
    if (!m_fitOnFirstVisitors || m_sortFilterModel->rowCount() == 0)
        return;
    m_fitOnFirstVisitors = false;
    fitColumns();
    // Saved here directly, since the header watcher may not exist yet.
    saveUiPrefs();
}

void VisitorTableView::saveUiPrefs() const
{
    UiPrefs(m_viewContext->profile->profileName(), UiPrefsSubGroup).setByteArray(LayoutKey, horizontalHeader()->saveState());
}

void VisitorTableView::setModel(QAbstractItemModel* model)
{
    // Connected before the base class connects its own handlers, as Qt calls slots in the order of
    // connection. The view's own handler would move the current index to a neighbouring row; by
    // then onRowsAboutToBeRemoved() has cleared it.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &VisitorTableView::onRowsAboutToBeRemoved);
    StyledTableView::setModel(model);
}

void VisitorTableView::createHeaderViewChangeWatcher()
{
    auto* watcher = new HeaderViewChangeWatcher(horizontalHeader());
    connect(watcher, &HeaderViewChangeWatcher::changed, this, &VisitorTableView::saveUiPrefs);
}

void VisitorTableView::onProfileUpdated(const ProfileUpdatedEvent& profileUpdatedEvent)
{
    // Other changes of the profile leave the header alone.
    if (VisitorTableConfig::getFrom(profileUpdatedEvent.oldConfigSections())
        != VisitorTableConfig::getFrom(profileUpdatedEvent.newConfigSections()))
        hideHiddenColumns();
}

void VisitorTableView::onRowsAboutToBeRemoved(const QModelIndex& /*parent*/, int first, int last)
{
    // Both ends of the range count: removing rows 3 to 5 clears a current row 4 but not a current
    // row 2.
    const int current = currentIndex().row();
    if (currentIndex().isValid() && current >= first && current <= last)
        selectionModel()->clearCurrentIndex();
}

void VisitorTableView::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // A selection that vanished without a successor takes the current index with it, so that
    // currentVisitor() answers null by the time the signal goes out.
    if (selected.isEmpty() && !deselected.isEmpty())
        selectionModel()->clearCurrentIndex();
    Q_EMIT currentModelIndexChanged();
}

void VisitorTableView::mouseMoveEvent(QMouseEvent* event)
{
    StyledTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Off the rows the index is invalid, which clears the cell under the cursor in the model.
    m_tableModel->setIndexUnderCursor(m_sortFilterModel->mapToSource(index));
    if (!index.isValid()) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    // Dragging with just the left button held moves the current row along.
    if (event->buttons() == Qt::LeftButton && index != currentIndex())
        setCurrentIndex(index);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (VisitorTableColumn(index.column()).isLinkColumn()) {
        // The address comes from UrlRole, as the text shown in the cell may differ from it.
        const QString link = index.data(VisitorTableModel::UrlRole).toString();
        if (!link.isEmpty() && link != UnknownLink)
            shape = Qt::PointingHandCursor;
    } else if (index.column() == VisitorTableColumn::ChatStatus && index.data().toString() == Msg::my_room()) {
        // Matches mousePressEvent(), which opens the room for this same text.
        shape = Qt::PointingHandCursor;
    }
    viewport()->setCursor(shape);
}

bool VisitorTableView::viewportEvent(QEvent* event)
{
    // No move event follows once the mouse has left, so the cell under the cursor and the cursor
    // shape are reset here.
    if (event->type() == QEvent::Leave) {
        m_tableModel->setIndexUnderCursor(QModelIndex());
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return StyledTableView::viewportEvent(event);
}

void VisitorTableView::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so the clicked row is already current when a link or a room
    // opens.
    StyledTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Any left click ends the search marking, even one beside the rows.
    m_tableModel->setSearchPhrase(QString());
    const QModelIndex index = indexAt(event->position().toPoint());
    const Visitor* visitor = index.isValid() ? visitorAt(index) : nullptr;
    if (!visitor)
        return;
    if (VisitorTableColumn(index.column()).isLinkColumn()) {
        openWebLink(index.data(VisitorTableModel::UrlRole).toString());
    } else if (index.column() == VisitorTableColumn::ChatStatus && index.data().toString() == Msg::my_room()) {
        // The cell's text says there is a chat, but the relation may be gone by now, hence the
        // check for null.
        const Room* room = m_viewContext->model->visitorToRoomRelations->findRoomByVisitorId(visitor->m_visitorId);
        if (!room) {
            qCritical().noquote() << "Room is null.";
            return;
        }
        m_viewContext->setCurrentRoom(room->roomId);
    }
}

void VisitorTableView::keyPressEvent(QKeyEvent* event)
{
    StyledTableView::keyPressEvent(event);
    if (event->matches(QKeySequence::Find))
        Q_EMIT showPopupFindDialog();
}

} // namespace visitor_list_view_impl
