#pragma once

#include <QList>
#include <QString>

// Outside text that tries to act as markup or to escape its view: every view
// that puts text from the service, a visitor, a colleague or a file into rich
// text runs these through it. Each must show literally, open nothing and stay
// inside its view.
namespace html_injection {

struct Payload
{
    const char* name;
    QString text;
    /// Only where a link's target is the outside text.
    bool isLink = false;
};

inline QList<Payload> payloads()
{
    return {
        { "script tag", QStringLiteral("<script>alert(1)</script>") },
        { "image with handler", QStringLiteral("<img src=x onerror=alert(1)>") },
        { "attribute break-out", QStringLiteral("\"><b>x") },
        { "single-quote break-out", QStringLiteral("'><i>x") },
        { "entities", QStringLiteral("&lt;b&gt; &amp;") },
        { "javascript link", QStringLiteral("javascript:alert(1)"), true },
        { "file link", QStringLiteral("file:///etc/passwd"), true },
        { "data link", QStringLiteral("data:text/html,<b>x</b>"), true },
        { "right-to-left override", QStringLiteral("invoice") + QChar(0x202E) + QStringLiteral("fdp.exe") },
        { "300-letter word", QString(300, QLatin1Char('W')) },
        { "5000-letter word", QString(5000, QLatin1Char('m')) },
    };
}

} // namespace html_injection
