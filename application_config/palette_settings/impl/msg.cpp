/*
 * Holds the user-visible texts of the palette settings, one function per text. Each function owns
 * a static table with the same eleven languages and returns by reference what the table's text()
 * yields. A new text needs a declaration in the class and a table of the same shape here; a new
 * language needs an entry in every table. The strings contain non-ASCII characters, so the source
 * has to be saved and compiled as UTF-8.
 */
#include "palette_settings/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace palette_settings_impl {

// German, English and French share the spelling "Palette"; each still has its own entry, so the
// table stays complete for every language listed.
const QString& Msg::palette()
{
    // Static because the function returns a reference: a local table would be destroyed on return.
    // It is built on the first call and reused afterwards, and C++ makes that first initialization
    // thread-safe.
    static const Tr m {
        { Tr::German, QStringLiteral("Palette") },
        { Tr::English, QStringLiteral("Palette") },
        { Tr::Spanish, QStringLiteral("Paleta") },
        { Tr::French, QStringLiteral("Palette") },
        { Tr::Hungarian, QStringLiteral("Paletta") },
        { Tr::Romanian, QStringLiteral("Paletă") },
        { Tr::Russian, QStringLiteral("Палитра") },
        { Tr::Turkish, QStringLiteral("Palet") },
        { Tr::Ukrainian, QStringLiteral("Палітра") },
        { Tr::Vietnamese, QStringLiteral("Bảng màu") },
        { Tr::Chinese, QStringLiteral("调色板") },
    };
    return m.text();
}

// The word for the light mode alone. The Russian and Ukrainian forms are masculine adjectives,
// agreeing with the word for "mode" used in display_mode().
const QString& Msg::light()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Hell") },
        { Tr::English, QStringLiteral("Light") },
        { Tr::Spanish, QStringLiteral("Claro") },
        { Tr::French, QStringLiteral("Clair") },
        { Tr::Hungarian, QStringLiteral("Világos") },
        { Tr::Romanian, QStringLiteral("Luminos") },
        { Tr::Russian, QStringLiteral("Светлый") },
        { Tr::Turkish, QStringLiteral("Açık") },
        { Tr::Ukrainian, QStringLiteral("Світлий") },
        { Tr::Vietnamese, QStringLiteral("Sáng") },
        { Tr::Chinese, QStringLiteral("浅色") },
    };
    return m.text();
}

// Counterpart of light(), with the same grammatical forms, so the two read as a pair; change the
// wording of both together.
const QString& Msg::dark()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Dunkel") },
        { Tr::English, QStringLiteral("Dark") },
        { Tr::Spanish, QStringLiteral("Oscuro") },
        { Tr::French, QStringLiteral("Sombre") },
        { Tr::Hungarian, QStringLiteral("Sötét") },
        { Tr::Romanian, QStringLiteral("Întunecat") },
        { Tr::Russian, QStringLiteral("Тёмный") },
        { Tr::Turkish, QStringLiteral("Koyu") },
        { Tr::Ukrainian, QStringLiteral("Темний") },
        { Tr::Vietnamese, QStringLiteral("Tối") },
        { Tr::Chinese, QStringLiteral("深色") },
    };
    return m.text();
}

// The Chinese entry says "follow the system" rather than just "system", and the Russian and
// Ukrainian ones are adjectives like those in light() and dark().
const QString& Msg::system()
{
    static const Tr m {
        { Tr::German, QStringLiteral("System") },
        { Tr::English, QStringLiteral("System") },
        { Tr::Spanish, QStringLiteral("Sistema") },
        { Tr::French, QStringLiteral("Système") },
        { Tr::Hungarian, QStringLiteral("Rendszer") },
        { Tr::Romanian, QStringLiteral("Sistem") },
        { Tr::Russian, QStringLiteral("Системный") },
        { Tr::Turkish, QStringLiteral("Sistem") },
        { Tr::Ukrainian, QStringLiteral("Системний") },
        { Tr::Vietnamese, QStringLiteral("Hệ thống") },
        { Tr::Chinese, QStringLiteral("跟随系统") },
    };
    return m.text();
}

// The French text uses the typographic apostrophe (U+2019), not the ASCII one, which matters when
// searching for or comparing the string.
const QString& Msg::display_mode()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Darstellungsmodus") },
        { Tr::English, QStringLiteral("Display Mode") },
        { Tr::Spanish, QStringLiteral("Modo de visualización") },
        { Tr::French, QStringLiteral("Mode d’affichage") },
        { Tr::Hungarian, QStringLiteral("Megjelenítési mód") },
        { Tr::Romanian, QStringLiteral("Mod de afișare") },
        { Tr::Russian, QStringLiteral("Режим отображения") },
        { Tr::Turkish, QStringLiteral("Görünüm modu") },
        { Tr::Ukrainian, QStringLiteral("Режим відображення") },
        { Tr::Vietnamese, QStringLiteral("Chế độ hiển thị") },
        { Tr::Chinese, QStringLiteral("显示模式") },
    };
    return m.text();
}

// Group box title that titleText() picks when its argument is false. The mode word is inflected
// inside the phrase, as in German "hellen" against "Hell", so the title cannot be assembled from
// light().
const QString& Msg::light_mode_base_color()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Grundfarbe des hellen Modus") },
        { Tr::English, QStringLiteral("Light Mode Base Color") },
        { Tr::Spanish, QStringLiteral("Color base del modo claro") },
        { Tr::French, QStringLiteral("Couleur de base du mode clair") },
        { Tr::Hungarian, QStringLiteral("Világos mód alapszíne") },
        { Tr::Romanian, QStringLiteral("Culoarea de bază a modului luminos") },
        { Tr::Russian, QStringLiteral("Базовый цвет светлого режима") },
        { Tr::Turkish, QStringLiteral("Açık mod temel rengi") },
        { Tr::Ukrainian, QStringLiteral("Базовий колір світлого режиму") },
        { Tr::Vietnamese, QStringLiteral("Màu nền chế độ sáng") },
        { Tr::Chinese, QStringLiteral("浅色模式基础色") },
    };
    return m.text();
}

// Title for the dark variant. In each language it differs from light_mode_base_color() only in the
// mode word, so an edit to one phrase normally belongs in the other too.
const QString& Msg::dark_mode_base_color()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Grundfarbe des dunklen Modus") },
        { Tr::English, QStringLiteral("Dark Mode Base Color") },
        { Tr::Spanish, QStringLiteral("Color base del modo oscuro") },
        { Tr::French, QStringLiteral("Couleur de base du mode sombre") },
        { Tr::Hungarian, QStringLiteral("Sötét mód alapszíne") },
        { Tr::Romanian, QStringLiteral("Culoarea de bază a modului întunecat") },
        { Tr::Russian, QStringLiteral("Базовый цвет тёмного режима") },
        { Tr::Turkish, QStringLiteral("Koyu mod temel rengi") },
        { Tr::Ukrainian, QStringLiteral("Базовий колір темного режиму") },
        { Tr::Vietnamese, QStringLiteral("Màu nền chế độ tối") },
        { Tr::Chinese, QStringLiteral("深色模式基础色") },
    };
    return m.text();
}

// Used as a row label. The group box appends the colon itself, so the entries must not end with
// one.
const QString& Msg::tint()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Farbton") },
        { Tr::English, QStringLiteral("Tint") },
        { Tr::Spanish, QStringLiteral("Tono") },
        { Tr::French, QStringLiteral("Teinte") },
        { Tr::Hungarian, QStringLiteral("Árnyalat") },
        { Tr::Romanian, QStringLiteral("Nuanță") },
        { Tr::Russian, QStringLiteral("Оттенок") },
        { Tr::Turkish, QStringLiteral("Renk tonu") },
        { Tr::Ukrainian, QStringLiteral("Відтінок") },
        { Tr::Vietnamese, QStringLiteral("Sắc màu") },
        { Tr::Chinese, QStringLiteral("色调") },
    };
    return m.text();
}

// Label of the first slider row, also without a colon. The English and French entries are spelled
// alike.
const QString& Msg::saturation()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Sättigung") },
        { Tr::English, QStringLiteral("Saturation") },
        { Tr::Spanish, QStringLiteral("Saturación") },
        { Tr::French, QStringLiteral("Saturation") },
        { Tr::Hungarian, QStringLiteral("Telítettség") },
        { Tr::Romanian, QStringLiteral("Saturație") },
        { Tr::Russian, QStringLiteral("Насыщенность") },
        { Tr::Turkish, QStringLiteral("Doygunluk") },
        { Tr::Ukrainian, QStringLiteral("Насиченість") },
        { Tr::Vietnamese, QStringLiteral("Độ bão hòa") },
        { Tr::Chinese, QStringLiteral("饱和度") },
    };
    return m.text();
}

// Label of the second slider row; as with the other two row labels, the caller adds the colon to a
// new string and the shared text stays unchanged.
const QString& Msg::lightness()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Helligkeit") },
        { Tr::English, QStringLiteral("Lightness") },
        { Tr::Spanish, QStringLiteral("Luminosidad") },
        { Tr::French, QStringLiteral("Luminosité") },
        { Tr::Hungarian, QStringLiteral("Világosság") },
        { Tr::Romanian, QStringLiteral("Luminozitate") },
        { Tr::Russian, QStringLiteral("Яркость") },
        { Tr::Turkish, QStringLiteral("Açıklık") },
        { Tr::Ukrainian, QStringLiteral("Яскравість") },
        { Tr::Vietnamese, QStringLiteral("Độ sáng") },
        { Tr::Chinese, QStringLiteral("亮度") },
    };
    // The reference stays usable after the call because the table behind it lives until static
    // destruction at program exit.
    return m.text();
}

} // namespace palette_settings_impl
