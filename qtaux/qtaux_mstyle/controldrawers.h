/*
 * Declares the painters the application style hands its drawing to, split by kind of control.
 * MStyleImpl looks a StyleDrawer up by element or control id, saves the painter, turns
 * antialiasing on, calls the matching draw method and restores the painter. An id without a drawer
 * goes to the platform style or, for arrows and button bevels, to code in MStyleImpl itself. A
 * class overrides just the entry points it paints through.
 */
#pragma once

#include "qtaux_mstyle/styledrawer.h"

namespace mstyle_impl {

// The basic input controls in the flat look: frames of one device pixel in
// the palette's frame colour (highlightHover while focused), Base fills,
// highlightHover while the pointer is over an enabled control.

class CheckBoxDrawer : public StyleDrawer
{
public:
    explicit CheckBoxDrawer(QStyle* baseStyle);
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

class RadioButtonDrawer : public StyleDrawer
{
public:
    explicit RadioButtonDrawer(QStyle* baseStyle);
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

// Qt paints a combo box in two calls, the complex control for its frame and arrow and then a
// control for the current text, so the two overrides have to agree on where the text goes.
class ComboBoxDrawer : public StyleDrawer
{
public:
    explicit ComboBoxDrawer(QStyle* baseStyle);
    void drawComplexControl(
        QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

class FrameDrawer : public StyleDrawer
{
public:
    explicit FrameDrawer(QStyle* baseStyle);
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

class GroupBoxDrawer : public StyleDrawer
{
public:
    explicit GroupBoxDrawer(QStyle* baseStyle);
    void drawComplexControl(
        QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

class HeaderDrawer : public StyleDrawer
{
public:
    explicit HeaderDrawer(QStyle* baseStyle);
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

// MStyleImpl insets framed text by 4 dip on either side, so a field whose frame has a line width
// above 0 comes out 8 dip wider; a field without a frame gets no such room.
class LineEditDrawer : public StyleDrawer
{
public:
    explicit LineEditDrawer(QStyle* baseStyle);
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

/// Plain push buttons keep the platform look, painted with antialiasing.
class PushButtonDrawer : public StyleDrawer
{
public:
    explicit PushButtonDrawer(QStyle* baseStyle);
    // Width is settled before painting: MStyleImpl makes a button that is not flat at least as
    // wide as its contents plus the toolkit's left and right padding.
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

class SpinBoxDrawer : public StyleDrawer
{
public:
    explicit SpinBoxDrawer(QStyle* baseStyle);
    void drawComplexControl(
        QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
