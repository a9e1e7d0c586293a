#include "qtaux_widgets_base/tooltiptext.h"

#include "qtaux_core_base/outsidetext.h"

QString ToolTipText::plain(const QString& text, qsizetype limit)
{
    if (text.isEmpty())
        return QString();
    // Escaped inside a paragraph it is always taken for rich text, which
    // shows each "<" and "&" as itself; the style keeps what plain text keeps.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + OutsideText::multiLine(text, limit).toHtmlEscaped()
        + QStringLiteral("</p>");
}
