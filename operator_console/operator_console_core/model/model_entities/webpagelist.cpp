/*
 * Keeps a visitor's pages in the order they were first added, and stamps the local time whenever
 * one is added or replaced.
 */
#include "model_entities/webpagelist.h"

#include <QDateTime>

WebPageList::WebPageList()
    : m_lastChangeUtcMillis(QDateTime::currentMSecsSinceEpoch())
{ }

void WebPageList::addOrUpdatePage(const WebPage& page)
{
    // Set before the search because a replacement returns early; even an identical page counts as
    // a change.
    m_lastChangeUtcMillis = QDateTime::currentMSecsSinceEpoch();
    for (WebPage& existing : m_pages) {
        if (existing.m_index == page.m_index) {
            existing = page;
            return;
        }
    }
    m_pages.append(page);
    while (m_pages.size() > MaxPageCount)
        m_pages.removeFirst();
}

WebPage WebPageList::lastPage() const
{
    return m_pages.isEmpty() ? WebPage() : m_pages.last();
}

WebPage WebPageList::findPageByIndex(int index) const
{
    for (const WebPage& page : m_pages) {
        if (page.m_index == index)
            return page;
    }
    return WebPage();
}
