/*
 * Shows canned responses as a tree of folders, titles and, below each title, a content row. Mouse
 * moves go through the tracking model, which tells the view which rows to repaint; clicks go
 * through the click watcher, which delays them to tell a single click from a double one. For
 * painting, drawRow() picks state, colours and text, and the delegate draws them. Content is
 * initialised only when its title expands, so code that needs the content widget has to expand the
 * title or call init() first.
 */
#include "canned_responses_view/src/impl/cannedresponsestreeview.h"

#include "canned_responses_view/src/impl/cannedresponsesindentations.h"
#include "canned_responses_view/src/impl/contenttreeitemwidget.h"
#include "canned_responses_view/src/impl/treeitems.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/tooltiptext.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace canned_responses_view_impl {

namespace {

// Callers also pass null, for example when no item is current or a top-level item's parent is
// asked for, and count on getting none of the kinds they test.
AbstractTreeItemType kindOf(const QTreeWidgetItem* item)
{
    return AbstractTreeItemType::fromItem(item);
}

// Appends the descendants depth first, each parent before its children, and leaves out `item`
// itself.
void collect(QTreeWidgetItem* item, QList<QTreeWidgetItem*>* out)
{
    for (int i = 0; i < item->childCount(); ++i) {
        out->append(item->child(i));
        collect(item->child(i), out);
    }
}

} // namespace

// The last mouse position, shared by all tracking models. It is kept in screen coordinates because
// each model has to map it into its own viewport.
QPoint TreeItemTrackingModel::sPrev;

TreeItemTrackingModel::TreeItemTrackingModel(CannedResponsesTreeView* tree)
    : QObject(tree)
    , m_tree(tree)
    , m_viewport(tree->viewport())
{
    // Without tracking, the viewport would get move events only while a button is held down.
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
}

bool TreeItemTrackingModel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_viewport)
        return false;
    if (event->type() == QEvent::MouseMove) {
        const QPoint screen = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint prev = m_viewport->mapFromGlobal(sPrev);
        const QPoint current = m_viewport->mapFromGlobal(screen);
        sPrev = screen;
        // The new position is stored before the signal goes out, so a slot that asks
        // currentIndex() gets the row now under the mouse.
        m_isInside = true;
        m_position = current;
        Q_EMIT mousePositionChanged(prev, current);
    } else if (event->type() == QEvent::Leave) {
        const QPoint prev = m_viewport->mapFromGlobal(sPrev);
        sPrev = QPoint(0, 0);
        m_isInside = false;
        Q_EMIT mousePositionChanged(prev, QPoint(0, 0));
    }
    // The event is only observed; returning true would keep it from the viewport.
    return false;
}

QModelIndex TreeItemTrackingModel::currentIndex() const
{
    // This is the hovered row, not the tree's current one. m_position keeps its last value after
    // the mouse leaves, hence the check.
    return m_isInside ? m_tree->indexAt(m_position) : QModelIndex();
}

// Shared by all watchers and read whenever a timer starts, so a change applies from the next
// click.
int TreeItemClickWatcher::delayMillis = TreeItemClickWatcher::DefaultDelayMillis;

TreeItemClickWatcher::TreeItemClickWatcher(CannedResponsesTreeView* tree)
    : QObject(tree)
    , m_tree(tree)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TreeItemClickWatcher::onService);
    connect(tree, &QTreeWidget::itemClicked, this, &TreeItemClickWatcher::onItemClicked);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &TreeItemClickWatcher::onItemDoubleClicked);
}

void TreeItemClickWatcher::onItemClicked(QTreeWidgetItem* item)
{
    // The row does not toggle yet: a double click on a title may still follow and cancel it.
    m_index = m_tree->index(item);
    m_timer.start(delayMillis);
}

void TreeItemClickWatcher::onItemDoubleClicked(QTreeWidgetItem* item)
{
    // For other rows the timer of the first click keeps running, so a double click toggles a
    // folder like a single one.
    if (kindOf(item) != AbstractTreeItemType::Title)
        return;
    // A running timer means the title has not toggled yet, so the text is sent instead. With a
    // delay of 200 ms, a second click after 150 ms sends; after 250 ms the title has already
    // toggled, and the timer starts again to toggle it once more.
    if (m_timer.isActive()) {
        m_timer.stop();
        Q_EMIT m_tree->sendCannedResponseTextRequested(static_cast<TitleTreeItem*>(item)->cannedResponse.m_text);
        return;
    }
    m_index = m_tree->index(item);
    m_timer.start(delayMillis);
}

void TreeItemClickWatcher::onService()
{
    // The tree can change during the delay, so the row is looked up again and may be gone.
    if (!m_index.isValid())
        return;
    QTreeWidgetItem* item = m_tree->item(m_index);
    if (item == nullptr)
        return;
    item->setExpanded(!item->isExpanded());
    // setExpanded() has already triggered onItemExpanded(), so the content row is initialised
    // before the scrolling.
    if (item->isExpanded() && kindOf(item) == AbstractTreeItemType::Title)
        m_tree->scrollToOpenedTitle(item);
}

TreeItemStyleDelegate::TreeItemStyleDelegate(CannedResponsesTreeView* tree)
    : QStyledItemDelegate(tree)
    , m_tree(tree)
{ }

void TreeItemStyleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* item = dynamic_cast<AbstractTreeItem*>(m_tree->item(index));
    const AbstractTreeItemType kind = kindOf(item);
    // Content rows get nothing painted here. The check also guards `item`, which is null if the
    // cast fails.
    if (kind != AbstractTreeItemType::Path && kind != AbstractTreeItemType::Title)
        return;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    QRect rect = option.rect;
    // The colour roles are used as drawRow() fills them: Window is the background of the current
    // row, Highlight that of the hovered one.
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(rect, option.palette.color(QPalette::Window));
    } else if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(rect, option.palette.color(QPalette::Highlight));
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    }
    const CannedResponsesIndentations sizes { DpiInfo(m_tree) };
    // The view's own indentation is 0, so depth is added here. At one pixel per dip, a row with a
    // parentCount() of 2 starts (14 + 8) * 2 + 15 = 59 pixels in.
    rect.setLeft(rect.left() + (sizes.indentation + sizes.gap) * item->parentCount() + sizes.rowMargins.left());
    rect.setRight(rect.right() - sizes.rowMargins.right());
    const QImage icon = item->icon();
    if (!icon.isNull()) {
        const QSize iconSize = DpiInfo::logicalSize(icon);
        // A folder's triangle turns from 12 x 14 to 14 x 12 as it opens: it is
        // centred in a square slot so that the folder's name stays in place.
        const int slot = qMax(iconSize.width(), iconSize.height());
        // With a 12 x 14 icon the slot is 14 and the icon moves right by (14 - 12) / 2 = 1; a 14 x
        // 12 icon does not move. The text starts 14 plus the gap further right in both cases.
        painter->drawImage(
            QRect(QPoint(rect.left() + (slot - iconSize.width()) / 2, rect.top() + (rect.height() - iconSize.height()) / 2), iconSize),
            icon);
        rect.setLeft(rect.left() + slot + sizes.gap);
        const QString text = option.fontMetrics.elidedText(option.text, option.textElideMode, rect.width());
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
}

QSize TreeItemStyleDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // The height comes from the item's data, so whoever creates an item has to set its size hint.
    return index.data(Qt::SizeHintRole).toSize();
}

CannedResponsesTreeView::CannedResponsesTreeView(ViewContext* viewContext, QWidget* parent)
    : QTreeWidget(parent)
    , viewContext(viewContext)
    , m_trackingModel(new TreeItemTrackingModel(this))
{
    setObjectName(QStringLiteral("CannedResponsesTreeView"));
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::TabFocus);
    viewport()->setAutoFillBackground(false);
    header()->hide();
    // The delegate indents by itself; any indentation here would be added to it.
    setIndentation(0);
    setRootIsDecorated(false);
    // The click watcher does the toggling; the built-in handling would toggle a second time.
    setExpandsOnDoubleClick(false);
    setSortingEnabled(false);
    setItemDelegate(new TreeItemStyleDelegate(this));
    new TreeItemClickWatcher(this);
    connect(m_trackingModel, &TreeItemTrackingModel::mousePositionChanged, this, &CannedResponsesTreeView::onMousePositionChanged);
    connect(this, &QTreeWidget::itemExpanded, this, &CannedResponsesTreeView::onItemExpanded);
}

// Works at any level: the search covers only the direct children of `parent`, which must not be
// null. The text has to match exactly, and a child that is found keeps its old size hint.
QTreeWidgetItem* CannedResponsesTreeView::getOrCreateTopLevelItem(const QString& text, const QSize& sizeHint, QTreeWidgetItem* parent)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        if (child->data(0, Qt::DisplayRole).toString() == text)
            return child;
    }
    auto* item = new PathTreeItem(parent);
    item->setData(0, Qt::DisplayRole, text);
    item->setData(0, Qt::ToolTipRole, ToolTipText::plain(text, OutsideText::LongestText));
    item->setData(0, Qt::SizeHintRole, sizeHintValue(sizeHint));
    return item;
}

// Includes rows under collapsed parents, in top-to-bottom order.
QList<QTreeWidgetItem*> CannedResponsesTreeView::allItems() const
{
    QList<QTreeWidgetItem*> items;
    collect(invisibleRootItem(), &items);
    return items;
}

void CannedResponsesTreeView::scrollToOpenedTitle(QTreeWidgetItem* title)
{
    // A collapsed title is left alone, as scrollToItem() would expand it to reach the content row.
    if (kindOf(title) != AbstractTreeItemType::Title || !title->isExpanded())
        return;
    // The text and its buttons first; then the title, which wins where the
    // two do not fit together.
    scrollToItem(static_cast<TitleTreeItem*>(title)->contentTreeItem, EnsureVisible);
    scrollToItem(title, EnsureVisible);
}

QTreeWidgetItem* CannedResponsesTreeView::findTitleItemByCannedResponseId(const QString& cannedResponseId) const
{
    for (QTreeWidgetItem* item : allItems()) {
        if (kindOf(item) == AbstractTreeItemType::Title && static_cast<TitleTreeItem*>(item)->cannedResponse.m_idHash == cannedResponseId)
            return item;
    }
    return nullptr;
}

QString CannedResponsesTreeView::currentItemCannedResponseText() const
{
    QTreeWidgetItem* current = currentItem();
    // Also empty when a content row is current, as after keyPressEvent() has moved into it.
    if (kindOf(current) != AbstractTreeItemType::Title)
        return QString();
    return static_cast<TitleTreeItem*>(current)->cannedResponse.m_text;
}

QString CannedResponsesTreeView::currentPath() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return QString();
    QTreeWidgetItem* item = selected.first();
    switch (kindOf(item).m_value) {
    case AbstractTreeItemType::Title: {
        const CannedResponse& response = static_cast<TitleTreeItem*>(item)->cannedResponse;
        // No separator is added, so a non-empty m_path has to bring its own leading slash:
        // "Operator" and "/Sales" give "Operator/Sales".
        return groupLabel(response.m_ownerType) + response.m_path;
    }
    case AbstractTreeItemType::Path: {
        QStringList parts;
        // Climbs until there is no folder left, putting each name in front: "Sales", then
        // "Operator", joined as "Operator/Sales".
        for (QTreeWidgetItem* p = item; kindOf(p) == AbstractTreeItemType::Path; p = p->parent())
            parts.prepend(p->data(0, Qt::DisplayRole).toString());
        return parts.join(QLatin1Char('/'));
    }
    default:
        return QString();
    }
}

void CannedResponsesTreeView::onMousePositionChanged(const QPoint& prev, const QPoint& cur)
{
    const QModelIndex before = indexAt(prev);
    const QModelIndex after = indexAt(cur);
    // Moves within one row repaint nothing; otherwise only the row left and the row entered are
    // updated.
    if (before == after)
        return;
    if (before.isValid())
        viewport()->update(visualRect(before));
    if (after.isValid())
        viewport()->update(visualRect(after));
}

void CannedResponsesTreeView::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* current = currentItem();
    if (event->key() == Qt::Key_Return && current != nullptr) {
        if (kindOf(current) == AbstractTreeItemType::Title && hasFocus()) {
            auto* title = static_cast<TitleTreeItem*>(current);
            title->setExpanded(true);
            // Needed for a title that was already open: it emits no itemExpanded, so
            // onItemExpanded() does not run.
            title->contentTreeItem->init();
            if (ContentTreeItemWidget* widget = title->contentTreeItem->widget()) {
                widget->setFocus(Qt::OtherFocusReason);
                setCurrentItem(title->contentTreeItem);
            }
            scrollToOpenedTitle(title);
        } else {
            current->setExpanded(!current->isExpanded());
        }
    }
    // The base class gets every key, including a Return that was handled above.
    QTreeWidget::keyPressEvent(event);
}

// Keeps the cursor keys from stopping on content rows; only MoveRight may enter one, and then the
// focus goes to its widget.
QModelIndex CannedResponsesTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex moved = QTreeWidget::moveCursor(cursorAction, modifiers);
    QTreeWidgetItem* movedItem = item(moved);
    if (kindOf(movedItem) != AbstractTreeItemType::Content)
        return moved;
    auto* content = static_cast<ContentTreeItem*>(movedItem);
    switch (cursorAction) {
    case MoveUp:
    case MoveDown: {
        const QModelIndex before = currentIndex();
        // The base class moves from the current index, so the content row becomes current for a
        // moment. With title A open above title B, Down from A gives A's content, and the second
        // move gives B. NoUpdate leaves the selection alone during this detour.
        selectionModel()->setCurrentIndex(moved, QItemSelectionModel::NoUpdate);
        const QModelIndex again = QTreeWidget::moveCursor(cursorAction, modifiers);
        if (kindOf(item(again)) != AbstractTreeItemType::Content)
            return again;
        // Nothing beyond the content row: stay where the move began.
        selectionModel()->setCurrentIndex(before, QItemSelectionModel::NoUpdate);
        return QModelIndex();
    }
    case MoveRight:
        if (ContentTreeItemWidget* widget = content->widget()) {
            widget->setFocus(Qt::OtherFocusReason);
            return moved;
        }
        return QModelIndex();
    default:
        return QModelIndex();
    }
}

void CannedResponsesTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    const MPalette* palette = MPalette::instance(this);
    copy.palette = palette->qpalette();
    // Both states are worked out anew: the selected look follows the current index, and it wins
    // over hovering.
    copy.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    if (index == selectionModel()->currentIndex()) {
        copy.state |= QStyle::State_Selected;
        copy.palette.setColor(QPalette::Window, palette->highlight);
        copy.palette.setColor(QPalette::Text, Qt::white);
    } else if (index == m_trackingModel->currentIndex()) {
        copy.state |= QStyle::State_MouseOver;
        // A thin veil over the background: white at 32/255, about 13 %, on dark palettes, and
        // black at 16/255, about 6 %, on light ones.
        copy.palette.setColor(QPalette::Highlight, palette->isDark() ? QColor(255, 255, 255, 0x20) : QColor(0, 0, 0, 0x10));
        copy.palette.setColor(QPalette::HighlightedText, palette->text(0));
    }
    QTreeWidgetItem* row = item(index);
    if (kindOf(row) == AbstractTreeItemType::Title)
        copy.text = static_cast<TitleTreeItem*>(row)->cannedResponse.m_title;
    else if (row != nullptr)
        copy.text = row->data(0, Qt::DisplayRole).toString();
    // The delegate is called directly; the base class's drawRow() is not used, so nothing else is
    // painted for the row.
    itemDelegateForIndex(index)->paint(painter, copy, index);
}

void CannedResponsesTreeView::onItemExpanded(QTreeWidgetItem* item)
{
    // Runs on each expansion, and keyPressEvent() calls init() as well, so init() has to cope with
    // repeated calls.
    if (kindOf(item) == AbstractTreeItemType::Title)
        static_cast<TitleTreeItem*>(item)->contentTreeItem->init();
}

} // namespace canned_responses_view_impl
