/*
 * Puts a title, a search field and a tree of responses into one panel and carries out what the
 * user asks of a response: send, insert or copy. A pool update and an edit of the search both
 * rebuild the whole tree through updateView, so no row pointer may be held across either. The
 * expanded and current rows survive a rebuild as display texts in m_opts. Row buttons reach the
 * handlers as signals of the tree, while the paste and send shortcuts call the same handlers
 * directly.
 */
#include "canned_responses_view/src/impl/cannedresponsesviewimpl.h"

#include "canned_responses_view/src/impl/cannedresponsesindentations.h"
#include "canned_responses_view/src/impl/cannedresponsessearch.h"
#include "canned_responses_view/src/impl/cannedresponsestreeview.h"
#include "canned_responses_view/src/impl/msg.h"
#include "canned_responses_view/src/impl/treeitems.h"
#include "controller/controller.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStyle>

namespace canned_responses_view_impl {

namespace {

const QString ExpandedItemsKey = QStringLiteral("ExpandedItems");
const QString CurrentItemKey = QStringLiteral("CurrentItem");

// The action belongs to `actions` but is added to `view`, because a shortcut works only through a
// widget that holds the action. `handler` can be a private member since its address is taken
// inside the constructor of Actions.
QAction* addAction(Actions* actions, QWidget* view, const char* text, const char* shortcut, void (Actions::*handler)())
{
    auto* action = new QAction(QLatin1String(text), actions);
    action->setShortcut(QKeySequence(QLatin1String(shortcut)));
    view->addAction(action);
    QObject::connect(action, &QAction::triggered, actions, handler);
    return action;
}

} // namespace

// The actions are connected before m_view is set; this holds because a handler runs only when its
// action is triggered, after construction.
Actions::Actions(CannedResponsesViewImpl* view)
    : QObject(view)
    , focusCannedResponsesViewAction(
          addAction(this, view, "Go to Canned Responses", "Ctrl+R", &Actions::onFocusCannedResponsesViewActionTriggered))
    , focusCannedResponsesSearchAction(
          addAction(this, view, "Go to Canned Responses Search", "Ctrl+Shift+R", &Actions::onFocusCannedResponsesSearchActionTriggered))
    , pasteCannedResponseAction(addAction(
          this, view, "Paste Canned Response to current chat input field", "Ctrl+Shift+I", &Actions::onPasteCannedResponseActionTriggered))
    , sendCannedResponseAction(
          addAction(this, view, "Send Canned Response to current chat", "Ctrl+Shift+M", &Actions::onSendCannedResponseActionTriggered))
    , m_view(view)
{ }

void Actions::onFocusCannedResponsesViewActionTriggered()
{
    m_view->tree()->setFocus(Qt::TabFocusReason);
}

void Actions::onFocusCannedResponsesSearchActionTriggered()
{
    // QLineEdit selects its whole text when focus arrives with the Tab reason, so typing replaces
    // the last search.
    m_view->searchField()->setFocus(Qt::TabFocusReason);
}

void Actions::onPasteCannedResponseActionTriggered()
{
    // Empty unless the current row is a title, so on a folder the shortcut does nothing.
    const QString text = m_view->tree()->currentItemCannedResponseText();
    if (!text.isEmpty())
        m_view->onCannedResponseTextInsertRequested(text);
}

void Actions::onSendCannedResponseActionTriggered()
{
    const QString text = m_view->tree()->currentItemCannedResponseText();
    if (!text.isEmpty())
        m_view->onCannedResponseTextSendRequested(text);
}

CannedResponsesViewImpl::CannedResponsesViewImpl(ViewContext* viewContext, QWidget* parent)
    : CannedResponsesView(parent)
    , m_viewContext(viewContext)
    , m_title(new QLabel(Msg::canned_responses(), this))
    , m_search(new CannedResponsesSearch(this))
    , m_tree(new CannedResponsesTreeView(viewContext, this))
{
    setObjectName(QStringLiteral("CannedResponsesView"));
    m_title->setObjectName(QStringLiteral("CannedResponsesTitle"));
    m_title->setTextFormat(Qt::PlainText);
    FontUtil::stepFontSize(1, m_title);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    // Half the style's margin, rounded down: 9 gives 4.
    const int top = style()->pixelMetric(QStyle::PM_LayoutTopMargin) / 2;
    const int bottom = style()->pixelMetric(QStyle::PM_LayoutBottomMargin) / 2;
    layout->setContentsMargins(0, top, 0, bottom);
    layout->setSpacing(dpi.dipToLogicalY(4));

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(dpi.dipToLogicalMargins(15, 4));
    titleRow->addWidget(m_title, 0, Qt::AlignCenter);
    layout->addLayout(titleRow);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(0);
    searchRow->setContentsMargins(dpi.dipToLogicalMargins(15, 0, 15, 10));
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);

    auto* treeRow = new QHBoxLayout;
    treeRow->setSpacing(0);
    treeRow->setContentsMargins(0, 0, 0, 0);
    treeRow->addWidget(m_tree);
    layout->addLayout(treeRow);

    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::CannedResponsePoolUpdatedModelEvent }, &CannedResponsesViewImpl::onModelEvent);
    connect(m_search, &QLineEdit::textChanged, this, &CannedResponsesViewImpl::onSearchChanged);
    connect(m_tree, &CannedResponsesTreeView::insertCannedResponseTextRequested, this,
        &CannedResponsesViewImpl::onCannedResponseTextInsertRequested);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &CannedResponsesView::currentPathChanged);
    connect(m_tree, &CannedResponsesTreeView::sendCannedResponseTextRequested, this,
        &CannedResponsesViewImpl::onCannedResponseTextSendRequested);
    connect(m_tree, &CannedResponsesTreeView::copyCannedResponseTextRequested, this,
        &CannedResponsesViewImpl::onCannedResponseTextCopyRequested);
    connect(viewContext, &ViewContext::currentRoomChanged, this, &CannedResponsesViewImpl::updateWindowTitle);
    // The tree is still empty here, so the save inside updateView returns early and whatever
    // m_opts already holds is restored.
    updateView(true);
    updateWindowTitle();
    m_actions = new Actions(this);
}

// Works on the rows now in the tree, so a response left out by the current search is not opened.
// The title is expanded before the scroll because scrollToOpenedTitle brings the text and buttons
// below it into view.
void CannedResponsesViewImpl::openCannedResponse(const QString& cannedResponseId)
{
    auto* title = static_cast<TitleTreeItem*>(m_tree->findTitleItemByCannedResponseId(cannedResponseId));
    if (title == nullptr)
        return;
    title->setExpanded(true);
    m_tree->setCurrentItem(title);
    m_tree->scrollToOpenedTitle(title);
}

QString CannedResponsesViewImpl::currrentPath() const
{
    return m_tree->currentPath();
}

void CannedResponsesViewImpl::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

void CannedResponsesViewImpl::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::CannedResponsePoolUpdatedModelEvent)
        return;
    // During a search the folders are open because updateView opened them for the matches. Saving
    // that would overwrite the user's own set of open rows, so state is kept only while the search
    // is empty.
    updateView(m_search->text().isEmpty());
}

void CannedResponsesViewImpl::onSearchChanged()
{
    updateView(false);
}

void CannedResponsesViewImpl::updateView(bool keepState)
{
    // Must come before clear(), which deletes the rows the state is read from.
    if (keepState)
        saveUserPrefs();
    // Stops repainting during the rebuild. Each way out of the method has to turn updates on
    // again, or the tree stays frozen.
    m_tree->setUpdatesEnabled(false);
    m_tree->scheduleDelayedItemsLayout2();
    m_tree->clear();
    m_tree->setColumnCount(1);
    const QList<CannedResponse>& responses = m_viewContext->model->cannedResponsePool->cannedResponses;
    // Returns without restoring; a state saved above stays in m_opts for a later update that
    // brings responses.
    if (responses.isEmpty()) {
        m_tree->setUpdatesEnabled(true);
        return;
    }
    const DpiInfo dpi(m_tree);
    const QSize rowSize(m_tree->width(), dpi.dipToLogicalY(CannedResponsesIndentations::RowHeightInDip));
    const QSize contentSize(m_tree->width(), dpi.dipToLogicalY(CannedResponsesIndentations::ContentRowHeightInDip));
    const QString search = m_search->text();
    // Collects the top rows outside the tree. It deletes whatever is still under it when it goes
    // out of scope, so takeChildren has to empty it first.
    QTreeWidgetItem root;
    // setExpanded has no effect on a row outside a tree, so folders are noted here and opened
    // after the hand-over. A folder shared by several matches is listed repeatedly, which changes
    // nothing.
    QList<QTreeWidgetItem*> levelsToExpand;
    for (const CannedResponse& response : responses) {
        // The group label is part of the path, so searching for a group's name matches all its
        // responses. The label G with the path /a//b gives the levels G, a and b.
        const QString groupPath = groupLabel(response.m_ownerType) + response.m_path;
        if (!search.isEmpty() && !groupPath.contains(search, Qt::CaseInsensitive) && !response.m_title.contains(search, Qt::CaseInsensitive)
            && !response.m_text.contains(search, Qt::CaseInsensitive))
            continue;
        QTreeWidgetItem* level = &root;
        for (const QString& part : groupPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            const QString name = part.trimmed();
            // A part of blanks only names no folder.
            if (name.isEmpty())
                continue;
            // Reuses a folder already made under the same parent: G/a and G/b share one G row.
            level = m_tree->getOrCreateTopLevelItem(name, rowSize, level);
            if (!search.isEmpty())
                levelsToExpand.append(level);
        }
        // Goes under the last folder of the path, or straight under root if the path names none.
        // As folders are made only for responses that pass the search, none is left empty.
        auto* title = new TitleTreeItem(m_viewContext, response, level);
        title->setData(0, Qt::SizeHintRole, sizeHintValue(rowSize));
        title->setContentTreeItemSizeHint(contentSize);
    }
    m_tree->addTopLevelItems(root.takeChildren());
    for (QTreeWidgetItem* level : levelsToExpand)
        level->setExpanded(true);
    // Comes after the hand-over, since expanding a row and making it current both need it in the
    // tree.
    if (keepState)
        loadUserPrefs();
    m_tree->setUpdatesEnabled(true);
}

// Remembers rows by display text alone, not by path, so rows of the same name in different folders
// are not told apart.
void CannedResponsesViewImpl::saveUserPrefs()
{
    const QList<QTreeWidgetItem*> items = m_tree->allItems();
    // An empty tree says nothing about which rows the user wants open, so the stored state is left
    // as it is.
    if (items.isEmpty())
        return;
    QList<QString> expanded;
    for (QTreeWidgetItem* item : items) {
        if (item->isExpanded())
            expanded.append(item->data(0, Qt::DisplayRole).toString());
    }
    // Written even when empty, so that closing the last open row is remembered too. The current
    // row differs: with no selection the earlier one stays stored.
    m_opts.putStringList(ExpandedItemsKey, expanded);
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (!selected.isEmpty())
        m_opts.putString(CurrentItemKey, selected.first()->data(0, Qt::DisplayRole).toString());
}

void CannedResponsesViewImpl::loadUserPrefs()
{
    const QList<QTreeWidgetItem*> items = m_tree->allItems();
    const QList<QString> expanded = m_opts.getStringList(ExpandedItemsKey, QList<QString>());
    if (!expanded.isEmpty()) {
        for (QTreeWidgetItem* item : items) {
            if (expanded.contains(item->data(0, Qt::DisplayRole).toString()))
                item->setExpanded(true);
        }
    }
    const QString current = m_opts.getString(CurrentItemKey, QString());
    if (current.isEmpty())
        return;
    for (QTreeWidgetItem* item : items) {
        // The first match wins. As allItems lists a row before its children, a folder is chosen
        // ahead of a row of the same name inside it.
        if (item->data(0, Qt::DisplayRole).toString() == current) {
            m_tree->setCurrentItem(item);
            return;
        }
    }
}

// Without a current room or a text nothing is sent and cannedResponseItemActionPerformed is not
// emitted, so listeners hear only of actions that went ahead.
void CannedResponsesViewImpl::onCannedResponseTextSendRequested(const QString& text)
{
    const Room* room = m_viewContext->currentRoom();
    if (room == nullptr || text.isEmpty())
        return;
    m_viewContext->controller->sendTextMessageToChatServer(text, room->roomId);
    Q_EMIT cannedResponseItemActionPerformed();
}

void CannedResponsesViewImpl::onCannedResponseTextInsertRequested(const QString& text)
{
    if (text.isEmpty() || m_viewContext->currentRoom() == nullptr)
        return;
    // Only passes the text on, as this class holds no chat input field.
    Q_EMIT insertCannedResponseTextRequested(text);
    Q_EMIT cannedResponseItemActionPerformed();
}

// Needs no current room, unlike sending and inserting.
void CannedResponsesViewImpl::onCannedResponseTextCopyRequested(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    Q_EMIT cannedResponseItemActionPerformed();
}

// A room that is not in the pool or has no display name leaves the plain caption, without the
// separator.
void CannedResponsesViewImpl::updateWindowTitle()
{
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(m_viewContext->currentRoomId());
    if (room != nullptr && !room->displayName.isEmpty())
        setWindowTitle(OutsideText::isolated(room->displayName) + QStringLiteral(" - ") + Msg::canned_responses());
    else
        setWindowTitle(Msg::canned_responses());
}

} // namespace canned_responses_view_impl
