#pragma once

#include <QString>

/// Where a visitor is, as the server located the address.
class GeoLocationInfo
{
public:
    /// No location known.
    GeoLocationInfo();
    GeoLocationInfo(double latitude, double longitude, const QString& countryCode, const QString& region, const QString& city,
        const QString& zipCode, int timeZoneOffsetMins, int dayLightSavingMins, const QString& ispBusinessName,
        const QString& ispDomainName);

    /// All members, the null flag included; a NaN coordinate never compares equal.
    bool operator==(const GeoLocationInfo& other) const;
    bool operator!=(const GeoLocationInfo& other) const { return !(*this == other); }

    QString toString() const;

    bool m_isNull;
    double m_latitude;
    double m_longitude;
    QString m_countryCode;
    QString m_region;
    QString m_city;
    QString m_zipCode;
    int m_timeZoneOffsetMins;
    int m_dayLightSavingMins;
    QString m_ispBusinessName;
    QString m_ispDomainName;
};
