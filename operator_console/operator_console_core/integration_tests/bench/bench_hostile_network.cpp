// The console's core against a hostile or broken network, through the local
// test service's faults: what each fault costs in memory, in the longest block
// of the event loop and in log lines, and whether the operator's lines arrive.
// Run by hand, not by CTest:
//   bench_hostile_network [case ...]    each case in a process of its own
//                                       (a crash is reported as such)
//   bench_hostile_network --case NAME   one case in this process
// Cases: deep-dispatch, many-chat-webs, endless-command, endless-poll,
// huge-headers, cut-lines, silent-connections, web-api-hang, web-api-huge-body,
// web-api-redirect, unit-log.

#include "integration_tests/headlessconsole.h"

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/logeventutil.h"
#include "controller/controller.h"
#include "controller/controllerasyncjob.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "network_core/networkintervals.h"
#include "network_profile/networkprofileintervals.h"

#include "test_support/procstatus.h"
#include "test_support/testservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

// Every case creates its account afresh under these names, and the console, the control paths and
// the record queries all use them, so a change here reaches all of them at once.
const QString Company = QStringLiteral("bench");
const QString Login = QStringLiteral("op");
const QString Password = QStringLiteral("pw");
constexpr qint64 MiB = 1024 * 1024;

// Counts the CPU time of the calling thread alone. Only the difference of two readings means
// anything, and both have to be taken on the same thread. Time spent asleep or waiting does not
// move it.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

/// What one stretch of the event loop cost: its longest block in wall time
/// and in the loop thread's CPU time, and the memory peak above where it began.
struct Cost
{
    // A wall time far above the CPU time means that the loop thread was waiting or was not
    // scheduled, not that it was computing. The two maxima are kept separately and may come from
    // different turns of the loop.
    qint64 longestBlockMs = 0;
    double longestBlockCpuMs = 0;
    // Resident memory at the start and the high-water mark at the end, both of the whole process,
    // so that memory taken by other threads counts too.
    long startKib = 0;
    long peakKib = 0;

    // The memory figure is rounded to whole megabytes: a start of 51200 KiB and a peak of 153600
    // KiB give "peak +100 MB".
    QString toString() const
    {
        return QStringLiteral("peak +%1 MB, longest block %2 ms (CPU %3 ms)")
            .arg(double(peakKib - startKib) / 1024, 0, 'f', 0)
            .arg(longestBlockMs)
            .arg(longestBlockCpuMs, 0, 'f', 1);
    }
};

/// Runs the event loop until `done` holds or `timeoutMs` passes; true when done.
bool runUntil(const std::function<bool()>& done, int timeoutMs, Cost* cost = nullptr)
{
    // Stands in when the caller wants no figures, so that the code below can write through c
    // without a check.
    Cost local;
    Cost* c = cost ? cost : &local;
    c->startKib = processStatusKib("VmRSS");
    // The high-water mark covers the life of the process. Without the reset an earlier peak, such
    // as that of the sign-in, would be charged to this stretch.
    resetPeakMemory();
    QElapsedTimer total;
    total.start();
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    double cpuAtTurn = threadCpuMs();
    bool reached = false;
    QTimer ticker;
    // A tick is delivered only when the loop is free, so the gap between two ticks shows how long
    // the loop was held. An idle loop gives about 1 ms; a slot that runs for 300 ms gives a gap of
    // about 300 ms.
    ticker.setInterval(1);
    ticker.setTimerType(Qt::PreciseTimer);
    // The locals are captured by reference, which holds because the ticker is destroyed when the
    // function returns. The condition is checked only on a tick, so a long block can carry the run
    // past its timeout. When the condition and the timeout come true on the same tick, the result
    // is true.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The gap is taken before done() is called, so the time done() itself needs falls into the
        // next gap. Keep the conditions cheap.
        c->longestBlockMs = qMax(c->longestBlockMs, sinceTurn.restart());
        const double cpuNow = threadCpuMs();
        c->longestBlockCpuMs = qMax(c->longestBlockCpuMs, cpuNow - cpuAtTurn);
        cpuAtTurn = cpuNow;
        reached = done();
        if (reached || total.elapsed() > timeoutMs)
            QCoreApplication::exit();
    });
    ticker.start();
    QCoreApplication::exec();
    // Read after the loop has ended, so it is the highest point between the reset above and now.
    c->peakKib = processStatusKib("VmHWM");
    return reached;
}

// The condition never holds, so only the timeout ends the run. The loop keeps turning meanwhile,
// which lets the console send, receive and resend; a plain sleep would stop all of that.
void runFor(int ms, Cost* cost = nullptr)
{
    runUntil([] { return false; }, ms, cost);
}

TestServiceControl control()
{
    return TestService::shared()->control();
}

// For example, "populate" gives "/control/accounts/bench/populate".
QString accountPath(const QString& rest)
{
    return QStringLiteral("/control/accounts/%1/%2").arg(Company, rest);
}

/// A fresh account with one room of the operator's.
qint64 prepareAccount()
{
    // The reset comes first, so that the account is created on a clean service. The account has to
    // exist before it is populated, because the room is given to the operator by login.
    const TestServiceControl c = control();
    c.reset();
    c.createAccount(QJsonObject { { "company", Company },
        { "operators", QJsonArray { QJsonObject { { "login", Login }, { "password", Password }, { "nickname", "Op" } } } } });
    const QJsonObject populated = c.post(accountPath(QStringLiteral("populate")),
                                       QJsonObject { { "visitors", 1 }, { "rooms", 1 }, { "operator", Login }, { "messages_per_room", 2 } })
                                      .toObject();
    // If the reply has no rooms, at(0) yields an undefined value and the id becomes 0.
    return populated.value(QStringLiteral("rooms")).toArray().at(0).toInteger();
}

// Gives null when the console state is not loaded within 30 s, and the callers check for that.
// Faults meant for a working session are set after this returns; dispatchCase builds its own
// console because its fault has to be in place before the sign-in.
std::unique_ptr<HeadlessConsole> signedInConsole()
{
    auto console = std::make_unique<HeadlessConsole>(Company, Login, Password);
    console->network()->connectToChatServer();
    if (!runUntil([&] { return console->model()->isOperatorConsoleStateLoaded; }, 30000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return nullptr;
    }
    // One more second of the loop lets the traffic that follows a sign-in die down before a case
    // starts to measure.
    runFor(1000);
    return console;
}

// The counters run from the moment the handler is installed and are not reset, so the figures of a
// case include its sign-in. The process of its own for each case is what starts them from zero.
int criticalLines = 0;
int warningLines = 0;
QtMessageHandler previousHandler = nullptr;

// Counts the critical and warning lines; the rest stays quiet, as the bench
// measures the core and not the console output.
void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A fatal message counts as a critical one, so there is no third counter to report.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        ++criticalLines;
    if (type == QtWarningMsg)
        ++warningLines;
    // Qt aborts the process once the handler returns from a fatal message, so this is the last
    // chance to get its text out.
    if (previousHandler && type == QtFatalMsg)
        previousHandler(type, context, text);
}

QString dispatchCase(const QJsonObject& shape)
{
    prepareAccount();
    // The fault is set before the console connects, since the document it shapes is the one the
    // sign-in has to load.
    control().setFaults(QJsonObject { { "dispatch_document", shape } });
    HeadlessConsole console(Company, Login, Password);
    console.network()->connectToChatServer();
    Cost cost;
    QElapsedTimer clock;
    clock.start();
    // Running out of the 40 s is a result here and not an error: the text then says "not signed
    // in" and gives the state the network was left in.
    const bool signedIn = runUntil([&] { return console.model()->isOperatorConsoleStateLoaded; }, 40000, &cost);
    return QStringLiteral("%1 after %2 s, state %3; %4; %5 critical lines")
        .arg(signedIn ? QStringLiteral("signed in") : QStringLiteral("not signed in"))
        .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
        .arg(console.network()->networkState().name(), cost.toString())
        .arg(criticalLines);
}

// The sign-in runs undisturbed, then the faults are on for the given time while lines are written,
// and then they are cleared. The cost covers only the stretch with the faults.
QString hostileReplyCase(const QJsonObject& faults, int seconds)
{
    const qint64 roomId = prepareAccount();
    auto console = signedInConsole();
    if (!console)
        return QStringLiteral("sign-in failed");
    // A stream fault also resets the open stream: the channel then polls.
    control().setFaults(faults);
    // Lines every half second keep command posts going.
    int line = 0;
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout,
        [&] { console->controller()->sendTextMessageToChatServer(QStringLiteral("line %1").arg(++line), roomId); });
    writer.start(500);
    Cost cost;
    runFor(seconds * 1000, &cost);
    writer.stop();
    control().clearFaults();
    // Five seconds without faults give the core time to drop the hostile replies and free their
    // buffers before the memory is read again.
    runFor(5000);
    // Compared with the resident size when the faults began: 80 MB then and 95 MB now is reported
    // as 15 MB. The peak is reported separately, so memory that was only borrowed can be told from
    // memory that was kept.
    const long afterKib = processStatusKib("VmRSS");
    return QStringLiteral("%1 s: %2; %3 MB above the start 5 s after the fault; %4 critical lines; state %5")
        .arg(seconds)
        .arg(cost.toString())
        .arg(double(afterKib - cost.startKib) / 1024, 0, 'f', 0)
        .arg(criticalLines)
        .arg(console->network()->networkState().name());
}

// Follows each line by its text: what the controller said when it took the line, what the service
// created, and what the room still shows as undelivered. The comparison comes only after the
// connection has had time to recover.
QString cutLinesCase(int seconds)
{
    const qint64 roomId = prepareAccount();
    auto console = signedInConsole();
    if (!console)
        return QStringLiteral("sign-in failed");
    // A tenth of the schedule (the service resends at the same pace), so that
    // the cuts end sessions within the minute and not only requests.
    network_core_impl::NetworkIntervals::setTimeScale(0.1);
    network_profile_impl::NetworkProfileIntervals::setTimeScale(0.1);
    control().setSettings(QJsonObject { { "resend_interval_ms", 1000 } });
    // Every connection to the chat server is cut every 100 ms; every other
    // two seconds the service also reads a request only 150 ms after it came,
    // as over a slow line, so that a post the service never read ends like
    // one it did, and sessions end.
    control().setFaults(QJsonObject { { "cut_connections", QJsonObject { { "interval_ms", 100 } } } });
    // The first two seconds are without the delay, as the first tick turns it on. An empty object
    // turns it off again. The cut fault is not repeated in these calls, so the case relies on
    // setFaults leaving the faults it does not name in force.
    bool slow = false;
    QTimer slowLine;
    QObject::connect(&slowLine, &QTimer::timeout, [&slow] {
        slow = !slow;
        control().setFaults(QJsonObject { { "delay_ms", slow ? QJsonObject { { "request", 150 } } : QJsonObject() } });
    });
    slowLine.start(2000);
    QStringList accepted;
    QStringList refused;
    int line = 0;
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout, [&] {
        // The running number makes each text unique, which the later matching by text depends on.
        // At one line every 250 ms, a run of 60 s writes about 240 lines.
        const QString text = QStringLiteral("cut line %1").arg(++line);
        (console->controller()->sendTextMessageToChatServer(text, roomId) ? accepted : refused).append(text);
    });
    writer.start(250);
    Cost cost;
    runFor(seconds * 1000, &cost);
    // Both timers stop before the faults are cleared; another tick of slowLine could otherwise put
    // the delay back during the recovery.
    writer.stop();
    slowLine.stop();
    control().clearFaults();
    // Settled: signed in, and nothing sent for a while.
    runUntil([&] { return console->model()->isOperatorConsoleStateLoaded; }, 120000);
    // Leaves time for resends that are still under way, so that a line that is merely late is not
    // counted as lost.
    runFor(30000);

    QMap<QString, int> created;
    // The prefix keeps out the messages that were put into the room when the account was
    // populated.
    for (const QJsonObject& item : control().records(QStringLiteral("messages"), Company, QStringLiteral("created"))) {
        const QString text = item.value(QStringLiteral("message")).toObject().value(QStringLiteral("text")).toString();
        if (text.startsWith(QLatin1String("cut line ")))
            ++created[text];
    }
    QStringList shown;
    // If the model does not have the room, for instance because the console is offline and its
    // model was emptied, nothing counts as shown, and each accepted line that was not created is
    // then counted as lost.
    if (const Room* room = console->model()->roomPool->findRoomByRoomId(roomId)) {
        for (const UndeliveredTextMessage& undelivered : room->undeliveredTextMessages)
            shown.append(undelivered.text);
    }
    int once = 0;
    int twice = 0;
    int shownNotDelivered = 0;
    int lost = 0;
    // Each comparison adds 0 or 1, and exactly one of the four sums grows per accepted line, so
    // together they equal accepted.size(). A line that was created and is still shown as
    // undelivered counts as created. Refused lines are not looked up.
    for (const QString& text : std::as_const(accepted)) {
        const int count = created.value(text);
        once += count == 1;
        twice += count > 1;
        shownNotDelivered += count == 0 && shown.contains(text);
        lost += count == 0 && !shown.contains(text);
    }
    // Qt reads up to two digits after the percent sign, so %10 is a placeholder of its own and not
    // %1 followed by a zero.
    return QStringLiteral("%1 lines in %2 s: %3 accepted, %4 refused; created once %5, more than once %6, shown as not delivered "
                          "%7, lost without a word %8; %9 warning or critical lines; %10")
        .arg(line)
        .arg(seconds)
        .arg(accepted.size())
        .arg(refused.size())
        .arg(once)
        .arg(twice)
        .arg(shownNotDelivered)
        .arg(lost)
        .arg(warningLines + criticalLines)
        .arg(cost.toString());
}

QString silentConnectionsCase(int seconds)
{
    const qint64 roomId = prepareAccount();
    auto console = signedInConsole();
    if (!console)
        return QStringLiteral("sign-in failed");
    // A front leaves the next new connection to the chat server silent, TLS
    // handshake and all, at 5, 25 and 45 s of the minute, on the production
    // schedule, while the operator writes a line every 250 ms.
    for (const int at : { 5, 25, 45 }) {
        // The timers only fire while the loop runs, which it does in runFor below. With a run of
        // 60 s the last fault, at 45 s, leaves 15 s in which lines are still written.
        QTimer::singleShot(at * 1000, [] { control().setFaults(QJsonObject { { "silent_connections", QJsonObject { { "count", 1 } } } }); });
    }
    QElapsedTimer clock;
    clock.start();
    // The value -1 means that no offline spell is open.
    qint64 offlineSinceMs = -1;
    qint64 offlineMs = 0;
    QObject::connect(console->network(), &Network::networkEvent, [&](const NetworkEvent& event) {
        if (event.type != NetworkEventType::NetworkStateChanged)
            return;
        const bool signedIn = console->network()->networkState() == NetworkState::LoggedIn;
        // Several state changes can fall into one spell, and only the first one starts the clock.
        // Leaving LoggedIn at 5200 ms and returning at 7700 ms adds 2500 ms.
        if (!signedIn && offlineSinceMs < 0)
            offlineSinceMs = clock.elapsed();
        if (signedIn && offlineSinceMs >= 0) {
            offlineMs += clock.elapsed() - offlineSinceMs;
            offlineSinceMs = -1;
        }
    });
    QMap<QString, qint64> accepted;
    int refused = 0;
    int line = 0;
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout, [&] {
        const QString text = QStringLiteral("silent line %1").arg(++line);
        // The time of acceptance is wall-clock time and not taken from the elapsed timer, because
        // it is later subtracted from the time_ms values that the service records.
        if (console->controller()->sendTextMessageToChatServer(text, roomId))
            accepted.insert(text, QDateTime::currentMSecsSinceEpoch());
        else
            ++refused;
    });
    writer.start(250);
    Cost cost;
    runFor(seconds * 1000, &cost);
    writer.stop();
    if (offlineSinceMs >= 0)
        offlineMs += clock.elapsed() - offlineSinceMs;
    control().clearFaults();
    runFor(30000);

    QMap<QString, int> created;
    qint64 slowestMs = 0;
    for (const QJsonObject& item : control().records(QStringLiteral("messages"), Company, QStringLiteral("created"))) {
        const QString text = item.value(QStringLiteral("message")).toObject().value(QStringLiteral("text")).toString();
        ++created[text];
        // A line accepted at 1000 and created at 4200 took 3200 ms and is reported as 3.2 s. For a
        // line created more than once, the latest creation counts.
        if (accepted.contains(text))
            slowestMs = qMax(slowestMs, item.value(QStringLiteral("time_ms")).toInteger() - accepted.value(text));
    }
    int once = 0;
    int twice = 0;
    int lost = 0;
    for (auto it = accepted.cbegin(); it != accepted.cend(); ++it) {
        once += created.value(it.key()) == 1;
        twice += created.value(it.key()) > 1;
        // Unlike in cutLinesCase, the undelivered lines of the room are not consulted: any
        // accepted line that the service did not create is lost here.
        lost += created.value(it.key()) == 0;
    }
    // Looks at the posts themselves and not at the messages made from them. The gap is taken
    // between neighbouring records: posts at 1000, 1250 and 9250 give 8000 ms. The first post only
    // sets the starting point, and the silence after the last one is not included.
    int sentAgain = 0;
    qint64 lastCommandMs = 0;
    qint64 longestGapMs = 0;
    for (const QJsonObject& item : control().records(QStringLiteral("sent"), Company, QStringLiteral("command"))) {
        if (item.value(QStringLiteral("name")).toString() != QLatin1String("MESSAGE"))
            continue;
        sentAgain += item.value(QStringLiteral("duplicate")).toBool();
        const qint64 at = item.value(QStringLiteral("time_ms")).toInteger();
        if (lastCommandMs > 0)
            longestGapMs = qMax(longestGapMs, at - lastCommandMs);
        lastCommandMs = at;
    }
    const int afterConfirmation
        = control().get(QStringLiteral("/control/violations?kind=duplicate_after_confirmation")).toObject().value("items").toArray().size();
    return QStringLiteral("%1 lines in %2 s: %3 refused; created once %4, more than once %5, lost %6; MESSAGE posts sent again %7, "
                          "of them after their confirmation %8; no MESSAGE reached the service for at most %9 s; slowest line %10 s; "
                          "offline %11 s; %12 critical lines; %13")
        .arg(line)
        .arg(seconds)
        .arg(refused)
        .arg(once)
        .arg(twice)
        .arg(lost)
        .arg(sentAgain)
        .arg(afterConfirmation)
        .arg(longestGapMs / 1000.0, 0, 'f', 1)
        .arg(slowestMs / 1000.0, 0, 'f', 1)
        .arg(offlineMs / 1000.0, 0, 'f', 1)
        .arg(criticalLines)
        .arg(cost.toString());
}

QString webApiCase(const QJsonObject& fault, int waitSeconds)
{
    prepareAccount();
    auto console = signedInConsole();
    if (!console)
        return QStringLiteral("sign-in failed");
    // Set after the sign-in and before the request, so that the request is the first one the case
    // sends under the fault.
    control().setFaults(QJsonObject { { "web_api", fault } });
    ControllerAsyncJob* job
        = console->controller()->sendCreateBlockedIPRequestToChatServer(QStringLiteral("10.0.0.9"), QStringLiteral("x"));
    bool finished = false;
    // Connected before the loop runs again, so that a finish that arrives through the loop is
    // seen. The job is read again after the wait, so it has to outlive its finished signal.
    QObject::connect(job, &ControllerAsyncJob::finished, [&finished] { finished = true; });
    QElapsedTimer clock;
    clock.start();
    Cost cost;
    runUntil([&] { return finished; }, waitSeconds * 1000, &cost);
    // Whole seconds, cut and not rounded: 29900 ms gives 29.
    const qint64 seconds = clock.elapsed() / 1000;
    runFor(2000);
    // Measured against the resident size at the start of the wait. The two seconds before it let
    // temporary buffers go, so what remains is what is still held while the job exists.
    const long heldKib = processStatusKib("VmRSS") - cost.startKib;
    // The state is asked only of a finished job. The error text is cut to 80 characters to keep
    // the result on one short line.
    const QString outcome = !finished ? QStringLiteral("unfinished after %1 s").arg(seconds)
        : job->state() == ControllerAsyncJob::Succeeded
        ? QStringLiteral("succeeded after %1 s").arg(seconds)
        : QStringLiteral("failed after %1 s (%2)").arg(seconds).arg(job->errorString().left(80));
    // Adds one for each recorded violation whose password_digest is true; an entry without that
    // field reads as false and adds nothing.
    int digestsElsewhere = 0;
    for (const QJsonValue& v :
        control().get(QStringLiteral("/control/violations?kind=web_api_redirect_followed")).toObject().value("items").toArray())
        digestsElsewhere += v.toObject().value(QStringLiteral("password_digest")).toBool();
    return QStringLiteral("%1; %2; %3 MB held 2 s later with the job alive; password digest re-posted elsewhere %4 times")
        .arg(outcome, cost.toString())
        .arg(double(heldKib) / 1024, 0, 'f', 0)
        .arg(digestsElsewhere);
}

QString unitLogCase(int units)
{
    QTemporaryDir logs;
    ApplicationLogger* logger = ApplicationLogger::global();
    logger->setConfig(ApplicationLoggerConfig(
        false, true, LogSeverity::Debug, ApplicationLoggerConfig::MinMaxFileSize, 10, false, QString(), logs.path()));
    // Written after setConfig, because the end of the case searches the logger's files in the
    // temporary directory for this text.
    qInfo() << "BENCH MARKER before the burst";
    qint64 lines = 0;
    qint64 bytes = 0;
    QMap<QString, int> kinds;
    // With a direct connection the counting happens within the logging call, on the thread that
    // logs. Queued events would pile up behind a busy loop and add to the memory that is being
    // measured.
    QObject::connect(
        logger, &ApplicationLogger::logEvent, logger,
        [&](const LogEvent& event) {
            ++lines;
            bytes += application_logger_impl::LogEventUtil::toPlainText(event).toUtf8().size();
            // Only the first 24 characters go into the key, so that lines that differ in a later
            // number or id are counted as one kind.
            ++kinds[event.shortFunctionName() + QStringLiteral(": ") + event.message().left(24)];
        },
        Qt::DirectConnection);

    prepareAccount();
    auto console = signedInConsole();
    if (!console)
        return QStringLiteral("sign-in failed");
    // Taken after the sign-in, so that lines, bytes and events can be reported for the burst
    // alone. The kinds map has no such baseline, so the commonest lines also count those of the
    // sign-in.
    const qint64 linesBefore = lines;
    const qint64 bytesBefore = bytes;
    const int eventsBefore = console->chatServerEventCount;
    // Tiny units the model takes without a word: presence changes of the
    // operator. They go out from a thread of their own while the console's
    // loop runs, as a busy account's traffic comes.
    std::unique_ptr<QThread> sender(QThread::create([units] {
        // Sends batches of 2000, so 100000 units take 50 posts. The qMin shortens the last batch:
        // 5000 units go out as 2000, 2000 and 1000.
        for (int first = 0; first < units; first += 2000) {
            QJsonArray items;
            for (int i = first; i < qMin(units, first + 2000); ++i)
                items.append(QJsonObject { { "name", "PresenceStatusChangedEvent" }, { "args", QJsonArray { 1 } } });
            control().post(QStringLiteral("/control/push"), QJsonObject { { "account", Company }, { "items", items } });
        }
    }));
    sender->start();
    Cost cost;
    // Waits for the units to reach the console and not just for the posts to be done. Any other
    // chat server event counts too, hence the comparison with >=. The limit is ten minutes.
    runUntil([&] { return console->chatServerEventCount - eventsBefore >= units; }, 600000, &cost);
    // This blocks the loop thread, but the cost has already been taken, so the wait does not show
    // in the figures.
    sender->wait();
    runFor(2000);
    QList<QPair<int, QString>> byCount;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        byCount.append({ it.value(), it.key() });
    // Sorts by count, highest first, and by text where counts are equal. The qMin below copes with
    // fewer than three kinds.
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    QStringList commonest;
    for (qsizetype i = 0; i < qMin<qsizetype>(3, byCount.size()); ++i)
        commonest.append(QStringLiteral("%1 x \"%2\"").arg(byCount.at(i).first).arg(byCount.at(i).second));
    // The marker counts as kept if any file the logger still lists contains it.
    bool markerKept = false;
    for (const QFileInfo& file : logger->logFilesListedByTime()) {
        QFile f(file.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("BENCH MARKER before the burst"))
            markerKept = true;
    }
    return QStringLiteral("%1 units: %2 log lines (%3 MB) during the burst; the line written before it %4; %5; commonest: %6")
        .arg(console->chatServerEventCount - eventsBefore)
        .arg(lines - linesBefore)
        .arg(double(bytes - bytesBefore) / MiB, 0, 'f', 1)
        .arg(markerKept ? QStringLiteral("kept") : QStringLiteral("evicted"))
        .arg(cost.toString(), commonest.join(QStringLiteral("; ")));
}

// A null string means an unknown name, and main turns that into an error. A case therefore has to
// return some text even when it fails, as with "sign-in failed".
QString runCase(const QString& name)
{
    if (name == QLatin1String("deep-dispatch"))
        return dispatchCase(QJsonObject { { "deep", 20000 } });
    if (name == QLatin1String("many-chat-webs"))
        return dispatchCase(QJsonObject { { "chat_webs", 100000 } });
    if (name == QLatin1String("endless-command"))
        return hostileReplyCase(QJsonObject { { "endless_reply", QJsonArray { "command" } } }, 20);
    if (name == QLatin1String("endless-poll"))
        return hostileReplyCase(QJsonObject { { "endless_reply", QJsonArray { "poll" } }, { "stream", "reset" } }, 20);
    if (name == QLatin1String("huge-headers"))
        return hostileReplyCase(QJsonObject { { "huge_headers", QJsonObject { { "command", 200 * 1000 * 1000 } } } }, 20);
    if (name == QLatin1String("cut-lines"))
        return cutLinesCase(60);
    if (name == QLatin1String("silent-connections"))
        return silentConnectionsCase(60);
    if (name == QLatin1String("web-api-hang"))
        return webApiCase(QJsonObject { { "fail", "hang" } }, 45);
    if (name == QLatin1String("web-api-huge-body"))
        return webApiCase(QJsonObject { { "fail", "huge_body" }, { "bytes", 300 * 1000 * 1000 } }, 60);
    if (name == QLatin1String("web-api-redirect"))
        return webApiCase(QJsonObject { { "fail", "redirect" }, { "to", "other_host" } }, 30);
    if (name == QLatin1String("unit-log"))
        return unitLogCase(100000);
    return QString();
}

// The list for a run without arguments. A new case needs an entry both here and in runCase:
// missing here it is skipped by default, and missing there its process ends with code 2.
const QStringList AllCases { "deep-dispatch", "many-chat-webs", "endless-command", "endless-poll", "huge-headers", "cut-lines",
    "silent-connections", "web-api-hang", "web-api-huge-body", "web-api-redirect", "unit-log" };

} // namespace

// Plays two parts. With "--case NAME" it runs one case and prints the result; otherwise it starts
// itself once per name, one after another, and prints what each child reported.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Exactly two arguments are needed. A lone "--case" is taken for the name of a case, and its
    // child then reports it as unknown.
    if (args.size() == 2 && args.first() == QLatin1String("--case")) {
        if (!TestService::shared())
            return 2;
        // Installed after the service has been started, so that messages from that start are not
        // counted.
        previousHandler = qInstallMessageHandler(countingHandler);
        const QString result = runCase(args.at(1));
        if (result.isNull()) {
            std::fprintf(stderr, "unknown case %s\n", qPrintable(args.at(1)));
            return 2;
        }
        std::printf("%s\n", qPrintable(result));
        // _Exit does not flush the stdio buffers, so without this the result could be lost when
        // the output goes into the parent's pipe.
        std::fflush(stdout);
        // The service and the console's objects go at exit; a stuck reply must not hold the figures back.
        std::_Exit(0);
    }
    if (args.isEmpty())
        args = AllCases;
    int failures = 0;
    for (const QString& name : std::as_const(args)) {
        QProcess child;
        // Error output passes straight through to the terminal, while standard output is collected
        // so that the name can be printed in front of it.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(app.applicationFilePath(), { QStringLiteral("--case"), name });
        // Waits without a limit, so the cases never overlap and one does not disturb the timing of
        // another. The limits on time are those within the cases.
        child.waitForFinished(-1);
        const QString output = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        // Checked before the exit code, which has no meaning after a crash. Whatever the child
        // printed before it died is still shown.
        if (child.exitStatus() == QProcess::CrashExit) {
            ++failures;
            std::printf("%-18s crashed%s\n", qPrintable(name), output.isEmpty() ? "" : qPrintable(": " + output));
        } else {
            failures += child.exitCode() != 0;
            std::printf("%-18s %s\n", qPrintable(name), qPrintable(output.isEmpty() ? QStringLiteral("no result") : output));
        }
        std::fflush(stdout);
    }
    // Tells of children that crashed or ended with a code other than 0. A case that returns
    // "sign-in failed" ends with 0, so that has to be read from its line.
    return failures ? 1 : 0;
}
