#pragma once

#include "network_core/networkunit.h"

#include <QString>

namespace network_core_impl {

/// The acknowledgement of one data frame: "id OK checksum".
class DataFrameConfirmation : public NetworkUnit
{
public:
    explicit DataFrameConfirmation(qint64 dataFrameId);
    DataFrameConfirmation(const DataFrameConfirmation&) = default;
    DataFrameConfirmation& operator=(const DataFrameConfirmation&) = default;

    qint64 dataFrameId() const { return m_dataFrameId; }

    /// "id OK".
    QString toCoreString() const;
    /// The core string, a blank and its checksum.
    QString toNetworkString() const;

private:
    qint64 m_dataFrameId;
};

} // namespace network_core_impl
