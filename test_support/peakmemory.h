#pragma once

#include "test_support/procstatus.h"
#include "test_support/sanitizers.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <cstdio>

/// How far this process's peak resident memory rises above where it stood
/// when this was made, for a test's bound on what an action costs. Every
/// memory bound of the tests goes through TALVORA_VERIFY_PEAK_GROWTH, so that
/// they all hold where the figure means something and none where it does not.
class PeakMemoryGrowth
{
public:
    PeakMemoryGrowth()
        : m_startKib(processStatusKib("VmRSS"))
        , m_peakReset(resetPeakMemory())
    { }

    /// The growth so far in KiB, -1 where the process's status does not tell it.
    long kib() const
    {
        const long peakKib = processStatusKib("VmHWM");
        return m_peakReset && m_startKib >= 0 && peakKib >= 0 ? peakKib - m_startKib : -1;
    }

    /// Whether a bound on the growth can be checked: not where the status
    /// does not tell it, and not under AddressSanitizer, whose quarantine
    /// keeps every freed buffer resident (up to 256 MB), so that there the
    /// peak is what the action allocated in all, not what it held at once.
    /// Says so on the test's output (a log capture would swallow a message).
    bool boundsApply() const
    {
        const long growth = kib();
        if (growth >= 0 && !BuiltWithAddressSanitizer)
            return true;
        const char* tag = QTest::currentDataTag();
        const QByteArray what = QByteArray(QTest::currentTestFunction()) + (tag ? QByteArray(" (") + tag + ')' : QByteArray());
        if (growth < 0)
            std::fprintf(stderr, "%s: peak memory not checked, the process status does not tell it\n", what.constData());
        else
            std::fprintf(stderr, "%s: peak memory grew by %ld KiB, not checked under AddressSanitizer\n", what.constData(), growth);
        return false;
    }

private:
    long m_startKib;
    bool m_peakReset;
};

/// Fails the test where the peak grew by `boundKib` or more and the bound can
/// be checked.
#define TALVORA_VERIFY_PEAK_GROWTH(growth, boundKib)                                                                                       \
    do {                                                                                                                                   \
        if ((growth).boundsApply()) {                                                                                                      \
            const long talvoraGrowthKib = (growth).kib();                                                                                  \
            QVERIFY2(talvoraGrowthKib < (boundKib), qPrintable(QStringLiteral("the peak grew by %1 KiB").arg(talvoraGrowthKib)));          \
        }                                                                                                                                  \
    } while (false)
