#pragma once

#include <QProxyStyle>

/// The console's application style: a proxy over the platform style that
/// paints check boxes, radio buttons, combo boxes, frames, line edits, spin
/// boxes, sliders, the toolkit's scroll bars, menus, tabs and list items flat,
/// in the colours of MPalette, and leaves everything else to the platform.
/// Installed once at start: QApplication::setStyle(MStyle::createInstance(QApplication::style())).
class MStyle : public QProxyStyle
{
    Q_OBJECT

public:
    /// A new style over `base`, which it takes over as QProxyStyle does.
    static MStyle* createInstance(QStyle* base);

protected:
    explicit MStyle(QStyle* base);
};
