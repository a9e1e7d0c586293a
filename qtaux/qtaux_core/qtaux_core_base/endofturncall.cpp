/*
 * Merges repeated requests into one queued call, with a flag that decides on delivery whether the
 * function still runs.
 */
#include "qtaux_core_base/endofturncall.h"

#include <utility>

EndOfTurnCall::EndOfTurnCall(QObject* context, std::function<void()> function)
    : m_context(context)
    , m_function(std::move(function))
{ }

void EndOfTurnCall::request()
{
    if (m_isPending)
        return;
    m_isPending = true;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            // Cleared before the call, so that m_function may itself request the next one.
            if (std::exchange(m_isPending, false))
                m_function();
        },
        Qt::QueuedConnection);
}
