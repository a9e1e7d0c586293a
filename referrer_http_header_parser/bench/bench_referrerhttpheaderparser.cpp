// Parses a fixed mix of referrers and prints how many referrers per second
// ReferrerHttpHeaderParser::parse handles once the rule table is built.

#include "referrer_http_header_parser/referrerhttpheaderparser.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    constexpr int Count = 100000;
    // Search engines early and late in the table, social networks, top sites
    // near the end and unknown sites, which try every rule.
    const QStringList templates = {
        QStringLiteral("https://www.google.com/search?q=chat+widget+%1&hl=en"),
        QStringLiteral("http://www.google.co.uk/search?hl=en&q=live%20chat%20%1"),
        QStringLiteral("https://www.bing.com/search?q=support+software+%1&form=QBLH"),
        QStringLiteral("https://search.yahoo.com/search?p=help+desk+%1"),
        QStringLiteral("https://yandex.ru/search/?text=%1"),
        QStringLiteral("https://duckduckgo.com/?q=chat+%1&t=h_"),
        QStringLiteral("https://www.facebook.com/l.php?u=https%3A%2F%2Fexample.com%2F%1"),
        QStringLiteral("https://t.co/%1"),
        QStringLiteral("https://www.reddit.com/r/webdev/comments/%1/"),
        QStringLiteral("https://www.amazon.de/s?k=item%1"),
        QStringLiteral("https://shop%1.example.org/catalogue/item?id=42"),
        QStringLiteral("http://blog.example.net/%1/post?ref=feed"),
        QStringLiteral("https://www.customer%1.com/"),
    };
    QStringList referrers;
    referrers.reserve(Count);
    for (int i = 0; i < Count; ++i)
        referrers.append(templates.at(i % templates.size()).arg(i));

    QElapsedTimer buildTimer;
    buildTimer.start();
    ReferrerHttpHeaderParser::parse(QString());
    const qint64 buildMs = buildTimer.elapsed();

    QElapsedTimer timer;
    timer.start();
    qsizetype recognised = 0;
    for (const QString& referrer : std::as_const(referrers)) {
        if (!ReferrerHttpHeaderParser::parse(referrer).displayName().isEmpty())
            ++recognised;
    }
    const qint64 ns = timer.nsecsElapsed();
    std::printf("rule table built in %lld ms\n", static_cast<long long>(buildMs));
    std::printf("%d referrers (%lld recognised) in %.1f ms: %.0f referrers/second\n", Count, static_cast<long long>(recognised), ns / 1e6,
        Count / (ns / 1e9));
    return 0;
}
