#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

/// Records the links the desktop was asked to open, whatever their scheme,
/// instead of opening them. Needs Qt Gui.
class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* Schemes[] = { "http", "https", "mailto", "javascript", "file", "data" };

    OpenedLinks()
    {
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedLinks() override
    {
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> m_urls;

public Q_SLOTS:
    void open(const QUrl& url) { m_urls.append(url); }
};
