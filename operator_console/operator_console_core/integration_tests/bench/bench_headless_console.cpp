// Sign-in to a fully loaded account and a burst of server events, through the
// whole core against the local test service; run by hand, not by CTest.

#include "integration_tests/headlessconsole.h"

#include "model_core/model.h"
#include "model_core/roompool.h"
#include "model_core/visitorpool.h"
#include "network_core/network.h"

#include "test_support/testservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

#include <cstdio>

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

/// Runs the event loop until `done` holds, noting the longest gap between two
/// turns of a 0 ms timer: the longest time the loop was blocked.
qint64 runUntil(const std::function<bool()>& done, qint64* longestBlockMs, int timeoutMs)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    *longestBlockMs = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        *longestBlockMs = qMax(*longestBlockMs, sinceTurn.restart());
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
    qint64 block = 0;
    const qint64 signInMs = runUntil([&] { return console.model()->isOperatorConsoleStateLoaded; }, &block, 120000);
    std::printf("sign-in to loaded: %.2f s (%d visitors, %d rooms), longest block %lld ms, VmHWM %s\n", signInMs / 1000.0,
        int(console.model()->visitorPool->onSiteVisitors().size()), int(console.model()->roomPool->rooms().size()), block,
        qPrintable(peakResidentMemory()));

    std::fflush(stdout);

    // The burst: 10 000 page openings and 10 000 visitor messages, which the
    // service turns into events. Measured twice:
    // - live: the steps go out from a thread of their own while the console's
    //   loop runs, as a busy account's traffic comes; the service paces it;
    // - backlog: the service holds the whole burst before the loop runs, so
    //   the console takes it in as fast as it can, the worst block for it.
    runUntil([] { return false; }, &block, 1000);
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
        sender->start();
        if (!live)
            sender->wait();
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
            &block, 300000);
        sender->wait();
        const int absorbed = console.chatServerEventCount - before;
        std::printf("burst, %s: %d events absorbed in %.2f s (%.0f events/s), longest block %lld ms, VmHWM %s\n", name, absorbed,
            lastEventMs / 1000.0, absorbed * 1000.0 / qMax<qint64>(lastEventMs, 1), block, qPrintable(peakResidentMemory()));
        std::fflush(stdout);
    };
    measure("live", burstSteps(1), true);
    // Building the backlog takes the service several seconds in which the
    // console reads nothing; its resends of the unread frames would then
    // measure the stand-still, not the console.
    control.setSettings(QJsonObject { { "resend_interval_ms", 600000 } });
    measure("backlog", burstSteps(2), false);
    return 0;
}
