#include "qtaux_widgets_base/tooltiptext.h"

#include "qtaux_core_base/outsidetext.h"

#include <QStringTokenizer>

QString ToolTipText::plain(const QString& text, qsizetype limit)
{
    if (text.isEmpty())
        return QString();
    const QString shown = OutsideText::multiLine(text, limit);
    // A tool tip wraps rich text at a quarter of its usual width where the
    // text is short, a sentence of a few words into three or four lines: a
    // text of short lines keeps each of them whole, as a tip of plain text
    // would. One with a longer line wraps.
    bool wraps = false;
    for (const QStringView line : QStringTokenizer(shown, u'\n')) {
        if (line.size() > LongestWholeLine) {
            wraps = true;
            break;
        }
    }
    // Escaped inside a paragraph it is always taken for rich text, which
    // shows each "<" and "&" as itself; the style keeps what plain text keeps.
    return (wraps ? QStringLiteral("<p style='white-space:pre-wrap'>") : QStringLiteral("<p style='white-space:pre'>"))
        + shown.toHtmlEscaped() + QStringLiteral("</p>");
}
