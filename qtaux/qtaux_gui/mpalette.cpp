#include "qtaux_gui/mpalette.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/rounding.h"

#include <QDebug>
#include <QHash>

#include <array>
#include <cmath>

namespace {

const QString PointerName = QStringLiteral("MPalettePointer");
const QColor DefaultTint(0x80, 0x80, 0x80);
constexpr double MinimumTextContrast = 4.5;
constexpr double MinimumOutlineContrast = 3.0;

const HslFilter& greyFilter()
{
    static const HslFilter filter(0, -100, 0);
    return filter;
}

struct ModeColors
{
    QColor highlight;
    QColor link;
    QColor linkVisited;
    // The red error texts start from, before it is made to read.
    QColor error;
    QColor blue, green, indigo, orange, pink, purple, red, teal, yellow;
    QColor gray, gray2, gray3, gray4, gray5, gray6;
};

const ModeColors& modeColors(bool dark)
{
    static const ModeColors light {
        QColor(0x41, 0x9F, 0xD9),
        QColor(0x16, 0x8A, 0xCD),
        QColor(0x67, 0x16, 0xCD),
        QColor(0xE0, 0x00, 0x00),
        QColor(0x00, 0x7A, 0xFF),
        QColor(0x34, 0xC7, 0x59),
        QColor(0x58, 0x56, 0xD6),
        QColor(0xFF, 0x95, 0x00),
        QColor(0xFF, 0x2D, 0x55),
        QColor(0xAF, 0x52, 0xDE),
        QColor(0xFF, 0x3B, 0x30),
        QColor(0x5A, 0xC8, 0xFA),
        QColor(0xFF, 0xCC, 0x00),
        QColor(0x8E, 0x8E, 0x93),
        QColor(0xAE, 0xAE, 0xB2),
        QColor(0xC7, 0xC7, 0xCC),
        QColor(0xD1, 0xD1, 0xD6),
        QColor(0xE5, 0xE5, 0xEA),
        QColor(0xF2, 0xF2, 0xF7),
    };
    static const ModeColors darkColors {
        QColor(0x19, 0x66, 0xB3),
        QColor(0x54, 0xA9, 0xF3),
        QColor(0x84, 0x54, 0xF3),
        QColor(0xFF, 0x45, 0x3A),
        QColor(0x0A, 0x84, 0xFF),
        QColor(0x30, 0xD1, 0x58),
        QColor(0x5E, 0x5C, 0xE6),
        QColor(0xFF, 0x9F, 0x0A),
        QColor(0xFF, 0x37, 0x5F),
        QColor(0xBF, 0x5A, 0xF2),
        QColor(0xFF, 0x45, 0x3A),
        QColor(0x64, 0xD2, 0xFF),
        QColor(0xFF, 0xD6, 0x0A),
        QColor(0x8E, 0x8E, 0x93),
        QColor(0x63, 0x63, 0x66),
        QColor(0x48, 0x48, 0x4A),
        QColor(0x3A, 0x3A, 0x3C),
        QColor(0x2C, 0x2C, 0x2E),
        QColor(0x1C, 0x1C, 0x1E),
    };
    return dark ? darkColors : light;
}

} // namespace

MPalette::MPalette(QObject* parent)
    : QObject(parent)
{
    setLightColors(DefaultTint);
}

MPalette* MPalette::global()
{
    static MPalette palette;
    return &palette;
}

MPalette* MPalette::instance(const QObject* object)
{
    if (MPalettePointer* pointer = MPalettePointer::findFirstInParentChain(object))
        return pointer->palette();
    return global();
}

void MPalette::setInstanceOn(QObject* object)
{
    new MPalettePointer(this, object);
}

void MPalette::setLightColors(const QColor& tint)
{
    setColors(tint, false);
}

void MPalette::setDarkColors(const QColor& tint)
{
    setColors(tint, true);
}

int MPalette::checkedLevel(int contrastLevel)
{
    if (contrastLevel >= 0 && contrastLevel < ContrastLevelCount)
        return contrastLevel;
    qCritical() << "Wrong contrastLevel arg, out of range.";
    return contrastLevel < 0 ? 0 : ContrastLevelCount - 1;
}

const QColor& MPalette::bg(int contrastLevel) const
{
    return m_bg[size_t(checkedLevel(contrastLevel))];
}

const QColor& MPalette::text(int contrastLevel) const
{
    return m_text[size_t(checkedLevel(contrastLevel))];
}

QColor MPalette::makeBgColor(int level, const QColor& tint, bool dark)
{
    const int exponent = level + (dark && level > 0 ? 1 : 0);
    const int alpha = qtaux_gui_impl::roundHalfAwayFromZero(255 * std::pow(dark ? 0.9 : 0.96, exponent));
    const QColor overlay = dark ? QColor(0, 0, 0, alpha) : QColor(255, 255, 255, alpha);
    return ColorUtil::combineColors({ tint, overlay });
}

QColor MPalette::authorColor(Bubble author) const
{
    switch (author) {
    case Bubble::System:
        break;
    case Bubble::Own:
        return QColor(0xD0, 0xE0, 0xFF, 0xDD);
    case Bubble::Operator:
        return QColor(0xFF, 0xF5, 0xBD, 0xDD);
    case Bubble::Visitor:
        return QColor(0xE0, 0xFF, 0xD0, 0xDD);
    }
    return bg(m_dark ? 4 : 0);
}

QColor MPalette::highlightClickable(const QColor& base, bool enabled, bool hovered, bool pressed) const
{
    if (!enabled)
        return greyFilter().apply(base);
    const int grey = greyFilter().apply(base).red();
    const QColor overlay = grey < 128 ? QColor(255, 255, 255, 0x20) : QColor(0, 0, 0, 0x10);
    QColor result = base;
    if (hovered)
        result = ColorUtil::combineColors(result, overlay);
    if (pressed)
        result = ColorUtil::combineColors(result, overlay);
    return result;
}

void MPalette::setColors(const QColor& tint, bool dark)
{
    m_tone = tint;
    for (int level = 0; level < ContrastLevelCount; ++level)
        m_bg[size_t(level)] = makeBgColor(level, tint, dark);

    // Each level is two thirds of the one before; light text rounds, dark text
    // truncates, so the two modes differ by one at some levels.
    double alpha = 255;
    for (int level = 0; level < ContrastLevelCount; ++level) {
        const int a = dark ? int(alpha) : qtaux_gui_impl::roundHalfAwayFromZero(alpha);
        m_text[size_t(level)] = dark ? QColor(255, 255, 255, a) : QColor(0, 0, 0, a);
        alpha = 2 * alpha / 3;
    }

    const ModeColors& colors = modeColors(dark);
    const QColor ink = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const auto withAlpha = [](QColor color, int alpha) {
        color.setAlpha(alpha);
        return color;
    };
    highlight = colors.highlight;
    gridLine = withAlpha(ink, 0x20);
    hairline = withAlpha(ink, 0x15);
    link = colors.link;
    linkVisited = colors.linkVisited;
    errorText = colors.error;
    frameColor = HslFilter(0, dark ? -30 : -40, 0).apply(m_bg[6]);
    dimmed = withAlpha(ink, 0x80);
    blue = colors.blue;
    green = colors.green;
    indigo = colors.indigo;
    orange = colors.orange;
    pink = colors.pink;
    purple = colors.purple;
    red = colors.red;
    teal = colors.teal;
    yellow = colors.yellow;
    // Dark mode keeps the magenta of the light computation, which always ran first.
    if (!dark)
        magenta = QColor(0xFF, 0x00, 0xFF);
    gray = colors.gray;
    gray2 = colors.gray2;
    gray3 = colors.gray3;
    gray4 = colors.gray4;
    gray5 = colors.gray5;
    gray6 = colors.gray6;

    updateDerivatives();
    Q_EMIT changed();
}

void MPalette::updateDerivatives()
{
    int greySum = 0;
    for (const QColor& color : m_bg)
        greySum += greyFilter().apply(color).red();
    m_dark = greySum < 1280;

    const bool dark = m_dark;
    const QColor white(255, 255, 255);
    const QColor& base = dark ? bg(2) : bg(0);
    const QColor toolTipBase = dark ? bg(3) : QColor(0xFF, 0xFF, 0xE0);

    // The selection: the palette's blue, taken darker until white reads on it.
    // One colour whether its view has the focus or not, and the accent of
    // toasts, toggles and the current chat alike.
    highlight = ColorUtil::withContrast(highlight, white, MinimumTextContrast);
    highlightStrong = dark ? highlight.lighter(240) : highlight.darker(180);
    highlightHover = highlight;
    highlightHover.setAlpha(76);

    // The surfaces of a window, from the field's to the window's own.
    QList<QColor> surfaces { bg(0), bg(1), bg(2), bg(3), base, toolTipBase, ColorUtil::arithmeticMean({ bg(0), bg(1) }) };
    if (dark)
        surfaces.append(bg(4));
    const QList<QColor> windowSurfaces = surfaces;

    // The message bubbles: the author's colour over the tint.
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        QColor fill = ColorUtil::combineColors(QList<QColor> { m_tone, authorColor(Bubble(i)) });
        fill.setAlpha(255);
        m_bubbles[i] = dark ? fill.darker(200) : fill.lighter(110);
    }
    // In light mode the pale bubbles are text surfaces as they are, and the
    // link darkens until it reads on them too.
    if (!dark)
        surfaces.append(QList<QColor>(m_bubbles.begin(), m_bubbles.end()));

    // One link colour per mode, read on every surface: the palette's blue,
    // darker (light mode) or lighter (dark mode) until it does.
    const auto readable = [&surfaces](QColor color, double ratio) {
        for (const QColor& surface : surfaces)
            color = ColorUtil::withContrast(color, surface, ratio);
        return color;
    };
    link = readable(link, MinimumTextContrast);
    linkVisited = readable(linkVisited, MinimumTextContrast);

    // Coloured surfaces drawn over a window give way to its link instead:
    // taken towards the window's surface until the link reads on them.
    const auto underLink = [&](const QColor& color) {
        return ColorUtil::withContrast(ColorUtil::withContrast(color, link, MinimumTextContrast), linkVisited, MinimumTextContrast);
    };
    if (dark) {
        for (QColor& bubble : m_bubbles)
            bubble = underLink(bubble);
    }
    // A visitor who left, a match of the find text and the current chat: grey,
    // amber and green, three meanings that never share a colour.
    rowLeft = underLink(dark ? QColor(0x54, 0x54, 0x54) : QColor(0xD3, 0xD3, 0xD3));
    rowFound = underLink(dark ? QColor(0x6B, 0x55, 0x00) : QColor(0xFF, 0xE0, 0x80));
    rowMine = underLink(dark ? QColor(0x1B, 0x72, 0x1B) : QColor(0xBA, 0xEF, 0xBA));
    surfaces.append({ rowLeft, rowFound, rowMine });

    const QColor disabledText = readable(QColor(0x80, 0x80, 0x80), MinimumOutlineContrast);
    controlMark = readable(gray, MinimumOutlineContrast);
    highlightMark = readable(highlight, MinimumOutlineContrast);
    errorText = readable(errorText, MinimumTextContrast);
    statusText = readable(m_tone, MinimumTextContrast);

    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, const QColor& color) { p.setBrush(QPalette::All, role, QBrush(color)); };
    const auto setIn
        = [&p](QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& color) { p.setBrush(group, role, QBrush(color)); };
    set(QPalette::Window, bg(3));
    set(QPalette::WindowText, text(0));
    setIn(QPalette::Disabled, QPalette::WindowText, disabledText);
    set(QPalette::Base, base);
    setIn(QPalette::Disabled, QPalette::Base, bg(3));
    set(QPalette::Text, text(0));
    setIn(QPalette::Disabled, QPalette::Text, disabledText);
    set(QPalette::Button, bg(1));
    set(QPalette::ButtonText, text(0));
    setIn(QPalette::Disabled, QPalette::ButtonText, disabledText);
    set(QPalette::Highlight, highlight);
    setIn(QPalette::Disabled, QPalette::Highlight, dark ? bg(6) : bg(4));
    setIn(QPalette::Inactive, QPalette::Highlight, highlight);
    set(QPalette::HighlightedText, white);
    setIn(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    setIn(QPalette::Inactive, QPalette::HighlightedText, white);
    set(QPalette::Link, link);
    set(QPalette::LinkVisited, linkVisited);
    // A hint in an empty field is fainter than what is typed, and still read.
    const QColor placeholder = ColorUtil::combineColors(base, dark ? QColor(255, 255, 255, 0x80) : QColor(0, 0, 0, 0x80));
    set(QPalette::PlaceholderText, readable(placeholder, MinimumTextContrast));
    set(QPalette::ToolTipBase, toolTipBase);
    set(QPalette::ToolTipText, dark ? text(1) : ColorUtil::arithmeticMean({ text(0), text(1) }));
    set(QPalette::Light, bg(0));
    set(QPalette::Midlight, ColorUtil::arithmeticMean({ bg(0), bg(1) }));
    set(QPalette::Mid, ColorUtil::arithmeticMean({ bg(1), bg(9) }));
    set(QPalette::Dark, bg(9));
    set(QPalette::Shadow, dark ? white : QColor(0, 0, 0));
    set(QPalette::BrightText, ColorUtil::inverted(text(0)));
    set(QPalette::AlternateBase, ColorUtil::arithmeticMean({ bg(0), bg(1) }));
    m_qpalette = p;
    // A control's edge stands out from the field it frames and from the
    // window around it alike.
    m_outline = frameColor;
    for (const QColor& surface : windowSurfaces)
        m_outline = ColorUtil::withContrast(m_outline, surface, MinimumOutlineContrast);
    m_focusOutline = ColorUtil::withContrast(highlight, base, MinimumOutlineContrast);
}

namespace {

// The objects with pointers among their direct children, and how many each
// has. The lookup walks a deep chain of parents and reads the children only of
// the objects found here; a one-word filter over the objects' addresses turns
// most levels away before the table is probed.
class PointerHosts
{
public:
    void add(const QObject* host)
    {
        if (m_counts[host]++ == 0 && m_hostsByBit[bitOf(host)]++ == 0)
            m_filter |= quint64(1) << bitOf(host);
    }

    void remove(const QObject* host)
    {
        const auto found = m_counts.find(host);
        if (found == m_counts.end() || --found.value() > 0)
            return;
        m_counts.erase(found);
        if (--m_hostsByBit[bitOf(host)] == 0)
            m_filter &= ~(quint64(1) << bitOf(host));
    }

    bool isEmpty() const { return m_filter == 0; }
    bool contains(const QObject* object) const { return (m_filter & (quint64(1) << bitOf(object))) != 0 && m_counts.contains(object); }

private:
    static int bitOf(const QObject* object)
    {
        const quintptr address = reinterpret_cast<quintptr>(object);
        // Heap blocks are 16-byte aligned: the low four bits say nothing.
        return int(((address >> 4) ^ (address >> 10) ^ (address >> 16)) & 63);
    }

    QHash<const QObject*, int> m_counts;
    std::array<int, 64> m_hostsByBit {};
    quint64 m_filter = 0;
};

PointerHosts& pointerHosts()
{
    // Never destroyed: attachments to objects that live until exit outlast every static.
    static auto* hosts = new PointerHosts;
    return *hosts;
}

} // namespace

MPalettePointer::MPalettePointer(MPalette* palette, QObject* parent)
    : QObject(parent)
    , m_palette(palette)
    , m_host(parent)
{
    setObjectName(PointerName);
    if (m_host != nullptr)
        pointerHosts().add(m_host);
    // A palette destroyed before its subtree takes the attachment along: the
    // subtree's widgets, which may still paint while they go, find the next
    // palette up instead of a destroyed one.
    connect(palette, &QObject::destroyed, this, [this] { delete this; });
}

MPalettePointer::~MPalettePointer()
{
    if (m_host != nullptr)
        pointerHosts().remove(m_host);
}

MPalettePointer* MPalettePointer::findFirstInParentChain(const QObject* object)
{
    const PointerHosts& hosts = pointerHosts();
    if (hosts.isEmpty())
        return nullptr;
    for (; object != nullptr; object = object->parent()) {
        if (!hosts.contains(object))
            continue;
        for (QObject* child : object->children()) {
            auto* pointer = qobject_cast<MPalettePointer*>(child);
            if (pointer != nullptr && pointer->objectName() == PointerName)
                return pointer;
        }
    }
    return nullptr;
}
