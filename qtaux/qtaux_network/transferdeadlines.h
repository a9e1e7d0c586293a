#pragma once

#include <QtGlobal>

/// The deadlines every transfer of the console's exchange (LimitedHttpReply)
/// has of its own, whatever its caller waits, so that a server or proxy that
/// stops answering ends the request in seconds and holds no other: a deadline
/// for the connection (TCP, the proxy's tunnel and the TLS handshake, until
/// the request is written), and an inactivity limit (each piece of the
/// request's body on its way, handed to the system or leaving its send queue
/// for the server, then the reply's whole head, then each piece of its body;
/// bytes that bring nothing, such as a head sent a byte at a time or an
/// endless chunk extension, are no progress). Given in milliseconds of the
/// production schedule; tests run them faster by setting a time scale below 1.
class TransferDeadlines
{
public:
    static constexpr int ConnectMillis = 10000;
    static constexpr int InactivityMillis = 30000;

    /// Real milliseconds for a deadline of the schedule (at least 1).
    static int toTimerMillis(qint64 scheduleMillis);
    /// Real milliseconds per millisecond of the schedule (1 in production).
    static void setTimeScale(double timeScale);
    static double timeScale();
};
