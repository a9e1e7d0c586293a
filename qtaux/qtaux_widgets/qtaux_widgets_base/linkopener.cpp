/*
 * Checks links and addresses that come from text, and hands the accepted ones to the desktop.
 * Clicks in a routed text browser arrive at open(), which asks isOpenable(), strips mail links
 * with mailLinkToOpen() and only then calls the desktop; refused links are logged.
 * openWebAddress() narrows the schemes first and then goes the same way, while openFolder() builds
 * its own file URL and bypasses these checks. There is no shared state, so the checks can be
 * called in any order.
 */
#include "qtaux_widgets_base/linkopener.h"

#include "qtaux_core_base/outsidetext.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

// A refused link is outside text: the warning says what kind of link it was
// and how long, the link itself goes to the debug level only.
void logRefusedLink(const QString& why, const QUrl& url)
{
    constexpr qsizetype LongestSchemeShown = 32;
    const QString whole = url.toDisplayString();
    const QString scheme = url.scheme().left(LongestSchemeShown);
    const QString kind = scheme.isEmpty() ? QString() : QLatin1Char('"') + scheme + QStringLiteral("\" ");
    qWarning().noquote() << why << QStringLiteral("a %1link of %2 characters").arg(kind, QString::number(whole.size()));
    qDebug().noquote() << "The link not opened:" << whole;
}

} // namespace

bool LinkOpener::isOpenable(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return isMailAddressList(url.path(QUrl::FullyDecoded));
    return isWebAddress(url);
}

bool LinkOpener::isMailAddress(const QString& text)
{
    constexpr qsizetype LongestLocalPart = 64;
    // What real addresses use of the local part's characters, without "?",
    // "&" and "%": a mail program that decodes the address once more would
    // read them as the start of fields ("?attach=").
    static const QString specials = QStringLiteral("!#$'*+-/=^_`{|}~.");
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at <= 0 || at > LongestLocalPart || text.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    const QStringView local = QStringView(text).left(at);
    if (local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.')) || local.contains(QLatin1String("..")))
        return false;
    for (const QChar c : local) {
        if (!c.isLetterOrNumber() && !specials.contains(c))
            return false;
    }
    return isHostName(text.mid(at + 1));
}

bool LinkOpener::isMailAddressList(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QStringList addresses = text.split(QLatin1Char(','));
    return std::all_of(addresses.cbegin(), addresses.cend(), [](const QString& address) { return isMailAddress(address.trimmed()); });
}

bool LinkOpener::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The host needs its own test, because a URL such as "http:page" is valid without having one.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool LinkOpener::isLinkableWebAddress(const QString& address)
{
    // The length is tested first, so an overlong text is never parsed.
    return address.size() <= OutsideText::LongestText && isWebAddress(QUrl(address, QUrl::TolerantMode));
}

bool LinkOpener::isHostName(const QString& text)
{
    constexpr qsizetype LongestHostName = 253;
    constexpr qsizetype LongestLabel = 63;
    // The ASCII form of an international name; empty when the name is not one.
    const QByteArray ascii = QUrl::toAce(text);
    if (ascii.isEmpty() || ascii.size() > LongestHostName)
        return false;
    for (const QByteArray& label : ascii.split('.')) {
        // A leading or doubled dot gives an empty label and so refuses the name. The lengths count
        // the ASCII form, which for an international name is longer than what the user typed.
        if (label.isEmpty() || label.size() > LongestLabel || label.startsWith('-') || label.endsWith('-'))
            return false;
        for (const char c : label) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
            if (!allowed)
                return false;
        }
    }
    return true;
}

QUrl LinkOpener::mailLinkToOpen(const QUrl& url)
{
    static const QStringList passedFields { QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc") };
    if (!url.hasQuery())
        return url;
    QUrlQuery passed;
    QStringList dropped;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
        // The name is compared decoded and without regard to case, so "S%75bject" counts as
        // "subject". Key and value are passed on still encoded, so an "&" escaped inside a body
        // cannot split it into new fields.
        if (passedFields.contains(QUrl::fromPercentEncoding(key.toUtf8()), Qt::CaseInsensitive))
            passed.addQueryItem(key, value);
        else
            dropped.append(key);
    }
    if (dropped.isEmpty())
        return url;
    qWarning().noquote() << "Mail link fields not passed on:" << dropped.join(QStringLiteral(", "));
    QUrl result = url;
    result.setQuery(passed.isEmpty() ? QString() : passed.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return result;
}

bool LinkOpener::open(const QUrl& url)
{
    const bool isMail = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    // Mail links are tested apart only to log a fitting reason; the test below would refuse them
    // too.
    if (isMail && !isOpenable(url)) {
        logRefusedLink(QStringLiteral("Mail link not opened, its address part is no mail address:"), url);
        return false;
    }
    if (!isOpenable(url)) {
        logRefusedLink(QStringLiteral("Link not opened, only http, https and mailto are:"), url);
        return false;
    }
    if (isMail)
        return QDesktopServices::openUrl(mailLinkToOpen(url));
    return QDesktopServices::openUrl(url);
}

bool LinkOpener::openWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // open() also accepts mailto, so the scheme has to be narrowed before the call.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        logRefusedLink(QStringLiteral("Not a web address, not opened:"), url);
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
    // The path is made absolute because a relative one means nothing to another program.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

void LinkOpener::routeLinksOf(QTextBrowser* browser)
{
    // The browser still emits anchorClicked with its own link handling off. The connection has the
    // browser as its context and ends with it.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl& url) { open(url); });
}
