/*
 * Implements the rows of the canned responses tree and draws their icons. A title row creates its
 * content row as a child at once, but the content row's widget waits for init(), which needs the
 * row to be in a tree. Icons go through one shared path: a row picks a slot by its state, and
 * cachedIcon() renders into that slot only when it is empty or has another pixel size. The slots
 * are static, so all trees share them.
 */
#include "canned_responses_view/src/impl/treeitems.h"

#include "canned_responses_view/src/impl/contenttreeitemwidget.h"
#include "canned_responses_view/src/impl/msg.h"
#include "canned_responses_view/src/impl/resources.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/tooltiptext.h"

#include <QDebug>
#include <QTreeWidget>

#include <array>
#include <cmath>

namespace canned_responses_view_impl {

namespace {

/// The icons of every tree, rendered once per state and pixel size.
struct IconSlot
{
    QImage image;
};

// Returns the slot's image, rendering it first if needed. The slot knows only its size, so the
// caller must pick a different slot for each state that changes the look; a row outside a tree
// gets a null image.
QImage cachedIcon(IconSlot* slot, const SvgIcon& svg, const QSize& sizeInDip, const QTreeWidgetItem* item)
{
    QTreeWidget* tree = item->treeWidget();
    if (tree == nullptr)
        return QImage();
    const DpiInfo dpi(tree);
    const double ratio = tree->devicePixelRatioF();
    const QSize logical = dpi.dipToLogical(sizeInDip);
    // Device pixels, so the icon stays sharp on scaled screens: a logical 12x14 at ratio 1.5 is
    // rendered as 18x21.
    const QSize pixels(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    if (slot->image.isNull() || slot->image.size() != pixels) {
        QImage image = svg.toImage(pixels, Qt::IgnoreAspectRatio);
        const MPalette* palette = MPalette::instance(tree);
        // White where it stands on the selection; elsewhere the mark of a
        // control, which reads on the row without outshining its text.
        if (!item->isSelected())
            image = HslFilter(0, 0, 0, palette->controlMark).apply(image);
        slot->image = image;
    }
    QImage result = slot->image;
    // Set on the copy, which detaches from the slot; the painter then draws 18 pixels at ratio 1.5
    // as 12 logical units.
    result.setDevicePixelRatio(ratio);
    return result;
}

// Reads the flags as binary digits, the first one highest: { true, false, true } gives 1, then 2,
// then 5. With n flags the slot array must have 2^n entries.
int slotIndex(std::initializer_list<bool> flags)
{
    int index = 0;
    for (bool flag : flags)
        index = index * 2 + (flag ? 1 : 0);
    return index;
}

} // namespace

AbstractTreeItemType AbstractTreeItemType::fromItem(const QTreeWidgetItem* item)
{
    if (item == nullptr)
        return None;
    const int type = item->type();
    // Path to Content is tested as a range, so the enum values between them must stay contiguous.
    if (type == None || (type >= Path && type <= Content))
        return type;
    qCritical().noquote() << "Unhandled AbstractTreeItemType: " + QString::number(type);
    return None;
}

AbstractTreeItem::AbstractTreeItem(QTreeWidgetItem* parent, AbstractTreeItemType type)
    : QTreeWidgetItem(parent, type.m_value)
{ }

int AbstractTreeItem::parentCount() const
{
    int count = 0;
    for (const QTreeWidgetItem* p = parent(); p != nullptr; p = p->parent())
        ++count;
    return count;
}

PathTreeItem::PathTreeItem(QTreeWidgetItem* parent)
    : AbstractTreeItem(parent, AbstractTreeItemType::Path)
{ }

QImage PathTreeItem::icon() const
{
    static std::array<IconSlot, 8> iconSlots;
    const MPalette* palette = treeWidget() != nullptr ? MPalette::instance(treeWidget()) : nullptr;
    if (palette == nullptr)
        return QImage();
    const bool expanded = isExpanded();
    const Resources* resources = Resources::global();
    // Three flags address the eight slots: a selected, collapsed row in a light palette uses slot
    // 4. The expanded flag also keeps the two different pictures apart.
    return cachedIcon(&iconSlots[slotIndex({ isSelected(), palette->isDark(), expanded })],
        expanded ? resources->treeExpandedSvgIcon : resources->treeExpandSvgIcon, expanded ? QSize(14, 12) : QSize(12, 14), this);
}

TitleTreeItem::TitleTreeItem(ViewContext* viewContext, const CannedResponse& cannedResponse, QTreeWidgetItem* parent)
    : AbstractTreeItem(parent, AbstractTreeItemType::Title)
    , viewContext(viewContext)
    , cannedResponse(cannedResponse)
    , contentTreeItem(new ContentTreeItem(viewContext, cannedResponse, this))
{
    updateContent();
}

void TitleTreeItem::updateContent()
{
    setData(0, Qt::DisplayRole, cannedResponse.m_title);
    // The full title goes to the tooltip, passed through ToolTipText::plain() rather than set
    // directly.
    setData(0, Qt::ToolTipRole, ToolTipText::plain(cannedResponse.m_title, OutsideText::LongestText));
}

void TitleTreeItem::setContentTreeItemSizeHint(const QSize& size)
{
    // The hint is set on the child row, not on this one; a null value removes an earlier hint.
    contentTreeItem->setData(0, Qt::SizeHintRole, sizeHintValue(size));
}

QImage TitleTreeItem::icon() const
{
    static std::array<IconSlot, 4> iconSlots;
    if (treeWidget() == nullptr)
        return QImage();
    return cachedIcon(&iconSlots[slotIndex({ isSelected(), MPalette::instance(treeWidget())->isDark() })],
        Resources::global()->treeElementSvgIcon, QSize(6, 6), this);
}

ContentTreeItem::ContentTreeItem(ViewContext* viewContext, const CannedResponse& cannedResponse, QTreeWidgetItem* parent)
    : AbstractTreeItem(parent, AbstractTreeItemType::Content)
    , viewContext(viewContext)
    , cannedResponse(cannedResponse)
{ }

void ContentTreeItem::init()
{
    QTreeWidget* tree = treeWidget();
    // Calling again is harmless while the widget lives. The QPointer turns null once the widget is
    // deleted, so a later call can make a new one.
    if (m_widget || tree == nullptr)
        return;
    m_widget = new ContentTreeItemWidget(viewContext, cannedResponse, this);
    tree->setItemWidget(this, 0, m_widget);
}

QImage ContentTreeItem::icon() const
{
    return QImage();
}

QString groupLabel(const CannedResponseOwnerType& ownerType)
{
    switch (ownerType.m_value) {
    case CannedResponseOwnerType::CompanyOwner:
        return Msg::company();
    case CannedResponseOwnerType::DepartmentOwner:
        return Msg::department();
    case CannedResponseOwnerType::OperatorOwner:
        return Msg::consoleOperator();
    }
    return QString();
}

QVariant sizeHintValue(const QSize& size)
{
    // A default QSize is -1 by -1 and gives a null value, while a zero side still counts as a
    // size.
    if (size.width() < 0 || size.height() < 0)
        return QVariant();
    return size;
}

} // namespace canned_responses_view_impl
