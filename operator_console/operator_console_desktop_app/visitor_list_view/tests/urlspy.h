#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the desktop for every scheme a visitor's data may name,
// so a test sees exactly what the console tried to open.
class UrlSpy : public QObject
{
    Q_OBJECT

public:
    UrlSpy()
    {
        for (const char* scheme : schemes())
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlSpy() override
    {
        for (const char* scheme : schemes())
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }

private:
    static QList<const char*> schemes() { return { "http", "https", "mailto", "javascript", "file", "data", "ftp" }; }
};
