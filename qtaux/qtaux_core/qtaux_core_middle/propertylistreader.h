#pragma once

#include <QString>

/// Values of the application bundle's Info.plist (on this platform the
/// stand-in file in the resources folder).
class PropertyListReader
{
public:
    /// The string value of `key`, or `defaultValue` when there is none.
    static QString readString(const QString& key, const QString& defaultValue);
};
