#pragma once

#include <QtGlobal>

#include <array>

namespace network_core_impl {

/// The ids of the last Capacity frames received, to recognise a frame the
/// server sends again. A fixed ring: nothing is allocated after construction.
class ReceivedDataFrameIdSet
{
public:
    static constexpr int Capacity = 8192;

    /// Overwrites the oldest id once the ring is full.
    void add(qint64 dataFrameId);
    /// Unused slots hold 0, so 0 counts as contained.
    bool contains(qint64 dataFrameId) const;
    void clear();

private:
    std::array<qint64, Capacity> m_ids {};
    int m_writePosition = 0;
};

} // namespace network_core_impl
