/*
 * Assembles the visitor list from a tool bar and a table and routes the table's signals to context
 * menus, the find dialog and a details window. The table holds the current visitor, and
 * onShowDetailsDialog and onCurrentModelIndexChanged ask it for that visitor instead of keeping an
 * ID here. The details window is made on first need, so code that uses it either calls
 * openDetailsWindowIfNeeded first or tests the pointer. Search runs the other way: the dialog
 * reports that find was pressed, and its phrase and case option are then read and passed to the
 * table.
 */
#include "visitor_list_view/src/impl/visitorlistviewimpl.h"

#include "visitor_list_view/src/impl/actions.h"
#include "visitor_list_view/src/impl/finddialog.h"
#include "visitor_list_view/src/impl/toolbar.h"
#include "visitor_list_view/src/impl/visitortableview.h"

#include "model_entities/visitor.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "visitor_details_view/visitordetailswindow.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

namespace visitor_list_view_impl {

VisitorListViewImpl::VisitorListViewImpl(ViewContext* viewContext, QWidget* parent)
    : VisitorListView(parent)
    , m_viewContext(viewContext)
    , m_tableView(new VisitorTableView(viewContext, this))
    , m_actions(new Actions(viewContext, m_tableView, this))
    , m_toolBar(new ToolBar(m_tableView, viewContext, m_actions, this))
    , m_findDialog(new FindDialog(this))
{
    setObjectName(QStringLiteral("visitorListView"));
    // Without this policy Qt would not emit customContextMenuRequested. The header is a widget of
    // its own and needs the same setting.
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView* header = m_tableView->horizontalHeader();
    connect(m_tableView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) { onShowContextMenu(m_tableView, pos); });
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& pos) { onShowContextMenu(header, pos); });

    connect(m_tableView, &VisitorTableView::showPopupFindDialog, this, &VisitorListViewImpl::popupFindDialog);
    connect(m_tableView, &VisitorTableView::showDetailsDialog, this, &VisitorListViewImpl::onShowDetailsDialog);
    connect(m_tableView, &QAbstractItemView::doubleClicked, this, &VisitorListViewImpl::onDoubleClicked);
    connect(m_tableView, &VisitorTableView::currentModelIndexChanged, this, &VisitorListViewImpl::onCurrentModelIndexChanged);
    connect(m_findDialog, &FindDialog::findPressed, this, &VisitorListViewImpl::onFindDialogFindPressed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tableView, 1);
}

void VisitorListViewImpl::openDetailsWindowIfNeeded()
{
    // The QPointer turns null when the window deletes itself on closing, so the next request makes
    // a new one; while it is open the same window is reused.
    if (m_detailsWindow.isNull())
        m_detailsWindow = new VisitorDetailsWindow(m_viewContext, m_tableView);
}

void VisitorListViewImpl::onShowVisitorGeneralInfo(qint64 visitorId)
{
    openDetailsWindowIfNeeded();
    m_detailsWindow->setVisitorId(visitorId);
    m_detailsWindow->present();
}

void VisitorListViewImpl::popupFindDialog()
{
    // Before its first showing the dialog has no size of its own yet.
    if (!m_findDialog->testAttribute(Qt::WA_Resized))
        m_findDialog->adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centre = screen.center();
    // Half the size is taken off the screen's centre to get the top left corner: on a 1920 pixel
    // wide screen starting at 0 the centre is 959, so a dialog 400 wide goes to x 759.
    m_findDialog->move(centre.x() - m_findDialog->width() / 2, centre.y() - m_findDialog->height() / 2);
    // It takes the keyboard at once, also when it was open behind the window:
    // what is typed next goes into its phrase.
    WidgetUtil::showRaiseActivate(m_findDialog);
}

void VisitorListViewImpl::setCurrentVisitor(qint64 visitorId)
{
    m_tableView->setCurrentVisitor(visitorId);
}

void VisitorListViewImpl::scrollToCurrentVisitor()
{
    m_tableView->scrollToCurrentVisitor();
}

void VisitorListViewImpl::onShowContextMenu(const QObject* source, const QPoint& pos)
{
    if (source == m_tableView->horizontalHeader()) {
        const int column = m_tableView->horizontalHeader()->logicalIndexAt(pos.x());
        (new ContextMenu(m_viewContext, m_actions, column, m_tableView))->popup();
    } else if (source == m_tableView) {
        // The table reports the position in viewport coordinates, which indexAt expects. A click
        // below the last row gives an invalid index, so the menu gets row -1 and column -1.
        const QModelIndex index = m_tableView->indexAt(pos);
        (new ContextMenu(m_viewContext, m_actions, index.row(), index.column(), m_tableView))->popup();
    }
}

void VisitorListViewImpl::onShowDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab tab)
{
    const Visitor* visitor = m_tableView->currentVisitor();
    if (!visitor) {
        qWarning().noquote() << "Current Visitor == nullptr when try to open VisitorDetailsDialog.";
        return;
    }
    openDetailsWindowIfNeeded();
    // Another tab value leaves the window's tab as it was.
    if (tab == VisitorDetailsView::Navigations)
        m_detailsWindow->setCurrentTabNavigations();
    else if (tab == VisitorDetailsView::GeneralInfo)
        m_detailsWindow->setCurrentTabGeneralInfo();
    m_detailsWindow->setVisitorId(visitor->m_visitorId);
    m_detailsWindow->present();
}

void VisitorListViewImpl::onDoubleClicked(const QModelIndex&)
{
    onShowDetailsDialog(VisitorDetailsView::GeneralInfo);
}

void VisitorListViewImpl::onCurrentModelIndexChanged()
{
    // Follows the selection only in a window that exists and never opens one. With no current
    // visitor the window keeps the one it had.
    const Visitor* visitor = m_tableView->currentVisitor();
    if (visitor && !m_detailsWindow.isNull())
        m_detailsWindow->setVisitorId(visitor->m_visitorId);
}

void VisitorListViewImpl::onFindDialogFindPressed()
{
    m_tableView->findText(m_findDialog->getFindText(), m_findDialog->isCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

} // namespace visitor_list_view_impl
