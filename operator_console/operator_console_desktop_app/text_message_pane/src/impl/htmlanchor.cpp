/*
 * Takes an <a> element apart into address and text, answers questions about the address and writes
 * safe markup back from the decoded parts. The constructor derives all fields from the element
 * once; changing one later does not update the others. HtmlAnchorList swaps elements for their
 * placeholders and back, so both steps need the same list.
 */
#include "text_message_pane/src/impl/htmlanchor.h"

#include "qtaux_core_base/htmltext.h"
#include "qtaux_core_base/outsidetext.h"
#include "text_message_pane/src/impl/htmlutil.h"

#include <QCryptographicHash>
#include <QUrl>

namespace text_message_pane_impl {

namespace {

// Lower case with the dot; isImage() ignores case, so "A.PNG" counts as an image.
const QStringList& imageSuffixes()
{
    static const QStringList suffixes { QStringLiteral(".bmp"), QStringLiteral(".gif"), QStringLiteral(".jpeg"), QStringLiteral(".jpg"),
        QStringLiteral(".png"), QStringLiteral(".svg") };
    return suffixes;
}

} // namespace

HtmlAnchor::HtmlAnchor(const QString& html)
    : isNull(false)
    , html(html)
    , href(extractHref(html))
    , text(extractText(html))
    , placeholder(QString::fromLatin1(QCryptographicHash::hash(html.toUtf8(), QCryptographicHash::Sha1).toHex()))
{ }

QString HtmlAnchor::extractHref(const QString& html)
{
    // Only this exact spelling is found: lower case, no spaces around the equals sign, double
    // quotes.
    static const QString start = QStringLiteral("href=\"");
    const qsizetype begin = html.indexOf(start);
    if (begin < 0)
        return QString();
    // In <a href="/x"> the match is at 3, the value starts at 9 and the closing quote is at 11,
    // which leaves the two characters "/x".
    const qsizetype valueStart = begin + start.size();
    const qsizetype end = html.indexOf(QLatin1Char('"'), valueStart);
    if (end < 0)
        return QString();
    // The attribute's value as a browser reads it: "&amp;body=" is the field
    // "body", not "amp;body".
    return HtmlText::decodeEntities(QStringView(html).mid(valueStart, end - valueStart));
}

QString HtmlAnchor::extractText(const QString& html)
{
    return HtmlUtil::htmlToPlainText(html);
}

bool HtmlAnchor::isDownloadLink() const
{
    return href.contains(QLatin1String("/file-transfer/download/"));
}

bool HtmlAnchor::isImage() const
{
    for (const QString& suffix : imageSuffixes()) {
        if (href.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool HtmlAnchor::isOnServer(const QUrl& url, const QUrl& server)
{
    // Gives a missing port its number, so that an https address without a port equals the same one
    // with 443.
    const auto defaultPort
        = [](const QUrl& address) { return address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80; };
    return url.isValid() && server.isValid() && !server.host().isEmpty() && url.userInfo().isEmpty()
        && url.scheme().compare(server.scheme(), Qt::CaseInsensitive) == 0 && url.host().compare(server.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort(url)) == server.port(defaultPort(server));
}

// The address was decoded when it was read, so it has to be escaped again: "&amp;" is kept as "&"
// and written as "&amp;". Control characters are made visible before the escaping, so that what is
// put in for them is escaped too.
QString HtmlAnchor::toAnchorHtml() const
{
    if (isNull)
        return QString();
    // A file's name shows every character it has: an override cannot make
    // "setup<U+202E>gnp.exe" read as a picture's name.
    return QStringLiteral("<a href=\"") + href.toHtmlEscaped() + QStringLiteral("\">")
        + OutsideText::withVisibleControls(text).toHtmlEscaped() + QStringLiteral("</a>");
}

QString HtmlAnchor::toImageHtml() const
{
    if (!isImage())
        return QString();
    return QStringLiteral("<img src=\"") + href.toHtmlEscaped() + QStringLiteral("\"/>");
}

HtmlAnchorList HtmlAnchorList::downloadLinks() const
{
    HtmlAnchorList result;
    for (const HtmlAnchor& anchor : *this) {
        if (anchor.isDownloadLink())
            result.append(anchor);
    }
    return result;
}

// Replaces each occurrence of an element, so one list entry is enough for a link that is repeated.
// A placeholder is 40 hexadecimal digits, which HTML escaping and decoding leave unchanged.
QString HtmlAnchorList::escapeAnchors(const QString& html) const
{
    QString result = html;
    for (const HtmlAnchor& anchor : *this)
        result.replace(anchor.html, anchor.placeholder);
    return result;
}

QString HtmlAnchorList::unescapeAnchors(const QString& html) const
{
    QString result = html;
    for (const HtmlAnchor& anchor : *this)
        result.replace(anchor.placeholder, anchor.html);
    return result;
}

} // namespace text_message_pane_impl
