/*
 * Reduces the stored channel value to one cached flag, from which the channel name and both yes/no
 * queries follow.
 */
#include "qtaux_core_middle/distributionchannel.h"

#include "qtaux_core_middle/propertylistreader.h"

namespace {

bool readIsAppStore()
{
    const QString value = PropertyListReader::readString(
        QString::fromLatin1(DistributionChannel::PropertyListKey), QString::fromLatin1(DistributionChannel::WebName));
    // Going through channelNameFor() keeps the exact match in one place: a stored "appstore"
    // becomes "Web" and gives false here.
    return DistributionChannel::channelNameFor(value) == QLatin1String(DistributionChannel::AppStoreName);
}

} // namespace

QString DistributionChannel::channelName()
{
    return QString::fromLatin1(isAppStore() ? AppStoreName : WebName);
}

bool DistributionChannel::isWeb()
{
    return !isAppStore();
}

bool DistributionChannel::isAppStore()
{
    // The channel cannot change while the process runs; read it once, from
    // whichever thread asks first.
    static const bool appStore = readIsAppStore();
    // The initialisation of a function-local static is thread-safe in C++, so concurrent first
    // callers get the same value.
    return appStore;
}

QString DistributionChannel::channelNameFor(const QString& propertyListValue)
{
    return QString::fromLatin1(propertyListValue == QLatin1String(AppStoreName) ? AppStoreName : WebName);
}
