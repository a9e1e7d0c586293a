/*
 * Holds the wording of the spelling settings, one function per text. Each function keeps its ten
 * translations in a function-local static table, built on the first call and kept until the
 * program ends, and returns what text() picks from it. The options page takes its texts while it
 * is being built, some by direct call and some through the function pointers of its FlagRun table.
 * The functions share no state, so a text can be changed alone, but its ten rows belong together:
 * a changed meaning has to reach all of them.
 */
#include "spell_checker/src/impl/spellcheckermsg.h"

#include "qtaux_core_base/tr.h"

namespace spell_checker_impl {

// Title of the options page, set in the page's constructor. It is a bare noun in each row, with
// neither a verb nor a closing colon.
const QString& Msg::spelling()
{
    // Static because the caller gets a reference: a table made anew on each call would be
    // destroyed before the caller reads the text. C++ runs the initialiser once, even if two
    // threads arrive here together.
    static const Tr m {
        { Tr::English, QStringLiteral("Spelling") },
        { Tr::German, QStringLiteral("Rechtschreibung") },
        { Tr::Spanish, QStringLiteral("Ortografía") },
        { Tr::French, QStringLiteral("Orthographe") },
        { Tr::Hungarian, QStringLiteral("Helyesírás") },
        { Tr::Russian, QStringLiteral("Орфография") },
        { Tr::Turkish, QStringLiteral("Yazım") },
        { Tr::Ukrainian, QStringLiteral("Правопис") },
        { Tr::Vietnamese, QStringLiteral("Chính tả") },
        { Tr::Chinese, QStringLiteral("拼写") },
    };
    // The language is chosen inside text(), so callers pass none and this function needs no branch
    // for it.
    return m.text();
}

// Heading over the first eight flags of the page's FlagRun table, from case sensitivity to words
// with digits. Its group is greyed out while checking is disabled or no language is selected.
const QString& Msg::general_options()
{
    // QStringLiteral stores the characters as UTF-16 at compile time, so nothing is converted at
    // run time. The accented and non-Latin rows need the compiler to read this source as UTF-8.
    static const Tr m {
        { Tr::English, QStringLiteral("General Options") },
        { Tr::German, QStringLiteral("Allgemeine Optionen") },
        { Tr::Spanish, QStringLiteral("Opciones generales") },
        { Tr::French, QStringLiteral("Options générales") },
        { Tr::Hungarian, QStringLiteral("Általános beállítások") },
        { Tr::Russian, QStringLiteral("Общие параметры") },
        { Tr::Turkish, QStringLiteral("Genel seçenekler") },
        { Tr::Ukrainian, QStringLiteral("Загальні параметри") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn chung") },
        { Tr::Chinese, QStringLiteral("常规选项") },
    };
    return m.text();
}

// Heading over two controls, the split words box and the maximum count. By their texts both
// concern the list offered for a word, not the verdict on it, so they do not belong under the
// general heading.
const QString& Msg::suggest_options()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Suggest Options") },
        { Tr::German, QStringLiteral("Vorschlagsoptionen") },
        { Tr::Spanish, QStringLiteral("Opciones de sugerencias") },
        { Tr::French, QStringLiteral("Options de suggestion") },
        { Tr::Hungarian, QStringLiteral("Javaslatok beállításai") },
        { Tr::Russian, QStringLiteral("Параметры подсказок") },
        { Tr::Turkish, QStringLiteral("Öneri seçenekleri") },
        { Tr::Ukrainian, QStringLiteral("Параметри підказок") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn gợi ý") },
        { Tr::Chinese, QStringLiteral("建议选项") },
    };
    return m.text();
}

// Heading over three boxes: split_contracted_words(), split_words() and suggest_phonetic(). Each
// of those names its languages in brackets, so the heading can stay general; an option added under
// it needs such a bracket too.
const QString& Msg::language_dependent_options()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Language Dependent Options") },
        { Tr::German, QStringLiteral("Sprachabhängige Optionen") },
        { Tr::Spanish, QStringLiteral("Opciones según el idioma") },
        { Tr::French, QStringLiteral("Options propres à la langue") },
        { Tr::Hungarian, QStringLiteral("Nyelvfüggő beállítások") },
        { Tr::Russian, QStringLiteral("Параметры, зависящие от языка") },
        { Tr::Turkish, QStringLiteral("Dile bağlı seçenekler") },
        { Tr::Ukrainian, QStringLiteral("Параметри, що залежать від мови") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn theo ngôn ngữ") },
        { Tr::Chinese, QStringLiteral("语言相关选项") },
    };
    return m.text();
}

// Heading over the choice of dictionaries. Its group stays enabled when nothing is selected,
// unlike the other three, because a selection has to be made there before they open up.
const QString& Msg::languages()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Languages") },
        { Tr::German, QStringLiteral("Sprachen") },
        { Tr::Spanish, QStringLiteral("Idiomas") },
        { Tr::French, QStringLiteral("Langues") },
        { Tr::Hungarian, QStringLiteral("Nyelvek") },
        { Tr::Russian, QStringLiteral("Языки") },
        { Tr::Turkish, QStringLiteral("Diller") },
        { Tr::Ukrainian, QStringLiteral("Мови") },
        { Tr::Vietnamese, QStringLiteral("Ngôn ngữ") },
        { Tr::Chinese, QStringLiteral("语言") },
    };
    return m.text();
}

// An instruction to pick languages, where languages() is a plain noun. This one fits an action and
// the other a heading, so they are not interchangeable.
const QString& Msg::choose_languages()
{
    // The grammatical form follows each language: an infinitive in German, French and Russian, an
    // imperative in Turkish, a noun phrase in Hungarian. A word-for-word copy of the English form
    // would read oddly in some rows.
    static const Tr m {
        { Tr::English, QStringLiteral("Choose Languages") },
        { Tr::German, QStringLiteral("Sprachen auswählen") },
        { Tr::Spanish, QStringLiteral("Elegir idiomas") },
        { Tr::French, QStringLiteral("Choisir les langues") },
        { Tr::Hungarian, QStringLiteral("Nyelvek kiválasztása") },
        { Tr::Russian, QStringLiteral("Выбрать языки") },
        { Tr::Turkish, QStringLiteral("Dilleri seçin") },
        { Tr::Ukrainian, QStringLiteral("Вибрати мови") },
        { Tr::Vietnamese, QStringLiteral("Chọn ngôn ngữ") },
        { Tr::Chinese, QStringLiteral("选择语言") },
    };
    return m.text();
}

// Worded in the negative, just as m_bDisableSpellChecker is stored: a tick means no checking, and
// SpellCheckerImpl then holds no session. Turning the text into a positive one would reverse what
// users see unless load() and save() invert the flag as well.
const QString& Msg::disable_instant_spelling_check()
{
    // Spanish, Russian and Ukrainian speak of checking while typing where the other rows say
    // instant; both name the same switch.
    static const Tr m {
        { Tr::English, QStringLiteral("Disable instant spelling check") },
        { Tr::German, QStringLiteral("Sofortige Rechtschreibprüfung deaktivieren") },
        { Tr::Spanish, QStringLiteral("Desactivar la revisión ortográfica al escribir") },
        { Tr::French, QStringLiteral("Désactiver la vérification orthographique instantanée") },
        { Tr::Hungarian, QStringLiteral("Azonnali helyesírás-ellenőrzés kikapcsolása") },
        { Tr::Russian, QStringLiteral("Отключить проверку орфографии при вводе") },
        { Tr::Turkish, QStringLiteral("Anında yazım denetimini kapat") },
        { Tr::Ukrainian, QStringLiteral("Вимкнути перевірку правопису під час введення") },
        { Tr::Vietnamese, QStringLiteral("Tắt kiểm tra chính tả tức thì") },
        { Tr::Chinese, QStringLiteral("禁用即时拼写检查") },
    };
    return m.text();
}

// Label for m_bCaseSensitive, ticked by default. It comes first in FlagRun and is therefore the
// top box of the general group.
const QString& Msg::case_sensitive()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Case sensitive") },
        { Tr::German, QStringLiteral("Groß-/Kleinschreibung beachten") },
        { Tr::Spanish, QStringLiteral("Distinguir mayúsculas y minúsculas") },
        { Tr::French, QStringLiteral("Respecter la casse") },
        { Tr::Hungarian, QStringLiteral("Kis- és nagybetűk megkülönböztetése") },
        { Tr::Russian, QStringLiteral("Учитывать регистр") },
        { Tr::Turkish, QStringLiteral("Büyük/küçük harfe duyarlı") },
        { Tr::Ukrainian, QStringLiteral("Враховувати регістр") },
        { Tr::Vietnamese, QStringLiteral("Phân biệt chữ hoa chữ thường") },
        { Tr::Chinese, QStringLiteral("区分大小写") },
    };
    return m.text();
}

// Label for m_bSplitHyphenatedWords, ticked by default. By its wording, a word such as well-known
// is to be taken as well and known.
const QString& Msg::split_hyphenated_words()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Split hyphenated words") },
        { Tr::German, QStringLiteral("Wörter mit Bindestrich trennen") },
        { Tr::Spanish, QStringLiteral("Separar palabras con guion") },
        { Tr::French, QStringLiteral("Séparer les mots à trait d'union") },
        { Tr::Hungarian, QStringLiteral("Kötőjeles szavak szétválasztása") },
        { Tr::Russian, QStringLiteral("Разделять слова с дефисом") },
        { Tr::Turkish, QStringLiteral("Kısa çizgili sözcükleri ayır") },
        { Tr::Ukrainian, QStringLiteral("Розділяти слова з дефісом") },
        { Tr::Vietnamese, QStringLiteral("Tách từ có gạch nối") },
        { Tr::Chinese, QStringLiteral("拆分带连字符的单词") },
    };
    return m.text();
}

// Label for m_bStripPossessives, off by default. Possessives are formed differently from language
// to language, so several rows speak of endings or suffixes, and none quotes the English
// apostrophe and s.
const QString& Msg::strip_possessives()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Strip possessives") },
        { Tr::German, QStringLiteral("Possessivendungen entfernen") },
        { Tr::Spanish, QStringLiteral("Quitar los posesivos") },
        { Tr::French, QStringLiteral("Ignorer les possessifs") },
        { Tr::Hungarian, QStringLiteral("Birtokos végződések elhagyása") },
        { Tr::Russian, QStringLiteral("Отбрасывать притяжательные окончания") },
        { Tr::Turkish, QStringLiteral("İyelik eklerini at") },
        { Tr::Ukrainian, QStringLiteral("Відкидати присвійні закінчення") },
        { Tr::Vietnamese, QStringLiteral("Bỏ hậu tố sở hữu") },
        { Tr::Chinese, QStringLiteral("去除所有格") },
    };
    return m.text();
}

// Label for m_bCheckRepeatedWords, the fourth row of FlagRun, ticked by default. By its wording it
// concerns how words follow each other, where the labels around it concern a single word.
const QString& Msg::check_repeated_words()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Check repeated words") },
        { Tr::German, QStringLiteral("Wortwiederholungen prüfen") },
        { Tr::Spanish, QStringLiteral("Comprobar palabras repetidas") },
        { Tr::French, QStringLiteral("Vérifier les mots répétés") },
        { Tr::Hungarian, QStringLiteral("Ismétlődő szavak ellenőrzése") },
        { Tr::Russian, QStringLiteral("Проверять повторяющиеся слова") },
        { Tr::Turkish, QStringLiteral("Tekrarlanan sözcükleri denetle") },
        { Tr::Ukrainian, QStringLiteral("Перевіряти повторювані слова") },
        { Tr::Vietnamese, QStringLiteral("Kiểm tra từ lặp lại") },
        { Tr::Chinese, QStringLiteral("检查重复单词") },
    };
    return m.text();
}

// Label for m_bIgnoreAllCapsWord, off by default. The sample ASAP has no small letter at all,
// which sets this option apart from the next two. The sample is the same in each row, while the
// words for "for example" are translated.
const QString& Msg::ignore_upper_case_words()
{
    // The Chinese row uses full-width brackets, so code looking for an ASCII bracket in these
    // texts would find none there.
    static const Tr m {
        { Tr::English, QStringLiteral("Ignore upper case words (e.g. ASAP)") },
        { Tr::German, QStringLiteral("Wörter in Großbuchstaben ignorieren (z. B. ASAP)") },
        { Tr::Spanish, QStringLiteral("Omitir palabras en mayúsculas (p. ej., ASAP)") },
        { Tr::French, QStringLiteral("Ignorer les mots en majuscules (p. ex. ASAP)") },
        { Tr::Hungarian, QStringLiteral("Csupa nagybetűs szavak kihagyása (pl. ASAP)") },
        { Tr::Russian, QStringLiteral("Пропускать слова из прописных букв (например, ASAP)") },
        { Tr::Turkish, QStringLiteral("Büyük harfli sözcükleri yok say (ör. ASAP)") },
        { Tr::Ukrainian, QStringLiteral("Пропускати слова з великих літер (напр., ASAP)") },
        { Tr::Vietnamese, QStringLiteral("Bỏ qua từ viết hoa toàn bộ (ví dụ: ASAP)") },
        { Tr::Chinese, QStringLiteral("忽略全大写单词（如 ASAP）") },
    };
    return m.text();
}

// Label for m_bIgnoreCappedWord, off by default. Only the first letter of the sample is a capital:
// by the labels, Ameli belongs here, ASAP to ignore_upper_case_words() and PrintScreen to
// ignore_mixed_case(). A replacement sample has to keep that shape, or the three options become
// hard to tell apart.
const QString& Msg::ignore_capitalized_words()
{
    // The German, Spanish and Vietnamese rows, among others, mention the first letter outright,
    // which keeps them distinct from the all-capitals label above.
    static const Tr m {
        { Tr::English, QStringLiteral("Ignore capitalized words (e.g. Ameli)") },
        { Tr::German, QStringLiteral("Wörter mit großem Anfangsbuchstaben ignorieren (z. B. Ameli)") },
        { Tr::Spanish, QStringLiteral("Omitir palabras con mayúscula inicial (p. ej., Ameli)") },
        { Tr::French, QStringLiteral("Ignorer les mots commençant par une majuscule (p. ex. Ameli)") },
        { Tr::Hungarian, QStringLiteral("Nagy kezdőbetűs szavak kihagyása (pl. Ameli)") },
        { Tr::Russian, QStringLiteral("Пропускать слова с прописной буквы (например, Ameli)") },
        { Tr::Turkish, QStringLiteral("Büyük harfle başlayan sözcükleri yok say (ör. Ameli)") },
        { Tr::Ukrainian, QStringLiteral("Пропускати слова з великої літери (напр., Ameli)") },
        { Tr::Vietnamese, QStringLiteral("Bỏ qua từ viết hoa chữ cái đầu (ví dụ: Ameli)") },
        { Tr::Chinese, QStringLiteral("忽略首字母大写的单词（如 Ameli）") },
    };
    return m.text();
}

// Label for m_bIgnoreMixedCase, off by default. PrintScreen works as a sample because it has a
// second capital inside the word; Print alone would illustrate ignore_capitalized_words() instead.
const QString& Msg::ignore_mixed_case()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Ignore mixed case (e.g. PrintScreen)") },
        { Tr::German, QStringLiteral("Gemischte Groß-/Kleinschreibung ignorieren (z. B. PrintScreen)") },
        { Tr::Spanish, QStringLiteral("Omitir mayúsculas y minúsculas mezcladas (p. ej., PrintScreen)") },
        { Tr::French, QStringLiteral("Ignorer la casse mixte (p. ex. PrintScreen)") },
        { Tr::Hungarian, QStringLiteral("Vegyes kis- és nagybetűs szavak kihagyása (pl. PrintScreen)") },
        { Tr::Russian, QStringLiteral("Пропускать слова со смешанным регистром (например, PrintScreen)") },
        { Tr::Turkish, QStringLiteral("Karışık büyük/küçük harfli sözcükleri yok say (ör. PrintScreen)") },
        { Tr::Ukrainian, QStringLiteral("Пропускати слова зі змішаним регістром (напр., PrintScreen)") },
        { Tr::Vietnamese, QStringLiteral("Bỏ qua từ viết hoa lẫn thường (ví dụ: PrintScreen)") },
        { Tr::Chinese, QStringLiteral("忽略大小写混合的单词（如 PrintScreen）") },
    };
    return m.text();
}

// Label for m_bIgnoreMixedDigits, off by default and last of the eight general flags. The sample
// Win98 has letters and digits in one word; several rows simply say words with digits.
const QString& Msg::ignore_mixed_digits()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Ignore mixed digits (e.g. Win98)") },
        { Tr::German, QStringLiteral("Wörter mit Ziffern ignorieren (z. B. Win98)") },
        { Tr::Spanish, QStringLiteral("Omitir palabras con números (p. ej., Win98)") },
        { Tr::French, QStringLiteral("Ignorer les mots contenant des chiffres (p. ex. Win98)") },
        { Tr::Hungarian, QStringLiteral("Számjegyet tartalmazó szavak kihagyása (pl. Win98)") },
        { Tr::Russian, QStringLiteral("Пропускать слова с цифрами (например, Win98)") },
        { Tr::Turkish, QStringLiteral("Rakam içeren sözcükleri yok say (ör. Win98)") },
        { Tr::Ukrainian, QStringLiteral("Пропускати слова з цифрами (напр., Win98)") },
        { Tr::Vietnamese, QStringLiteral("Bỏ qua từ có chữ số (ví dụ: Win98)") },
        { Tr::Chinese, QStringLiteral("忽略包含数字的单词（如 Win98）") },
    };
    return m.text();
}

// Label for m_bSuggestSplitWords, the last row of FlagRun, ticked by default. By its wording it
// affects what is offered, such as "a lot" for "alot". It is easily confused with split_words(),
// whose translations mostly speak of compound words.
const QString& Msg::suggest_split_words()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Suggest split words") },
        { Tr::German, QStringLiteral("Getrennte Schreibung vorschlagen") },
        { Tr::Spanish, QStringLiteral("Sugerir palabras separadas") },
        { Tr::French, QStringLiteral("Suggérer des mots séparés") },
        { Tr::Hungarian, QStringLiteral("Különírt szavak javaslása") },
        { Tr::Russian, QStringLiteral("Предлагать раздельное написание") },
        { Tr::Turkish, QStringLiteral("Ayrı yazılmış sözcükler öner") },
        { Tr::Ukrainian, QStringLiteral("Пропонувати роздільне написання") },
        { Tr::Vietnamese, QStringLiteral("Gợi ý tách từ") },
        { Tr::Chinese, QStringLiteral("建议拆分单词") },
    };
    return m.text();
}

// Caption of the spin box for m_maxSuggestCount; the label showing it has that box as its buddy.
// The colon is part of the text, as the function's name says, so the page appends none.
const QString& Msg::max_words_in_suggestion_list_colon()
{
    // Colon style depends on the language: French puts a space before it and Chinese uses the
    // full-width form. A colon added in code would be wrong for both.
    static const Tr m {
        { Tr::English, QStringLiteral("Max words in suggestion list:") },
        { Tr::German, QStringLiteral("Höchstzahl der Vorschläge:") },
        { Tr::Spanish, QStringLiteral("Máximo de palabras sugeridas:") },
        { Tr::French, QStringLiteral("Nombre maximal de suggestions :") },
        { Tr::Hungarian, QStringLiteral("Javaslatok legnagyobb száma:") },
        { Tr::Russian, QStringLiteral("Максимум слов в списке подсказок:") },
        { Tr::Turkish, QStringLiteral("Öneri listesindeki en fazla sözcük:") },
        { Tr::Ukrainian, QStringLiteral("Максимум слів у списку підказок:") },
        { Tr::Vietnamese, QStringLiteral("Số từ gợi ý tối đa:") },
        { Tr::Chinese, QStringLiteral("建议列表中的最大单词数：") },
    };
    return m.text();
}

// Label for m_bSplitContractedWords, off by default. French, for instance, writes l'ami, an
// article and a noun joined by an apostrophe; the bracket tells users for which languages the box
// matters.
const QString& Msg::split_contracted_words()
{
    // The rows name the phenomenon in their own terms, the French one as elided words, but the two
    // languages in the bracket have to stay the same throughout.
    static const Tr m {
        { Tr::English, QStringLiteral("Split contracted words (French, Italian)") },
        { Tr::German, QStringLiteral("Verkürzte Wörter trennen (Französisch, Italienisch)") },
        { Tr::Spanish, QStringLiteral("Separar contracciones (francés, italiano)") },
        { Tr::French, QStringLiteral("Séparer les mots élidés (français, italien)") },
        { Tr::Hungarian, QStringLiteral("Összevont szavak szétválasztása (francia, olasz)") },
        { Tr::Russian, QStringLiteral("Разделять слитные формы (французский, итальянский)") },
        { Tr::Turkish, QStringLiteral("Kaynaşmış sözcükleri ayır (Fransızca, İtalyanca)") },
        { Tr::Ukrainian, QStringLiteral("Розділяти злиті форми (французька, італійська)") },
        { Tr::Vietnamese, QStringLiteral("Tách từ rút gọn (tiếng Pháp, tiếng Ý)") },
        { Tr::Chinese, QStringLiteral("拆分缩合词（法语、意大利语）") },
    };
    return m.text();
}

// Label for m_bSplitWords, off by default. The German, French and Russian rows, among others, say
// compound words outright, which the English one leaves to its bracket: German, for instance,
// joins Haus and Tür into Haustür.
const QString& Msg::split_words()
{
    // The bracket lists German, Finnish and Danish in that order in each row, so a change to the
    // list means ten edits.
    static const Tr m {
        { Tr::English, QStringLiteral("Split words (German, Finnish, Danish)") },
        { Tr::German, QStringLiteral("Zusammengesetzte Wörter trennen (Deutsch, Finnisch, Dänisch)") },
        { Tr::Spanish, QStringLiteral("Separar palabras compuestas (alemán, finés, danés)") },
        { Tr::French, QStringLiteral("Séparer les mots composés (allemand, finnois, danois)") },
        { Tr::Hungarian, QStringLiteral("Összetett szavak szétválasztása (német, finn, dán)") },
        { Tr::Russian, QStringLiteral("Разделять составные слова (немецкий, финский, датский)") },
        { Tr::Turkish, QStringLiteral("Birleşik sözcükleri ayır (Almanca, Fince, Danca)") },
        { Tr::Ukrainian, QStringLiteral("Розділяти складні слова (німецька, фінська, данська)") },
        { Tr::Vietnamese, QStringLiteral("Tách từ ghép (tiếng Đức, tiếng Phần Lan, tiếng Đan Mạch)") },
        { Tr::Chinese, QStringLiteral("拆分复合词（德语、芬兰语、丹麦语）") },
    };
    return m.text();
}

// Label for m_bSuggestPhonetic, off by default. Although it is about suggestions, the page shows
// it among the language dependent options, in line with the single language in its bracket. It is
// reached through FlagRun, at PhoneticFlagIndex.
const QString& Msg::suggest_phonetic()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Suggest phonetic (English)") },
        { Tr::German, QStringLiteral("Phonetische Vorschläge (Englisch)") },
        { Tr::Spanish, QStringLiteral("Sugerencias fonéticas (inglés)") },
        { Tr::French, QStringLiteral("Suggestions phonétiques (anglais)") },
        { Tr::Hungarian, QStringLiteral("Fonetikus javaslatok (angol)") },
        { Tr::Russian, QStringLiteral("Фонетические подсказки (английский)") },
        { Tr::Turkish, QStringLiteral("Fonetik öneriler (İngilizce)") },
        { Tr::Ukrainian, QStringLiteral("Фонетичні підказки (англійська)") },
        { Tr::Vietnamese, QStringLiteral("Gợi ý theo phát âm (tiếng Anh)") },
        { Tr::Chinese, QStringLiteral("按发音建议（英语）") },
    };
    return m.text();
}

} // namespace spell_checker_impl
