#pragma once

#include <QString>

/// One page a visitor opened.
class WebPage
{
public:
    /// The null page.
    WebPage();
    WebPage(int index, const QString& url, qint64 enterUtcMillis, qint64 lastUtcMillis);

    /// Index, address and both times; the null flag is not compared.
    bool operator==(const WebPage& other) const;

    bool m_isNull;
    /// The page's number in the visitor's navigation, as the server counts it.
    int m_index;
    QString m_url;
    qint64 m_enterUtcMillis;
    /// The visitor's last known moment on the page.
    qint64 m_lastUtcMillis;
};
