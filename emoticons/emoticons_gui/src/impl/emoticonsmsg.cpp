/*
 * Supplies the translated display names of the emoticon categories. Each method keeps its own
 * static table of language and text pairs, built on the first call, and returns what the table
 * gives as its text. EmoticonListImpl reads all of them once while it is constructed and pairs
 * them with the category names of the rows. The tables cover the same ten languages, so a new
 * language needs an entry in each of the eight methods.
 */
#include "impl/emoticonsmsg.h"

#include "qtaux_core_base/tr.h"

// Vietnamese has no entries on purpose: it shows the English names.
namespace emoticons_impl {

// Label of "01-smiles". Several languages share the word "Emoji", yet each has its own entry, so
// one can be changed without touching the others.
const QString& Msg::smiles()
{
    // Static, since the method returns a reference: text held by a local table would be gone when
    // the caller reads it.
    static const Tr m { { Tr::German, QStringLiteral("Emoji") }, { Tr::English, QStringLiteral("Emoji") },
        { Tr::Spanish, QStringLiteral("Emoji") }, { Tr::French, QStringLiteral("Émojis") }, { Tr::Hungarian, QStringLiteral("Emoji") },
        { Tr::Romanian, QStringLiteral("Emoji") }, { Tr::Russian, QStringLiteral("Эмодзи") }, { Tr::Turkish, QStringLiteral("Emoji") },
        { Tr::Ukrainian, QStringLiteral("Емодзі") }, { Tr::Chinese, QStringLiteral("表情符号") } };
    return m.text();
}

// Label of "08-hand-signs". The Russian and Ukrainian texts say simply "gestures", without naming
// the hand.
const QString& Msg::hand_signs()
{
    static const Tr m { { Tr::German, QStringLiteral("Handzeichen") }, { Tr::English, QStringLiteral("Hand Signs") },
        { Tr::Spanish, QStringLiteral("Gestos con las manos") }, { Tr::French, QStringLiteral("Gestes de la main") },
        { Tr::Hungarian, QStringLiteral("Kézjelek") }, { Tr::Romanian, QStringLiteral("Semne cu mâna") },
        { Tr::Russian, QStringLiteral("Жесты") }, { Tr::Turkish, QStringLiteral("El işaretleri") },
        { Tr::Ukrainian, QStringLiteral("Жести") }, { Tr::Chinese, QStringLiteral("手势") } };
    return m.text();
}

// Label of "02-animals-and-nature". The ampersand in the German and English texts is a plain
// character; a Qt widget that reads mnemonics from its label needs it doubled.
const QString& Msg::animals_and_nature()
{
    static const Tr m { { Tr::German, QStringLiteral("Tiere & Natur") }, { Tr::English, QStringLiteral("Animals & Nature") },
        { Tr::Spanish, QStringLiteral("Animales y naturaleza") }, { Tr::French, QStringLiteral("Animaux et nature") },
        { Tr::Hungarian, QStringLiteral("Állatok és természet") }, { Tr::Romanian, QStringLiteral("Animale și natură") },
        { Tr::Russian, QStringLiteral("Животные и природа") }, { Tr::Turkish, QStringLiteral("Hayvanlar ve doğa") },
        { Tr::Ukrainian, QStringLiteral("Тварини та природа") }, { Tr::Chinese, QStringLiteral("动物与自然") } };
    return m.text();
}

// Label of "03-food-and-drink". Only German and English join the two words by an ampersand, as in
// the other paired names; the rest write out the "and".
const QString& Msg::food_and_drink()
{
    static const Tr m { { Tr::German, QStringLiteral("Essen & Trinken") }, { Tr::English, QStringLiteral("Food & Drink") },
        { Tr::Spanish, QStringLiteral("Comida y bebida") }, { Tr::French, QStringLiteral("Nourriture et boissons") },
        { Tr::Hungarian, QStringLiteral("Étel és ital") }, { Tr::Romanian, QStringLiteral("Mâncare și băutură") },
        { Tr::Russian, QStringLiteral("Еда и напитки") }, { Tr::Turkish, QStringLiteral("Yiyecek ve içecek") },
        { Tr::Ukrainian, QStringLiteral("Їжа та напої") }, { Tr::Chinese, QStringLiteral("食物与饮料") } };
    return m.text();
}

// Label of "04-travel-and-places". The accented and non-Latin texts here are literals, so the
// source must stay in UTF-8.
const QString& Msg::travel_and_places()
{
    static const Tr m { { Tr::German, QStringLiteral("Reisen & Orte") }, { Tr::English, QStringLiteral("Travel & Places") },
        { Tr::Spanish, QStringLiteral("Viajes y lugares") }, { Tr::French, QStringLiteral("Voyages et lieux") },
        { Tr::Hungarian, QStringLiteral("Utazás és helyek") }, { Tr::Romanian, QStringLiteral("Călătorii și locuri") },
        { Tr::Russian, QStringLiteral("Путешествия и места") }, { Tr::Turkish, QStringLiteral("Seyahat ve yerler") },
        { Tr::Ukrainian, QStringLiteral("Подорожі та місця") }, { Tr::Chinese, QStringLiteral("旅行与地点") } };
    return m.text();
}

// Label of "05-activities", matched through the map in EmoticonListImpl and not through the
// method's name.
const QString& Msg::activities()
{
    static const Tr m { { Tr::German, QStringLiteral("Aktivitäten") }, { Tr::English, QStringLiteral("Activities") },
        { Tr::Spanish, QStringLiteral("Actividades") }, { Tr::French, QStringLiteral("Activités") },
        { Tr::Hungarian, QStringLiteral("Tevékenységek") }, { Tr::Romanian, QStringLiteral("Activități") },
        { Tr::Russian, QStringLiteral("Занятия") }, { Tr::Turkish, QStringLiteral("Etkinlikler") },
        { Tr::Ukrainian, QStringLiteral("Заняття") }, { Tr::Chinese, QStringLiteral("活动") } };
    return m.text();
}

// Label of "06-objects", meaning the everyday things shown as emoticons, not the text objects that
// stand for them in a document.
const QString& Msg::objects()
{
    static const Tr m { { Tr::German, QStringLiteral("Objekte") }, { Tr::English, QStringLiteral("Objects") },
        { Tr::Spanish, QStringLiteral("Objetos") }, { Tr::French, QStringLiteral("Objets") }, { Tr::Hungarian, QStringLiteral("Tárgyak") },
        { Tr::Romanian, QStringLiteral("Obiecte") }, { Tr::Russian, QStringLiteral("Предметы") },
        { Tr::Turkish, QStringLiteral("Nesneler") }, { Tr::Ukrainian, QStringLiteral("Предмети") },
        { Tr::Chinese, QStringLiteral("物品") } };
    return m.text();
}

// Label of "07-symbols", a category name that has nothing to do with the symbolic emoticons, which
// are typed signs.
const QString& Msg::symbols()
{
    static const Tr m { { Tr::German, QStringLiteral("Symbole") }, { Tr::English, QStringLiteral("Symbols") },
        { Tr::Spanish, QStringLiteral("Símbolos") }, { Tr::French, QStringLiteral("Symboles") },
        { Tr::Hungarian, QStringLiteral("Szimbólumok") }, { Tr::Romanian, QStringLiteral("Simboluri") },
        { Tr::Russian, QStringLiteral("Символы") }, { Tr::Turkish, QStringLiteral("Semboller") },
        { Tr::Ukrainian, QStringLiteral("Символи") }, { Tr::Chinese, QStringLiteral("符号") } };
    return m.text();
}

} // namespace emoticons_impl
