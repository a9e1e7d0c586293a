#pragma once

#include <QHash>
#include <QString>

#include <span>

/// The rows of the robot, browser and operating-system tables and the device and
/// release-name tables of the special matchers, as compiled into the program.
namespace user_agent_http_header_parser::tables {

// A null pointer stands for a null text: no negative pattern, no fixed version.
struct MatcherRow
{
    char16_t const* name;
    char16_t const* positivePattern;
    char16_t const* negativePattern;
    char16_t const* fixedVersion;
};

struct KeyValueRow
{
    char16_t const* key;
    char16_t const* value;
};

extern std::span<char16_t const* const> const botNames;
extern std::span<MatcherRow const> const browserRows;
extern std::span<MatcherRow const> const osRows;
extern std::span<MatcherRow const> const linuxRow;

extern std::span<KeyValueRow const> const androidDevices;
extern std::span<KeyValueRow const> const androidReleaseNames;
extern std::span<KeyValueRow const> const brewDevices;
extern std::span<KeyValueRow const> const limoDevices;
extern std::span<KeyValueRow const> const smartTvVendors;
extern std::span<char16_t const* const> const mobileDevicePatterns;

extern std::span<KeyValueRow const> const symbianDevices;
extern std::span<KeyValueRow const> const windowsCeDevices;
extern std::span<KeyValueRow const> const windowsMobileDevices;
extern std::span<KeyValueRow const> const windowsPhoneDevices;

extern std::span<KeyValueRow const> const debianReleaseNames;
extern std::span<KeyValueRow const> const fedoraReleaseNames;
extern std::span<KeyValueRow const> const macOsReleaseNames;
extern std::span<KeyValueRow const> const mintReleaseNames;
extern std::span<KeyValueRow const> const ubuntuReleaseNames;
extern std::span<KeyValueRow const> const blackBerryModelVersions;
extern std::span<KeyValueRow const> const safariBuildVersions;

// A null pointer gives the null string; an empty literal gives the empty, non-null string.
inline QString text(char16_t const* p)
{
    if (!p)
        return QString();
    return QString(reinterpret_cast<QChar const*>(p), std::char_traits<char16_t>::length(p));
}

// Inserted in row order, so a repeated key keeps the value of its last row.
inline QHash<QString, QString> toHash(std::span<KeyValueRow const> rows)
{
    QHash<QString, QString> hash;
    for (KeyValueRow const& row : rows)
        hash.insert(text(row.key), text(row.value));
    return hash;
}

} // namespace user_agent_http_header_parser::tables
