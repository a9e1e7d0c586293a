/*
 * Supplies what the operator table's tool bar and context menus can do: call or mail the selected
 * colleague, sort, resize or hide a column, and open the options. The table view's selection is
 * the shared state: its change signal leads to adjust(), which picks the tool tip and the enabled
 * state, and a trigger reads the selection anew before acting. The column actions work on the
 * column the table view has stored for its context menu, so that must be set before one of them is
 * triggered. Menus are put together from these long-lived actions, and only the invite action is
 * made for each menu.
 */
#include "operator_list_view/src/impl/actions.h"

#include "operator_list_view/src/impl/msg.h"
#include "operator_list_view/src/impl/operatortablemodel.h"
#include "operator_list_view/src/impl/operatortableview.h"

#include "application_config_core/profile.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_entities/operator.h"
#include "network_core/network.h"
#include "network_core/networkcommandfactory.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/tooltiptext.h"
#include "view_commons/msg.h"
#include "view_context/roomactions.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QHeaderView>
#include <QUrl>

namespace operator_list_view_impl {

// Spells the qualified class name of the options page as a plain literal, so renaming the class
// does not change it. The options action passes it to showOptionsWidget().
const QString Actions::OptionsPageName = QStringLiteral("operator_list_view_impl::OperatorListViewOptionsPage");

// Besides the selection and the current room, the action follows the model events that can change
// its answer: operators' presence, and rooms or talkers that come, go or change. Each of them
// leads to the same full recomputation in adjust().
CallToOperatorAction::CallToOperatorAction(ViewContext* viewContext, OperatorTableView* tableView, QObject* parent)
    : QAction(Msg::call(), parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    setObjectName(QStringLiteral("callToOperatorAction"));
    setEnabled(false);
    connect(this, &QAction::triggered, this, &CallToOperatorAction::onTriggered);
    connect(tableView, &OperatorTableView::selectedOperatorChanged, this, &CallToOperatorAction::adjust);
    connect(viewContext, &ViewContext::currentRoomChanged, this, &CallToOperatorAction::adjust);
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::OperatorPoolUpdatedModelEvent, ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent,
            ModelEventType::RoomStatusChangedModelEvent, ModelEventType::TalkersUpdatedModelEvent },
        &CallToOperatorAction::adjust);
    // Sets the first state from the present selection, without waiting for a signal. It needs the
    // table view and context members, which the initialisers have set.
    adjust();
}

// Compares session ids, the same ids that findPrivateRoom() and the call command take, and not
// operator numbers.
bool CallToOperatorAction::isMe(const Operator* anOperator) const
{
    return anOperator->m_operatorSessionId == m_viewContext->model->m_myOperatorSessionId;
}

// Null means there is no room to switch to. adjust() then goes on to the presence check, and
// onTriggered() to the call command.
Room* CallToOperatorAction::privateRoomWith(const Operator* anOperator) const
{
    if (isMe(anOperator))
        return nullptr;
    return m_viewContext->model->roomPool->findPrivateRoom(anOperator->m_operatorSessionId, m_viewContext->model->m_myOperatorSessionId);
}

// Recomputes everything from the selection; the first case that fits wins. The order matters: an
// existing room is tested before presence, so an offline colleague whose private room is not the
// current one still gives an enabled "Room" action, while without a room he gives the offline
// reason.
void CallToOperatorAction::adjust()
{
    QString text = Msg::call();
    QString toolTip;
    bool enabled = false;
    // The old value is kept for the comparison at the end. The flag is then cleared, so that only
    // the switching branch has to set it.
    const bool switchedToRoom = m_switchesToRoom;
    m_switchesToRoom = false;
    const Operator* anOperator = m_tableView->selectedOperator();
    if (!anOperator) {
        toolTip = Msg::cannotCallnoOperatorSelected();
    } else if (isMe(anOperator)) {
        toolTip = Msg::cannotCallBecauseItsYou().arg(OutsideText::isolated(anOperator->m_nickName));
    } else if (Room* room = privateRoomWith(anOperator)) {
        if (m_viewContext->isRoomCurrent(room)) {
            toolTip = Msg::alreadyInRoomWithCurrentOperator().arg(OutsideText::isolated(anOperator->m_nickName));
        } else {
            text = Msg::room();
            toolTip = Msg::switchToPriviteRoomWithOperatorN().arg(OutsideText::isolated(anOperator->m_nickName));
            enabled = true;
            m_switchesToRoom = true;
        }
    } else if (anOperator->m_presenceStatus == OperatorPresenceStatus::Offline) {
        toolTip = Msg::cannotCallOffline().arg(OutsideText::isolated(anOperator->m_nickName));
    } else {
        toolTip = Msg::callToOperatorN().arg(OutsideText::isolated(anOperator->m_nickName));
        enabled = true;
    }
    setText(text);
    // The toolbar's button shows the tip, which takes a nickname with a tag for markup.
    setToolTip(ToolTipText::plain(toolTip, OutsideText::LongestLine));
    setEnabled(enabled);
    // The setters announce their own changes; the flag above has none.
    if (m_switchesToRoom != switchedToRoom)
        Q_EMIT changed();
}

// Decides from the present selection and rooms rather than from m_switchesToRoom. Presence is not
// tested here: for an offline colleague without a room it is the disabled state set by adjust()
// that keeps the trigger from coming.
void CallToOperatorAction::onTriggered()
{
    const Operator* anOperator = m_tableView->selectedOperator();
    if (!anOperator) {
        qCritical().noquote() << "No selected operator";
        return;
    }
    if (isMe(anOperator))
        return;
    if (const Room* room = privateRoomWith(anOperator)) {
        m_viewContext->setCurrentRoom(room->roomId);
        return;
    }
    // The private room comes back through the server's events.
    m_viewContext->network->sendCommandToServer(NetworkCommandFactory::callOperatorCommand(anOperator->m_operatorSessionId));
}

MailToOperatorAction::MailToOperatorAction(OperatorTableView* tableView, QObject* parent)
    : QAction(Msg::mail_to(), parent)
    , m_tableView(tableView)
{
    setObjectName(QStringLiteral("mailToOperatorAction"));
    setEnabled(false);
    connect(this, &QAction::triggered, this, &MailToOperatorAction::onTriggered);
    connect(tableView, &OperatorTableView::selectedOperatorChanged, this, &MailToOperatorAction::adjust);
    connect(tableView, &QAbstractItemView::clicked, this, &MailToOperatorAction::onItemClicked);
    adjust();
}

void MailToOperatorAction::writeMailTo(const Operator* anOperator)
{
    // Uses the same trimmed test as adjust(), so an address of blanks both disables the action and
    // is ignored here, where a click on a cell arrives without passing the action's enabled state.
    const QString address = anOperator->m_emailAddress.trimmed();
    if (address.isEmpty())
        return;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    LinkOpener::open(url);
}

void MailToOperatorAction::adjust()
{
    const Operator* anOperator = m_tableView->selectedOperator();
    bool enabled = false;
    QString toolTip;
    if (!anOperator) {
        toolTip = Msg::select_an_operator_first();
    } else if (anOperator->m_emailAddress.trimmed().isEmpty()) {
        toolTip = Msg::operator_placeholder_has_not_email_address().arg(OutsideText::isolated(anOperator->m_nickName));
    } else {
        toolTip = Msg::write_email_to_placeholder().arg(OutsideText::isolated(anOperator->m_nickName));
        enabled = true;
    }
    setToolTip(ToolTipText::plain(toolTip, OutsideText::LongestLine));
    setEnabled(enabled);
}

void MailToOperatorAction::onTriggered()
{
    if (const Operator* anOperator = m_tableView->selectedOperator())
        writeMailTo(anOperator);
}

// Takes the operator from the clicked row, not from the selection. Clicks in other columns or on
// an empty e-mail cell do nothing.
void MailToOperatorAction::onItemClicked(const QModelIndex& index)
{
    if (index.column() != OperatorTableModel::EmailAddressColumn || index.data().toString().isEmpty())
        return;
    if (const Operator* anOperator = m_tableView->tableModel()->operatorAt(index.row()))
        writeMailTo(anOperator);
}

// Msg is this namespace's own class and hides the shared one, hence the leading :: for the options
// text.
Actions::Actions(ViewContext* viewContext, OperatorTableView* tableView, QObject* parent)
    : QObject(parent)
    , callAction(new CallToOperatorAction(viewContext, tableView, this))
    , mailAction(new MailToOperatorAction(tableView, this))
    , ascendingOrder(new QAction(Msg::ascending_order(), this))
    , descendingOrder(new QAction(Msg::descending_order(), this))
    , resizeColumnToContents(new QAction(Msg::resize_column_to_contents(), this))
    , hideColumn(new QAction(Msg::hide_column(), this))
    , options(new QAction(::Msg::options(), this))
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    ascendingOrder->setObjectName(QStringLiteral("ascendingOrderAction"));
    descendingOrder->setObjectName(QStringLiteral("descendingOrderAction"));
    resizeColumnToContents->setObjectName(QStringLiteral("resizeColumnToContentsAction"));
    hideColumn->setObjectName(QStringLiteral("hideColumnAction"));
    options->setObjectName(QStringLiteral("optionsAction"));
    // One handler serves these five, told apart by the captured pointer. The call and mail actions
    // are left out because they connect to slots of their own.
    for (QAction* action : { ascendingOrder, descendingOrder, resizeColumnToContents, hideColumn, options })
        connect(action, &QAction::triggered, this, [this, action] { onActionTriggered(action); });
}

// The column is read at the time of the trigger, not when the menu is built. The options action
// does not use it.
void Actions::onActionTriggered(QAction* action)
{
    const int column = m_tableView->m_contextMenuColumn;
    if (action == ascendingOrder || action == descendingOrder) {
        m_tableView->sortByColumn(column, action == ascendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder);
    } else if (action == resizeColumnToContents) {
        m_tableView->resizeColumnToContents(column);
    } else if (action == hideColumn) {
        m_tableView->hideTableColumn(column);
    } else if (action == options) {
        m_viewContext->profile->showOptionsWidget(OptionsPageName);
    } else {
        qCritical().noquote() << "Unhandled QAction";
    }
}

// The shared actions are only added and stay children of Actions, so they outlive the menu. The
// invite action is created with the menu as its parent and goes with it.
ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView, ContextMenuAreaType area)
    : ContextMenuBase(tableView)
{
    if (area == Table) {
        addAction(actions->callAction);
        const Operator* selected = tableView->selectedOperator();
        // -1 stands for no current room here, and for no selected operator in the invite action
        // below. If no room actions come back, the menu has no invite entry.
        const qint64 roomId = viewContext->currentRoom() ? viewContext->currentRoomId() : -1;
        if (RoomActions* roomActions = viewContext->roomActions(roomId))
            addAction(roomActions->createInviteOperatorToRoomAction(selected ? selected->m_operatorNumber : -1, this));
        addAction(actions->mailAction);
        addSeparator();
    }
    // Offers the reverse of the order the header shows. The header has one indicator for all
    // columns: with column 2 sorted ascending, a menu opened on column 4 offers descending too.
    const bool ascending = tableView->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    addAction(ascending ? actions->descendingOrder : actions->ascendingOrder);
    addAction(actions->resizeColumnToContents);
    addAction(actions->hideColumn);
    addSeparator();
    addAction(actions->options);
}

} // namespace operator_list_view_impl
