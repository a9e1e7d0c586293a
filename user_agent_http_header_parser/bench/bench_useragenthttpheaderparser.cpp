// Parses a corpus of real User-Agent headers and prints the headers per second and
// the share recognised (both the browser and the operating system named).
//
// Usage: bench_user_agent_http_header_parser CORPUS [ROUNDS]
//   CORPUS: a text file with one header per line, or a JSON array of strings or of
//   objects with a "userAgent" member.

#include "user_agent_http_header_parser/useragenthttpheaderparser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QStringList readCorpus(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot open %s\n", qPrintable(path));
        return {};
    }
    QByteArray const data = file.readAll();
    QStringList headers;
    QJsonParseError error;
    QJsonDocument const json = QJsonDocument::fromJson(data, &error);
    if (error.error == QJsonParseError::NoError && json.isArray()) {
        for (QJsonValue const& value : json.array()) {
            QString const header = value.isObject() ? value.toObject().value(QStringLiteral("userAgent")).toString() : value.toString();
            if (!header.isEmpty())
                headers.append(header);
        }
        return headers;
    }
    for (QString const& line : QString::fromUtf8(data).split(u'\n')) {
        QString const header = line.trimmed();
        if (!header.isEmpty())
            headers.append(header);
    }
    return headers;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QStringList const arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "Usage: %s CORPUS [ROUNDS]\n", qPrintable(arguments.value(0)));
        return 2;
    }
    QStringList const corpus = readCorpus(arguments.at(1));
    int const rounds = arguments.size() > 2 ? qMax(1, arguments.at(2).toInt()) : 3;
    if (corpus.isEmpty()) {
        std::fprintf(stderr, "No headers in %s\n", qPrintable(arguments.at(1)));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    UserAgentHttpHeaderParser::startPreloading();
    UserAgentHttpHeaderParser::parse(QString());
    qint64 const buildMs = timer.elapsed();

    qsizetype recognised = 0;
    qsizetype browserOnly = 0;
    qsizetype osOnly = 0;
    QHash<QString, int> browserNames;
    QHash<QString, int> osNames;
    timer.restart();
    for (int round = 0; round < rounds; ++round) {
        for (QString const& header : corpus) {
            UserAgentHttpHeader const result = UserAgentHttpHeaderParser::parse(header);
            if (round > 0)
                continue;
            ++browserNames[result.browserName()];
            ++osNames[result.osName()];
            bool const browser = !result.browserName().isEmpty();
            bool const os = !result.osName().isEmpty();
            recognised += browser && os ? 1 : 0;
            browserOnly += browser && !os ? 1 : 0;
            osOnly += os && !browser ? 1 : 0;
        }
    }
    qint64 const parseNs = timer.nsecsElapsed();
    double const parsed = double(corpus.size()) * rounds;

    QTextStream out(stdout);
    out << "corpus: " << corpus.size() << " headers (" << QSet<QString>(corpus.cbegin(), corpus.cend()).size() << " distinct), " << rounds
        << " rounds\n";
    out << "tables built in " << buildMs << " ms\n";
    out << "headers per second: " << qRound64(parsed * 1e9 / double(parseNs)) << " ("
        << QString::number(double(parseNs) / parsed / 1000.0, 'f', 1) << " us per header)\n";
    out << "recognised (browser and OS): " << recognised << " = " << QString::number(100.0 * recognised / corpus.size(), 'f', 1) << " %\n";
    out << "browser only: " << browserOnly << ", OS only: " << osOnly << ", neither: " << corpus.size() - recognised - browserOnly - osOnly
        << "\n";
    auto printTop = [&out](char const* title, QHash<QString, int> const& counts) {
        QList<QPair<int, QString>> sorted;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            sorted.append({ it.value(), it.key() });
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        out << title << ":";
        for (auto const& entry : sorted.mid(0, 8))
            out << " " << (entry.second.isEmpty() ? QStringLiteral("(none)") : entry.second) << " " << entry.first << ";";
        out << "\n";
    };
    printTop("browsers", browserNames);
    printTop("systems", osNames);
    return 0;
}
