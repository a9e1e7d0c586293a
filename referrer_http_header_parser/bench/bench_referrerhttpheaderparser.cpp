// Parses a fixed mix of referrers and prints how many referrers per second
// ReferrerHttpHeaderParser::parse handles once the rule table is built, on one
// thread and on several threads at once.
//
// Usage: bench_referrer_http_header_parser [--threads N] [--rounds N]
//   Each figure is the median of ROUNDS timed passes over the whole mix (5).

#include "referrer_http_header_parser/bench/referrerbenchcorpus.h"
#include "referrer_http_header_parser/referrerhttpheaderparser.h"
#include "test_support/benchthreads.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const auto option = [&arguments](const char* name, int fallback) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at >= 0 ? qMax(1, arguments.value(at + 1).toInt()) : fallback;
    };
    const int threadCount = option("--threads", 4);
    const int rounds = option("--rounds", 5);

    const QStringList referrers = referrerBenchCorpus();

    QElapsedTimer buildTimer;
    buildTimer.start();
    ReferrerHttpHeaderParser::parse(QString());
    const qint64 buildMs = buildTimer.elapsed();

    qsizetype recognised = 0;
    for (const QString& referrer : referrers) {
        if (!ReferrerHttpHeaderParser::parse(referrer).displayName().isEmpty())
            ++recognised;
    }
    const auto pass = [&referrers] {
        for (const QString& referrer : referrers)
            ReferrerHttpHeaderParser::parse(referrer);
    };
    const Throughput single = medianThroughput(referrers.size(), 1, rounds, pass);
    const Throughput parallel = medianThroughput(referrers.size(), threadCount, rounds, pass);

    std::printf("rule table built in %lld ms\n", static_cast<long long>(buildMs));
    std::printf("%lld referrers (%lld recognised), median of %d rounds\n", static_cast<long long>(referrers.size()),
        static_cast<long long>(recognised), rounds);
    std::printf("referrers per second, 1 thread: %.0f (%.2f us per referrer; %.2f cores busy)\n", single.itemsPerSecond,
        1e6 / single.itemsPerSecond, single.busyCores);
    std::printf("referrers per second, %d threads: %.0f (%.2f x one thread; %.2f cores busy)\n", threadCount, parallel.itemsPerSecond,
        parallel.itemsPerSecond / single.itemsPerSecond, parallel.busyCores);
    return 0;
}
