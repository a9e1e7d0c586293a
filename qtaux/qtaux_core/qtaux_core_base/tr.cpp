/*
 * Picks one of several stored translations by a language setting that the whole process shares.
 * Because text() reads that setting on each call, a language switch takes effect at the next call,
 * while a reference obtained earlier still shows the old language. The conversions between id,
 * code and display name all read the one table in langMap(), which text() does not consult.
 */
#include "qtaux_core_base/tr.h"

#include <QDebug>

// Initialised with a constant, so it already holds English when static objects of other files are
// being built.
Tr::LanguageId Tr::m_displayLanguage = Tr::English;

namespace {

// text() returns a reference, so its last resort must be an object that outlives the call; a
// temporary QString would dangle.
const QString& nullString()
{
    static const QString s;
    return s;
}

} // namespace

Tr::Tr(const QMap<LanguageId, QString>& texts)
    : m_texts(texts)
{ }

Tr::Tr(std::initializer_list<std::pair<LanguageId, QString>> texts)
    : m_texts(texts)
{ }

const QString& Tr::text() const
{
    // Look-ups by const iterator: neither detaches nor inserts into the shared map.
    auto it = m_texts.constFind(m_displayLanguage);
    // An empty entry counts as missing, so { German, "" } leads to the English text.
    if (it != m_texts.constEnd() && !it->isEmpty())
        return *it;
    it = m_texts.constFind(English);
    if (it != m_texts.constEnd() && !it->isEmpty())
        return *it;
    return nullString();
}

void Tr::setDisplayLanguage(LanguageId languageId)
{
    m_displayLanguage = languageId;
}

Tr::LanguageId Tr::displayLanguage()
{
    return m_displayLanguage;
}

const Tr::LangMap& Tr::langMap()
{
    // A new LanguageId needs a row here, or toLanguageCode() reports it as unknown and answers
    // "en".
    static const LangMap map = {
        { German, { QStringLiteral("de"), QStringLiteral("Deutsch - German") } },
        { English, { QStringLiteral("en"), QStringLiteral("English") } },
        { Spanish, { QStringLiteral("es"), QStringLiteral("Español - Spanish") } },
        { French, { QStringLiteral("fr"), QStringLiteral("Français - French") } },
        { Hungarian, { QStringLiteral("hu"), QStringLiteral("Magyar - Hungarian") } },
        { Romanian, { QStringLiteral("ro"), QStringLiteral("Română - Romanian") } },
        { Russian, { QStringLiteral("ru"), QStringLiteral("Русский - Russian") } },
        { Turkish, { QStringLiteral("tr"), QStringLiteral("Türkçe - Turkish") } },
        { Ukrainian, { QStringLiteral("uk"), QStringLiteral("Українська - Ukrainian") } },
        { Vietnamese, { QStringLiteral("vi"), QStringLiteral("Tiếng Việt - Vietnamese") } },
        { Chinese, { QStringLiteral("zh"), QStringLiteral("中文 - Chinese") } },
    };
    return map;
}

QString Tr::toLanguageCode(LanguageId languageId)
{
    const LangMap& map = langMap();
    const auto it = map.constFind(languageId);
    if (it != map.constEnd() && !it->first.isEmpty())
        return it->first;
    qCritical() << "Language code not found by languageId:" << int(languageId);
    return langMap().value(English).first;
}

Tr::LanguageId Tr::toLanguageId(const QString& languageCode)
{
    const LangMap& map = langMap();
    // The map is keyed by id, so finding a code means walking the rows.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it->first == languageCode)
            return it.key();
    }
    qCritical() << "LanguageId not found by languageCode:" << languageCode;
    return English;
}

QString Tr::toLanguageName(LanguageId languageId)
{
    const LangMap& map = langMap();
    const auto it = map.constFind(languageId);
    if (it == map.constEnd())
        return QString();
    return it->second;
}
