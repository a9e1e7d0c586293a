// Parses a corpus of real User-Agent headers and prints the headers per second on one
// thread and on several threads at once (as the console parses: a repeated header is
// answered from the results each thread keeps; and with every header analysed anew),
// and the share recognised (both the browser and the operating system named).
//
// Usage: bench_user_agent_http_header_parser [CORPUS] [ROUNDS] [--threads N]
//   Each figure is the median of ROUNDS timed passes over the whole corpus (5).
//        bench_user_agent_http_header_parser --write-results [CORPUS]
//   CORPUS: the corpus of the tests (tests/data/user_agents.tsv, the default), a
//   text file with one header per line, or a JSON array of strings or of objects
//   with a "userAgent" member.
//   --write-results rewrites the result columns of a corpus of the tests with what
//   the analysis gives now.

#include "test_support/benchthreads.h"
#include "user_agent_http_header_parser/impl/useragenthttpheaderparserimpl.h"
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

struct Corpus
{
    QStringList headers; // The timed mix, in order, with repeats.
    QStringList comments; // Leading comment lines of a corpus of the tests.
    QList<std::pair<int, QString>> rows; // Count and header, for a corpus of the tests.
};

bool readTestCorpus(QByteArray const& data, Corpus& corpus)
{
    for (QByteArray const& line : data.split('\n')) {
        if (line.startsWith('#')) {
            corpus.comments.append(QString::fromUtf8(line));
            continue;
        }
        if (line.isEmpty())
            continue;
        QList<QByteArray> const columns = line.split('\t');
        bool ok = false;
        int const count = columns.value(0).toInt(&ok);
        if (columns.size() != 6 || !ok)
            return false;
        QString const header = QString::fromUtf8(columns.at(1));
        corpus.rows.append({ count, header });
        for (int i = 0; i < count; ++i)
            corpus.headers.append(header);
    }
    return !corpus.rows.isEmpty();
}

Corpus readCorpus(QString const& path)
{
    Corpus corpus;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot open %s\n", qPrintable(path));
        return corpus;
    }
    QByteArray const data = file.readAll();
    if (readTestCorpus(data, corpus))
        return corpus;
    corpus = Corpus();
    QJsonParseError error;
    QJsonDocument const json = QJsonDocument::fromJson(data, &error);
    if (error.error == QJsonParseError::NoError && json.isArray()) {
        for (QJsonValue const& value : json.array()) {
            QString const header = value.isObject() ? value.toObject().value(QStringLiteral("userAgent")).toString() : value.toString();
            if (!header.isEmpty())
                corpus.headers.append(header);
        }
        return corpus;
    }
    for (QString const& line : QString::fromUtf8(data).split(u'\n')) {
        QString const header = line.trimmed();
        if (!header.isEmpty())
            corpus.headers.append(header);
    }
    return corpus;
}

int writeResults(QString const& path, Corpus const& corpus)
{
    if (corpus.rows.isEmpty()) {
        std::fprintf(stderr, "%s is not a corpus of the tests\n", qPrintable(path));
        return 1;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return 1;
    }
    QTextStream out(&file);
    for (QString const& comment : corpus.comments)
        out << comment << '\n';
    for (auto const& [count, header] : corpus.rows) {
        UserAgentHttpHeader const result = UserAgentHttpHeaderParser::parse(header);
        out << count << '\t' << header << '\t' << result.browserName() << '\t' << result.browserVersion() << '\t' << result.osName() << '\t'
            << result.osVersion() << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    bool const write = arguments.removeAll(QStringLiteral("--write-results")) > 0;
    int threadCount = 4;
    if (qsizetype const at = arguments.indexOf(QStringLiteral("--threads")); at >= 0) {
        threadCount = qMax(1, arguments.value(at + 1).toInt());
        arguments.remove(at, qMin<qsizetype>(2, arguments.size() - at));
    }
    QString const path = arguments.value(0, QStringLiteral(TALVORA_UA_CORPUS));
    int const rounds = arguments.size() > 1 ? qMax(1, arguments.at(1).toInt()) : 5;
    Corpus const corpus = readCorpus(path);
    if (write)
        return writeResults(path, corpus);
    if (corpus.headers.isEmpty()) {
        std::fprintf(stderr, "No headers in %s\n", qPrintable(path));
        return 1;
    }
    QStringList const& headers = corpus.headers;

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
    for (QString const& header : headers) {
        UserAgentHttpHeader const result = UserAgentHttpHeaderParser::parse(header);
        ++browserNames[result.browserName()];
        ++osNames[result.osName()];
        bool const browser = !result.browserName().isEmpty();
        bool const os = !result.osName().isEmpty();
        recognised += browser && os ? 1 : 0;
        browserOnly += browser && !os ? 1 : 0;
        osOnly += os && !browser ? 1 : 0;
    }

    auto const pass = [&headers] {
        for (QString const& header : headers)
            UserAgentHttpHeaderParser::parse(header);
    };
    Throughput const single = medianThroughput(headers.size(), 1, rounds, pass);
    Throughput const parallel = medianThroughput(headers.size(), threadCount, rounds, pass);
    // The rules alone: every header analysed as if it were new.
    auto const analysePass = [&headers] {
        auto const& parser = user_agent_http_header_parser::UserAgentHttpHeaderParserImpl::instance();
        for (QString const& header : headers)
            parser.analyse(header);
    };
    Throughput const singleAnew = medianThroughput(headers.size(), 1, rounds, analysePass);
    Throughput const parallelAnew = medianThroughput(headers.size(), threadCount, rounds, analysePass);

    QTextStream out(stdout);
    out << "corpus: " << headers.size() << " headers (" << QSet<QString>(headers.cbegin(), headers.cend()).size() << " distinct), "
        << rounds << " timed rounds (figures are medians)\n";
    out << "tables built in " << buildMs << " ms\n";
    out << "headers per second, 1 thread: " << qRound64(single.itemsPerSecond) << " ("
        << QString::number(1e6 / single.itemsPerSecond, 'f', 1) << " us per header; " << QString::number(single.busyCores, 'f', 2)
        << " cores busy)\n";
    out << "headers per second, " << threadCount << " threads: " << qRound64(parallel.itemsPerSecond) << " ("
        << QString::number(parallel.itemsPerSecond / single.itemsPerSecond, 'f', 2) << " x one thread; "
        << QString::number(parallel.busyCores, 'f', 2) << " cores busy)\n";
    out << "every header analysed anew, headers per second, 1 thread: " << qRound64(singleAnew.itemsPerSecond) << " ("
        << QString::number(1e6 / singleAnew.itemsPerSecond, 'f', 1) << " us per header); " << threadCount
        << " threads: " << qRound64(parallelAnew.itemsPerSecond) << " ("
        << QString::number(parallelAnew.itemsPerSecond / singleAnew.itemsPerSecond, 'f', 2) << " x one thread)\n";
    out << "recognised (browser and OS): " << recognised << " = " << QString::number(100.0 * recognised / headers.size(), 'f', 1) << " %\n";
    out << "browser only: " << browserOnly << ", OS only: " << osOnly << ", neither: " << headers.size() - recognised - browserOnly - osOnly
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
