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
#include <QTimer>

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

    // The burst goes out in slices of 500 while the loop stands still; between
    // slices the loop runs until the slice is absorbed. Only the loop's time
    // counts, so the rate is the core's, not the control calls'.
    runUntil([] { return false; }, &block, 1000);
    const QJsonArray visitors
        = control.get(QStringLiteral("/control/accounts/%1/visitors").arg(Company)).toObject().value("visitors").toArray();
    qint64 loopMs = 0;
    qint64 longestBlock = 0;
    int absorbed = 0;
    for (int slice = 0; slice < 40; ++slice) {
        const int before = console.chatServerEventCount;
        for (int j = 0; j < 500; ++j) {
            const int i = slice * 500 + j;
            if (i < 10000) {
                const qint64 id = visitors.at(200 + i % 4800).toObject().value("id").toInteger();
                control.post(QStringLiteral("/control/accounts/%1/visitors/%2/open").arg(Company).arg(id),
                    QJsonObject { { "url", QStringLiteral("https://www.example.com/p/%1").arg(i) } });
            } else {
                const qint64 id = visitors.at(i % 200).toObject().value("id").toInteger();
                control.post(QStringLiteral("/control/accounts/%1/visitors/%2/say").arg(Company).arg(id),
                    QJsonObject { { "text", QStringLiteral("burst message %1").arg(i) } });
            }
        }
        loopMs += runUntil([&] { return console.chatServerEventCount - before >= 500; }, &block, 30000);
        longestBlock = qMax(longestBlock, block);
        absorbed += console.chatServerEventCount - before;
    }
    std::printf("burst: %d events absorbed in %.2f s of loop time (%.0f events/s), longest block %lld ms, VmHWM %s\n", absorbed,
        loopMs / 1000.0, absorbed * 1000.0 / qMax<qint64>(loopMs, 1), longestBlock, qPrintable(peakResidentMemory()));
    std::fflush(stdout);
    return 0;
}
