#pragma once

#include <QList>

namespace network_profile_impl {

/// The weighted random pick among candidate chat webs.
class LbfMath
{
public:
    /// Negative weights count as 0.
    void appendLbf(int lbf);
    /// In 64 bits, so that no set of 32-bit weights can overflow it.
    qint64 lbfSum() const;
    /// The index of a candidate, drawn in proportion to its weight; a weight
    /// of 0 is never drawn. 0 (logged) for an empty list or a zero sum.
    int selectChatWebIndexByRandomAndLbf() const;
    /// The same with a given random 32-bit value.
    int selectChatWebIndexByLbf(quint32 random) const;

private:
    QList<int> m_lbfList;
};

} // namespace network_profile_impl
