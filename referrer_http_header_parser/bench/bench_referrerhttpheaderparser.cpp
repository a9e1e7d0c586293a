// Parses a fixed mix of referrers and prints how many referrers per second
// ReferrerHttpHeaderParser::parse handles once the rule table is built, on one
// thread and on several threads at once.
//
// Usage: bench_referrer_http_header_parser [--threads N]

#include "referrer_http_header_parser/bench/referrerbenchcorpus.h"
#include "referrer_http_header_parser/referrerhttpheaderparser.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <latch>
#include <thread>
#include <vector>

namespace {

// Every thread parses the whole mix; the answer is referrers per second over all
// threads together, from the common start to the last thread's end.
double referrersPerSecond(const QStringList& referrers, int threadCount)
{
    std::latch start(threadCount + 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (const QString& referrer : referrers)
                ReferrerHttpHeaderParser::parse(referrer);
        });
    }
    QElapsedTimer timer;
    start.arrive_and_wait();
    timer.start();
    for (std::thread& thread : threads)
        thread.join();
    return double(referrers.size()) * threadCount / (double(timer.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype threadsAt = arguments.indexOf(QStringLiteral("--threads"));
    const int threadCount = threadsAt >= 0 ? qMax(1, arguments.value(threadsAt + 1).toInt()) : 4;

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
    const double single = referrersPerSecond(referrers, 1);
    const double parallel = referrersPerSecond(referrers, threadCount);

    std::printf("rule table built in %lld ms\n", static_cast<long long>(buildMs));
    std::printf("%lld referrers (%lld recognised)\n", static_cast<long long>(referrers.size()), static_cast<long long>(recognised));
    std::printf("referrers per second, 1 thread: %.0f (%.2f us per referrer)\n", single, 1e6 / single);
    std::printf("referrers per second, %d threads: %.0f (%.2f x one thread)\n", threadCount, parallel, parallel / single);
    return 0;
}
