/*
 * Loads the toolkit's SVG glyphs from the compiled-in resource bundle. Every icon is made by
 * createIcon(), which registers the bundle before its first read. The macro-generated accessors
 * call it once each on first use and then keep returning the same stored icon.
 */
#include "qtaux_widgets_base/glyphs.h"

#include <QString>

// Outside any namespace: Q_INIT_RESOURCE must not be called from one.
static void initGlyphResources()
{
    Q_INIT_RESOURCE(qtaux_glyphs_impl);
}

SvgIcon Glyphs::createIcon(const QString& name)
{
    // A function-local static runs its initialiser once, on the first call, and does so
    // thread-safely. Later calls go straight to loading the file.
    static const bool initialised = [] {
        initGlyphResources();
        return true;
    }();
    Q_UNUSED(initialised);
    return SvgIcon::fromFile(QStringLiteral(":/qtaux_glyphs_impl/") + name + QStringLiteral(".svg"));
}

// The accessor's name is also the file name, so the two must match exactly: sun() loads
// ":/qtaux_glyphs_impl/sun.svg". Renaming one without the other breaks the lookup.
#define TALVORA_GLYPH(name)                                                                                                                \
    const SvgIcon& Glyphs::name()                                                                                                          \
    {                                                                                                                                      \
        static const SvgIcon icon = createIcon(QStringLiteral(#name));                                                                     \
        return icon;                                                                                                                       \
    }

// A new glyph needs a line here, a declaration in the class and an SVG of the same name in the
// bundle.
TALVORA_GLYPH(arrowLeft)
TALVORA_GLYPH(arrowRight)
TALVORA_GLYPH(arrowUp)
TALVORA_GLYPH(arrowDown)
TALVORA_GLYPH(windowClose)
TALVORA_GLYPH(windowUndock)
TALVORA_GLYPH(plus)
TALVORA_GLYPH(search)
TALVORA_GLYPH(settings)
TALVORA_GLYPH(threeBarMenu)
TALVORA_GLYPH(crescent)
TALVORA_GLYPH(sun)
TALVORA_GLYPH(undo)
TALVORA_GLYPH(redo)
TALVORA_GLYPH(asterisk)
TALVORA_GLYPH(crashReport)
TALVORA_GLYPH(information)
TALVORA_GLYPH(log)
TALVORA_GLYPH(broom)
TALVORA_GLYPH(edit)
TALVORA_GLYPH(editText)
TALVORA_GLYPH(trashCan)
TALVORA_GLYPH(paperClip)
TALVORA_GLYPH(cut)
TALVORA_GLYPH(copyText)
TALVORA_GLYPH(copyImage)
TALVORA_GLYPH(copyHyperlink)
TALVORA_GLYPH(copySelection)
TALVORA_GLYPH(paste)
TALVORA_GLYPH(selectAll)
TALVORA_GLYPH(saveFile)
TALVORA_GLYPH(openHyperlink)
TALVORA_GLYPH(circleCheckMark)
TALVORA_GLYPH(circleStart)
TALVORA_GLYPH(circlePause)
TALVORA_GLYPH(squareMinus)
TALVORA_GLYPH(squarePlus)
TALVORA_GLYPH(browseFiles)
TALVORA_GLYPH(snippingTool)
