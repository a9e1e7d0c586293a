/*
 * Turns the key and value pairs of an update answer into a LiveUpdateInfo, and writes such an
 * object as text or compares two. parse() reads each key through a static getter that returns
 * false for a value it refuses. The values are collected in a local object that replaces this one
 * only after the last key has passed, so a refused answer never leaves a mixture of old and new
 * fields.
 */
#include "live_update/src/impl/liveupdateinfo.h"

#include "live_update/src/impl/util.h"

#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringtostringorderedmap.h"

#include <QDebug>

namespace live_update_impl {

namespace {

// Every value is trimmed before it is read; false when the key is missing.
bool trimmedValue(const StringToStringOrderedMap& params, const QString& key, QString* value)
{
    QString text;
    if (!params.get(key, &text))
        return false;
    *value = text.trimmed();
    return true;
}

} // namespace

bool LiveUpdateInfo::parse(const StringToStringOrderedMap& params)
{
    LiveUpdateInfo info;
    // The first key that is missing or invalid ends the reading.
    const char* invalidKey = nullptr;
    // The getter and the output are generic, so one reader serves versions, texts, numbers and
    // flags. After the first failure the remaining getters are not called: with Filename missing
    // and Size malformed, only Filename is named in the log.
    const auto read = [&params, &invalidKey](const char* key, auto getter, auto* value) {
        if (invalidKey == nullptr && !getter(params, QString::fromLatin1(key), value))
            invalidKey = key;
    };
    read(VersionKey, &getVersionParam, &info.m_version);
    read(FilenameKey, &getFilenameParam, &info.m_filename);
    read(DownloadLinkKey, &getStringParam, &info.m_downloadLink);
    read(SizeKey, &getInt64Param, &info.m_size);
    read(ChecksumKey, &getInt64Param, &info.m_checksum);
    read(IsCriticalKey, &getBoolParam, &info.m_isCritical);
    read(IsNotifyKey, &getBoolParam, &info.m_isNotify);
    // The one key that may be absent. When it is present but malformed, it fails the whole answer
    // like the others.
    read(Sha256Key, &getOptionalSha256Param, &info.m_sha256);
    if (invalidKey != nullptr) {
        // The values are the update server's text: whole at the debug level only.
        qWarning().noquote() << QStringLiteral("Invalid UpdateInfo params: %1 missing or invalid, of %2 keys")
                                    .arg(QString::fromLatin1(invalidKey))
                                    .arg(params.size());
        qDebug().noquote() << "Invalid UpdateInfo params:" << params.toString();
        return false;
    }
    *this = info;
    return true;
}

bool LiveUpdateInfo::getVersionParam(const StringToStringOrderedMap& params, const QString& key, Version* value)
{
    QString text;
    if (!trimmedValue(params, key, &text))
        return false;
    // A text that gives a null version is refused like a missing key.
    const Version version = Version::fromString(text);
    if (version.isNull())
        return false;
    *value = version;
    return true;
}

bool LiveUpdateInfo::getFilenameParam(const StringToStringOrderedMap& params, const QString& key, QString* value)
{
    // The setup file is saved under this name in the home folder: it must not
    // name a path.
    QString text;
    if (!getStringParam(params, key, &text))
        return false;
    // A separator is refused anywhere, the dot names only as the whole text: "../a.tar.gz" fails,
    // "a..b.tar.gz" passes.
    if (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) || text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    *value = text;
    return true;
}

bool LiveUpdateInfo::getStringParam(const StringToStringOrderedMap& params, const QString& key, QString* value)
{
    QString text;
    // Trimming comes first, so a value of nothing but spaces counts as empty and is refused.
    if (!trimmedValue(params, key, &text) || text.isEmpty())
        return false;
    *value = text;
    return true;
}

bool LiveUpdateInfo::getInt64Param(const StringToStringOrderedMap& params, const QString& key, qint64* value)
{
    QString text;
    return trimmedValue(params, key, &text) && Scalars::fromString(text, value, 10);
}

bool LiveUpdateInfo::getBoolParam(const StringToStringOrderedMap& params, const QString& key, bool* value)
{
    QString text;
    if (!trimmedValue(params, key, &text))
        return false;
    text = text.toLower();
    if (text == QLatin1String("true")) {
        *value = true;
        return true;
    }
    if (text == QLatin1String("false")) {
        *value = false;
        return true;
    }
    // There is no fallback value: "1", "yes" or an empty text ends here and makes parse() refuse
    // the answer.
    return false;
}

bool LiveUpdateInfo::getOptionalSha256Param(const StringToStringOrderedMap& params, const QString& key, QString* value)
{
    QString text;
    if (!trimmedValue(params, key, &text)) {
        // Cleared, not left alone, so that an output used before cannot keep an older digest.
        value->clear();
        return true;
    }
    // Only a missing key means "no digest". A key with an empty value has size 0 and is refused
    // here.
    if (text.size() != 64)
        return false;
    for (const QChar c : text) {
        // The ranges are spelled out because QChar::isDigit() also accepts digits of other
        // scripts.
        const bool hexDigit = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hexDigit)
            return false;
    }
    *value = text.toLower();
    return true;
}

QString LiveUpdateInfo::toString() const
{
    QString text = QStringLiteral("LiveUpdateInfo[m_version=") + m_version.toMajorMinorPatchString() + QStringLiteral(", m_filename=")
        + m_filename + QStringLiteral(", m_downloadLink=") + m_downloadLink + QStringLiteral(", m_size=") + QString::number(m_size)
        + QStringLiteral(", m_checksum=") + QString::number(m_checksum) + QStringLiteral(", m_isCritical=") + Util::boolText(m_isCritical)
        + QStringLiteral(", m_isNotify=") + Util::boolText(m_isNotify);
    // Left out when empty, so a logged text shows whether a digest was sent.
    if (!m_sha256.isEmpty())
        text += QStringLiteral(", m_sha256=") + m_sha256;
    return text + QLatin1Char(']');
}

bool LiveUpdateInfo::operator==(const LiveUpdateInfo& other) const
{
    // A field added to the class has to be added here too, as well as in parse() and toString().
    return m_version == other.m_version && m_filename == other.m_filename && m_downloadLink == other.m_downloadLink
        && m_size == other.m_size && m_checksum == other.m_checksum && m_isCritical == other.m_isCritical && m_isNotify == other.m_isNotify
        && m_sha256 == other.m_sha256;
}

} // namespace live_update_impl
