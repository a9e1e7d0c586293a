#pragma once

#include <QString>

namespace network_core_impl {

/// Makes a unit text safe for a request parameter or a script line: letters,
/// digits and "." stay, a blank becomes "-", any other unit "_HH" (below 256)
/// or "*HHHH".
class NetworkUnitStringEncoder
{
public:
    static QString encode(QStringView text);
    static QString encode(const QString& text) { return encode(QStringView(text)); }
    /// Fails (logged, `*out` untouched) on an escape group that is not hexadecimal.
    static bool decode(QStringView text, QString* out);
    static bool decode(const QString& text, QString* out) { return decode(QStringView(text), out); }
};

} // namespace network_core_impl
