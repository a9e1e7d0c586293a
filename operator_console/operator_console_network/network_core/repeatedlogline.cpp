/*
 * Decides line by line whether a log line is written or only counted, and reports the count when a
 * one-shot timer ends.
 */
#include "network_core/repeatedlogline.h"

#include <QDebug>

#include <algorithm>

namespace network_core_impl {

RepeatedLogLine::RepeatedLogLine(const QString& summaryText)
    : m_summaryText(summaryText)
{
    m_sinceGrowth.start();
    m_window.setSingleShot(true);
    m_window.setInterval(WindowMillis);
    QObject::connect(&m_window, &QTimer::timeout, &m_window, [this] { writeSummary(); });
}

bool RepeatedLogLine::admit()
{
    // Only whole seconds count: after 2500 ms the allowance grows by 2, up to 60, and the clock
    // restarts from zero.
    const qint64 grown = m_sinceGrowth.elapsed() / WindowMillis;
    if (grown > 0) {
        m_allowance = int(std::min<qint64>(BurstLines, m_allowance + grown));
        m_sinceGrowth.restart();
    }
    if (m_allowance > 0) {
        --m_allowance;
        return true;
    }
    ++m_leftOut;
    // A running window is not restarted, or steady traffic would put off the summary forever.
    if (!m_window.isActive())
        m_window.start();
    return false;
}

void RepeatedLogLine::writeSummary()
{
    if (m_leftOut == 0)
        return;
    qDebug().noquote() << m_summaryText.arg(m_leftOut);
    m_leftOut = 0;
}

} // namespace network_core_impl
