#pragma once

#include <QString>

/// How this build is distributed, read once per process from the Info.plist
/// key `TvDistributionChannel`. App Store builds run no single-instance guard
/// and no update check; the callers decide what else differs.
class DistributionChannel
{
public:
    static constexpr const char* PropertyListKey = "TvDistributionChannel";
    static constexpr const char* AppStoreName = "AppStore";
    static constexpr const char* WebName = "Web";

    /// "AppStore" or "Web", never the stored value itself.
    static QString channelName();
    static bool isWeb();
    static bool isAppStore();

    /// The channel a stored value stands for: "AppStore" exactly for the value
    /// "AppStore" (case-sensitive), "Web" for anything else.
    static QString channelNameFor(const QString& propertyListValue);
};
