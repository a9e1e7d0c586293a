/*
 * Finds the links of an HTML message, reduces HTML to trimmed text and wraps an image in a block.
 * Links are first cut out as plain substrings and then turned into HtmlAnchor objects, one for
 * each distinct element.
 */
#include "text_message_pane/src/impl/htmlutil.h"

#include "qtaux_core_base/htmltext.h"

#include <QSet>

namespace text_message_pane_impl {

QString HtmlUtil::htmlToPlainText(const QString& html)
{
    return HtmlText::toPlainText(html).trimmed();
}

HtmlAnchorList HtmlUtil::extractHtmlAnchors(const QString& html)
{
    QStringList elements;
    qsizetype pos = 0;
    while (pos < html.size()) {
        const qsizetype start = html.indexOf(QLatin1String("<a"), pos, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype end = html.indexOf(QLatin1String("</a>"), start + 2, Qt::CaseInsensitive);
        // An element that is never closed ends the search; those found before it are kept.
        if (end < 0)
            break;
        pos = end + 4;
        elements.append(html.mid(start, pos - start));
    }
    HtmlAnchorList anchors;
    QSet<QString> seen;
    for (const QString& element : std::as_const(elements)) {
        // Compared character by character: the same address with another text is a separate
        // anchor.
        if (seen.contains(element))
            continue;
        seen.insert(element);
        anchors.append(HtmlAnchor(element));
    }
    return anchors;
}

QString HtmlUtil::wrapImgInBlock(const QString& img)
{
    return QStringLiteral("<div style='margin: 4px 0 4px 0;'>%1</div>").arg(img);
}

} // namespace text_message_pane_impl
