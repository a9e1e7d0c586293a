// Sign-in to a fully loaded account and a burst of server events, through the
// whole core against the local test service; run by hand, not by CTest.
// "--sign-in-only" stops after the sign-in, e.g. to profile it.

#include "integration_tests/headlessconsole.h"

#include "model_core/model.h"
#include "model_core/roompool.h"
#include "model_core/visitorpool.h"
#include "network_core/network.h"
#include "referrer_http_header_parser/referrerhttpheaderparser.h"
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"

#include "test_support/testservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

#include <cstdio>
#include <ctime>

namespace {

const QString Company = QStringLiteral("bench");

QString peakResidentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    }
    return QStringLiteral("?");
}

/// A window must answer within a frame.
constexpr qint64 FrameMs = 16;

/// The gaps between two turns of the event loop while it ran, in wall time and
/// in the CPU time of the loop's thread. On a loaded machine the scheduler
/// stretches wall time; the CPU time is what the console itself spent.
struct Blocks
{
    qint64 longestMs = 0;
    int overFrame = 0;
    double longestCpuMs = 0;
    int overFrameCpu = 0;

    QString toString() const
    {
        return QStringLiteral("longest block %1 ms (CPU %2 ms), over %3 ms: %4 (CPU %5)")
            .arg(longestMs)
            .arg(longestCpuMs, 0, 'f', 1)
            .arg(FrameMs)
            .arg(overFrame)
            .arg(overFrameCpu);
    }
};

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

/// Runs the event loop until `done` holds, noting the gaps between two turns
/// of a 0 ms timer: the times the loop was blocked.
qint64 runUntil(const std::function<bool()>& done, Blocks* blocks, int timeoutMs)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    double cpuAtTurn = threadCpuMs();
    *blocks = Blocks();
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 block = sinceTurn.restart();
        blocks->longestMs = qMax(blocks->longestMs, block);
        if (block > FrameMs)
            ++blocks->overFrame;
        const double cpuNow = threadCpuMs();
        const double cpuBlock = cpuNow - cpuAtTurn;
        cpuAtTurn = cpuNow;
        blocks->longestCpuMs = qMax(blocks->longestCpuMs, cpuBlock);
        if (cpuBlock > FrameMs)
            ++blocks->overFrameCpu;
        if (done() || total.elapsed() > timeoutMs)
            QCoreApplication::exit();
    });
    ticker.start();
    QCoreApplication::exec();
    return total.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The core's Debug lines (one per received unit) go nowhere: written to
    // the terminal they would be most of the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // As the application does at its start: the analysers' tables are built on
    // the thread pool, not by the first visitor's event.
    ReferrerHttpHeaderParser::startPreloading();
    UserAgentHttpHeaderParser::startPreloading();
    TestService* service = TestService::shared();
    if (!service)
        return 1;
    const TestServiceControl control = service->control();
    control.reset();
    control.createAccount(QJsonObject { { "company", Company },
        { "operators", QJsonArray { QJsonObject { { "login", "op" }, { "password", "pw" }, { "nickname", "Op" } } } } });
    control.post(QStringLiteral("/control/accounts/%1/populate").arg(Company),
        QJsonObject { { "visitors", 5000 }, { "rooms", 200 }, { "operator", "op" }, { "messages_per_room", 5 }, { "seed", 1 } });

    HeadlessConsole console(Company, QStringLiteral("op"), QStringLiteral("pw"));
    console.model()->visitorPool->setVisitorMonitoringOn();
    console.network()->connectToChatServer();
    Blocks blocks;
    const qint64 signInMs = runUntil([&] { return console.model()->isOperatorConsoleStateLoaded; }, &blocks, 120000);
    std::printf("sign-in to loaded: %.2f s (%d visitors, %d rooms), %s, VmHWM %s\n", signInMs / 1000.0,
        int(console.model()->visitorPool->onSiteVisitors().size()), int(console.model()->roomPool->rooms().size()),
        qPrintable(blocks.toString()), qPrintable(peakResidentMemory()));

    std::fflush(stdout);
    if (app.arguments().contains(QStringLiteral("--sign-in-only")))
        return 0;

    // The burst: 10 000 page openings and 10 000 visitor messages, which the
    // service turns into events. Measured twice:
    // - live: the steps go out from a thread of their own while the console's
    //   loop runs, as a busy account's traffic comes; the service paces it;
    // - backlog: the service holds the whole burst (its stream stalled) and
    //   then writes it at once, so the console takes it in as fast as it can,
    //   the worst block for it.
    runUntil([] { return false; }, &blocks, 1000);
    const QJsonArray visitors
        = control.get(QStringLiteral("/control/accounts/%1/visitors").arg(Company)).toObject().value("visitors").toArray();
    const auto burstSteps = [&](int round) {
        QList<QJsonArray> batches;
        for (int first = 0; first < 20000; first += 100) {
            QJsonArray lines;
            for (int i = first; i < first + 100; ++i) {
                if (i % 2 == 0) {
                    const qint64 id = visitors.at(200 + (i / 2) % 4800).toObject().value("id").toInteger();
                    lines.append(QStringLiteral("visitor %1 opens https://www.example.com/r%2/p/%3").arg(id).arg(round).arg(i));
                } else {
                    const qint64 id = visitors.at((i / 2) % 200).toObject().value("id").toInteger();
                    lines.append(QStringLiteral("visitor %1 says burst %2 message %3").arg(id).arg(round).arg(i));
                }
            }
            batches.append(lines);
        }
        return batches;
    };
    const auto measure = [&](const char* name, const QList<QJsonArray>& batches, bool live) {
        const int before = console.chatServerEventCount;
        std::atomic<bool> sent { false };
        std::unique_ptr<QThread> sender(QThread::create([&] {
            for (const QJsonArray& lines : batches)
                control.post(QStringLiteral("/control/accounts/%1/do").arg(Company), QJsonObject { { "lines", lines } });
            sent = true;
        }));
        // While the stream is stalled the service only queues; writing to a
        // console that reads nothing would hold each step up instead.
        if (!live)
            control.setFaults(QJsonObject { { "stream", "stall" } });
        sender->start();
        if (!live) {
            sender->wait();
            control.clearFaults();
        }
        QElapsedTimer burst;
        burst.start();
        qint64 lastEventMs = 0;
        int lastCount = before;
        runUntil(
            [&] {
                if (console.chatServerEventCount != lastCount) {
                    lastCount = console.chatServerEventCount;
                    lastEventMs = burst.elapsed();
                }
                // Done once every step went out and nothing came for a second.
                return sent && burst.elapsed() - lastEventMs > 1000;
            },
            &blocks, 300000);
        sender->wait();
        const int absorbed = console.chatServerEventCount - before;
        std::printf("burst, %s: %d events absorbed in %.2f s (%.0f events/s), %s, VmHWM %s\n", name, absorbed, lastEventMs / 1000.0,
            absorbed * 1000.0 / qMax<qint64>(lastEventMs, 1), qPrintable(blocks.toString()), qPrintable(peakResidentMemory()));
        std::fflush(stdout);
    };
    measure("live", burstSteps(1), true);
    // The service would send the backlog's frames again while the console
    // still takes them in; that would measure the resends, not the console.
    control.setSettings(QJsonObject { { "resend_interval_ms", 600000 } });
    measure("backlog", burstSteps(2), false);
    return 0;
}
