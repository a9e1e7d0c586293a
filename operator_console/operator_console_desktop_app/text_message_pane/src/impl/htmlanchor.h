#pragma once

#include <QList>
#include <QString>

class QUrl;

namespace text_message_pane_impl {

/// One <a> element of a system message, with a placeholder that stands for it
/// while the rest of the message is turned into plain text.
class HtmlAnchor
{
public:
    HtmlAnchor() = default;
    explicit HtmlAnchor(const QString& html);

    /// The text between `href="` and the next double quote; null when missing.
    static QString extractHref(const QString& html);
    static QString extractText(const QString& html);

    /// A link to a file uploaded into a room.
    bool isDownloadLink() const;
    bool isImage() const;
    /// The address is on the server whose address is given, where uploads
    /// go: the same scheme, host and port, and no user name. Only such
    /// pictures are fetched for a preview.
    static bool isOnServer(const QUrl& url, const QUrl& server);
    /// The anchor rebuilt from its escaped address and text, the text's
    /// invisible control characters shown as their codes.
    QString toAnchorHtml() const;
    /// An image element of the address, for an image only.
    QString toImageHtml() const;

    bool isNull = true;
    QString html;
    QString href;
    QString text;
    /// Hexadecimal SHA-1 of the element's UTF-8.
    QString placeholder;
};

/// The anchors of one message, in the order they were found.
class HtmlAnchorList : public QList<HtmlAnchor>
{
public:
    using QList<HtmlAnchor>::QList;

    HtmlAnchorList downloadLinks() const;
    /// Every anchor's element replaced by its placeholder.
    QString escapeAnchors(const QString& html) const;
    QString unescapeAnchors(const QString& html) const;
};

} // namespace text_message_pane_impl
