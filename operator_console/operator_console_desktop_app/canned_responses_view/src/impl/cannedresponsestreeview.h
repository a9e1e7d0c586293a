#pragma once

#include <QPersistentModelIndex>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

class ViewContext;

namespace canned_responses_view_impl {

class CannedResponsesTreeView;

/// Follows the pointer over the tree's viewport and tells which rows to repaint.
class TreeItemTrackingModel : public QObject
{
    Q_OBJECT

public:
    explicit TreeItemTrackingModel(CannedResponsesTreeView* tree);

    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The row under the pointer; invalid when the pointer is not over a row.
    QModelIndex currentIndex() const;

Q_SIGNALS:
    void mousePositionChanged(const QPoint& prev, const QPoint& current);

private:
    CannedResponsesTreeView* m_tree; // Not owned: the model is its child.
    // Not owned: the tree's. Compared without the tree, whose viewport's last
    // events come while the tree is destroyed and is one no longer.
    QWidget* m_viewport;
    /// The last pointer position seen, in screen coordinates, shared by every tree.
    static QPoint sPrev;
    bool m_isInside = false;
    QPoint m_position;
};

/// A click toggles a row a moment later, unless it is the first click of a
/// double click on a title, which sends the response instead.
class TreeItemClickWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultDelayMillis = 100;
    /// For tests that check the timing.
    static int delayMillis;

    explicit TreeItemClickWatcher(CannedResponsesTreeView* tree);

private:
    void onItemClicked(QTreeWidgetItem* item);
    void onItemDoubleClicked(QTreeWidgetItem* item);
    void onService();

    CannedResponsesTreeView* m_tree; // Not owned: the watcher is its child.
    QPersistentModelIndex m_index;
    QTimer m_timer;
};

/// Paints folder and title rows: fill, indentation, icon, elided text.
class TreeItemStyleDelegate : public QStyledItemDelegate
{
public:
    explicit TreeItemStyleDelegate(CannedResponsesTreeView* tree);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CannedResponsesTreeView* m_tree; // Not owned: the delegate is its child.
};

/// The tree of groups, folders, titles and content rows.
class CannedResponsesTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    CannedResponsesTreeView(ViewContext* viewContext, QWidget* parent);

    /// The first child of `parent` with that text, else a new folder row.
    QTreeWidgetItem* getOrCreateTopLevelItem(const QString& text, const QSize& sizeHint, QTreeWidgetItem* parent);
    QTreeWidgetItem* findTitleItemByCannedResponseId(const QString& cannedResponseId) const;
    /// The response text of a current title row, else empty.
    QString currentItemCannedResponseText() const;
    QString currentPath() const;
    QTreeWidgetItem* item(const QModelIndex& index) const { return itemFromIndex(index); }
    QModelIndex index(const QTreeWidgetItem* item) const { return indexFromItem(item, 0); }
    void scheduleDelayedItemsLayout2() { scheduleDelayedItemsLayout(); }
    TreeItemTrackingModel* trackingModel() const { return m_trackingModel; }
    /// Every row, each before its children.
    QList<QTreeWidgetItem*> allItems() const;
    /// Scrolls an opened title's text and buttons into view, its title kept
    /// in view above them.
    void scrollToOpenedTitle(QTreeWidgetItem* title);

    ViewContext* const viewContext; // Not owned.

Q_SIGNALS:
    void insertCannedResponseTextRequested(const QString& text);
    void sendCannedResponseTextRequested(const QString& text);
    void copyCannedResponseTextRequested(const QString& text);

public Q_SLOTS:
    void onMousePositionChanged(const QPoint& prev, const QPoint& cur);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void onItemExpanded(QTreeWidgetItem* item);

    TreeItemTrackingModel* m_trackingModel; // Owned (child).
};

} // namespace canned_responses_view_impl
