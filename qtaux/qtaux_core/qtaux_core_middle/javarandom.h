#pragma once

#include <QtGlobal>

/// The 48-bit linear congruential generator whose sequence the stored
/// password scramble of earlier versions was built on; the same seed always
/// gives the same draws.
class JavaRandom
{
public:
    explicit JavaRandom(qint64 seed);

    void setSeed(qint64 seed);
    int nextInt32();

private:
    qint64 m_state = 0;
    // Kept with the generator's state for fidelity; no draw here uses it.
    double m_nextNextGaussian = 0.0;
    bool m_haveNextNextGaussian = false;
};
