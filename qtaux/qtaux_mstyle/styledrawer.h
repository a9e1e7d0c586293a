#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QStyle>

class DpiInfo;
class MPalette;

namespace mstyle_impl {

/// The elements one drawer paints; fixed when the drawer is built.
class StyleDrawerDuty
{
public:
    void setCanDrawComplexControl(QStyle::ComplexControl control) { m_complexControls.insert(control); }
    void setCanDrawControl(QStyle::ControlElement element) { m_controls.insert(element); }
    void setCanDrawPrimitive(QStyle::PrimitiveElement element) { m_primitives.insert(element); }

    bool canDrawComplexControl(QStyle::ComplexControl control) const { return m_complexControls.contains(control); }
    bool canDrawControl(QStyle::ControlElement element) const { return m_controls.contains(element); }
    bool canDrawPrimitive(QStyle::PrimitiveElement element) const { return m_primitives.contains(element); }

    const QSet<QStyle::ComplexControl>& complexControls() const { return m_complexControls; }
    const QSet<QStyle::ControlElement>& controls() const { return m_controls; }
    const QSet<QStyle::PrimitiveElement>& primitives() const { return m_primitives; }

private:
    QSet<QStyle::ComplexControl> m_complexControls;
    QSet<QStyle::ControlElement> m_controls;
    QSet<QStyle::PrimitiveElement> m_primitives;
};

/// Paints one family of style elements. The proxy has saved the painter and
/// switched antialiasing on before calling, and restores it afterwards.
class StyleDrawer
{
public:
    explicit StyleDrawer(QStyle* baseStyle);
    virtual ~StyleDrawer();

    virtual void drawComplexControl(
        QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    virtual void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    virtual void drawPrimitive(
        QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    /// The installed proxy: nested elements go through the registry again.
    const QStyle* proxyStyle() const { return style->proxy(); }

    QStyle* style; // Not owned: the platform style under the proxy.
    StyleDrawerDuty duty;

protected:
    static const MPalette* paletteOf(const QWidget* widget);
    static DpiInfo dpiInfoOf(const QWidget* widget);
    static bool isInMenu(const QWidget* widget);
    static QPalette::ColorGroup groupByEnabledState(const QStyleOption* option);
    /// highlightHover over an enabled control under the pointer, else the
    /// palette's Base colour by enabled state.
    static QColor hoverOrBaseFill(const QStyleOption* option, const QWidget* widget);
    /// Fields, boxes, discs and buttons, whose edge is the palette's outline.
    static bool takesInput(const QWidget* widget);
};

/// The drawers in their fixed order; a request goes to the first that declares it.
class StyleDrawers
{
public:
    explicit StyleDrawers(QStyle* baseStyle);
    ~StyleDrawers();
    StyleDrawers(const StyleDrawers&) = delete;
    StyleDrawers& operator=(const StyleDrawers&) = delete;

    StyleDrawer* findWhoCanDrawComplexControl(QStyle::ComplexControl control) const;
    StyleDrawer* findWhoCanDrawControl(QStyle::ControlElement element) const;
    StyleDrawer* findWhoCanDrawPrimitive(QStyle::PrimitiveElement element) const;

    const QList<StyleDrawer*>& drawers() const { return m_drawers; }

private:
    QList<StyleDrawer*> m_drawers;
    // Every paint request asks: the answers of the ordered walk, computed once.
    QHash<int, StyleDrawer*> m_complexControlOwners;
    QHash<int, StyleDrawer*> m_controlOwners;
    QHash<int, StyleDrawer*> m_primitiveOwners;
};

/// Half of n, truncated toward zero.
constexpr int half(int n)
{
    return n / 2;
}

} // namespace mstyle_impl
