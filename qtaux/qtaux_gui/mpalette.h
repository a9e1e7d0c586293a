#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

#include <array>

/// The console's colour model: 46 colours computed from one tint, light or
/// dark, the roles views draw text and marks with, and the QPalette derived
/// from them. A palette attached to an object subtree (setInstanceOn) serves
/// that subtree; everything else uses global().
///
/// Text roles read at WCAG AA on every surface role of their mode: `text(0)`,
/// `text(1)` (captions, labels, times), `link`, `linkVisited` at 4.5:1,
/// `errorText`, `statusText` at 4.5:1, `controlMark`, `highlightMark` at 3:1,
/// on the window, field, tool tip and row surfaces and (`text(0)`, `link`) on
/// the message bubbles; white at 4.5:1 on `highlight`, the one selection
/// colour, active or not. Levels from `text(2)` on are for icons and disabled
/// marks, not for text.
class MPalette : public QObject
{
    Q_OBJECT

public:
    static constexpr int ContrastLevelCount = 10;

    /// Who wrote a message, which its bubble's colour tells.
    enum class Bubble
    {
        System,
        Own,
        Operator,
        Visitor
    };

    explicit MPalette(QObject* parent = nullptr);

    static MPalette* global();
    /// The palette attached to the object or its nearest ancestor, else global(); never null.
    static MPalette* instance(const QObject* object);

    void setInstanceOn(QObject* object);

    void setLightColors(const QColor& tint);
    void setDarkColors(const QColor& tint);

    const QColor& tone() const { return m_tone; }
    const QColor& frame() const { return frameColor; }
    /// The edge of a control that takes input, of a menu and of a box over a
    /// dimmed window: the frame colour, strengthened until it stands out from
    /// the Base surface and from the window's surfaces at 3:1, as a control's
    /// boundary must.
    const QColor& outline() const { return m_outline; }
    /// The edge of a field that has keyboard focus: the selection colour,
    /// strengthened until it stands out from the Base surface at 3:1.
    const QColor& focusOutline() const { return m_focusOutline; }
    const QPalette& qpalette() const { return m_qpalette; }
    bool isDark() const { return m_dark; }

    const QColor& bg(int contrastLevel) const;
    const QColor& text(int contrastLevel) const;

    QColor highlightClickable(const QColor& base, bool enabled, bool hovered, bool pressed) const;

    static QColor makeBgColor(int level, const QColor& tint, bool dark);

    /// The colour that tells a message's author, translucent but for the system's.
    QColor authorColor(Bubble author) const;
    /// The fill of a message bubble: the author's colour over the tint, opaque,
    /// lighter in light mode and darker in dark mode, there dark enough for
    /// the link to read on it.
    const QColor& bubble(Bubble author) const { return m_bubbles[size_t(author)]; }

    /// The selection and accent colour, in both modes one on which white
    /// text reads; the selection looks the same whether its view is active.
    QColor highlight;
    QColor highlightStrong;
    QColor gridLine;
    QColor hairline;
    /// The one link colour of the mode: read on every text surface.
    QColor link;
    QColor linkVisited;
    QColor highlightHover;
    QColor frameColor;
    QColor dimmed;

    QColor blue;
    QColor green;
    QColor indigo;
    QColor orange;
    QColor pink;
    QColor purple;
    QColor red;
    QColor teal;
    QColor yellow;
    QColor magenta;
    QColor gray;
    QColor gray2;
    QColor gray3;
    QColor gray4;
    QColor gray5;
    QColor gray6;

    /// Expand and collapse triangles, small arrows, bullets: a mark of a
    /// control, 3:1 on every surface, never brighter than the text.
    QColor controlMark;
    /// The selection colour as a mark that stands on a surface by itself (a
    /// turned disclosure triangle): the selection blue, strengthened until it
    /// stands out at 3:1 on every surface.
    QColor highlightMark;
    /// The red of error texts and of the marks that call for attention (a
    /// required field's asterisk), read at 4.5:1 on every surface.
    QColor errorText;
    /// A live status line (connecting, signing in): the tint, taken darker or
    /// lighter until it reads at 4.5:1 on every surface.
    QColor statusText;
    /// Table rows and cells with a meaning: a visitor who left the site, a
    /// cell that matches the find text, the row of the chat being shown.
    QColor rowLeft;
    QColor rowFound;
    QColor rowMine;

Q_SIGNALS:
    void changed();

private:
    void setColors(const QColor& tint, bool dark);
    void updateDerivatives();
    static int checkedLevel(int contrastLevel);

    QColor m_tone;
    std::array<QColor, ContrastLevelCount> m_bg;
    std::array<QColor, ContrastLevelCount> m_text;
    bool m_dark = false;
    QColor m_outline;
    QColor m_focusOutline;
    std::array<QColor, 4> m_bubbles;
    QPalette m_qpalette;
};

/// Attaches a palette to the subtree of its parent object, for as long as
/// both live (the palette's destruction deletes it); it is never moved to
/// another parent.
class MPalettePointer : public QObject
{
    Q_OBJECT

public:
    MPalettePointer(MPalette* palette, QObject* parent);
    ~MPalettePointer() override;

    MPalette* palette() const { return m_palette; }

    /// The first pointer among the direct children of the object or of its ancestors.
    static MPalettePointer* findFirstInParentChain(const QObject* object);

private:
    // The lookup knows an attachment by the object it was made for.
    using QObject::setParent;

    MPalette* m_palette; // Not owned: this pointer goes with the palette.
    const QObject* m_host; // Not owned: the parent, which owns this pointer.
};
