#pragma once

#include "qtaux_gui/svgicon.h"

/// The toolkit's monochrome line glyphs from the bundle "qtaux_glyphs_impl".
/// The named accessors hand out one shared icon each, kept until exit.
class Glyphs
{
public:
    /// A new icon of any glyph in the bundle; a null icon for an unknown name.
    static SvgIcon createIcon(const QString& name);

    static const SvgIcon& arrowLeft();
    static const SvgIcon& arrowRight();
    static const SvgIcon& arrowUp();
    static const SvgIcon& arrowDown();
    static const SvgIcon& windowClose();
    static const SvgIcon& windowUndock();
    static const SvgIcon& plus();
    static const SvgIcon& search();
    static const SvgIcon& settings();
    static const SvgIcon& threeBarMenu();
    static const SvgIcon& crescent();
    static const SvgIcon& sun();
    static const SvgIcon& undo();
    static const SvgIcon& redo();
    static const SvgIcon& asterisk();
    static const SvgIcon& crashReport();
    static const SvgIcon& information();
    static const SvgIcon& log();
    static const SvgIcon& broom();
    static const SvgIcon& edit();
    static const SvgIcon& editText();
    static const SvgIcon& trashCan();
    static const SvgIcon& paperClip();
    static const SvgIcon& cut();
    static const SvgIcon& copyText();
    static const SvgIcon& copyImage();
    static const SvgIcon& copyHyperlink();
    static const SvgIcon& copySelection();
    static const SvgIcon& paste();
    static const SvgIcon& selectAll();
    static const SvgIcon& saveFile();
    static const SvgIcon& openHyperlink();
    static const SvgIcon& circleCheckMark();
    static const SvgIcon& circleStart();
    static const SvgIcon& circlePause();
    static const SvgIcon& squareMinus();
    static const SvgIcon& squarePlus();
    static const SvgIcon& browseFiles();
    static const SvgIcon& snippingTool();
};
