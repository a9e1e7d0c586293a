#pragma once

#include <QImage>
#include <QString>

/// One country of the built-in country table, with its flag; the null country
/// stands for an unknown code. Records never change after the table is built.
class CountryInfo
{
public:
    /// The null country.
    CountryInfo() = default;
    CountryInfo(const QString& code, const QString& name, const QString& flagPath, const QImage& flag, const QString& capital,
        const QString& subcontinent, const QString& currency, const QString& currencyCode, qint32 population);

    bool isNull() const { return m_isNull; }
    const QString& code() const { return m_code; }
    const QString& name() const { return m_name; }
    /// A resource path that rich text can use as an image source.
    const QString& flagPath() const { return m_flagPath; }
    /// Prepared for the primary screen at the time the table was built; may be null.
    const QImage& flag() const { return m_flag; }
    const QString& capital() const { return m_capital; }
    const QString& subcontinent() const { return m_subcontinent; }
    const QString& currency() const { return m_currency; }
    const QString& currencyCode() const { return m_currencyCode; }
    qint32 population() const { return m_population; }

    /// Exact, case-sensitive match; the null country when the code is unknown.
    /// Builds the table on first use, or waits for a build that is running.
    static const CountryInfo& findCountryInfoByCountryCode(const QString& code);
    /// Builds the table on the global thread pool; returns at once.
    static void startPreloading();

private:
    bool m_isNull = true;
    QString m_code;
    QString m_name;
    QString m_flagPath;
    QImage m_flag;
    QString m_capital;
    QString m_subcontinent;
    QString m_currency;
    QString m_currencyCode;
    qint32 m_population = 0;
};
