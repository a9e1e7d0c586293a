/*
 * Builds the set of element drawers over one platform style and answers, for a requested element,
 * which drawer paints it. The StyleDrawers constructor reads each drawer's duty once into three
 * hashes, so a lookup is a single hash access and gives nullptr when no drawer claims the element.
 * A drawer must therefore have filled its duty by the end of its own constructor. The static
 * helpers turn a style option and a widget into the colours, scale and widget kind that drawers
 * need.
 */
#include "qtaux_mstyle/styledrawer.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_mstyle/controldrawers.h"
#include "qtaux_mstyle/navigationdrawers.h"
#include "qtaux_mstyle/sliderdrawer.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QTextEdit>
#include <QWidget>

namespace mstyle_impl {

StyleDrawer::StyleDrawer(QStyle* baseStyle)
    : style(baseStyle)
{ }

StyleDrawer::~StyleDrawer() = default;

// The three paint methods do nothing by default, so a drawer overrides just those it needs. An
// element declared in its duty without the matching override would be claimed and left blank.
void StyleDrawer::drawComplexControl(QStyle::ComplexControl, const QStyleOptionComplex*, QPainter*, const QWidget*) const { }

void StyleDrawer::drawControl(QStyle::ControlElement, const QStyleOption*, QPainter*, const QWidget*) const { }

void StyleDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption*, QPainter*, const QWidget*) const { }

const MPalette* StyleDrawer::paletteOf(const QWidget* widget)
{
    return MPalette::instance(widget);
}

DpiInfo StyleDrawer::dpiInfoOf(const QWidget* widget)
{
    return widget != nullptr ? DpiInfo(widget) : DpiInfo();
}

bool StyleDrawer::isInMenu(const QWidget* widget)
{
    return widget != nullptr && widget->inherits("QMenu");
}

QPalette::ColorGroup StyleDrawer::groupByEnabledState(const QStyleOption* option)
{
    // Inactive is not among the results, so the group stays the same when the window loses focus.
    return option->state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
}

QColor StyleDrawer::hoverOrBaseFill(const QStyleOption* option, const QWidget* widget)
{
    const MPalette* palette = paletteOf(widget);
    // Hover counts only together with enabled: a disabled control under the pointer falls through
    // to the Disabled Base colour.
    if (option->state.testFlag(QStyle::State_Enabled) && option->state.testFlag(QStyle::State_MouseOver))
        return palette->highlightHover;
    return palette->qpalette().color(groupByEnabledState(option), QPalette::Base);
}

bool StyleDrawer::takesInput(const QWidget* widget)
{
    // qobject_cast gives nullptr for a null widget, so no widget means false.
    return qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QAbstractSpinBox*>(widget) != nullptr
        || qobject_cast<const QComboBox*>(widget) != nullptr || qobject_cast<const QAbstractButton*>(widget) != nullptr
        || qobject_cast<const QTextEdit*>(widget) != nullptr || qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

StyleDrawers::StyleDrawers(QStyle* baseStyle)
{
    m_drawers
        = { new ComboBoxDrawer(baseStyle), new GroupBoxDrawer(baseStyle), new SpinBoxDrawer(baseStyle), new RadioButtonDrawer(baseStyle),
              new LineEditDrawer(baseStyle), new PushButtonDrawer(baseStyle), new CheckBoxDrawer(baseStyle), new HeaderDrawer(baseStyle),
              new MenuBarDrawer(baseStyle), new MenuDrawer(baseStyle), new ScrollBarDrawer(baseStyle), new SliderDrawer(baseStyle),
              new ViewItemDrawer(baseStyle), new FrameDrawer(baseStyle), new TabBarDrawer(baseStyle), new TabWidgetDrawer(baseStyle) };
    // Walked backwards so that the earlier drawer wins an element two declare.
    for (auto it = m_drawers.crbegin(); it != m_drawers.crend(); ++it) {
        StyleDrawer* drawer = *it;
        // QHash::insert replaces the value of an existing key: if the first and third drawers both
        // declared an element, the third's entry would be overwritten by the first's.
        for (QStyle::ComplexControl control : drawer->duty.complexControls())
            m_complexControlOwners.insert(control, drawer);
        for (QStyle::ControlElement element : drawer->duty.controls())
            m_controlOwners.insert(element, drawer);
        for (QStyle::PrimitiveElement element : drawer->duty.primitives())
            m_primitiveOwners.insert(element, drawer);
    }
}

StyleDrawers::~StyleDrawers()
{
    // The hashes hold the same pointers as the list, so each drawer is deleted once, here.
    qDeleteAll(m_drawers);
}

StyleDrawer* StyleDrawers::findWhoCanDrawComplexControl(QStyle::ComplexControl control) const
{
    return m_complexControlOwners.value(control, nullptr);
}

StyleDrawer* StyleDrawers::findWhoCanDrawControl(QStyle::ControlElement element) const
{
    return m_controlOwners.value(element, nullptr);
}

StyleDrawer* StyleDrawers::findWhoCanDrawPrimitive(QStyle::PrimitiveElement element) const
{
    return m_primitiveOwners.value(element, nullptr);
}

} // namespace mstyle_impl
