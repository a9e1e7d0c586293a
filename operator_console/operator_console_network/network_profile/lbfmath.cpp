#include "network_profile/lbfmath.h"

#include <QDebug>
#include <QRandomGenerator>

namespace network_profile_impl {

namespace {

// The draw works in thousandths of a weight unit.
constexpr qint64 Scale = 1000;

} // namespace

void LbfMath::appendLbf(int lbf)
{
    m_lbfList.append(lbf < 0 ? 0 : lbf);
}

qint64 LbfMath::lbfSum() const
{
    qint64 sum = 0;
    for (int lbf : m_lbfList)
        sum += lbf;
    return sum;
}

int LbfMath::selectChatWebIndexByRandomAndLbf() const
{
    return selectChatWebIndexByLbf(QRandomGenerator::global()->generate());
}

int LbfMath::selectChatWebIndexByLbf(quint32 random) const
{
    if (m_lbfList.isEmpty()) {
        qCritical() << "m_lbfList.isEmpty(). Must never enter here.";
        return 0;
    }
    const qint64 sum = lbfSum();
    if (sum == 0) {
        qCritical() << "Must never enter here.";
        return 0;
    }
    // t in [0, 1000 * sum): the product needs more than 64 bits once the sum
    // passes 2^22, so it is taken in 128 bits.
    const qint64 t = qint64((unsigned __int128)(random) * (unsigned __int128)(Scale * sum) >> 32);
    qint64 upperBound = 0;
    for (int index = 0; index < m_lbfList.size(); ++index) {
        const qint64 lowerBound = upperBound;
        upperBound += Scale * m_lbfList.at(index);
        if (lowerBound <= t && t < upperBound)
            return index;
    }
    qCritical() << "Must never enter here.";
    return 0;
}

} // namespace network_profile_impl
