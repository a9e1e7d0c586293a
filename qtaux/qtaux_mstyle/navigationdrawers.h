#pragma once

#include "qtaux_mstyle/styledrawer.h"

#include <QMargins>

class QStyleOptionMenuItem;

namespace mstyle_impl {

/// The gap between a menu item's rectangle and its highlight bar, in dip.
inline const QMargins MenuItemMargins(1, 1, 1, 1);
/// The gap between the highlight bar and the item's content, in dip.
inline const QMargins MenuItemPaddings(4, 4, 2, 4);

class MenuBarDrawer : public StyleDrawer
{
public:
    explicit MenuBarDrawer(QStyle* baseStyle);
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

/// Flat items with a highlight bar, a check and icon column reserved on every
/// item, a right-aligned shortcut and a drawn submenu arrow; a section's title
/// (a separator with a text) stands where an item's text would, in the
/// caption colour, and is never highlighted.
class MenuDrawer : public StyleDrawer
{
public:
    explicit MenuDrawer(QStyle* baseStyle);
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;

    static QSize sizeFromContents(const QStyleOptionMenuItem* option, const QSize& contentsSize, const QWidget* widget);
    /// A menu with a checkable item or an icon keeps a column for them on every item.
    static bool hasMarkColumn(const QStyleOptionMenuItem* option);

private:
    void drawItem(const QStyleOptionMenuItem* option, QPainter* painter, const QWidget* widget) const;
};

/// The toolkit's scroll bar as a thin pill-shaped thumb, without track or buttons.
class ScrollBarDrawer : public StyleDrawer
{
public:
    explicit ScrollBarDrawer(QStyle* baseStyle);
    void drawComplexControl(
        QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

class TabBarDrawer : public StyleDrawer
{
public:
    explicit TabBarDrawer(QStyle* baseStyle);
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

class TabWidgetDrawer : public StyleDrawer
{
public:
    explicit TabWidgetDrawer(QStyle* baseStyle);
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

/// Selection and hover of list widgets, and check marks of checkable items.
class ViewItemDrawer : public StyleDrawer
{
public:
    explicit ViewItemDrawer(QStyle* baseStyle);
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
