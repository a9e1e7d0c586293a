#pragma once

#include <QString>

/// The application bundle's Info.plist on this platform. There is no bundle on
/// Linux: a property-list file named Info.plist in the resources folder stands
/// in for it, written by the build with the keys the console reads.
class InfoPlistPlatform
{
public:
    static constexpr const char* FileName = "Info.plist";

    /// The string value of `key` in the top-level dictionary of the property
    /// list at `plistPath`. False, and `*value` untouched, when the file cannot
    /// be read, is no property list, lacks the key or holds no string for it.
    static bool readString(const QString& plistPath, const QString& key, QString* value);
};
