#pragma once

#include "model_entities/webpage.h"

#include <QList>

/// A visitor's page history, oldest first, keyed by the page index.
class WebPageList
{
public:
    /// A long visit keeps only its latest pages.
    static constexpr int MaxPageCount = 500;

    /// No pages; the last change is now.
    WebPageList();

    /// Replaces the page of the same index in place, else appends and drops the
    /// oldest pages beyond MaxPageCount. Either way the last change becomes now.
    void addOrUpdatePage(const WebPage& page);
    /// A copy of the last page, or the null page.
    WebPage lastPage() const;
    /// A copy of the first page with that index, or the null page.
    WebPage findPageByIndex(int index) const;

    /// Drives the visitor's expiry.
    qint64 m_lastChangeUtcMillis;
    QList<WebPage> m_pages;
};
