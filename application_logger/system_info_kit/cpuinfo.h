#pragma once

#include <QString>

/// The processor of the machine, for error reports.
class CpuInfo
{
public:
    /// The null value: the fetch failed.
    CpuInfo() = default;
    CpuInfo(const QString& brandName, bool translated);

    bool isNull() const { return m_isNull; }
    const QString& brandName() const { return m_brandName; }
    /// Whether the process runs under a binary translator.
    bool isTranslated() const { return m_translated; }

    /// Asks the operating system now; null on failure.
    static CpuInfo fetch();

private:
    bool m_isNull = true;
    QString m_brandName;
    bool m_translated = false;
};
