/*
 * Fills in a country record and passes the two static calls on to the one shared country table, so
 * that users of the record need not know the table's class.
 */
#include "countryinfo.h"

#include "country_info/src/impl/countryinfolist.h"

// A record built here counts as known, even with a null flag or empty strings.
CountryInfo::CountryInfo(const QString& code, const QString& name, const QString& flagPath, const QImage& flag, const QString& capital,
    const QString& subcontinent, const QString& currency, const QString& currencyCode, qint32 population)
    : m_isNull(false)
    , m_code(code)
    , m_name(name)
    , m_flagPath(flagPath)
    , m_flag(flag)
    , m_capital(capital)
    , m_subcontinent(subcontinent)
    , m_currency(currency)
    , m_currencyCode(currencyCode)
    , m_population(population)
{ }

const CountryInfo& CountryInfo::findCountryInfoByCountryCode(const QString& code)
{
    return country_info_impl::CountryInfoList::instance().findCountryInfoByCountryCode(code);
}

void CountryInfo::startPreloading()
{
    country_info_impl::CountryInfoList::startPreloading();
}
