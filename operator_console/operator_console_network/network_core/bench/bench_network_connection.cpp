// Server events per second from the local test service through the event
// stream into NetworkEvents, with the process's CPU time. Run by hand:
//   bench_network_connection [unit count] [unit bytes]

#include "network_core/networkcommandfactory.h"
#include "network_core/networkevent.h"
#include "network_core/networkimpl.h"
#include "network_core/networkneeds.h"

#include "test_support/testservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

// The account created on the service, the sign-in and the pushed events must all use this one
// name.
const QString Account = QStringLiteral("bench");

class BenchNeeds : public NetworkNeeds
{
public:
    QString accountName() const override { return Account; }
    bool isReadyForAuthentication() const override { return true; }
    Version applicationVersion() const override { return Version(7, 2, 6, 26111618); }
    QString applicationTargetPlatformId() const override { return QStringLiteral("linux"); }
};

// User plus system time of the whole process, all threads included, so only the difference between
// two calls says something about the measured part.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The benchmark measures the connection, not the console output of its debug lines.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Runs the event loop while it polls, since network events are delivered by that loop. The
// condition is tested before the time limit, so one that already holds succeeds even with a
// timeout of 0.
bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int unitCount = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int unitBytes = argc > 2 ? QByteArray(argv[2]).toInt() : 200;

    TestService* service = TestService::shared();
    if (!service) {
        std::fprintf(stderr, "the local test service could not be started\n");
        return 1;
    }
    TestServiceControl control = service->control();
    control.reset();
    control.createAccount(
        QJsonObject { { "company", Account }, { "operators", QJsonArray { QJsonObject { { "login", "op" }, { "password", "pw" } } } } });
    qInstallMessageHandler(quietHandler);

    auto* network = new network_core_impl::NetworkImpl(new BenchNeeds, QString(), nullptr);
    int received = 0;
    // The sign-in is sent when the server asks for it, so this has to be connected before
    // connectToChatServer. The type is tested before the cast because just that event type carries
    // a name, and other server events are not counted.
    QObject::connect(network, &Network::networkEvent, network, [&](const NetworkEvent& event) {
        if (event.type == NetworkEventType::AuthenticationRequired)
            network->sendCommandToServer(NetworkCommandFactory::operatorLoginCommand(Account, "op", "pw", 1));
        if (event.type == NetworkEventType::ChatServerNetworkEvent
            && static_cast<const ChatServerNetworkEvent&>(event).name == QLatin1String("MESSAGE"))
            ++received;
    });
    network->connectToChatServer();
    if (!waitFor([&] { return network->networkState() == NetworkState::LoggedIn; }, 20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    // The condition never holds, so this simply handles events for half a second, and what follows
    // the sign-in directly stays out of the measurement.
    waitFor([] { return false; }, 500);

    // A MESSAGE event's network string is "MESSAGE <transaction id> <args>";
    // the text argument fills the unit to the wanted size.
    const QString text = QString(qMax(1, unitBytes - 40), u'x');
    // For the default 200 bytes the text has 160 characters, 40 being left for the rest of the
    // unit; a size of 41 or less gives one character. The items are built before the clocks start,
    // so their cost is not measured.
    QJsonArray items;
    for (int i = 0; i < unitCount; ++i)
        items.append(QJsonObject { { "name", "MESSAGE" }, { "args", QJsonArray { 1000 + i, 1, text } } });

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    control.post(QStringLiteral("/control/push"), QJsonObject { { "account", Account }, { "items", items } });
    // After 60 seconds the figures are printed for the units that did arrive, and the exit code
    // becomes 1.
    const bool complete = waitFor([&] { return received >= unitCount; }, 60000);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;

    std::printf("units: %d of %d received, %d bytes each\n", received, unitCount, unitBytes);
    std::printf("wall time: %.3f s (push request included)\n", seconds);
    std::printf("events per second: %.0f\n", received / seconds);
    // The test for zero avoids a division by zero when nothing arrived. As an example, 0.5 s for
    // 1000 events is 500 us each.
    std::printf("process CPU time: %.3f s (%.1f us per event)\n", cpu, received ? cpu * 1e6 / received : 0.0);
    network->logout();
    delete network;
    return complete ? 0 : 1;
}
