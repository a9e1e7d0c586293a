#pragma once

#include "qtaux_core_base/version.h"

#include <QMetaType>
#include <QString>

class StringToStringOrderedMap;

namespace live_update_impl {

/// The update service's answer to "get-update-info": which release is offered
/// and whether it is to be offered now.
class LiveUpdateInfo
{
public:
    static constexpr const char* VersionKey = "Version";
    static constexpr const char* FilenameKey = "Filename";
    static constexpr const char* DownloadLinkKey = "DownloadLink";
    static constexpr const char* SizeKey = "Size";
    static constexpr const char* ChecksumKey = "Checksum";
    static constexpr const char* IsCriticalKey = "IsCritical";
    static constexpr const char* IsNotifyKey = "IsNotify";
    /// Optional: the setup file's SHA-256 digest in hexadecimal.
    static constexpr const char* Sha256Key = "Sha256";

    LiveUpdateInfo() = default;

    /// All required keys valid (and Sha256, when present): every field is set
    /// and true. Otherwise nothing changes, a critical line is logged and false.
    bool parse(const StringToStringOrderedMap& params);

    // Each writes its output only when it returns true.
    static bool getVersionParam(const StringToStringOrderedMap& params, const QString& key, Version* value);
    /// Not empty and a plain file name: no "/" or "\", not "." or "..".
    static bool getFilenameParam(const StringToStringOrderedMap& params, const QString& key, QString* value);
    /// Not empty.
    static bool getStringParam(const StringToStringOrderedMap& params, const QString& key, QString* value);
    static bool getInt64Param(const StringToStringOrderedMap& params, const QString& key, qint64* value);
    /// "true" or "false" in any letter case.
    static bool getBoolParam(const StringToStringOrderedMap& params, const QString& key, bool* value);
    /// 64 hexadecimal digits, stored in lower case; a missing key gives an empty digest.
    static bool getOptionalSha256Param(const StringToStringOrderedMap& params, const QString& key, QString* value);

    QString toString() const;
    bool operator==(const LiveUpdateInfo& other) const;

    Version m_version;
    /// A plain file name: the setup file is saved under it in the home folder.
    QString m_filename;
    /// Shown as the link of a manual download.
    QString m_downloadLink;
    qint64 m_size = 0;
    /// Util::int64HashCode of the whole setup file.
    qint64 m_checksum = 0;
    /// The running version can no longer be used with the service.
    bool m_isCritical = false;
    /// The update is to be offered to the user.
    bool m_isNotify = false;
    /// Lower-case hexadecimal, empty when the service sent none.
    QString m_sha256;
};

} // namespace live_update_impl

Q_DECLARE_METATYPE(live_update_impl::LiveUpdateInfo)
