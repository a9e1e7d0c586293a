#pragma once

#include <QMap>
#include <QPair>
#include <QString>

#include <initializer_list>
#include <utility>

/// One user-visible text held in several languages; the display language's
/// text is picked at the moment of use, English when that one is missing.
///
/// Each component keeps its texts in a class `Msg` with one static function per
/// text, holding a function-local static `Tr` so the text is built once and
/// returned by reference for the life of the process:
///
///     const QString& Msg::cannot_create_temp_directory()
///     {
///         static const Tr m{{Tr::English, "Cannot create temporary directory"},
///                           {Tr::Russian, "..."}};
///         return m.text();
///     }
class Tr
{
public:
    /// The values are stored nowhere; settings keep the language code. A fixed
    /// underlying type, because ids arrive as plain ints and may be out of range.
    enum LanguageId : int
    {
        German = 0,
        English = 1,
        Spanish = 2,
        French = 3,
        Hungarian = 4,
        Romanian = 5,
        Russian = 6,
        Turkish = 7,
        Ukrainian = 8,
        Vietnamese = 9,
        Chinese = 10,
    };

    /// Language id to (code, display name).
    using LangMap = QMap<LanguageId, QPair<QString, QString>>;

    Tr() = default;
    explicit Tr(const QMap<LanguageId, QString>& texts);
    Tr(std::initializer_list<std::pair<LanguageId, QString>> texts);

    /// The text in the display language, else in English, else a null string.
    /// The reference stays valid as long as this object lives.
    const QString& text() const;

    /// Not checked and not locked: set on the GUI thread only.
    static void setDisplayLanguage(LanguageId languageId);
    static LanguageId displayLanguage();

    static const LangMap& langMap();
    /// An unknown id logs a critical line and gives "en".
    static QString toLanguageCode(LanguageId languageId);
    /// Exact, case-sensitive match; an unknown code logs a critical line and gives English.
    static LanguageId toLanguageId(const QString& languageCode);
    /// An unknown id gives a null string.
    static QString toLanguageName(LanguageId languageId);

private:
    QMap<LanguageId, QString> m_texts;

    static LanguageId m_displayLanguage;
};
