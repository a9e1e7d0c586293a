#pragma once

#include <QStringList>

/// The referrers the benchmark parses: search engines early and late in the
/// rule table, social networks, top sites near the end and unknown sites, which
/// try every rule. The tests check the whole list against a plain reading of
/// the rules.
inline QStringList referrerBenchCorpus(int count = 100000)
{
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
    referrers.reserve(count);
    for (int i = 0; i < count; ++i)
        referrers.append(templates.at(i % templates.size()).arg(i));
    return referrers;
}
