/*
 * Holds a visitor's location as plain values, with exact comparison and a one-line text form. The
 * null flag, not the zeros, tells an unknown location from a known one.
 */
#include "model_entities/geolocationinfo.h"

// The zeros only give the numbers a defined value; a known location at latitude 0, longitude 0
// still differs from this one by its null flag.
GeoLocationInfo::GeoLocationInfo()
    : m_isNull(true)
    , m_latitude(0)
    , m_longitude(0)
    , m_timeZoneOffsetMins(0)
    , m_dayLightSavingMins(0)
{ }

GeoLocationInfo::GeoLocationInfo(double latitude, double longitude, const QString& countryCode, const QString& region, const QString& city,
    const QString& zipCode, int timeZoneOffsetMins, int dayLightSavingMins, const QString& ispBusinessName, const QString& ispDomainName)
    : m_isNull(false)
    , m_latitude(latitude)
    , m_longitude(longitude)
    , m_countryCode(countryCode)
    , m_region(region)
    , m_city(city)
    , m_zipCode(zipCode)
    , m_timeZoneOffsetMins(timeZoneOffsetMins)
    , m_dayLightSavingMins(dayLightSavingMins)
    , m_ispBusinessName(ispBusinessName)
    , m_ispDomainName(ispDomainName)
{ }

bool GeoLocationInfo::operator==(const GeoLocationInfo& other) const
{
    // Coordinates are compared exactly, without a tolerance, so the smallest difference makes two
    // locations unequal. A new member has to be added here, or changes in it go unnoticed.
    return m_isNull == other.m_isNull && m_latitude == other.m_latitude && m_longitude == other.m_longitude
        && m_countryCode == other.m_countryCode && m_region == other.m_region && m_city == other.m_city && m_zipCode == other.m_zipCode
        && m_timeZoneOffsetMins == other.m_timeZoneOffsetMins && m_dayLightSavingMins == other.m_dayLightSavingMins
        && m_ispBusinessName == other.m_ispBusinessName && m_ispDomainName == other.m_ispDomainName;
}

QString GeoLocationInfo::toString() const
{
    if (m_isNull)
        return QStringLiteral("GeoLocationInfo[Null]");
    // QString::number() keeps six significant digits by default: 55.755826 prints as 55.7558. Two
    // locations that compare unequal can thus print the same text.
    return QLatin1String("GeoLocationInfo[m_countryCode=") + m_countryCode + QLatin1String(", m_latitude=") + QString::number(m_latitude)
        + QLatin1String(", m_longitude=") + QString::number(m_longitude) + QLatin1String(", m_region=") + m_region
        + QLatin1String(", m_city=") + m_city + QLatin1String(", m_zipCode=") + m_zipCode + QLatin1String(", m_timeZoneOffsetMins=")
        + QString::number(m_timeZoneOffsetMins) + QLatin1String(", m_dayLightSavingMins=") + QString::number(m_dayLightSavingMins)
        + QLatin1String(", m_ispBusinessName=") + m_ispBusinessName + QLatin1String(", m_ispDomainName=") + m_ispDomainName
        + QLatin1Char(']');
}
