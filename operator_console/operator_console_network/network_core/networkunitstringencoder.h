#pragma once

#include <QString>

namespace network_core_impl {

/// Makes a unit text safe for a request parameter or a script line: letters,
/// digits and "." stay, a blank becomes "-", any other unit "_HH" (below 256)
/// or "*HHHH".
class NetworkUnitStringEncoder
{
public:
    static QString encode(const QString& text);
    /// Fails (logged, `*out` untouched) on an escape group that is not hexadecimal.
    static bool decode(const QString& text, QString* out);
};

} // namespace network_core_impl
