#pragma once

#include "text_message_pane/src/impl/htmlanchor.h"

#include <QString>
#include <QTextDocument>

namespace text_message_pane_impl {

/// A document that shows only the resources given to it: images named in
/// outside HTML never make it read a local file or a data address.
class SealedTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

class HtmlUtil
{
public:
    /// The visible text of an HTML fragment, trimmed, objects as blanks.
    static QString htmlToPlainText(const QString& html);
    /// Every <a>…</a> element once, in order of appearance.
    static HtmlAnchorList extractHtmlAnchors(const QString& html);
    static QString wrapImgInBlock(const QString& img);
};

} // namespace text_message_pane_impl
