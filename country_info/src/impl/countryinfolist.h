#pragma once

#include "country_info/countryinfo.h"

#include <QHash>
#include <QList>

class DpiInfo;

namespace country_info_impl {

/// Returned by every lookup that finds nothing; lives from program start to exit.
extern const CountryInfo NullCountryInfo;

/// The country table: built once, then only read, from any thread, without a lock.
class CountryInfoList
{
public:
    static constexpr const char* ResourceXmlPath = ":/country_info/country_info.xml";

    /// Built on first use under thread-safe one-time initialisation; callers
    /// that come while another thread builds it wait for it.
    static const CountryInfoList& instance();
    static void startPreloading();

    /// Reads the table from `xmlPath`; the shipped table unless a test hands
    /// in a fixture.
    explicit CountryInfoList(const QString& xmlPath = QString::fromLatin1(ResourceXmlPath));
    CountryInfoList(const CountryInfoList&) = delete;
    CountryInfoList& operator=(const CountryInfoList&) = delete;

    const CountryInfo& findCountryInfoByCountryCode(const QString& code) const;
    const QList<CountryInfo>& countryInfoList() const { return m_countryInfoList; }

private:
    void loadFromResource(const QString& xmlPath);
    void append(const QString& code, const QString& name, const QString& capital, const QString& subcontinent, const QString& currency,
        const QString& currencyCode, qint32 population, const DpiInfo& dpiInfo);
    void fillHashTables();

    // Records in document order; the hash points into it, so nothing is
    // appended once fillHashTables() has run.
    QList<CountryInfo> m_countryInfoList;
    QHash<QString, const CountryInfo*> m_countryInfoByCode;
};

} // namespace country_info_impl
