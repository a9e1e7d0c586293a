/*
 * Builds the Events page: a table view over the sorting proxy over the events table, inside a
 * widget without margins. The header's state, which holds column widths, order and sort indicator,
 * is loaded once while the view is built and stored again whenever the header watcher reports a
 * change. The profile name selects where that state is kept, so the profile must outlive the view.
 */
#include "event_list_view/src/impl/eventstableview.h"

#include "event_list_view/src/impl/eventstablemodel.h"

#include "application_config_core/profile.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/headerviewchangewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_commons/styleditemdelegate.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace event_list_view_impl {

namespace {

const QString UiPrefsSubGroup = QStringLiteral("DisplayEventsTable");
const QString LayoutKey = QStringLiteral("Layout");
constexpr int ScrollSingleStep = 20;
constexpr int MinimumSectionSize = 20;
constexpr int TimeColumnWidthDip = 200;
constexpr int DetailsColumnWidthDip = 400;

} // namespace

EventsTableView::EventsTableView(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
{
    setFrameShape(QFrame::NoFrame);
    useThinScrollBars(ScrollSingleStep);

    m_tableModel = new EventsTableModel(model, DpiInfo(this), this);
    m_proxyModel = new CustomSortFilterProxyModel(this);
    m_proxyModel->setSourceModel(m_tableModel);
    setModel(m_proxyModel);
    setItemDelegateForColumn(0, new CustomDrawItemDelegate(this));

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(MinimumSectionSize);
    verticalHeader()->hide();
    // Enabled before the layout is loaded, so that the sort indicator set there also sorts the
    // rows.
    setSortingEnabled(true);

    loadUiPrefs();
    // Created after the load, so that restoring the header does not itself trigger a save through
    // the watcher.
    auto* watcher = new HeaderViewChangeWatcher(horizontalHeader());
    connect(watcher, &HeaderViewChangeWatcher::changed, this, &EventsTableView::saveUiPrefs);
}

void EventsTableView::loadUiPrefs()
{
    const QByteArray layout = UiPrefs(m_profile->profileName(), UiPrefsSubGroup).getByteArray(LayoutKey, QByteArray());
    // An absent layout and one the header cannot read both lead to the defaults, which are then
    // stored in its place.
    if (!layout.isEmpty() && horizontalHeader()->restoreState(layout))
        return;
    const DpiInfo dpiInfo(this);
    setColumnWidth(0, dpiInfo.dipToLogicalX(TimeColumnWidthDip));
    setColumnWidth(1, dpiInfo.dipToLogicalX(DetailsColumnWidthDip));
    horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    saveUiPrefs();
}

void EventsTableView::saveUiPrefs() const
{
    UiPrefs(m_profile->profileName(), UiPrefsSubGroup).setByteArray(LayoutKey, horizontalHeader()->saveState());
}

EventListViewImpl::EventListViewImpl(Profile* profile, Model* model, QWidget* parent)
    : EventListView(parent)
    , tableView(new EventsTableView(profile, model, this))
{
    tableView->setObjectName(QStringLiteral("eventsTableView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tableView);
}

} // namespace event_list_view_impl

// Keeps the implementation types out of the public header. The parent owns the page; with a null
// parent the caller has to delete it.
EventListView* EventListView::createImpl(Profile* profile, Model* model, QWidget* parent)
{
    return new event_list_view_impl::EventListViewImpl(profile, model, parent);
}
