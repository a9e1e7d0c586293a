/*
 * Keeps one process-wide map from language code to display name and answers lookups in both
 * directions. The map starts with a fixed table and grows through addEntry(), which signals each
 * real addition. Names are not checked for uniqueness, so the lookup by name relies on the map's
 * key order to give a stable result.
 */
#include "model_entities/roomtranslationlanguagecoderegistry.h"

#include <algorithm>

RoomTranslationLanguageCodeRegistry* RoomTranslationLanguageCodeRegistry::instance()
{
    // Built on the first call and kept until the process ends; callers get a pointer they must not
    // delete.
    static RoomTranslationLanguageCodeRegistry registry;
    return &registry;
}

RoomTranslationLanguageCodeRegistry::RoomTranslationLanguageCodeRegistry()
    : m_displayNamesByCode {
        { "sq", "Albanian" },
        { "ar", "Arabic" },
        { "az", "Azerbaijani" },
        { "bn", "Bengali" },
        { "bg", "Bulgarian" },
        { "zh", "Chinese" },
        // The service's own code for traditional Chinese; not ISO 639-1.
        { "zt", "Chinese(traditional)" },
        { "cs", "Czech" },
        { "da", "Danish" },
        { "nl", "Dutch" },
        { "en", "English" },
        { "et", "Estonian" },
        { "fi", "Finnish" },
        { "fr", "French" },
        { "de", "German" },
        { "el", "Greek" },
        { "he", "Hebrew" },
        { "hi", "Hindi" },
        { "hu", "Hungarian" },
        { "id", "Indonesian" },
        { "it", "Italian" },
        { "ja", "Japanese" },
        { "ko", "Korean" },
        { "lv", "Latvian" },
        { "lt", "Lithuanian" },
        { "ms", "Malay" },
        { "nb", "Norwegian" },
        { "fa", "Persian" },
        { "pl", "Polish" },
        { "pt", "Portuguese" },
        { "ro", "Romanian" },
        { "ru", "Russian" },
        { "sr", "Serbian" },
        { "sk", "Slovak" },
        { "sl", "Slovenian" },
        { "es", "Spanish" },
        { "sv", "Swedish" },
        { "th", "Thai" },
        { "tr", "Turkish" },
        { "uk", "Ukrainian" },
        { "vi", "Vietnamese" },
    }
{ }

bool RoomTranslationLanguageCodeRegistry::contains(const QString& code) const
{
    return m_displayNamesByCode.contains(code);
}

void RoomTranslationLanguageCodeRegistry::addEntry(const QString& code)
{
    // A code already listed keeps its name and raises no signal, so the call can be repeated
    // freely for the same code.
    if (code.isEmpty() || m_displayNamesByCode.contains(code))
        return;
    // Inserted before the signal, so that a directly connected slot already finds the new code.
    // "xx", for example, is listed as "XX".
    m_displayNamesByCode.insert(code, code.toUpper());
    Q_EMIT availableLanguageCodesChanged();
}

QString RoomTranslationLanguageCodeRegistry::languageCode(const QString& displayName) const
{
    // The map is keyed by code, so a name needs a scan over the values. QMap iterates in key
    // order, which makes the lowest code win if two share a name.
    for (auto it = m_displayNamesByCode.cbegin(); it != m_displayNamesByCode.cend(); ++it) {
        if (it.value() == displayName)
            return it.key();
    }
    return QString();
}

QString RoomTranslationLanguageCodeRegistry::displayName(const QString& code) const
{
    // value() gives an empty text for a missing code and, unlike the non-const operator[], adds no
    // entry.
    return m_displayNamesByCode.value(code);
}

QStringList RoomTranslationLanguageCodeRegistry::allDisplayNames() const
{
    QStringList names = m_displayNamesByCode.values();
    // values() comes in code order, which puts Arabic ("ar") ahead of Albanian ("sq"); hence the
    // sort by name. Upper-case names of learned codes sort among the others: "KK" comes before
    // "Korean".
    std::sort(names.begin(), names.end());
    return names;
}
