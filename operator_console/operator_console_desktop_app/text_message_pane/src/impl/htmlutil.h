#pragma once

#include "text_message_pane/src/impl/htmlanchor.h"

#include <QString>

namespace text_message_pane_impl {

class HtmlUtil
{
public:
    /// The visible text of an HTML fragment, trimmed: its entities decoded
    /// once, images left out, and whatever is not a tag kept as text.
    static QString htmlToPlainText(const QString& html);
    /// Every <a>…</a> element once, in order of appearance.
    static HtmlAnchorList extractHtmlAnchors(const QString& html);
    static QString wrapImgInBlock(const QString& img);
};

} // namespace text_message_pane_impl
