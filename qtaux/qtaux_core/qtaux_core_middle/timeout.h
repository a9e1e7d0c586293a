#pragma once

#include <QObject>

/// A passive deadline with an optional random spread, polled with timeIsOut()
/// by services that run on their own timers.
class Timeout : public QObject
{
    Q_OBJECT

public:
    using NowFunction = qint64 (*)();

    explicit Timeout(qint64 timeoutMillis = 0, float dispersion = 0, QObject* parent = nullptr);

    // Invalid values are logged and replaced by 0; the deadline restarts.
    void setTimeoutMillis(qint64 timeoutMillis, float dispersion);
    void setTimeoutSecs(int timeoutSecs, float dispersion);
    // Restarts the deadline from now with a freshly drawn spread.
    void reset();
    // Makes timeIsOut() true from now + afterMillis - 1 on.
    void forceTimeout(qint64 afterMillis);
    bool timeIsOut() const;

    // The clock every Timeout reads, in milliseconds since the epoch; nullptr
    // restores the system clock. Lets tests step through a deadline without waiting.
    // Services that time their own periods beside their Timeouts read it too.
    static void setNowFunction(NowFunction nowFunction);
    static qint64 now();

private:
    void restart();

    qint64 m_timeoutMillis = 0;
    float m_dispersion = 0;
    qint64 m_start = 0;
    qint64 m_extra = 0;
};
