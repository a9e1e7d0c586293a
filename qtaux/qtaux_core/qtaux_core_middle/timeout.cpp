#include "qtaux_core_middle/timeout.h"

#include <QDateTime>
#include <QDebug>
#include <QRandomGenerator>

#include <atomic>

namespace {

std::atomic<Timeout::NowFunction> g_nowFunction { nullptr };

} // namespace

Timeout::Timeout(qint64 timeoutMillis, float dispersion, QObject* parent)
    : QObject(parent)
{
    setTimeoutMillis(timeoutMillis, dispersion);
}

void Timeout::setTimeoutMillis(qint64 timeoutMillis, float dispersion)
{
    if (timeoutMillis < 0) {
        qCritical().noquote() << QStringLiteral("Invalid timeoutMillis=%1; 0 value will be used instead.").arg(timeoutMillis);
        timeoutMillis = 0;
    }
    // Written so that NaN is rejected too.
    if (!(dispersion >= 0 && dispersion <= 1)) {
        qCritical().noquote() << QStringLiteral("Invalid dispersion=%1; 0 value will be used instead.").arg(dispersion);
        dispersion = 0;
    }
    m_timeoutMillis = timeoutMillis;
    m_dispersion = dispersion;
    restart();
}

void Timeout::setTimeoutSecs(int timeoutSecs, float dispersion)
{
    // In 64 bits: a 32-bit product would overflow beyond 2,147,483 seconds.
    setTimeoutMillis(qint64(timeoutSecs) * 1000, dispersion);
}

void Timeout::reset()
{
    restart();
}

void Timeout::forceTimeout(qint64 afterMillis)
{
    m_start = now() + afterMillis - m_timeoutMillis - m_extra - 1;
}

bool Timeout::timeIsOut() const
{
    return m_timeoutMillis + m_start + m_extra - now() <= 0;
}

void Timeout::setNowFunction(NowFunction nowFunction)
{
    g_nowFunction.store(nowFunction);
}

qint64 Timeout::now()
{
    const NowFunction nowFunction = g_nowFunction.load();
    return nowFunction ? nowFunction() : QDateTime::currentMSecsSinceEpoch();
}

void Timeout::restart()
{
    // A zero timeout has no room for a spread (and the remainder by it is undefined).
    if (m_dispersion == 0 || m_timeoutMillis == 0) {
        m_extra = 0;
    } else {
        // Read as signed, the remainder lies strictly within +-timeout.
        const auto random = static_cast<qint64>(QRandomGenerator::global()->generate64());
        const qint64 remainder = random % m_timeoutMillis;
        m_extra = static_cast<qint64>(static_cast<float>(remainder) * m_dispersion);
    }
    m_start = now();
}
