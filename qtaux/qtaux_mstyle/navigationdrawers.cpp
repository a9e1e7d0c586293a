/*
 * Paints menu bars, menus, scroll bars, tab bars, tab widget frames and list items in the flat
 * look, with one StyleDrawer subclass for each. A constructor declares in duty the elements its
 * class answers for, and the draw methods branch on the same elements, so the two have to be
 * changed together. Where one element contains another, the drawer goes back through proxyStyle():
 * a menu item for its check mark, a scroll bar for its thumb, a tab for its label. The scroll bar
 * and view item drawers hand requests they do not restyle to the base style.
 */
#include "qtaux_mstyle/navigationdrawers.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_mstyle/resources.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QDebug>
#include <QListWidget>
#include <QMetaEnum>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

using qtaux_gui_impl::roundHalfAwayFromZero;

namespace mstyle_impl {

namespace {

// Both the width of the mark column and the side of its square. sizeFromContents takes the same
// amount off where drawItem leaves the column out, so both have to use this constant.
constexpr int MenuColumnInDip = 16;
// Stands before the label, with or without a mark column, and again between the text and a
// submenu's arrow.
constexpr int MenuGapInDip = 8;
// Taken off each side of the column's square: 16 dip less 2 on either side leaves a check
// indicator of 12.
constexpr int MenuIndicatorInsetInDip = 2;
constexpr int MenuArrowInDip = 7;
constexpr int ThumbThicknessInDip = 5;
constexpr int HoveredThumbThicknessInDip = 8;
constexpr int TabIconGapInDip = 4;

// Fills through a path with a colour of its own, so the painter's pen and brush play no part and
// callers need not set them. Whether the edges are smooth still depends on the painter's
// antialiasing hint.
void fillPolygon(QPainter* painter, const QPolygonF& polygon, const QColor& color)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    painter->fillPath(path, color);
}

} // namespace

MenuBarDrawer::MenuBarDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawControl(QStyle::CE_MenuBarEmptyArea);
    duty.setCanDrawControl(QStyle::CE_MenuBarItem);
}

// Takes its colours from the widget's MPalette and not from the option. The empty area and the
// items share one background and one bottom hairline, so the bar reads as a single strip; an
// option that is not a menu item's paints nothing.
void MenuBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    const QPalette& qpalette = palette->qpalette();
    if (element == QStyle::CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, qpalette.color(QPalette::Current, QPalette::Base));
        PainterUtil::drawOnePhysicalPixelEdges(palette->hairline, Qt::BottomEdge, painter);
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != QStyle::CE_MenuBarItem || item == nullptr)
        return;
    const bool enabled = option->state.testFlag(QStyle::State_Enabled);
    QColor background = qpalette.color(QPalette::Current, QPalette::Base);
    QColor text = enabled ? palette->text(0) : palette->text(3);
    // A disabled item keeps the plain background even under the mouse, so it does not look as if
    // it could be opened.
    if (enabled && (option->state & (QStyle::State_Selected | QStyle::State_MouseOver))) {
        background = qpalette.color(QPalette::Current, QPalette::Highlight);
        text = qpalette.color(QPalette::Current, QPalette::HighlightedText);
    }
    // Replaces whatever clip was set, which holds the fill, the hairline and the text of this item
    // inside its own rectangle.
    painter->setClipRect(option->rect, Qt::ReplaceClip);
    painter->fillRect(option->rect, background);
    PainterUtil::drawOnePhysicalPixelEdges(palette->hairline, Qt::BottomEdge, painter);
    painter->setPen(text);
    painter->drawText(option->rect, Qt::AlignCenter, item->text);
}

MenuDrawer::MenuDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawControl(QStyle::CE_MenuItem);
    // Claimed although drawControl paints nothing for it: the request ends here, and the fill of
    // PE_PanelMenu stays in view.
    duty.setCanDrawControl(QStyle::CE_MenuEmptyArea);
    duty.setCanDrawPrimitive(QStyle::PE_PanelMenu);
    duty.setCanDrawPrimitive(QStyle::PE_FrameMenu);
}

// Adds the room that drawItem spends around the contents, so the two have to change together. The
// 10 dip of height are MenuItemMargins' 1 + 1 and MenuItemPaddings' 4 + 4. At one logical unit per
// dip, contents of 80 x 16 become 114 x 26 in a menu with a mark column and 98 x 26 without one; a
// submenu item gets 16 more for its arrow, 130 x 26 with the column. A separator without text
// keeps the size it came with.
QSize MenuDrawer::sizeFromContents(const QStyleOptionMenuItem* option, const QSize& contentsSize, const QWidget* widget)
{
    if (option->menuItemType == QStyleOptionMenuItem::Separator) {
        if (option->text.isEmpty())
            return contentsSize;
        // A section's title: as wide and as high as an item of that text.
        QStyleOptionMenuItem item(*option);
        // The changed type is what ends the recursion: left as a separator with text, the copy
        // would come back to this branch without end.
        item.menuItemType = QStyleOptionMenuItem::Normal;
        // The title is measured here, and contentsSize plays no part in its size.
        const QSize text(option->fontMetrics.horizontalAdvance(option->text), option->fontMetrics.height());
        return sizeFromContents(&item, text, widget);
    }
    QSize growth = option->menuItemType == QStyleOptionMenuItem::SubMenu ? QSize(50, 10) : QSize(34, 10);
    if (!hasMarkColumn(option))
        growth.rwidth() -= MenuColumnInDip;
    return contentsSize + dpiInfoOf(widget).dipToLogical(growth);
}

// The one test behind both the width in sizeFromContents and the layout in drawItem. If the two
// disagreed, labels would be cut short or stand beside an empty strip. Both fields describe the
// menu as a whole, not this item, which is why neighbouring items agree.
bool MenuDrawer::hasMarkColumn(const QStyleOptionMenuItem* option)
{
    return option->menuHasCheckableItems || option->maxIconWidth > 0;
}

void MenuDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    if (element == QStyle::PE_PanelMenu) {
        // Antialiasing would leave half-covered pixels along the panel's edge where the scale is
        // fractional.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(option->rect, palette->qpalette().color(QPalette::Current, QPalette::Window));
    } else if (element == QStyle::PE_FrameMenu) {
        // An edge that reads: a menu has the window's colour.
        PainterUtil::drawOnePhysicalPixelEdges(palette->outline(), painter);
    }
}

// Sends items and titled separators to drawItem and draws the plain separator line itself.
// CE_MenuEmptyArea and options of another type leave at the first test.
void MenuDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != QStyle::CE_MenuItem || item == nullptr)
        return;
    switch (item->menuItemType) {
    case QStyleOptionMenuItem::Separator: {
        // A section's title, a row that tells rather than does.
        if (!item->text.isEmpty()) {
            drawItem(item, painter, widget);
            break;
        }
        QPen pen(paletteOf(widget)->gridLine);
        // One physical pixel at any scale: with a device pixel ratio of 2 the pen is 0.5 logical
        // units wide.
        pen.setWidthF(1.0 / dpiInfoOf(widget).devicePixelRatio);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter->setPen(pen);
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QRect& r = option->rect;
        const int y = (r.top() + r.bottom()) / 2;
        painter->drawLine(QPoint(r.left(), y), QPoint(r.right(), y));
        break;
    }
    case QStyleOptionMenuItem::Normal:
    case QStyleOptionMenuItem::DefaultItem:
    case QStyleOptionMenuItem::SubMenu:
        drawItem(item, painter, widget);
        break;
    // Scrollers, tear-off handles and margins paint nothing.
    default:
        break;
    }
}

// Lays the item out as if it read from left to right, and mirrors each rectangle inside content
// with visualRect just before painting it. New parts should follow that order: a rectangle
// mirrored early would throw off whatever is placed relative to it. The highlight bar is painted
// first, because mark, arrow and text lie on top of it.
void MenuDrawer::drawItem(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const
{
    const DpiInfo dpiInfo = dpiInfoOf(widget);
    QPalette palette = paletteOf(widget)->qpalette();
    const bool section = option->menuItemType == QStyleOptionMenuItem::Separator;
    const bool enabled = option->state.testFlag(QStyle::State_Enabled);
    const bool highlighted = !section && enabled && (option->state & (QStyle::State_Selected | QStyle::State_MouseOver));
    const Qt::LayoutDirection direction = option->direction;
    const QMargins margins = dpiInfo.dipToLogical(MenuItemMargins);
    if (highlighted)
        painter->fillRect(option->rect.marginsRemoved(margins), palette.color(QPalette::Current, QPalette::Highlight));

    // The column of marks and icons is reserved on every item of a menu that
    // has any, so checkable and plain labels align; a menu of plain items has none.
    const QRect content = option->rect.marginsRemoved(margins + dpiInfo.dipToLogical(MenuItemPaddings));
    const int column = hasMarkColumn(option) ? dpiInfo.dipToLogicalSize(MenuColumnInDip).width() : 0;
    const int gap = dpiInfo.dipToLogicalX(MenuGapInDip);
    // Without a mark column this rectangle has no width, but its left edge still anchors the text,
    // which then starts one gap in from the content's edge.
    const QRect columnRect(content.left(), content.top() + half(content.height() - column), column, column);
    QRect textArea = content;
    textArea.setLeft(columnRect.left() + column + gap);
    QRect arrow;
    if (option->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int a = dpiInfo.dipToLogicalX(MenuArrowInDip);
        // Setting the lowest bit makes the height odd, so the triangle has a middle row for its
        // tip: 7 stays 7, 8 becomes 9.
        const int h = a | 1;
        // Starting half(h) before the last column with a width of half(h) + 1 puts the arrow's
        // right edge exactly on the content's.
        arrow = QRect(QPoint(content.right() - half(h), content.top() + half(content.height() - h)), QSize(half(h) + 1, h));
        // QRect's right edge is inclusive, hence the extra 1: exactly gap columns stay free
        // between text and arrow.
        textArea.setRight(arrow.left() - gap - 1);
    }

    // Qt passes the shortcut in the item's text after a tab: "Save\tCtrl+S" gives the label "Save"
    // and the shortcut "Ctrl+S". Only the first tab splits, and without one the whole text is the
    // label.
    const int tab = option->text.indexOf(QLatin1Char('\t'));
    const QString label = tab < 0 ? option->text : option->text.left(tab);
    const QString shortcut = tab < 0 ? QString() : option->text.mid(tab + 1);
    const int lineFlags = Qt::AlignVCenter | Qt::TextSingleLine;
    // Label and shortcut are placed in the same area, one from each side. Nothing shortens either,
    // so the item has to be wide enough for both.
    const QRect labelRect = proxyStyle()->itemTextRect(option->fontMetrics, textArea, Qt::AlignLeft | lineFlags, enabled, label);
    const QRect shortcutRect = shortcut.isEmpty()
        ? QRect()
        : proxyStyle()->itemTextRect(option->fontMetrics, textArea, Qt::AlignRight | lineFlags, enabled, shortcut);

    const int inset = dpiInfo.dipToLogicalX(MenuIndicatorInsetInDip);
    const QMargins insets(inset, inset, inset, inset);
    // The column holds one thing: a checkable item shows its indicator even when it also has an
    // icon, and the icon is then left out.
    if (option->checkType != QStyleOptionMenuItem::NotCheckable) {
        QStyleOptionButton button;
        // Assigning through the base type carries over just the common fields, such as state and
        // direction. The palette and rectangle are then replaced, and the button's own text and
        // icon stay empty.
        static_cast<QStyleOption&>(button) = *option;
        button.palette = palette;
        // The same insets come off the content and the column, so the mirrored indicator keeps its
        // distance from the edge in both directions.
        button.rect = QStyle::visualRect(direction, content.marginsRemoved(insets), columnRect.marginsRemoved(insets));
        if (option->checked)
            button.state |= QStyle::State_On;
        const QStyle::PrimitiveElement indicator
            = option->checkType == QStyleOptionMenuItem::Exclusive ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox;
        // Goes through the proxy, so marks in menus are painted by whatever paints the style's
        // other check boxes and radio buttons.
        proxyStyle()->drawPrimitive(indicator, &button, painter, widget);
    } else if (!option->icon.isNull()) {
        const QIcon::Mode mode = !enabled ? QIcon::Disabled : highlighted ? QIcon::Selected : QIcon::Normal;
        option->icon.paint(painter, QStyle::visualRect(direction, content, columnRect), Qt::AlignCenter, mode, QIcon::Off);
    }

    // The palette belongs to the widget and knows nothing of a single item, so the disabled
    // colours have to be asked for by name.
    const QPalette::ColorGroup group = enabled ? QPalette::Current : QPalette::Disabled;
    if (arrow.isValid()) {
        // The rectangle is mirrored and the triangle turned with it: in a right-to-left menu the
        // arrow sits at the left and points left.
        const QRect a = QStyle::visualRect(direction, content, arrow);
        const double mid = a.top() + a.height() * 0.5;
        const QPolygonF triangle = direction == Qt::RightToLeft
            ? QPolygonF({ QPointF(a.left(), mid), QPointF(a.right(), a.top()), QPointF(a.right(), a.bottom()) })
            : QPolygonF({ QPointF(a.right(), mid), QPointF(a.left(), a.top()), QPointF(a.left(), a.bottom()) });
        const QColor fill
            = highlighted ? palette.color(QPalette::Current, QPalette::HighlightedText) : palette.color(group, QPalette::Text);
        fillPolygon(painter, triangle, fill);
    }

    // Taken from the option, so an item with a font of its own is drawn in the font it was
    // measured with.
    painter->setFont(option->font);
    // A section's title in the caption colour, which reads on the menu as text does.
    painter->setPen(section ? paletteOf(widget)->text(1) : palette.color(group, highlighted ? QPalette::HighlightedText : QPalette::Text));
    // The shortcut is left-aligned too: its rectangle was already fitted to the text at the right
    // side. TextDontClip keeps glyphs whole that reach beyond their measured rectangle.
    const int textFlags = Qt::AlignLeft | lineFlags | Qt::TextDontClip | Qt::TextShowMnemonic;
    painter->drawText(QStyle::visualRect(direction, content, labelRect), textFlags, label);
    if (!shortcut.isEmpty())
        painter->drawText(QStyle::visualRect(direction, content, shortcutRect), textFlags, shortcut);
}

ScrollBarDrawer::ScrollBarDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawComplexControl(QStyle::CC_ScrollBar);
    // The two line elements are served when asked for directly; drawComplexControl asks for the
    // thumb alone.
    duty.setCanDrawControl(QStyle::CE_ScrollBarAddLine);
    duty.setCanDrawControl(QStyle::CE_ScrollBarSubLine);
    duty.setCanDrawControl(QStyle::CE_ScrollBarSlider);
}

// Reduces the bar to its thumb: it finds the thumb's rectangle and has the proxy draw
// CE_ScrollBarSlider there. Widgets that are not a QScrollBar, and options of another type, go to
// the base style unchanged. A request that leaves out the thumb paints nothing.
void ScrollBarDrawer::drawComplexControl(
    QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (qobject_cast<const QScrollBar*>(widget) == nullptr || slider == nullptr) {
        style->drawComplexControl(control, option, painter, widget);
        return;
    }
    if (!slider->subControls.testFlag(QStyle::SC_ScrollBarSlider))
        return;
    QStyleOptionSlider copy(*slider);
    // The copy still holds the whole bar's rectangle while the thumb's is worked out from it, and
    // is overwritten only by the result.
    copy.rect = proxyStyle()->subControlRect(QStyle::CC_ScrollBar, &copy, QStyle::SC_ScrollBarSlider, widget);
    if (!copy.rect.isValid())
        return;
    // State_Sunken speaks for the whole bar. It is kept only when the thumb is the active part, so
    // a press elsewhere does not show on it.
    if (!slider->activeSubControls.testFlag(QStyle::SC_ScrollBarSlider))
        copy.state.setFlag(QStyle::State_Sunken, false);
    proxyStyle()->drawControl(QStyle::CE_ScrollBarSlider, &copy, painter, widget);
}

// Paints the thumb, or one of the two line arrows, into the rectangle of the option. In
// drawComplexControl's path that is already the thumb's own rectangle, not the bar's.
void ScrollBarDrawer::drawControl(
    QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (qobject_cast<const QScrollBar*>(widget) == nullptr || slider == nullptr) {
        style->drawControl(element, option, painter, widget);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    // The toolkit's bar brings its thumb colour in its option; other bars get the same from their palette.
    const QColor color = qobject_cast<const MScrollBar*>(widget) != nullptr
        ? option->palette.color(QPalette::Current, QPalette::Button)
        : MScrollBar::thumbColor(MScrollBar::surfaceOf(widget), option->state.testFlag(QStyle::State_MouseOver));
    painter->setBrush(color);
    const QRect& r = option->rect;
    const bool vertical = slider->orientation == Qt::Vertical;
    if (element == QStyle::CE_ScrollBarSlider) {
        const DpiInfo dpiInfo = dpiInfoOf(widget);
        const int t
            = dpiInfo.dipToLogicalX(option->state.testFlag(QStyle::State_MouseOver) ? HoveredThumbThicknessInDip : ThumbThicknessInDip);
        // The thickness never exceeds the bar. At one logical unit per dip, a hovered thumb wants
        // 8; in a bar 6 wide it gets 6, centred, and a radius of 3.
        const QSize size = vertical ? QSize(std::min(t, r.width()), r.height()) : QSize(r.width(), std::min(t, r.height()));
        const QRect thumb = QStyle::alignedRect(option->direction, Qt::AlignCenter, size, r);
        // Half the thickness, which turns both ends into semicircles.
        const double radius = (vertical ? thumb.width() : thumb.height()) * 0.5;
        painter->drawRoundedRect(thumb, radius, radius, Qt::AbsoluteSize);
        return;
    }
    // The line arrows show only under the mouse.
    if (!option->state.testFlag(QStyle::State_MouseOver) || !r.isValid())
        return;
    const double x = r.x();
    const double y = r.y();
    const double w = r.right() - r.left() + 1;
    const double h = r.bottom() - r.top() + 1;
    // Stays empty for an element that is neither of the two lines, and then nothing is filled. The
    // add arrow points down or right, the sub arrow up or left.
    QPolygonF triangle;
    if (element == QStyle::CE_ScrollBarAddLine)
        triangle = vertical ? QPolygonF({ QPointF(x, y), QPointF(x + w, y), QPointF(x + w / 2, y + h) })
                            : QPolygonF({ QPointF(x, y), QPointF(x + w, y + h / 2), QPointF(x, y + h) });
    else if (element == QStyle::CE_ScrollBarSubLine)
        triangle = vertical ? QPolygonF({ QPointF(x, y + h), QPointF(x + w / 2, y), QPointF(x + w, y + h) })
                            : QPolygonF({ QPointF(x, y + h / 2), QPointF(x + w, y), QPointF(x + w, y + h) });
    if (!triangle.isEmpty())
        fillPolygon(painter, triangle, color);
}

TabBarDrawer::TabBarDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawControl(QStyle::CE_TabBarTab);
    duty.setCanDrawControl(QStyle::CE_TabBarTabLabel);
    duty.setCanDrawPrimitive(QStyle::PE_FrameTabBarBase);
}

// CE_TabBarTab paints background, edges and icon, then sends a copy of the option through the
// proxy for CE_TabBarTabLabel, which comes back here for the text. An option that is not a tab's
// paints nothing.
void TabBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (tab == nullptr)
        return;
    // The group is derived from the option's state, as the palette's current group need not match
    // this tab.
    const QPalette::ColorGroup group = !option->state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
        : option->state.testFlag(QStyle::State_Active)                                ? QPalette::Active
                                                                                      : QPalette::Inactive;
    const bool selected = option->state.testFlag(QStyle::State_Selected);
    const QRect& r = option->rect;
    if (element == QStyle::CE_TabBarTab) {
        painter->fillRect(r, option->palette.color(group, selected ? QPalette::Highlight : QPalette::Base));
        const QRect viewport = painter->viewport();
        // The edge helper is given no rectangle, so the viewport is moved onto the tab for that
        // one call. It has to be put back before the icon and label, which would otherwise be
        // scaled and shifted into the tab.
        painter->setViewport(r);
        PainterUtil::drawOnePhysicalPixelEdges(paletteOf(widget)->hairline, Qt::RightEdge | Qt::BottomEdge, painter);
        painter->setViewport(viewport);
        // An icon without a usable size counts as none, so it takes no room from the label.
        const bool hasIcon = !tab->icon.isNull() && tab->iconSize.width() > 0 && tab->iconSize.height() > 0;
        if (hasIcon) {
            const QRect iconRect(QPoint(r.left(), r.top() + half(r.height() - tab->iconSize.height())), tab->iconSize);
            const QIcon::Mode mode = option->state.testFlag(QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
            tab->icon.paint(painter, iconRect, Qt::AlignLeft | Qt::AlignTop, mode, QIcon::Off);
        }
        const int gap = dpiInfoOf(widget).dipToLogicalX(TabIconGapInDip);
        const int iconWidth = hasIcon ? tab->iconSize.width() : 0;
        QStyleOptionTab copy(*tab);
        // What remains between the icon and the right button. A tab 100 wide with an icon of 16, a
        // gap of 4 and a button of 20 gives a label that starts 20 in and is 60 wide.
        copy.rect = QRect(
            r.left() + (hasIcon ? iconWidth + gap : 0), r.top(), r.width() - iconWidth - tab->rightButtonSize.width() - gap, r.height());
        proxyStyle()->drawControl(QStyle::CE_TabBarTabLabel, &copy, painter, widget);
    } else if (element == QStyle::CE_TabBarTabLabel) {
        painter->setPen(option->palette.color(group, selected ? QPalette::HighlightedText : QPalette::ButtonText));
        painter->drawText(r, Qt::AlignCenter, tab->text);
    } else {
        qCritical().noquote() << "Unexpected paint request of control element:"
                              << QMetaEnum::fromType<QStyle::ControlElement>().valueToKey(element);
    }
}

void TabBarDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_FrameTabBarBase)
        return;
    // The whole bar, whatever rectangle the option carries.
    const QRect area = widget != nullptr ? QRect(QPoint(0, 0), widget->size()) : option->rect;
    painter->fillRect(area, option->palette.color(QPalette::Current, QPalette::Base));
    PainterUtil::drawOnePhysicalPixelEdges(paletteOf(widget)->hairline, Qt::BottomEdge, painter);
}

TabWidgetDrawer::TabWidgetDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawPrimitive(QStyle::PE_FrameTabWidget);
}

void TabWidgetDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_FrameTabWidget)
        return;
    // The fill comes first: once the viewport is set, logical coordinates are mapped into the
    // frame's rectangle.
    painter->fillRect(option->rect, option->palette.color(QPalette::Current, QPalette::Window));
    painter->setViewport(option->rect);
    PainterUtil::drawOnePhysicalPixelEdges(paletteOf(widget)->hairline, painter);
}

ViewItemDrawer::ViewItemDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawPrimitive(QStyle::PE_IndicatorItemViewItemCheck);
    duty.setCanDrawPrimitive(QStyle::PE_PanelItemViewItem);
}

// Handles two elements apart from each other. The row panel is painted here only for an enabled,
// selected or hovered row of a QListWidget; other views and states go to the base style. The check
// mark is drawn for any view, in the colour of the row's text.
void ViewItemDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const QStyle::State state = option->state;
    if (element == QStyle::PE_PanelItemViewItem) {
        const bool selected = state.testFlag(QStyle::State_Selected);
        if (qobject_cast<const QListWidget*>(widget) == nullptr || !state.testFlag(QStyle::State_Enabled)
            || !(selected || state.testFlag(QStyle::State_MouseOver))) {
            style->drawPrimitive(element, option, painter, widget);
            return;
        }
        // A selected row takes the selection colour, on which its white text reads.
        const MPalette* palette = paletteOf(widget);
        // Selection wins over hover. Its colour comes from the Active group, so a selected row
        // looks the same while the window is inactive.
        painter->fillRect(
            option->rect, selected ? palette->qpalette().color(QPalette::Active, QPalette::Highlight) : palette->highlightHover);
        return;
    }
    if (element != QStyle::PE_IndicatorItemViewItemCheck || !state.testFlag(QStyle::State_On))
        return;
    // Unchecked and partly checked items show no indicator at all.
    const QRect& r = option->rect;
    const double ratio = painter->device()->devicePixelRatio();
    const int s = r.height();
    // The mark is rendered in physical pixels to stay sharp: a rectangle 14 high at a ratio of 1.5
    // asks for 21 x 21.
    const int side = roundHalfAwayFromZero(s * ratio);
    const QColor color
        = option->palette.color(QPalette::Current, state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    const QImage image = Resources::global()->tintedCheckMark(QSize(side, side), ratio, color, Resources::Tint::SourceIn);
    // The proxy restores the painter's clip afterwards.
    painter->setClipRect(r, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter->drawImage(QRectF(r.x(), r.y(), r.width(), s), image);
}

} // namespace mstyle_impl
