#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Outside text that tries to become markup or to escape its view: every view
// that shows text from the service, a visitor, a colleague or a file must show
// each one literally, open nothing and stay inside its bounds.
namespace html_payloads {

inline QList<QPair<const char*, QString>> all()
{
    return {
        { "script tag", QStringLiteral("<script>alert(1)</script>") },
        { "image with onerror", QStringLiteral("<img src=x onerror=y>") },
        { "javascript link", QStringLiteral("<a href=\"javascript:x\">l</a>") },
        { "file link", QStringLiteral("<a href=\"file:///etc/passwd\">f</a>") },
        { "data link", QStringLiteral("<a href=\"data:text/html,<b>x</b>\">d</a>") },
        { "bold markup", QStringLiteral("<b>x</b>") },
        { "attribute break-out", QStringLiteral("\"><b>x") },
        { "single-quote break-out", QStringLiteral("'><i>x") },
        { "escaped entity", QStringLiteral("&amp;lt;") },
        { "right-to-left override", QStringLiteral("abc\u202Edef") },
        { "300-letter word", QString(300, QLatin1Char('W')) },
        { "5000-letter word", QString(5000, QLatin1Char('w')) },
    };
}

// Outside text used where it becomes a link's target itself.
inline QList<QPair<const char*, QString>> linkTargets()
{
    return {
        { "javascript target", QStringLiteral("javascript:alert(1)") },
        { "file target", QStringLiteral("file:///etc/passwd") },
        { "data target", QStringLiteral("data:text/html,<b>x</b>") },
    };
}

} // namespace html_payloads
