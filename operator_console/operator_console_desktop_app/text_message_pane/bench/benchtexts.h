#pragma once

#include <QString>
#include <QStringList>

// The texts of the transcript benchmarks' messages: mostly a few words, every
// third one a line or two, every tenth one a long paragraph; with emoticons
// and a bare link among the words.
inline QString benchTextOf(int i)
{
    static const QStringList words { QStringLiteral("order"), QStringLiteral("shipping"), QStringLiteral("size"), QStringLiteral("colour"),
        QStringLiteral("thanks"), QStringLiteral("invoice"), QStringLiteral("delivery"), QStringLiteral("www.example.com/item"),
        QStringLiteral("\U0001F642"), QStringLiteral("\U0001F44D") };
    const int length = (i % 10 == 0) ? 120 : (i % 3 == 0 ? 30 : 6);
    QStringList text;
    for (int w = 0; w < length; ++w)
        text.append(words.at((i * 7 + w * 3) % words.size()));
    return text.join(QLatin1Char(' '));
}
