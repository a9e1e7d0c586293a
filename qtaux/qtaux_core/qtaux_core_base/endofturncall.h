#pragma once

#include <QObject>

#include <functional>

/// Runs a function once on the next turn of the event loop, however often it
/// is asked for before then: a view that a burst of events changes many times
/// in one turn is drawn once, with what the burst leaves. A call pending when
/// the context object is destroyed is dropped.
class EndOfTurnCall
{
public:
    EndOfTurnCall(QObject* context, std::function<void()> function);

    /// Queues the call unless it is queued already.
    void request();
    /// Drops the queued call (the owner has just done the work itself).
    void cancel() { m_isPending = false; }
    /// The call is queued and has not run yet.
    bool isPending() const { return m_isPending; }

private:
    QObject* const m_context; // Not owned; owns this.
    const std::function<void()> m_function;
    bool m_isPending = false;
};
