/*
 * Builds the commands of a visitor table, carries them out and assembles context menus from them.
 * Actions creates its QAction objects once and routes their triggers into carryOut(), except for
 * GoToChatAction, which handles its own. ContextMenu chooses which of these shared actions to show
 * and records the clicked column in Actions, because the sort, resize and hide commands read it
 * when triggered. The visitor commands work on the table's current visitor and cell instead. The
 * table needs its model before the actions are made, since GoToChatAction connects to the model
 * and the selection model in its constructor.
 */
#include "visitor_list_view/src/impl/actions.h"

#include "visitor_list_view/src/impl/msg.h"
#include "visitor_list_view/src/impl/visitortablecolumn.h"
#include "visitor_list_view/src/impl/visitortablemodel.h"
#include "visitor_list_view/src/impl/visitortableview.h"
#include "visitor_list_view/src/impl/weblink.h"

#include "application_config_core/profile.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/visitortoroomrelations.h"
#include "view_commons/msg.h"
#include "view_context/viewcontext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

namespace visitor_list_view_impl {

const QString Actions::OptionsPageName = QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage");

GoToChatAction::GoToChatAction(ViewContext* viewContext, VisitorTableView* tableView, QObject* parent)
    : QAction(Msg::go_to_chat(), parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    setObjectName(QStringLiteral("goToChatAction"));
    connect(this, &QAction::triggered, this, &GoToChatAction::onTriggered);
    // Moving to another row and a change of data can both alter the answer: a visitor may enter or
    // leave a room while staying current.
    connect(tableView->selectionModel(), &QItemSelectionModel::currentChanged, this, &GoToChatAction::adjust);
    connect(tableView->model(), &QAbstractItemModel::dataChanged, this, &GoToChatAction::adjust);
    adjust();
}

void GoToChatAction::adjust()
{
    const Visitor* visitor = m_tableView->currentVisitor();
    if (!visitor)
        return;
    setEnabled(m_viewContext->model->visitorToRoomRelations->findRoomByVisitorId(visitor->m_visitorId) != nullptr);
}

// Looks the room up again, as it may have gone since adjust() last ran. The room is made current
// before the view switches to the chats.
void GoToChatAction::onTriggered()
{
    const Visitor* visitor = m_tableView->currentVisitor();
    if (!visitor)
        return;
    const Room* room = m_viewContext->model->visitorToRoomRelations->findRoomByVisitorId(visitor->m_visitorId);
    if (!room)
        return;
    m_viewContext->setCurrentRoom(room->roomId);
    m_viewContext->setCurrentView(CurrentViewIndex::Chats);
}

Actions::Actions(ViewContext* viewContext, VisitorTableView* tableView, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    // Parenting to this leaves deletion to Qt, and the object name lets findChild() reach the
    // action.
    auto make = [this](const QString& text, const char* name) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    copyText = make(Msg::copy_text(), "copyTextAction");
    copyLinkLocation = make(Msg::copy_link_location(), "copyLinkLocationAction");
    openLinkInDefaultBrowser = make(Msg::open_link_in_default_browser(), "openLinkInDefaultBrowserAction");
    generalInfo = make(Msg::general_info(), "generalInfoAction");
    navigations = make(Msg::navigations(), "navigationsAction");
    m_goToChat = new GoToChatAction(viewContext, tableView, this);
    proactiveChat = make(Msg::proactive_chat(), "proactiveChatAction");
    find = make(Msg::find_ellipsis(), "findAction");
    ascendingOrder = make(Msg::ascending_order(), "ascendingOrderAction");
    descendingOrder = make(Msg::descending_order(), "descendingOrderAction");
    resizeColumnToContents = make(Msg::resize_column_to_contents(), "resizeColumnToContentsAction");
    hideColumn = make(Msg::hide_column(), "hideColumnAction");
    options = make(::Msg::options_ellipsized(), "optionsAction");
    freezeTheList = make(Msg::freeze_the_list(), "freezeTheListAction");
    unfreezeTheList = make(Msg::unfreeze_the_list(), "unfreezeTheListAction");

    // Live while the table is visible in the active window, wherever the
    // focus is there: only one visitor list at a time is visible in a window
    // (the Visitors page or, in split mode, the one beside the chats).
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    // Qt matches a shortcut only for an action that belongs to a widget, so the table itself gets
    // this one besides the menus.
    tableView->addAction(find);

    // GoToChatAction is absent because it connects its own trigger. The lambda copies the pointer,
    // so every connection passes on its own action.
    for (QAction* action : { copyText, copyLinkLocation, openLinkInDefaultBrowser, generalInfo, navigations, proactiveChat, find,
             ascendingOrder, descendingOrder, resizeColumnToContents, hideColumn, options, freezeTheList, unfreezeTheList })
        connect(action, &QAction::triggered, this, [this, action] { carryOut(action); });

    // The tool bar's Proactive Chat button triggers this action: it follows the current visitor too.
    connect(tableView, &VisitorTableView::currentModelIndexChanged, this, [this] { adjustProactiveChat(m_tableView->currentVisitor()); });
    // No current visitor has been reported yet, so the command starts disabled.
    adjustProactiveChat(nullptr);
}

void Actions::adjustProactiveChat(const Visitor* visitor)
{
    proactiveChat->setEnabled(visitor && m_viewContext->model->isInviteVisitorToProactiveChatEnabled(visitor->m_visitorId));
}

// Works in two steps. Commands on the list itself need no visitor and come before the visitor
// check; they then match no branch of the second chain.
void Actions::carryOut(QAction* action)
{
    if (action == options) {
        m_viewContext->profile->showOptionsWidget(OptionsPageName);
    } else if (action == find) {
        Q_EMIT m_tableView->showPopupFindDialog();
    } else if (action == freezeTheList || action == unfreezeTheList) {
        m_tableView->freezeVisitorList(action == freezeTheList);
    } else if (action == ascendingOrder || action == descendingOrder) {
        // The section was stored by the latest ContextMenu. It is -1 until one is made, and the
        // menu offers the column commands only for a column other than -1.
        m_tableView->sortByColumn(m_currentHeaderSection, action == ascendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder);
    } else if (action == resizeColumnToContents) {
        m_tableView->resizeColumnToContents(m_currentHeaderSection);
    } else if (action == hideColumn) {
        m_tableView->hideTableColumn(m_currentHeaderSection);
    }

    const Visitor* visitor = m_tableView->currentVisitor();
    if (!visitor)
        return;
    // The menu's own row and column do not reach this point, so the text and link commands use
    // whichever cell is current when they are triggered.
    const QModelIndex current = m_tableView->currentIndex();
    if (action == copyText) {
        QGuiApplication::clipboard()->setText(current.data(Qt::DisplayRole).toString());
    } else if (action == copyLinkLocation) {
        QGuiApplication::clipboard()->setText(current.data(VisitorTableModel::UrlRole).toString());
    } else if (action == openLinkInDefaultBrowser) {
        openWebLink(current.data(VisitorTableModel::UrlRole).toString());
    } else if (action == generalInfo) {
        Q_EMIT m_tableView->showDetailsDialog(VisitorDetailsView::GeneralInfo);
    } else if (action == navigations) {
        Q_EMIT m_tableView->showDetailsDialog(VisitorDetailsView::Navigations);
    } else if (action == proactiveChat) {
        m_viewContext->model->roomPool->createProactiveRoom(visitor->m_visitorId);
    }
}

ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, int row, int column, VisitorTableView* tableView)
    : ContextMenuBase(tableView)
    , m_viewContext(viewContext)
    , m_actions(actions)
    , m_tableView(tableView)
    , m_row(row)
    , m_column(column)
{
    // Stored on the shared Actions because the column commands are triggered later and carry no
    // column themselves.
    actions->setCurrentHeaderSection(column);
    if (row != -1)
        addVisitorsActions();
    addDefaultActions();
}

// Row -1 leaves out the visitor commands: a click on the header of column 3 becomes row -1, column
// 3, and gets the default actions only.
ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, int column, VisitorTableView* tableView)
    : ContextMenu(viewContext, actions, -1, column, tableView)
{ }

void ContextMenu::addVisitorsActions()
{
    const QModelIndex index = m_tableView->model()->index(m_row, m_column);
    if (!index.isValid())
        return;
    addAction(m_actions->copyText);
    if (VisitorTableColumn(m_column).isLinkColumn()) {
        addAction(m_actions->copyLinkLocation);
        addSeparator();
        addAction(m_actions->openLinkInDefaultBrowser);
    }
    addSeparator();
    const Visitor* visitor = m_tableView->visitorAt(index);
    // The text and link actions added above stay in the menu; only the commands that need a
    // visitor are dropped.
    if (!visitor) {
        qCritical().noquote() << "Visitor is nullptr";
        return;
    }
    addAction(m_actions->generalInfo);
    addAction(m_actions->navigations);
    addAction(m_actions->goToChatAction());
    addAction(m_actions->proactiveChat);
    // Proactive Chat is shared with the tool bar, so this sets its state there too.
    m_actions->adjustProactiveChat(visitor);
    addSeparator();
}

void ContextMenu::addDefaultActions()
{
    addAction(m_actions->find);
    addSeparator();
    if (m_column != -1) {
        const QHeaderView* header = m_tableView->horizontalHeader();
        // Offers the order that would change something. If column 2 is sorted ascending, its menu
        // shows Descending; sorted descending, or with the sort on another column, it shows
        // Ascending.
        const bool sortedAscendingHere = header->sortIndicatorSection() == m_column && header->sortIndicatorOrder() == Qt::AscendingOrder;
        addAction(sortedAscendingHere ? m_actions->descendingOrder : m_actions->ascendingOrder);
        addAction(m_actions->resizeColumnToContents);
        addAction(m_actions->hideColumn);
        addSeparator();
    }
    // Freeze and unfreeze are two actions, and the table's present state decides which one
    // appears.
    addAction(m_tableView->isFreezeVisitorList() ? m_actions->unfreezeTheList : m_actions->freezeTheList);
    addSeparator();
    addAction(m_actions->options);
}

} // namespace visitor_list_view_impl
