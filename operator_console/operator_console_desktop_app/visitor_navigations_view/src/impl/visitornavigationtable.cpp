/*
 * Shows a visitor's pages in a sortable table and wraps that table as a navigation view. The table
 * model holds the rows and follows the pool; the table passes it the visitor, the sort order and
 * the cell under the pointer. Header changes are written to the profile's preferences and read
 * back at construction. The wrapper only lays the table out and forwards the visitor id.
 */
#include "visitor_navigations_view/src/impl/visitornavigationtable.h"

#include "visitor_navigations_view/src/impl/visitornavigationtablemodel.h"

#include "application_config_core/profile.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/headerviewchangewatcher.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/uiprefs.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace visitor_navigations_view_impl {

// Saved layouts are found under this group and key, so changing either leaves the existing ones
// unread.
const QString VisitorNavigationTable::UiPrefsGroup = QStringLiteral("VisitorNavigationTableView");
const QString VisitorNavigationTable::LayoutKey = QStringLiteral("Layout");

VisitorNavigationTable::VisitorNavigationTable(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
    , m_tableModel(new VisitorNavigationTableModel(model, this))
{
    setObjectName(QStringLiteral("visitorNavigationTable"));
    // The model comes before the header is set up, since the header has no columns to size, sort
    // or restore without it.
    setModel(m_tableModel);
    setFrameStyle(0);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(20);
    verticalHeader()->hide();
    setSortingEnabled(true);
    // Without tracking, move events arrive only while a button is held, and the underline would
    // not follow the pointer.
    setMouseTracking(true);
    connect(this, &QAbstractItemView::clicked, this, &VisitorNavigationTable::onItemClicked);
    sortByColumn(0, Qt::DescendingOrder);
    loadUiPrefs();
    // Connected after loadUiPrefs, so that restoring a layout is not itself taken for a change to
    // save.
    connect(new HeaderViewChangeWatcher(horizontalHeader()), &HeaderViewChangeWatcher::changed, this, &VisitorNavigationTable::saveUiPrefs);
}

void VisitorNavigationTable::setVisitorId(qint64 visitorId)
{
    m_tableModel->setVisitorId(visitorId);
}

void VisitorNavigationTable::loadUiPrefs()
{
    QHeaderView* header = horizontalHeader();
    // With nothing saved the state is empty; restoreState then returns false and the defaults
    // below apply.
    const QByteArray state = UiPrefs(m_profile->profileName(), UiPrefsGroup).getByteArray(LayoutKey, QByteArray());
    if (header->restoreState(state)) {
        // The restored sort indicator decides the rows' order too.
        m_tableModel->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
        return;
    }
    const DpiInfo dpi(this);
    // Default widths in dip, indexed by column: a new column needs an entry here, or the loop
    // reads past the end.
    const int widths[] = { 25, 80, 95, 400 };
    for (int column = 0; column < VisitorNavigationTableModel::ColumnCount; ++column)
        header->resizeSection(column, dpi.dipToLogicalX(widths[column]));
    sortByColumn(0, Qt::DescendingOrder);
    // The constructor has not connected the watcher yet at this point, so the defaults are saved
    // explicitly.
    saveUiPrefs();
}

void VisitorNavigationTable::saveUiPrefs()
{
    UiPrefs(m_profile->profileName(), UiPrefsGroup).setByteArray(LayoutKey, horizontalHeader()->saveState());
}

void VisitorNavigationTable::onItemClicked(const QModelIndex& index)
{
    if (index.column() != VisitorNavigationTableModel::LocationColumn)
        return;
    // For this role the model returns the page's address as stored; an empty one opens nothing.
    const QString text = index.data(Qt::UserRole).toString();
    if (!text.isEmpty())
        LinkOpener::openWebAddress(QUrl(text, QUrl::TolerantMode));
}

void VisitorNavigationTable::mouseMoveEvent(QMouseEvent* event)
{
    StyledTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // An invalid index, over the empty area, is passed on too and clears the underline.
    m_tableModel->setIndexUnderCursor(index);
    viewport()->setCursor(
        index.isValid() && index.column() == VisitorNavigationTableModel::LocationColumn ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool VisitorNavigationTable::viewportEvent(QEvent* event)
{
    // Leaving the viewport sends no further mouse move, so the underline and the hand cursor are
    // cleared here.
    if (event->type() == QEvent::Leave) {
        m_tableModel->setIndexUnderCursor(QModelIndex());
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return StyledTableView::viewportEvent(event);
}

VisitorNavigationTableViewImpl::VisitorNavigationTableViewImpl(Profile* profile, Model* model, QWidget* parent)
    : VisitorNavigationsView(parent)
    , m_table(new VisitorNavigationTable(profile, model, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}

void VisitorNavigationTableViewImpl::setVisitorId(qint64 visitorId)
{
    m_table->setVisitorId(visitorId);
}

} // namespace visitor_navigations_view_impl
