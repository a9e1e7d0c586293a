#pragma once

#include "network_core/networkunit.h"

#include <QString>

#include <memory>

namespace network_core_impl {

/// Reads a decoded unit text into a data frame or a confirmation. The
/// checksum is not looked at here: the channel's script reader tests it.
class NetworkUnitStringPraser
{
public:
    /// Null (logged) when the text is not a unit.
    static std::unique_ptr<NetworkUnit> prase(const QString& unitText);
};

} // namespace network_core_impl
