/*
 * Builds null and filled pages and compares them by value.
 */
#include "model_entities/webpage.h"

WebPage::WebPage()
    : m_isNull(true)
    , m_index(0)
    , m_enterUtcMillis(0)
    , m_lastUtcMillis(0)
{ }

WebPage::WebPage(int index, const QString& url, qint64 enterUtcMillis, qint64 lastUtcMillis)
    : m_isNull(false)
    , m_index(index)
    , m_url(url)
    , m_enterUtcMillis(enterUtcMillis)
    , m_lastUtcMillis(lastUtcMillis)
{ }

// The null page equals a filled one with index 0, an empty address and zero times; m_isNull tells
// them apart.
bool WebPage::operator==(const WebPage& other) const
{
    return m_index == other.m_index && m_url == other.m_url && m_enterUtcMillis == other.m_enterUtcMillis
        && m_lastUtcMillis == other.m_lastUtcMillis;
}
