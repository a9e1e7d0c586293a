/*
 * Lays out a tool bar row and moves the items that do not fit into a menu behind an overflow
 * button. Each setGeometry() pass decides anew which items stay; the rest are parked out of sight
 * and recorded in m_overflowed with their focus policy. The overflow menu is built from that
 * record when the button is clicked, so it reflects the last layout pass. An item hidden by its
 * owner is neither laid out nor listed in the menu.
 */
#include "qtaux_widgets_middle/misc/overflowtoolbarlayout.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

#include <algorithm>

namespace {

// How far left of the row a widget out of it is parked.
constexpr int ParkingDistance = 10000;

} // namespace

OverflowToolBarLayout::OverflowToolBarLayout(QWidget* parent)
    : QLayout(parent)
{
    QLayout::setContentsMargins(0, 0, 0, 0);
    QLayout::setSpacing(0);
}

OverflowToolBarLayout::~OverflowToolBarLayout()
{
    // Deletes the layout items, not the widgets they stand for, which belong to their parent
    // widget.
    qDeleteAll(m_items);
}

void OverflowToolBarLayout::setSpacingInDip(int spacing)
{
    // Clamped before the comparison, so going from 0 to -5 changes nothing and causes no new
    // layout.
    spacing = std::max(spacing, 0);
    if (spacing == m_spacingInDip)
        return;
    m_spacingInDip = spacing;
    invalidate();
}

void OverflowToolBarLayout::setOverflowButton(QAbstractButton* button)
{
    // Cuts the old button's connections to this layout, or its clicks would still open the menu.
    // Passing null leaves the row without overflow handling.
    if (m_overflowButton != nullptr)
        QObject::disconnect(m_overflowButton, nullptr, this, nullptr);
    m_overflowButton = button;
    if (button != nullptr) {
        // Stays hidden until setGeometry() finds that the row overflows.
        button->hide();
        QObject::connect(button, &QAbstractButton::clicked, this, &OverflowToolBarLayout::popUpOverflowMenu);
    }
    invalidate();
}

QList<QWidget*> OverflowToolBarLayout::overflowedWidgets() const
{
    QList<QWidget*> widgets;
    // Walks the items and not the keys of m_overflowed, so the menu lists the widgets in row
    // order.
    for (const QLayoutItem* item : m_items) {
        if (item->widget() != nullptr && m_overflowed.contains(item->widget()))
            widgets.append(item->widget());
    }
    return widgets;
}

QMenu* OverflowToolBarLayout::createOverflowMenu(QWidget* parent) const
{
    auto* menu = new ContextMenuBase(parent);
    for (QWidget* widget : overflowedWidgets()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button == nullptr)
            continue;
        auto* mbutton = qobject_cast<MButton*>(button);
        const QAction* action = mbutton != nullptr ? mbutton->action() : nullptr;
        QString text = action != nullptr ? action->text() : QString();
        // The first text that is not empty wins: the action's, then the button's own, its tool tip
        // and its accessible name. An icon-only button with the tool tip "Search" thus gets the
        // entry "Search".
        for (const QString& other : { button->text(), button->toolTip(), button->accessibleName() }) {
            if (text.isEmpty())
                text = other;
        }
        // The entry copies the button's state as it is now. Triggering it clicks the real button,
        // so the button's own handlers do the work. The button is the connection's context: if it
        // is deleted first, the click is dropped.
        QAction* entry = menu->addAction(text);
        if (mbutton != nullptr)
            entry->setIcon(mbutton->displayedIcon().toIcon(MPalette::instance(mbutton)));
        else
            entry->setIcon(button->icon());
        entry->setEnabled(button->isEnabled());
        entry->setCheckable(button->isCheckable());
        entry->setChecked(button->isChecked());
        entry->setObjectName(button->objectName());
        // The click runs after the menu is gone, as the button's own would.
        QObject::connect(
            entry, &QAction::triggered, button, [button] { button->click(); }, Qt::QueuedConnection);
    }
    return menu;
}

void OverflowToolBarLayout::popUpOverflowMenu()
{
    if (m_overflowButton == nullptr)
        return;
    // The cast holds because createOverflowMenu() creates a ContextMenuBase and merely returns it
    // as a QMenu.
    auto* menu = static_cast<ContextMenuBase*>(createOverflowMenu(m_overflowButton));
    // Polishing comes first, since the style can change the size hint used below.
    menu->ensurePolished();
    // Under the button, its right edge on the button's.
    const QPoint below = m_overflowButton->mapToGlobal(QPoint(m_overflowButton->width(), m_overflowButton->height()));
    // With the button's right edge at 500 and a menu 180 wide, the menu opens at 320.
    menu->popup(below - QPoint(menu->sizeHint().width(), 0));
}

void OverflowToolBarLayout::addItem(QLayoutItem* item)
{
    // The layout owns the item from here until takeAt() hands it to the caller.
    m_items.append(item);
    invalidate();
}

QLayoutItem* OverflowToolBarLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    // A widget leaving the layout while parked gets its focus policy back, as no later pass would
    // restore it.
    if (item->widget() != nullptr)
        unpark(item->widget());
    invalidate();
    return item;
}

QLayoutItem* OverflowToolBarLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

int OverflowToolBarLayout::count() const
{
    return int(m_items.size());
}

Qt::Orientations OverflowToolBarLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool OverflowToolBarLayout::wantsToShow(const QLayoutItem* item) const
{
    // isHidden() tells whether the widget itself was hidden, not whether it is on screen. Items
    // therefore count before the window is first shown, and parked widgets still count as wanted.
    return item->widget() != nullptr ? !item->widget()->isHidden() : !item->isEmpty();
}

void OverflowToolBarLayout::park(QWidget* widget, const QRect& area)
{
    // Out of sight beyond the row's left end, and out of the focus chain. A
    // parked widget stays shown: its owner (a button mirroring an action)
    // keeps deciding whether it is there at all.
    widget->setGeometry(QRect(QPoint(area.left() - ParkingDistance - widget->width(), area.top()), widget->size()));
    // The policy is saved only on the first parking and before it is overwritten. A second pass
    // would otherwise record NoFocus as the original, and unpark() could not restore the real one.
    if (!m_overflowed.contains(widget)) {
        m_overflowed.insert(widget, widget->focusPolicy());
        if (widget->hasFocus())
            widget->clearFocus();
        widget->setFocusPolicy(Qt::NoFocus);
    }
}

void OverflowToolBarLayout::unpark(QWidget* widget)
{
    // Does nothing for a widget that is not parked, so callers need not check.
    const auto parked = m_overflowed.constFind(widget);
    if (parked == m_overflowed.constEnd())
        return;
    widget->setFocusPolicy(parked.value());
    m_overflowed.erase(parked);
}

QSize OverflowToolBarLayout::itemSize(const QLayoutItem* item) const
{
    const QSize hint = item->sizeHint();
    // The maximum is applied last and wins: a hint of 30 with minimum 40 and maximum 35 gives 35.
    return hint.expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
}

QSize OverflowToolBarLayout::overflowButtonSize() const
{
    if (m_overflowButton == nullptr)
        return QSize(0, 0);
    return m_overflowButton->sizeHint().expandedTo(m_overflowButton->minimumSize()).boundedTo(m_overflowButton->maximumSize());
}

int OverflowToolBarLayout::logicalSpacing() const
{
    const QWidget* parent = parentWidget();
    return parent != nullptr ? DpiInfo(parent).dipToLogicalX(m_spacingInDip) : DpiInfo().dipToLogicalX(m_spacingInDip);
}

QSize OverflowToolBarLayout::sizeHint() const
{
    const int spacing = logicalSpacing();
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (!wantsToShow(item))
            continue;
        const QSize size = itemSize(item);
        width += size.width();
        height = std::max(height, size.height());
        ++shown;
    }
    // Counted even while the button is hidden, so the row does not grow when it appears.
    if (m_overflowButton != nullptr)
        height = std::max(height, overflowButtonSize().height());
    // Three items of 30 with a spacing of 4 need 98. The max() keeps an empty row from getting a
    // negative gap.
    width += std::max(shown - 1, 0) * spacing;
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize OverflowToolBarLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    // The row may shrink until just the overflow button fits, with everything else in the menu.
    // Without a button only the margins remain.
    const int width = overflowButtonSize().width();
    return QSize(width + margins.left() + margins.right(), sizeHint().height());
}

void OverflowToolBarLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Stops the nested pass that setVisible() sets off at the end of this method.
    if (m_changingVisibility)
        return;
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int spacing = logicalSpacing();

    QList<QLayoutItem*> wanted;
    QList<QSize> sizes;
    int fullWidth = 0;
    for (QLayoutItem* item : std::as_const(m_items)) {
        if (!wantsToShow(item)) {
            // The owner has hidden this widget, so it leaves the overflow record and gets its
            // focus policy back for when it is shown again.
            if (item->widget() != nullptr)
                unpark(item->widget());
            continue;
        }
        wanted.append(item);
        sizes.append(itemSize(item));
        fullWidth += sizes.last().width() + (wanted.size() > 1 ? spacing : 0);
    }

    // The items that stay: all of them where the row has room, else those
    // that fit before the overflow button, without separators at the cut.
    qsizetype kept = wanted.size();
    // Without an overflow button all items stay and simply run past the right edge.
    const bool overflows = fullWidth > area.width() && m_overflowButton != nullptr;
    if (overflows) {
        // An area of 200, a button of 24 and a spacing of 4 leave 172. Of four items 50 wide,
        // which need 212, three fit: they end at 50, 104 and 158, and the fourth would end at 212.
        const int room = area.width() - overflowButtonSize().width() - spacing;
        int x = 0;
        kept = 0;
        while (kept < wanted.size() && x + sizes.at(kept).width() <= room) {
            x += sizes.at(kept).width() + spacing;
            ++kept;
        }
        // Steps back over separators and spacers, so the last item kept is a button. What is
        // dropped here gets no menu entry either, as only buttons have one.
        while (kept > 0 && qobject_cast<QAbstractButton*>(wanted.at(kept - 1)->widget()) == nullptr)
            --kept;
    }

    int x = area.left();
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        QLayoutItem* item = wanted.at(i);
        QWidget* widget = item->widget();
        if (i >= kept) {
            if (widget != nullptr)
                park(widget, area);
            continue;
        }
        const QSize size = sizes.at(i);
        // Buttons keep their height, centred on the row; the rest spans it.
        const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
        const int height = button ? size.height() : area.height();
        // A button of height 24 in a row of 32 sits 4 below the top.
        item->setGeometry(QRect(x, area.top() + (area.height() - height) / 2, size.width(), height));
        x += size.width() + spacing;
        if (widget != nullptr)
            unpark(widget);
    }
    if (m_overflowButton != nullptr) {
        const QSize size = overflowButtonSize();
        // QRect::right() is left plus width minus 1, hence the added 1: in an area from 0 to a
        // width of 200, a button of 24 starts at 176 and ends flush with the edge.
        m_overflowButton->setGeometry(
            QRect(area.right() + 1 - size.width(), area.top() + (area.height() - size.height()) / 2, size.width(), size.height()));
        // Showing or hiding a child lays its parent out again at once; that
        // pass finds everything placed already.
        m_changingVisibility = true;
        m_overflowButton->setVisible(overflows);
        m_changingVisibility = false;
    }
}
