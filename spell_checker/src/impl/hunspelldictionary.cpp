/*
 * Checks words and suggests corrections through a Hunspell engine, translating between QString and
 * the dictionary's own byte encoding. The constructor loads the engine, asks it for its encoding
 * and looks up the matching codec. isWordValid and createSuggestionList then encode the word and
 * call the engine, and suggestions are decoded on the way back. Both test for an engine and a
 * codec first, because construction can end without either.
 */
#include "spell_checker/src/impl/hunspelldictionary.h"

#include "spell_checker/src/impl/spellcheckerutil.h"
#include "ssce_engine/hunspellinstance.h"

#include <QByteArray>
#include <QDebug>
#include <QTextCodec>

#include <hunspell.hxx>

namespace spell_checker_impl {

namespace {

// The name that Hunspell reports (upper-cased) and the codec that reads it.
struct EncodingRow
{
    const char* encoding;
    const char* codecName;
};

// The match in getCodecName is exact after upper-casing, so the first column has to be in
// capitals.
constexpr EncodingRow Encodings[] = {
    { "ISO8859-1", "ISO 8859-1" },
    { "UTF-8", "UTF-8" },
    { "KOI8-R", "KOI8-R" },
    { "ISO8859-15", "ISO 8859-15" },
    { "ISO8859-14", "ISO 8859-14" },
    { "ISO8859-13", "ISO 8859-13" },
    { "ISO8859-2", "ISO 8859-2" },
    { "ISO8859-7", "ISO 8859-7" },
    { "MICROSOFT-CP1251", "Windows-1251" },
    { "TIS620-2533", "TIS-620" },
};

} // namespace

const QString& HunspellDictionary::romanianName()
{
    static const QString name = QStringLiteral("Romanian");
    return name;
}

HunspellDictionary::HunspellDictionary(const DictionaryKey& key)
    : Dictionary(key)
    , m_caseSensitive(key.caseSensitive())
{
    try {
        // Dictionaries load on the thread pool, several at once.
        m_engine = makeHunspellInstance(SpellCheckerUtil::localPath(key.info().auxFilePathName()).constData(),
            SpellCheckerUtil::localPath(key.info().mainFilePathName()).constData());
    } catch (...) {
        qCritical().noquote() << "Can't create Hunspell instance";
        // getCodecName dereferences m_engine, so the constructor must not go on without one.
        return;
    }
    // Once: every word and suggestion goes through it.
    const QString codecName = getCodecName();
    // codecForName returns null for a name Qt does not know, which leaves the object in the same
    // state as an unsupported encoding.
    if (!codecName.isNull())
        m_codec = QTextCodec::codecForName(codecName.toLatin1());
}

HunspellDictionary::~HunspellDictionary() = default;

QString HunspellDictionary::getCodecName() const
{
    const char* declared = m_engine->get_dic_encoding();
    // Upper-casing lets a dictionary that declares "iso8859-1" match the row "ISO8859-1".
    const QString encoding = QString::fromUtf8(declared != nullptr ? declared : "").toUpper();
    for (const EncodingRow& row : Encodings) {
        if (encoding == QLatin1String(row.encoding))
            return QString::fromLatin1(row.codecName);
    }
    qCritical().noquote() << "Unsupported dictionary encoding: encoding - " + encoding;
    return QString();
}

bool HunspellDictionary::isWordValid(const QString& word) const
{
    if (!m_engine || m_codec == nullptr)
        return false;
    // Hunspell generally accepts a listed word in all capitals, so "london", checked as "LONDON",
    // passes where the dictionary lists "London".
    QString checked = m_caseSensitive ? word : word.toUpper();
    // U+0163 and U+015F are the cedilla letters, U+021B and U+0219 those with comma below. The
    // exchange must precede encoding, since the engine sees only bytes.
    if (key().info().name() == romanianName())
        checked.replace(QChar(0x0163), QChar(0x021B)).replace(QChar(0x015F), QChar(0x0219));
    return m_engine->spell(m_codec->fromUnicode(checked).toStdString());
}

QList<QString> HunspellDictionary::createSuggestionList(const QString& word) const
{
    if (!m_engine || m_codec == nullptr)
        return {};
    const std::vector<std::string> suggestions = m_engine->suggest(m_codec->fromUnicode(word).toStdString());
    QList<QString> result;
    result.reserve(qsizetype(suggestions.size()));
    for (const std::string& suggestion : suggestions)
        result.append(m_codec->toUnicode(suggestion.c_str()));
    return result;
}

} // namespace spell_checker_impl
