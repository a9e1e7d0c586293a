/*
 * Advances a 48-bit state by one multiply and add per draw, after mixing the seed with the
 * multiplier.
 */
#include "qtaux_core_middle/javarandom.h"

namespace {

constexpr quint64 Multiplier = 25214903917ULL;
constexpr quint64 Increment = 11;
constexpr quint64 StateMask = (quint64(1) << 48) - 1;

} // namespace

JavaRandom::JavaRandom(qint64 seed)
{
    setSeed(seed);
    m_nextNextGaussian = 0.0;
}

void JavaRandom::setSeed(qint64 seed)
{
    m_state = qint64((quint64(seed) ^ Multiplier) & StateMask);
    m_haveNextNextGaussian = false;
}

int JavaRandom::nextInt32()
{
    // Unsigned arithmetic: the product leaves 64 bits, and only the low 48 count.
    m_state = qint64((quint64(m_state) * Multiplier + Increment) & StateMask);
    // Bits 16 to 47 of the state, read as signed, so draws can be negative.
    return qint32(quint32(quint64(m_state) >> 16));
}
