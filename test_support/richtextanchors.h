#pragma once

#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// The link targets of rich text as a label or browser would read them, in
// order; a link split over several fragments counts once.
inline QStringList richTextAnchors(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList hrefs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && (hrefs.isEmpty() || hrefs.constLast() != format.anchorHref()))
                hrefs.append(format.anchorHref());
        }
    }
    return hrefs;
}
