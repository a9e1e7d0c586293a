#pragma once

#include <QString>
#include <QTextDocument>

// The text a tool tip shows for `tip`, laid out as the tip lays it out: a
// tool tip takes text that looks like markup for rich text (a tag of a known
// element before the first line break, or "&lt;") and shows any other text
// as it is. Needs Qt Gui; with ResourceRequests around it, a test also sees
// what the tip would load.
inline QString shownToolTip(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    document.size();
    return document.toPlainText();
}
