#include "qtaux_widgets_base/linkopener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

bool LinkOpener::isOpenable(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return isWebAddress(url);
}

bool LinkOpener::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool LinkOpener::open(const QUrl& url)
{
    if (!isOpenable(url)) {
        qCritical().noquote() << "Link not opened, only http, https and mailto are:" << url.toDisplayString();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool LinkOpener::openWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning().noquote() << "Not a web address, not opened:" << url.toDisplayString();
        return false;
    }
    return open(url);
}

bool LinkOpener::openFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (!folder.isDir()) {
        qCritical().noquote() << "Folder not opened, it does not exist:" << path;
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

void LinkOpener::routeLinksOf(QTextBrowser* browser)
{
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl& url) { open(url); });
}
