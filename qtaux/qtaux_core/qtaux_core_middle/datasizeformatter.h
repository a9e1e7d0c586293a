#pragma once

#include <QString>

/// Short texts of byte counts for file transfers and update downloads:
/// "500B", "0.97KB", "1.50KB", "10.0KB", "100KB" (units of 1024, at most
/// three significant digits).
class DataSizeFormatter
{
public:
    /// A negative count is logged and treated as 0.
    static QString format(qint64 bytes);

    /// ".", then the 10-bit group as hundredths of 1024 in two digits.
    static QString toPercentOf1024(int group);
    /// "B", "KB" ... "EB"; "?" for any other index.
    static QString toLengthUnit(int unitIndex);
};
