#pragma once

class QString;
class QTextBrowser;
class QUrl;

/// The one way the console opens links from text: only http, https and
/// mailto go to the system's browser or mail program; any other scheme
/// (javascript, file, data, ...) is refused and logged. A mail link keeps
/// its addresses and only its "subject", "body" and "cc" fields.
class LinkOpener
{
public:
    /// An http or https address with a host, or a mail link whose address
    /// part is a list of mail addresses (isMailAddressList).
    static bool isOpenable(const QUrl& url);
    /// local@host: a local part of letters, digits and the usual signs
    /// (no "?", "&", "%", quotes or blanks) and a host name.
    static bool isMailAddress(const QString& text);
    /// One or more mail addresses separated by commas, as a mail link's
    /// address part holds them once decoded.
    static bool isMailAddressList(const QString& text);
    /// Letters, digits and hyphens in dot-separated labels of 1 to 63
    /// characters, 253 at most, any script (IDN) allowed: what may become the
    /// host of a link that the console builds from an outside value.
    static bool isHostName(const QString& text);
    /// The mail link as the mail program gets it: its other fields
    /// ("attach", "to", anything unknown) dropped, and named in one log line.
    static QUrl mailLinkToOpen(const QUrl& url);
    /// A valid http or https address with a host: what may become a link
    /// where outside text names an address.
    static bool isWebAddress(const QUrl& url);
    /// An address that outside text names (a referrer, a page), read
    /// tolerantly: whether it may go whole into a link. It must be a web
    /// address (isWebAddress) no longer than a message: a longer one is
    /// nobody's web page, and would make every rendering of the link slow.
    static bool isLinkableWebAddress(const QString& address);
    /// True when the link was handed to the desktop.
    static bool open(const QUrl& url);
    /// Only http and https: for addresses that a visitor's data names, which
    /// may be of any scheme, mail included. True when the link was handed over.
    static bool openWebAddress(const QUrl& url);
    /// Shows one of the console's own folders in the desktop's file browser.
    /// Not for paths taken from text: those are links and go through open().
    static bool openFolder(const QString& path);
    /// Makes the browser hand every clicked link to open() instead of
    /// following it itself.
    static void routeLinksOf(QTextBrowser* browser);
};
