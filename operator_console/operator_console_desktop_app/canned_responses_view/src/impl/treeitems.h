#pragma once

#include "canned_responses_view/src/impl/contenttreeitemwidget.h"
#include "model_entities/cannedresponse.h"

#include <QImage>
#include <QPointer>
#include <QTreeWidgetItem>

class ViewContext;

namespace canned_responses_view_impl {

class ContentTreeItem;

/// The kind of a tree row, which is its QTreeWidgetItem type.
class AbstractTreeItemType
{
public:
    enum Value
    {
        None = 0,
        /// A group or folder row.
        Path = 1001,
        /// One response's title.
        Title = 1002,
        /// The row under a title that hosts the response's buttons.
        Content = 1003,
    };

    AbstractTreeItemType(int value)
        : m_value(value)
    { }

    /// None for a null row; an unknown type is logged and taken as None.
    static AbstractTreeItemType fromItem(const QTreeWidgetItem* item);

    bool operator==(const AbstractTreeItemType& other) const = default;

    int m_value;
};

/// The base of the tree's rows: their depth and the icon the delegate draws.
class AbstractTreeItem : public QTreeWidgetItem
{
public:
    AbstractTreeItem(QTreeWidgetItem* parent, AbstractTreeItemType type);

    /// The number of ancestors: 0 for a top-level row.
    int parentCount() const;
    /// Null when nothing is drawn, and for a row outside a tree.
    virtual QImage icon() const = 0;
};

class PathTreeItem : public AbstractTreeItem
{
public:
    explicit PathTreeItem(QTreeWidgetItem* parent);

    QImage icon() const override;
};

class TitleTreeItem : public AbstractTreeItem
{
public:
    TitleTreeItem(ViewContext* viewContext, const CannedResponse& cannedResponse, QTreeWidgetItem* parent);

    void updateContent();
    /// An invalid size (a negative side) clears the hint.
    void setContentTreeItemSizeHint(const QSize& size);
    QImage icon() const override;

    ViewContext* const viewContext; // Not owned.
    const CannedResponse cannedResponse;
    ContentTreeItem* const contentTreeItem; // Owned (child row).
};

class ContentTreeItem : public AbstractTreeItem
{
public:
    ContentTreeItem(ViewContext* viewContext, const CannedResponse& cannedResponse, QTreeWidgetItem* parent);

    /// Makes and installs the row's widget once, while the row is in a tree.
    void init();
    ContentTreeItemWidget* widget() const { return m_widget.data(); }
    QImage icon() const override;

    ViewContext* const viewContext; // Not owned.
    const CannedResponse cannedResponse;

private:
    QPointer<ContentTreeItemWidget> m_widget; // Owned by the tree, which deletes it with the row.
};

/// The label of the owner's group, ending with "/"; empty for an unknown owner.
QString groupLabel(const CannedResponseOwnerType& ownerType);
/// "size" as a size hint value: null when a side is negative.
QVariant sizeHintValue(const QSize& size);

} // namespace canned_responses_view_impl
