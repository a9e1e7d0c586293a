#include "network_core/args.h"
#include "network_core/dataframe.h"
#include "network_core/dataframepool.h"
#include "network_core/httpchannel.h"
#include "network_core/jsstream.h"
#include "network_core/networkcommand.h"
#include "network_core/networkcommandfactory.h"
#include "network_core/networkdiagnostics.h"
#include "network_core/networkevent.h"
#include "network_core/networkimpl.h"
#include "network_core/networkintervals.h"
#include "network_core/networkunitstringencoder.h"
#include "network_core/repeatedlogline.h"

#include "network_profile/dispatchresponsefactory.h"
#include "network_profile/networkprofileintervals.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/transferdeadlines.h"

#include "fakenetworkneeds.h"

#include "test_support/logcapture.h"
#include "test_support/sanitizers.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <ctime>
#include <functional>

using namespace network_core_impl;

namespace {

const QString Account = QStringLiteral("acme");
const QString OperatorLogin = QStringLiteral("op");
const QString OperatorPassword = QStringLiteral("pass word+1");

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void setTimeScale(double scale)
{
    NetworkIntervals::setTimeScale(scale);
    network_profile_impl::NetworkProfileIntervals::setTimeScale(scale);
}

/// What a network published, in order, with the states read at the moment.
struct Published
{
    NetworkEventType type;
    NetworkState state;
    HttpChannelState channelState;
    QString name; // of a chat server event
    QString argsString; // of a chat server event
    QString message; // of a login error
    qint64 atMillis;
    QString connectionId;
};

/// One network on the local test service, with the part of the application's
/// controller that answers the request to authenticate.
class Harness : public QObject
{
public:
    explicit Harness(const QString& password = OperatorPassword)
        : m_password(password)
    {
        m_clock.start();
        needs = new FakeNetworkNeeds(Account);
        network = new NetworkImpl(needs, QString(), nullptr);
        connect(network, &Network::networkEvent, this, [this](const NetworkEvent& event) { record(event); });
    }
    ~Harness() override { delete network; }

    void record(const NetworkEvent& event)
    {
        Published entry { event.type, network->networkState(), network->httpChannelState(), QString(), QString(), QString(),
            m_clock.elapsed(), network->connectionId() };
        if (event.type == NetworkEventType::ServerUnavailableError)
            entry.message = static_cast<const ServerUnavailableErrorNetworkEvent&>(event).explanation;
        if (event.type == NetworkEventType::ChatServerNetworkEvent) {
            entry.name = static_cast<const ChatServerNetworkEvent&>(event).name;
            entry.argsString = static_cast<const ChatServerNetworkEvent&>(event).argsString;
        }
        if (event.type == NetworkEventType::OperatorLoginError)
            entry.message = static_cast<const OperatorLoginErrorNetworkEvent&>(event).message;
        published.append(entry);
        if (event.type == NetworkEventType::NetworkStateChanged && onStateEntered) {
            // The reaction may replace itself.
            const auto reaction = onStateEntered;
            reaction(entry.state);
        }
        if (event.type == NetworkEventType::AuthenticationRequired && autoLogin) {
            network->sendCommandToServer(NetworkCommandFactory::operatorLoginCommand(Account, OperatorLogin, m_password, /*online*/ 1));
        }
    }

    int count(NetworkEventType type) const
    {
        return int(std::count_if(published.cbegin(), published.cend(), [type](const Published& p) { return p.type == type; }));
    }
    int count(const QString& chatEventName) const
    {
        return int(std::count_if(published.cbegin(), published.cend(), [&](const Published& p) { return p.name == chatEventName; }));
    }
    QList<NetworkState> states() const
    {
        QList<NetworkState> result;
        for (const Published& p : published) {
            if (p.type == NetworkEventType::NetworkStateChanged)
                result.append(p.state);
        }
        return result;
    }
    QList<HttpChannelState> channelStates() const
    {
        QList<HttpChannelState> result;
        for (const Published& p : published) {
            if (p.type == NetworkEventType::ChannelStateChanged)
                result.append(p.channelState);
        }
        return result;
    }

    FakeNetworkNeeds* needs; // Owned by the network.
    NetworkImpl* network; // Owned.
    QList<Published> published;
    bool autoLogin = true;
    /// Runs as the application's reactions to a new state run.
    std::function<void(NetworkState)> onStateEntered;

private:
    QString m_password;
    QElapsedTimer m_clock;
};

TestServiceControl control()
{
    return TestService::shared()->control();
}

/// The records of what the console sent, of one kind.
QList<QJsonObject> sent(const QString& kind, int waitMs = 0, int since = 0)
{
    const QJsonObject answer
        = control()
              .get(QStringLiteral("/control/sent?account=%1&kind=%2&since=%3&wait_ms=%4").arg(Account, kind).arg(since).arg(waitMs))
              .toObject();
    QList<QJsonObject> items;
    for (const QJsonValue& item : answer.value(QStringLiteral("items")).toArray())
        items.append(item.toObject());
    return items;
}

QList<QJsonObject> sentCommands(const QString& name)
{
    QList<QJsonObject> result;
    for (const QJsonObject& item : sent(QStringLiteral("command"))) {
        if (item.value(QStringLiteral("name")).toString() == name)
            result.append(item);
    }
    return result;
}

QJsonArray violations()
{
    return control().get(QStringLiteral("/control/violations")).toObject().value(QStringLiteral("items")).toArray();
}

bool push(const QJsonArray& items, bool anySession = false, QList<qint64>* frameIds = nullptr)
{
    int status = 0;
    const QJsonObject answer = control()
                                   .post(QStringLiteral("/control/push"),
                                       QJsonObject { { "account", Account }, { "any_session", anySession }, { "items", items } }, &status)
                                   .toObject();
    if (frameIds) {
        for (const QJsonValue& ids : answer.value(QStringLiteral("frame_ids")).toObject()) {
            for (const QJsonValue& id : ids.toArray())
                frameIds->append(id.toInteger());
        }
    }
    return status / 100 == 2;
}

int acksOf(qint64 frameId)
{
    const QList<QJsonObject> acks = sent(QStringLiteral("ack"));
    return int(std::count_if(
        acks.cbegin(), acks.cend(), [frameId](const QJsonObject& ack) { return ack.value("frame_id").toInteger() == frameId; }));
}

QJsonObject serverEvent(const QString& name, const QJsonArray& args = {}, bool sync = false)
{
    return QJsonObject { { "name", name }, { "args", args }, { "sync", sync } };
}

/// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"), -1 when unknown.
qint64 memoryStatusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field) + ':'))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

/// Processor time of the calling thread.
qint64 threadCpuMicros()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

/// Starts the peak memory (VmHWM) anew from the current one.
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

/// Runs a real event loop (not QTest::qWait, which sleeps between rounds)
/// until `done` holds; false on time-out.
bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(10);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

/// What a stretch of the event loop costs: its longest turn, on the clock and
/// in the thread's own processor time (which a loaded machine does not
/// stretch), and the memory peak above where it began. Runs from creation.
class LoopCost
{
public:
    LoopCost()
        : m_idleBytes(memoryStatusBytes("VmRSS"))
    {
        resetPeakMemory();
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
            m_longestBlockMs = qMax(m_longestBlockMs, m_sinceTick.restart());
            const qint64 cpu = threadCpuMicros();
            m_longestBlockCpuMs = qMax(m_longestBlockCpuMs, (cpu - m_cpuAtTick) / 1000);
            m_cpuAtTick = cpu;
        });
        m_sinceTick.start();
        m_cpuAtTick = threadCpuMicros();
        m_ticker.start();
    }

    qint64 longestBlockMs() const { return m_longestBlockMs; }
    qint64 longestBlockCpuMs() const { return m_longestBlockCpuMs; }
    qint64 peakAboveIdleBytes() const { return memoryStatusBytes("VmHWM") - m_idleBytes; }
    /// Whether the bounds of a test apply: they are the optimised build's. The
    /// sanitizers' Debug build runs several times slower, and AddressSanitizer's
    /// quarantine keeps every freed buffer resident.
    static bool boundsApply()
    {
        if (BuiltWithAddressSanitizer)
            std::fprintf(stderr, "peak memory and event-loop blocks not checked under AddressSanitizer\n");
        return !BuiltWithAddressSanitizer;
    }
    /// The figures, for a look without load (a log capture would swallow them).
    void print(const QString& what) const
    {
        std::fprintf(stderr, "%s: peak memory %lld MB above idle, longest event-loop block %lld ms (%lld ms of processor time)\n",
            qPrintable(what), peakAboveIdleBytes() / 1000000, m_longestBlockMs, m_longestBlockCpuMs);
    }

private:
    qint64 m_idleBytes;
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_cpuAtTick = 0;
    qint64 m_longestBlockMs = 0;
    qint64 m_longestBlockCpuMs = 0;
};

} // namespace

/// A whole connection against the local test service: sign-in, server events,
/// acknowledgements, logout, the channel's fall-back to polling and the
/// recovery from the service's faults.
class tst_Network : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void signInRoad();
    void plainSessionRequestStaysOnHttps();
    void serverFramesAreAcknowledgedAndPublishedOnce();
    void eventsKeepTheirOrderWhenReceiversSendCommands();
    void backlogOfMegabytesIsPublishedWholeAndInOrder();
    void backlogIsHandledOneSliceATurn();
    void itemsKeepTheirEdgeWhiteSpaceBothWays();
    void oversizedInputIsDroppedAndTheStreamGoesOn_data();
    void oversizedInputIsDroppedAndTheStreamGoesOn();
    void hostileRepliesCostLittleAndEnd_data();
    void hostileRepliesCostLittleAndEnd();
    void hostileDispatchAnswerIsABadAnswer_data();
    void hostileDispatchAnswerIsABadAnswer();
    void manyChatWebsAreCutToTheBest();
    void badByteBeforeABlockInAReadOfItsOwn();
    void abortedStreamIsNotReadAgain();
    void unitsAreLoggedOnceAndCut();
    void unitLinesAreSummedUpOnceASecond();
    void logoutSendsOneLogoutOutsideThePool();
    void missingLoginsSendNothing();
    void loginErrorAfterSteadyOffline();
    void controllerErrorStartsOverAfterAMinute();
    void connectingTimeoutRenewsTheConnectionId();
    void serverUnavailableStopsWithoutRetry();
    void streamAnswersPingsAndCutsBlocks();
    void wideGifReopensTheStream();
    void channelFallsBackToPollingAndFails();
    void recoversFromFaults_data();
    void recoversFromFaults();
    void operatorsWordsAreReportedWithTheirSession();
    void sessionThatConfirmsNoneOfTheOperatorsWordsIsGivenUp();
    void postStuckOnASilentConnectionHoldsTheNextOnlyUntilItsDeadline();

private:
    static void signIn(Harness& harness);
};

void tst_Network::init()
{
    TestService* service = TestService::shared();
    QVERIFY2(service, "the local test service could not be started");
    const TestServiceControl c = service->control();
    QVERIFY(c.reset());
    QVERIFY(c.createAccount(QJsonObject { { "company", Account },
        { "operators",
            QJsonArray { QJsonObject { { "login", OperatorLogin }, { "password", OperatorPassword }, { "nickname", "Op" } } } } }));
    QVERIFY(c.setSettings(QJsonObject { { "ping_interval_ms", 300 } }));
    setTimeScale(1);
}

void tst_Network::cleanup()
{
    if (TestService* service = TestService::shared())
        service->control().clearFaults();
    setTimeScale(1);
    TransferDeadlines::setTimeScale(1);
    processDeferredDeletes();
}

void tst_Network::signIn(Harness& harness)
{
    harness.network->connectToChatServer();
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->networkState(), NetworkState::LoggedIn, 15000);
}

void tst_Network::signInRoad()
{
    LogCapture log;
    Harness harness;
    signIn(harness);

    const QList<NetworkState> states = harness.states();
    QCOMPARE(states,
        (QList<NetworkState> {
            NetworkState::GettingChatWebConfig, NetworkState::Connecting, NetworkState::Authenticating, NetworkState::LoggedIn }));
    QCOMPARE(harness.count(NetworkEventType::AuthenticationRequired), 1);
    QCOMPARE(harness.count(QStringLiteral("StartOperatorConsoleStateLoadingEvent")), 1);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    // The login's confirmation removes it from the pool.
    QTRY_COMPARE(harness.network->dataFramePool().count(), 0);

    const QList<QJsonObject> logins = sentCommands(QStringLiteral("OPLOGIN"));
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.first().value("scheme").toString(), QStringLiteral("https"));
    QCOMPARE(logins.first().value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(logins.first().value("source").toString(), QStringLiteral("body"));
    QVERIFY(harness.network->isSsl());
    QVERIFY(QRegularExpression(QStringLiteral("^7\\.2\\.6_[A-Z]{8}_[A-Z]{8}_LINUX$")).match(harness.network->connectionId()).hasMatch());
    QVERIFY(harness.network->connectionId().contains(harness.network->networkInstanceId()));
    QCOMPARE(violations(), QJsonArray());
    QVERIFY(!log.anyLineContains(OperatorPassword));
    QVERIFY(!log.anyLineContains(QStringLiteral("pass-word")));
}

void tst_Network::plainSessionRequestStaysOnHttps()
{
    QVERIFY(control().setFaults(QJsonObject { { "session_required_plain", true } }));
    LogCapture log;
    Harness harness;
    signIn(harness);
    QVERIFY(harness.network->isSsl());
    QVERIFY(log.anyLineContains(QStringLiteral("The server asked for a plain-HTTP session; staying on HTTPS:")));
    const QList<QJsonObject> logins = sentCommands(QStringLiteral("OPLOGIN"));
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.first().value("scheme").toString(), QStringLiteral("https"));
    QCOMPARE(logins.first().value("source").toString(), QStringLiteral("body"));
    QCOMPARE(violations(), QJsonArray());
    for (const QJsonObject& request : control().requests()) {
        if (request.value("kind").toString() != QLatin1String("dispatch"))
            QCOMPARE(request.value("scheme").toString(), QStringLiteral("https"));
    }
}

void tst_Network::serverFramesAreAcknowledgedAndPublishedOnce()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);

    // The same frame delivered twice: one event, two acknowledgements. The
    // repeat's warning names the frame; its content, which may be a
    // visitor's address, shows at the debug level only.
    LogCapture log;
    QVERIFY(control().setFaults(QJsonObject { { "duplicate_units", 1 } }));
    QList<qint64> frameIds;
    QVERIFY(push({ serverEvent(QStringLiteral("TestTwiceEvent"), { 1, "198.51.100.7" }) }, false, &frameIds));
    QCOMPARE(frameIds.size(), 1);
    QTRY_COMPARE(harness.count(QStringLiteral("TestTwiceEvent")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(acksOf(frameIds.first()), 2, 10000);
    QTest::qWait(300);
    QCOMPARE(harness.count(QStringLiteral("TestTwiceEvent")), 1);
    QCOMPARE(log.texts(QtWarningMsg).filter(QStringLiteral("re-sent")),
        QStringList { QStringLiteral("Server re-sent: dataFrameId=%1").arg(frameIds.first()) });
    for (const LogCapture::Line& line : log.all()) {
        if (line.text.contains(QStringLiteral("198.51.100.7")))
            QCOMPARE(line.type, QtDebugMsg);
    }
    const QStringList wholeRepeat = log.texts(QtDebugMsg).filter(QStringLiteral("Server re-sent:"));
    QCOMPARE(wholeRepeat.size(), 1);
    QVERIFY(wholeRepeat.constFirst().contains(QStringLiteral("198.51.100.7")));

    // A "!" frame is acknowledged at once, not after the 5 s batching that the
    // acknowledgement just sent has started anew.
    frameIds.clear();
    QVERIFY(push({ serverEvent(QStringLiteral("TestSyncEvent"), {}, true) }, false, &frameIds));
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    QTRY_COMPARE_WITH_TIMEOUT(acksOf(frameIds.first()), 1, 10000);
    QVERIFY2(sinceBatch.elapsed() < 3000, qPrintable(QString::number(sinceBatch.elapsed())));
    QCOMPARE(harness.count(QStringLiteral("TestSyncEvent")), 1);
}

void tst_Network::backlogOfMegabytesIsPublishedWholeAndInOrder()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);

    // The console's loop stands still while the service sends: the stream's
    // body piles up to several times what the console takes in one turn, and
    // the turns cut it anywhere, also inside a unit.
    const QString filler = QStringLiteral("é€😀 %1").arg(QString(300, u'x'));
    constexpr int Count = 6000;
    QList<qint64> frameIds;
    for (int first = 0; first < Count; first += 1000) {
        QJsonArray items;
        for (int i = first; i < first + 1000; ++i)
            items.append(serverEvent(QStringLiteral("BacklogEvent"), { i, filler }));
        QVERIFY(push(items, false, &frameIds));
    }
    // A "!" frame sends every confirmation due at once, more than one post
    // can carry.
    QVERIFY(push({ serverEvent(QStringLiteral("BacklogEndEvent"), {}, true) }, false, &frameIds));
    QCOMPARE(frameIds.size(), Count + 1);
    QTRY_COMPARE_WITH_TIMEOUT(harness.count(QStringLiteral("BacklogEvent")), Count, 30000);
    int next = 0;
    for (const Published& p : std::as_const(harness.published)) {
        if (p.name != QLatin1String("BacklogEvent"))
            continue;
        Args args;
        QString text;
        int index = -1;
        QVERIFY(args.loadFromArgsString(p.argsString));
        QVERIFY(args.getInt32(0, &index) && args.getString(1, &text));
        QCOMPARE(index, next++);
        QCOMPARE(text, filler);
    }
    // Every confirmation has left the console; the service has them all once
    // their posts are through. (A frame the service sent again is confirmed
    // again, so "at least once".)
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->dataFrameConfirmationPool().count(), 0, 10000);
    const auto allConfirmed = [&frameIds] {
        QSet<qint64> confirmed;
        for (const QJsonObject& ack : sent(QStringLiteral("ack")))
            confirmed.insert(ack.value(QStringLiteral("frame_id")).toInteger());
        return std::all_of(frameIds.cbegin(), frameIds.cend(), [&confirmed](qint64 id) { return confirmed.contains(id); });
    };
    // Each look at the service's record stops the console's loop: look seldom.
    bool confirmed = false;
    for (int attempt = 0; attempt < 20 && !confirmed; ++attempt) {
        QTest::qWait(500);
        confirmed = allConfirmed();
    }
    QVERIFY(confirmed);
    QCOMPARE(harness.network->networkState(), NetworkState::LoggedIn);
    QCOMPARE(violations(), QJsonArray());
}

void tst_Network::itemsKeepTheirEdgeWhiteSpaceBothWays()
{
    // Items with white space at an edge and items made only of it, ASCII and
    // Unicode, first and last in the list: lost white space or a lost item
    // (which shifts the rest) shows in either direction.
    const QStringList edgeItems { QStringLiteral("hello "), QStringLiteral(" hello"), QStringLiteral("line\n"), QStringLiteral("\tx"),
        QStringLiteral("x\v"), QStringLiteral("\u0085x"), QStringLiteral("x\u00a0"), QStringLiteral("\u2028x"), QStringLiteral("x\u3000"),
        QStringLiteral("\t"), QStringLiteral("\v"), QStringLiteral("\u0085"), QStringLiteral("\u00a0"), QStringLiteral("\u2028"),
        QStringLiteral("\u3000"), QStringLiteral(" "), QStringLiteral("\r\n"), QString() };
    auto itemsOf = [&](int i) { return QStringList { edgeItems.at(i), QString::number(i), edgeItems.at(i) }; };

    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);

    // Console to service.
    const int sentBefore = int(sentCommands(QStringLiteral("MESSAGE")).size());
    for (int i = 0; i < edgeItems.size(); ++i) {
        Args args;
        for (const QString& item : itemsOf(i))
            args.add(item);
        harness.network->sendCommandToServer(NetworkCommand(QStringLiteral("MESSAGE"), args));
    }
    QTRY_COMPARE_WITH_TIMEOUT(sentCommands(QStringLiteral("MESSAGE")).size() - sentBefore, edgeItems.size(), 10000);
    const QList<QJsonObject> received = sentCommands(QStringLiteral("MESSAGE")).mid(sentBefore);
    for (int i = 0; i < edgeItems.size(); ++i) {
        QStringList items;
        for (const QJsonValue& item : received.at(i).value("args").toArray())
            items.append(item.toString());
        QVERIFY2(items == itemsOf(i), qPrintable(QStringLiteral("console to service, item %1: %2").arg(i).arg(items.join(u'|'))));
    }

    // Service to console.
    QJsonArray events;
    for (int i = 0; i < edgeItems.size(); ++i)
        events.append(serverEvent(QStringLiteral("EdgeEvent"), QJsonArray::fromStringList(itemsOf(i))));
    QVERIFY(push(events));
    QTRY_COMPARE_WITH_TIMEOUT(harness.count(QStringLiteral("EdgeEvent")), edgeItems.size(), 10000);
    int i = 0;
    for (const Published& p : std::as_const(harness.published)) {
        if (p.name != QLatin1String("EdgeEvent"))
            continue;
        Args args;
        QVERIFY(args.loadFromArgsString(p.argsString));
        QStringList items;
        for (int k = 0; k < args.count(); ++k) {
            QString item;
            QVERIFY(args.getString(k, &item));
            items.append(item);
        }
        QVERIFY2(items == itemsOf(i), qPrintable(QStringLiteral("service to console, item %1: %2").arg(i).arg(items.join(u'|'))));
        ++i;
    }
    QCOMPARE(violations(), QJsonArray());
}

void tst_Network::oversizedInputIsDroppedAndTheStreamGoesOn_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<qint64>("bytes");

    // Sizes that CI runs in seconds, all well over the limit. Set
    // TALVORA_FULL_SIZE_CHECKS for the sizes of the field reports (a 200 MB
    // line, a 50 MB unit): a few seconds more.
    const bool fullSize = qEnvironmentVariableIsSet("TALVORA_FULL_SIZE_CHECKS");
    const qint64 MiB = 1024 * 1024;
    QTest::newRow("endless line") << QStringLiteral("line") << (fullSize ? Q_INT64_C(200000000) : 40 * MiB);
    QTest::newRow("endless block") << QStringLiteral("block") << (fullSize ? Q_INT64_C(200000000) : 40 * MiB);
    QTest::newRow("well-formed unit") << QStringLiteral("frame") << (fullSize ? Q_INT64_C(50000000) : 20 * MiB);
}

void tst_Network::oversizedInputIsDroppedAndTheStreamGoesOn()
{
    QFETCH(QString, shape);
    QFETCH(qint64, bytes);

    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    QTRY_COMPARE(harness.network->httpChannelState(), HttpChannelState::Stream);
    const QList<HttpChannelState> channelStatesBefore = harness.channelStates();

    LogCapture log;
    const LoopCost cost;
    QVERIFY(push({ QJsonObject { { "flood", QJsonObject { { "bytes", bytes }, { "as", shape } } } },
        serverEvent(QStringLiteral("AfterFloodEvent")) }));
    QVERIFY(runEventLoopUntil([&] { return harness.count(QStringLiteral("AfterFloodEvent")) == 1; }, test_time::scaled(120000)));
    cost.print(QStringLiteral("%1 of %2 bytes").arg(shape).arg(bytes));

    QCOMPARE(harness.count(QStringLiteral("FloodEvent")), 0);
    if (LoopCost::boundsApply()) {
        QVERIFY2(cost.peakAboveIdleBytes() < 100 * 1000 * 1000, qPrintable(QString::number(cost.peakAboveIdleBytes())));
        // No turn of the event loop works for long; on the clock a loaded machine
        // may stretch a turn, so only the figures above show that.
        QVERIFY2(cost.longestBlockCpuMs() < 50, qPrintable(QString::number(cost.longestBlockCpuMs())));
    }
    QCOMPARE(harness.channelStates(), channelStatesBefore);
    QCOMPARE(harness.network->networkState(), NetworkState::LoggedIn);

    // Text outside blocks is dropped quietly; a block over the limit with one
    // critical line that names its size, never its text. The log stays small.
    QStringList dropped;
    qsizetype logged = 0;
    for (const LogCapture::Line& line : log.all()) {
        logged += line.text.size();
        if (line.text.startsWith(QStringLiteral("Dropping a script block of")))
            dropped.append(line.text);
    }
    QCOMPARE(dropped.size(), shape == QLatin1String("line") ? 0 : 1);
    QVERIFY2(logged < 64 * 1024, qPrintable(QString::number(logged)));
    QVERIFY(!log.anyLineContains(QStringLiteral("xxxxxxxxxx")));
    QCOMPARE(violations(), QJsonArray());
}

void tst_Network::hostileRepliesCostLittleAndEnd_data()
{
    QTest::addColumn<QJsonObject>("faults");

    QTest::newRow("endless command replies") << QJsonObject { { "endless_reply", QJsonArray { "command" } } };
    QTest::newRow("endless polls") << QJsonObject { { "endless_reply", QJsonArray { "poll" } }, { "stream", "reset" } };
}

void tst_Network::hostileRepliesCostLittleAndEnd()
{
    QFETCH(QJsonObject, faults);

    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    LogCapture log;
    // A stream fault also resets the open stream: the channel then polls.
    QVERIFY(control().setFaults(faults));

    // Commands keep the posts going; the polls come every 2 s.
    const LoopCost cost;
    QTimer writer;
    int line = 0;
    connect(&writer, &QTimer::timeout, &writer,
        [&] { harness.network->sendCommandToServer(NetworkCommandFactory::setOperatorPresenceCommand(++line % 2 ? 1 : 3)); });
    writer.start(200);
    const auto refused = [&log] {
        return log.anyLineContains(QStringLiteral("Reply refused, ")) || log.anyLineContains(QStringLiteral("Poll reply refused: "));
    };
    runEventLoopUntil([] { return false; }, 6000);
    // The sanitizers' build fills a reply to its limit several times slower.
    if (BuiltWithAddressSanitizer)
        runEventLoopUntil(refused, test_time::scaled(60000));
    writer.stop();
    cost.print(QString::fromLatin1(QTest::currentDataTag()));
    // Each reply is cut off at its limit: bounds with generous margins, the
    // figures are the benchmark's.
    if (LoopCost::boundsApply()) {
        QVERIFY2(cost.peakAboveIdleBytes() < 300 * 1000 * 1000, qPrintable(QString::number(cost.peakAboveIdleBytes())));
        QVERIFY2(cost.longestBlockCpuMs() < 200, qPrintable(QString::number(cost.longestBlockCpuMs())));
    }
    QVERIFY(refused());
    QVERIFY(!log.anyLineContains(QStringLiteral("xxxxxxxxxx")));

    // Every request ended, and the connection goes on once the server behaves.
    QVERIFY(control().clearFaults());
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->networkState(), NetworkState::LoggedIn, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(harness.network->networkAccessManager()->networkReplies().size() <= 2, 40000);
    const NetworkCommand presence = NetworkCommandFactory::setOperatorPresenceCommand(1);
    harness.network->sendCommandToServer(presence);
    QTRY_VERIFY_WITH_TIMEOUT(harness.network->dataFramePool().count() == 0, 20000);
}

void tst_Network::hostileDispatchAnswerIsABadAnswer_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("nested 3 000 deep") << QJsonObject { { "deep", 3000 } }
                                       << QStringLiteral("XML document refused: elements nested more than 256 deep");
    // Over the answer's length before its depth matters.
    QTest::newRow("nested 20 000 deep") << QJsonObject { { "deep", 20000 } } << QStringLiteral("Reply refused, ");
    QTest::newRow("100 000 chat webs") << QJsonObject { { "chat_webs", 100000 } } << QStringLiteral("Reply refused, ");
}

void tst_Network::hostileDispatchAnswerIsABadAnswer()
{
    QFETCH(QJsonObject, document);
    QFETCH(QString, refusal);

    setTimeScale(0.05);
    QVERIFY(control().setFaults(QJsonObject { { "dispatch_document", document } }));
    Harness harness;
    LogCapture log;
    const LoopCost cost;
    harness.network->connectToChatServer();
    // Every host's answer is refused: no chat web, and a retry after a while.
    QVERIFY2(runEventLoopUntil([&] { return log.countLinesContaining(refusal) >= 1; }, test_time::scaled(30000)), qPrintable(refusal));
    QVERIFY(runEventLoopUntil([&] { return harness.states().contains(NetworkState::TemporaryFailureOffline); }, test_time::scaled(20000)));
    cost.print(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(!harness.states().contains(NetworkState::Connecting));
    if (LoopCost::boundsApply()) {
        QVERIFY2(cost.peakAboveIdleBytes() < 200 * 1000 * 1000, qPrintable(QString::number(cost.peakAboveIdleBytes())));
        QVERIFY2(cost.longestBlockCpuMs() < 200, qPrintable(QString::number(cost.longestBlockCpuMs())));
    }

    // A usable document later: the connection signs in.
    QVERIFY(control().clearFaults());
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->networkState(), NetworkState::LoggedIn, 30000);
}

void tst_Network::manyChatWebsAreCutToTheBest()
{
    QVERIFY(control().setFaults(QJsonObject { { "dispatch_document", QJsonObject { { "chat_webs", 100 } } } }));
    Harness harness;
    LogCapture log;
    signIn(harness);
    QCOMPARE(harness.network->diagnostics()->goodChatWebIds().size(), network_profile_impl::DispatchResponseFactory::MaxChatWebs);
    QVERIFY(log.anyLineContains(QStringLiteral("100 chat webs in the dispatch document; the 64 with the lowest metric are kept.")));
}

void tst_Network::badByteBeforeABlockInAReadOfItsOwn()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);

    // A lone lead byte in a read of its own, right before a block's start tag.
    const DataFrame frame(Q_INT64_C(900000000001), QStringLiteral("RawEvent 1 .3.a b"), false);
    const QByteArray block
        = "<script>top.frame(\"" + NetworkUnitStringEncoder::encode(frame.toDataFrameString()).toLatin1() + "\");</script>\r\n";
    QVERIFY(push({ QJsonObject { { "raw_hex", QJsonArray { "c6", QString::fromLatin1(block.toHex()) } }, { "pause_ms", 200 } } }));
    QTRY_COMPARE_WITH_TIMEOUT(harness.count(QStringLiteral("RawEvent")), 1, 10000);
    const auto event = std::find_if(
        harness.published.cbegin(), harness.published.cend(), [](const Published& p) { return p.name == QLatin1String("RawEvent"); });
    QCOMPARE(event->argsString, QStringLiteral(".3.a b"));
}

void tst_Network::abortedStreamIsNotReadAgain()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    QTRY_VERIFY(harness.network->httpChannel()->jsStream());
    QPointer<JsStream> stream = harness.network->httpChannel()->jsStream();

    // The stream holds more than one turn takes when the watchdog aborts it.
    QVERIFY(push({ QJsonObject { { "flood", QJsonObject { { "bytes", 4 * JsStream::ReadSliceBytes }, { "as", "line" } } } } }));
    QTest::qSleep(300);
    QCoreApplication::processEvents();
    LogCapture log;
    QVERIFY(stream);
    stream->onPingTimeout();
    QTest::qWait(300);
    QVERIFY(!log.anyLineContains(QStringLiteral("device not open")));
    QTRY_COMPARE(harness.network->networkState(), NetworkState::LoggedIn);
    // Its end is told once, as what it was.
    const QStringList told = log.texts(QtCriticalMsg).filter(QStringLiteral("/jsstream/"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(QLatin1String("Timed out: ")), qPrintable(told.first()));
}

void tst_Network::unitsAreLoggedOnceAndCut()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    const QString text(100000, u'y');
    auto linesWithText = [](const LogCapture& log) {
        QStringList lines;
        for (const LogCapture::Line& line : log.all()) {
            if (line.text.contains(QStringLiteral("yyyyyyyyyy")))
                lines.append(line.text);
        }
        return lines;
    };

    // A unit at the debug level once, its text cut.
    {
        LogCapture log;
        QVERIFY(push({ serverEvent(QStringLiteral("LongTextEvent"), { text }) }));
        QTRY_COMPARE(harness.count(QStringLiteral("LongTextEvent")), 1);
        QVERIFY(harness.published.last().argsString.contains(text));
        const QStringList lines = linesWithText(log);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QStringLiteral("Decoded: \"")), qPrintable(lines.first().left(100)));
        QVERIFY2(lines.first().size() < StringUtil::LogTextMaxLength + 100, qPrintable(QString::number(lines.first().size())));
        QVERIFY(lines.first().contains(QStringLiteral(" more characters)")));
    }
    // A unit refused: the error lines quote it cut as well.
    {
        LogCapture log;
        QVERIFY(control().setFaults(QJsonObject { { "corrupt_checksum", 1 } }));
        QVERIFY(push({ serverEvent(QStringLiteral("BadTextEvent"), { text }) }));
        QTRY_VERIFY(log.anyLineContains(QStringLiteral("Wrong checksum of networkUnitString=")));
        const QStringList lines = linesWithText(log);
        QVERIFY(!lines.isEmpty());
        for (const QString& line : lines)
            QVERIFY2(line.size() < StringUtil::LogTextMaxLength + 200, qPrintable(line.left(100)));
    }
}

void tst_Network::unitLinesAreSummedUpOnceASecond()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);

    LogCapture log;
    constexpr int Count = 500;
    QJsonArray burst;
    for (int i = 0; i < Count; ++i)
        burst.append(serverEvent(QStringLiteral("TinyEvent"), { i }));
    QVERIFY(push(burst));
    QTRY_COMPARE(harness.count(QStringLiteral("TinyEvent")), Count);
    // The units the allowance still holds are written whole, the others are
    // counted in a line once their second is over; the reads of the stream
    // likewise.
    QTRY_VERIFY(log.anyLineContains(QStringLiteral("more units in the last second")));
    QTest::qWait(RepeatedLogLine::WindowMillis + 200);
    const QRegularExpression summaryPattern(QStringLiteral("^Decoded: (\\d+) more units in the last second$"));
    int whole = 0;
    int counted = 0;
    for (const QString& line : log.texts(QtDebugMsg).filter(QStringLiteral("Decoded:"))) {
        const QRegularExpressionMatch summary = summaryPattern.match(line);
        if (summary.hasMatch())
            counted += summary.captured(1).toInt();
        else
            ++whole;
    }
    // An acknowledgement of the console's own may be among them, and the
    // allowance may grow by a line while the burst is read.
    QVERIFY2(whole > 0 && whole <= RepeatedLogLine::BurstLines + 2, qPrintable(QString::number(whole)));
    QVERIFY2(whole + counted >= Count, qPrintable(QStringLiteral("%1 + %2").arg(whole).arg(counted)));
    QVERIFY(log.texts(QtDebugMsg).filter(QStringLiteral("Received: jsCommands=")).size() <= RepeatedLogLine::BurstLines + 4);
    QVERIFY2(log.count() < 3 * RepeatedLogLine::BurstLines, qPrintable(QString::number(log.count())));
}

void tst_Network::backlogIsHandledOneSliceATurn()
{
    // The service tick comes every 20 ms, so that a backlog meets it often.
    setTimeScale(0.1);
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);

    // Each event costs its receiver 2 ms: a turn's slice holds a few of them,
    // never more, however long the backlog lasts and whoever else asks for
    // service meanwhile. (A slower machine only makes slices shorter.)
    constexpr int Count = 400;
    constexpr unsigned long CostMicros = 2000;
    const int perSlice = NetworkIntervals::UnitHandlingSliceMillis * 1000 / int(CostMicros) + 1;
    connect(harness.network, &Network::networkEvent, &harness, [](const NetworkEvent& event) {
        if (event.type == NetworkEventType::ChatServerNetworkEvent
            && static_cast<const ChatServerNetworkEvent&>(event).name == QLatin1String("SliceEvent"))
            QThread::usleep(CostMicros);
    });
    QJsonArray items;
    for (int i = 0; i < Count; ++i)
        items.append(serverEvent(QStringLiteral("SliceEvent"), { i }));
    QVERIFY(push(items));

    int maxPerTurn = 0;
    QElapsedTimer waited;
    waited.start();
    while (harness.count(QStringLiteral("SliceEvent")) < Count && waited.elapsed() < 30000) {
        const int before = harness.count(QStringLiteral("SliceEvent"));
        QCoreApplication::processEvents();
        maxPerTurn = qMax(maxPerTurn, harness.count(QStringLiteral("SliceEvent")) - before);
    }
    QCOMPARE(harness.count(QStringLiteral("SliceEvent")), Count);
    QVERIFY2(maxPerTurn <= perSlice, qPrintable(QStringLiteral("%1 events in one turn").arg(maxPerTurn)));
}

void tst_Network::eventsKeepTheirOrderWhenReceiversSendCommands()
{
    // The application answers the signed-in state with a command, as the
    // presence manager does, while the state's events wait in one batch.
    Harness harness;
    connect(harness.network, &Network::networkEvent, &harness, [&harness](const NetworkEvent& event) {
        if (event.type == NetworkEventType::NetworkStateChanged && harness.network->networkState() == NetworkState::LoggedIn)
            harness.network->sendCommandToServer(NetworkCommandFactory::setOperatorPresenceCommand(1));
    });
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    QStringList names;
    for (const Published& p : harness.published) {
        if (p.type == NetworkEventType::ChatServerNetworkEvent)
            names.append(p.name);
    }
    QCOMPARE(names.first(), QStringLiteral("StartOperatorConsoleStateLoadingEvent"));
    QVERIFY(names.indexOf(QStringLiteral("LoadAccessRestrictionsIpAddressesEvent"))
        < names.indexOf(QStringLiteral("EndOperatorConsoleStateLoadingEvent")));
    QTRY_VERIFY(!sentCommands(QStringLiteral("PRESENCE")).isEmpty());
}

void tst_Network::logoutSendsOneLogoutOutsideThePool()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.network->dataFramePool().count(), 0);
    harness.network->logout();
    QCOMPARE(harness.network->networkState(), NetworkState::SteadyOffline);
    QCOMPARE(harness.network->dataFramePool().count(), 0);
    QCOMPARE(harness.network->connectionId(), QString());
    QTRY_COMPARE(sentCommands(QStringLiteral("OPLOGOUT")).size(), 1);
    QTest::qWait(500);
    QCOMPARE(sentCommands(QStringLiteral("OPLOGOUT")).size(), 1);

    // Not signed in: no logout command, only the disconnect.
    Harness authenticating;
    authenticating.autoLogin = false;
    authenticating.network->connectToChatServer();
    QTRY_COMPARE_WITH_TIMEOUT(authenticating.network->networkState(), NetworkState::Authenticating, 15000);
    LogCapture log;
    authenticating.network->logout();
    QCOMPARE(authenticating.network->networkState(), NetworkState::SteadyOffline);
    QCOMPARE(log.texts(QtWarningMsg), QStringList());
    QTest::qWait(300);
    QCOMPARE(sentCommands(QStringLiteral("OPLOGOUT")).size(), 1);
}

void tst_Network::missingLoginsSendNothing()
{
    Harness harness;
    harness.needs->readyForAuthentication = false;
    const qsizetype requestsBefore = control().requests().size();
    LogCapture log;
    harness.network->connectToChatServer();
    QCOMPARE(harness.published.size(), 3);
    QCOMPARE(harness.published.at(0).type, NetworkEventType::NetworkStateChanged);
    QCOMPARE(harness.published.at(0).state, NetworkState::GettingChatWebConfig);
    QCOMPARE(harness.published.at(1).type, NetworkEventType::NetworkStateChanged);
    QCOMPARE(harness.published.at(1).state, NetworkState::SteadyOffline);
    QCOMPARE(harness.published.at(2).type, NetworkEventType::InvalidLoginInfo);
    QVERIFY(log.texts(QtCriticalMsg).contains(QStringLiteral("No valid info for authentication.")));
    QTest::qWait(500);
    QCOMPARE(control().requests().size(), requestsBefore);
    QCOMPARE(harness.network->networkState(), NetworkState::SteadyOffline);
}

void tst_Network::loginErrorAfterSteadyOffline()
{
    Harness harness(QStringLiteral("wrong"));
    harness.network->connectToChatServer();
    QTRY_COMPARE_WITH_TIMEOUT(harness.count(NetworkEventType::OperatorLoginError), 1, 15000);
    QCOMPARE(harness.network->networkState(), NetworkState::SteadyOffline);
    const auto error = std::find_if(harness.published.cbegin(), harness.published.cend(),
        [](const Published& p) { return p.type == NetworkEventType::OperatorLoginError; });
    QCOMPARE(error->message, QStringLiteral("Wrong company login, operator login or password."));
    QCOMPARE(error->state, NetworkState::SteadyOffline);
    // The offline state is published before the error, and the server event after it.
    const auto offline = std::find_if(harness.published.cbegin(), harness.published.cend(),
        [](const Published& p) { return p.type == NetworkEventType::NetworkStateChanged && p.state == NetworkState::SteadyOffline; });
    QVERIFY(offline < error);
    QCOMPARE((error + 1)->name, QStringLiteral("OperatorLoginError"));
    QCOMPARE(sentCommands(QStringLiteral("OPLOGOUT")).size(), 0);
}

void tst_Network::controllerErrorStartsOverAfterAMinute()
{
    Harness harness;
    harness.autoLogin = false;
    harness.network->connectToChatServer();
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->networkState(), NetworkState::Authenticating, 15000);
    QVERIFY(push({ serverEvent(QStringLiteral("ControllerError")) }, true));
    QTRY_COMPARE(harness.network->networkState(), NetworkState::TemporaryFailureOffline);
    QCOMPARE(harness.count(NetworkEventType::FailToConnect), 1);
    const int remaining = harness.network->remainingNetworkStateTimeMillis();
    QVERIFY2(remaining > 58000 && remaining <= 60000, qPrintable(QString::number(remaining)));
    QCOMPARE(harness.network->connectionId(), QString());

    // The minute passes at a hundredth of the time: the next attempt begins.
    setTimeScale(0.01);
    harness.network->stateMachine()->setState(NetworkState::TemporaryFailureOffline);
    QTRY_COMPARE_WITH_TIMEOUT(
        harness.states().contains(NetworkState::GettingChatWebConfig) && harness.states().last() != NetworkState::TemporaryFailureOffline,
        true, 5000);
}

void tst_Network::connectingTimeoutRenewsTheConnectionId()
{
    // Two chat webs, so that the time-out's discard leaves one; a silent
    // stream and unanswered polls, so that no session request arrives.
    TestService* service = TestService::shared();
    QJsonArray chatWebs;
    for (const char* id : { "cw1", "cw2" }) {
        chatWebs.append(QJsonObject { { "id", id }, { "metric", 1 }, { "lbf", 100 }, { "address", "127.0.0.1" },
            { "http_port", service->port("chat_http") }, { "https_port", service->port("chat_https") } });
    }
    QVERIFY(control().setDispatch(Account, QJsonObject { { "chat_webs", chatWebs } }));
    QVERIFY(control().setFaults(QJsonObject { { "stream", "stall" }, { "delay_ms", QJsonObject { { "poll", 60000 } } } }));
    Harness harness;
    harness.network->connectToChatServer();
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->networkState(), NetworkState::Connecting, 10000);
    const QString first = harness.network->connectionId();
    const QString firstChatWeb = harness.network->selectedChatWeb().m_chatWebId;
    harness.network->stateMachine()->onStateTimeout();
    QCOMPARE(harness.network->networkState(), NetworkState::Connecting);
    const QString second = harness.network->connectionId();
    QVERIFY(harness.network->selectedChatWeb().m_chatWebId != firstChatWeb);
    QVERIFY(harness.network->httpChannelState().isAlive());
    harness.network->disconnectFromChatServer();

    const QRegularExpression form(QStringLiteral("^(7\\.2\\.6_[A-Z]{8})_[A-Z]{8}(_LINUX)$"));
    const QRegularExpressionMatch firstMatch = form.match(first);
    const QRegularExpressionMatch secondMatch = form.match(second);
    QVERIFY2(firstMatch.hasMatch() && secondMatch.hasMatch(), qPrintable(first + u' ' + second));
    QVERIFY(first != second);
    QCOMPARE(secondMatch.captured(1), firstMatch.captured(1));
    QCOMPARE(secondMatch.captured(2), firstMatch.captured(2));
}

void tst_Network::serverUnavailableStopsWithoutRetry()
{
    QVERIFY(control().setDispatch(Account,
        QJsonObject {
            { "unavailable", QJsonObject { { "explanation", "Closed for the night" }, { "more_info_url", "https://example.com/x" } } } }));
    Harness harness;
    harness.network->connectToChatServer();
    QTRY_COMPARE_WITH_TIMEOUT(harness.count(NetworkEventType::ServerUnavailableError), 1, 15000);
    QCOMPARE(harness.network->networkState(), NetworkState::SteadyOffline);
    QCOMPARE(harness.network->remainingNetworkStateTimeMillis(), -1);
    const auto error = std::find_if(harness.published.cbegin(), harness.published.cend(),
        [](const Published& p) { return p.type == NetworkEventType::ServerUnavailableError; });
    QCOMPARE(error->message, QStringLiteral("Closed for the night"));
    QCOMPARE(error->state, NetworkState::SteadyOffline);
}

void tst_Network::streamAnswersPingsAndCutsBlocks()
{
    Harness harness;
    signIn(harness);
    QTRY_VERIFY(harness.network->httpChannel()->jsStream());
    JsStream* stream = harness.network->httpChannel()->jsStream();
    QTRY_COMPARE(stream->pingWatchdogIntervalMillis(), NetworkIntervals::NextPingMillis);
    QVERIFY(stream->pingWatchdogRemainingMillis() > 60000);

    // Every ping of the service is answered once, by a post of "ack(id)".
    QTRY_VERIFY_WITH_TIMEOUT(sent(QStringLiteral("ping_ack")).size() >= 3, 10000);
    QList<qint64> ids;
    for (const QJsonObject& ack : sent(QStringLiteral("ping_ack"))) {
        QVERIFY(ack.value("known").toBool());
        ids.append(ack.value("ping_id").toInteger());
    }
    QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), ids.size());

    LogCapture log;
    // A block split over two writes acts when its end tag arrives; "<br>" in a start tag is tolerated.
    // The halves go out as one raw item with a pause between them: the service writes
    // nothing else meanwhile, so none of its pings can fall inside the split block.
    const int restarts = int(harness.channelStates().count(HttpChannelState::Idle));
    const QJsonArray halves { QString::fromLatin1(QByteArrayLiteral("<scr<br>ipt>top.conn").toHex()),
        QString::fromLatin1(QByteArrayLiteral("ect()</script>").toHex()) };
    QVERIFY(push({ QJsonObject { { "raw_hex", halves }, { "pause_ms", 1500 } } }));
    QTest::qWait(200);
    QCOMPARE(int(harness.channelStates().count(HttpChannelState::Idle)), restarts);
    QTRY_COMPARE(int(harness.channelStates().count(HttpChannelState::Idle)), restarts + 1);
    QTRY_COMPARE(harness.network->networkState(), NetworkState::LoggedIn);

    QTRY_VERIFY(harness.network->httpChannel()->jsStream());
    QTRY_COMPARE(harness.network->httpChannel()->jsStream()->pingWatchdogIntervalMillis(), NetworkIntervals::NextPingMillis);
    QVERIFY(push({ QJsonObject { { "block", "<script></script>" } } }));
    QTRY_VERIFY(log.anyLineContains(QStringLiteral("Cannot extract JavaScript code from:")));
}

void tst_Network::wideGifReopensTheStream()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.network->httpChannelState(), HttpChannelState::Stream);

    for (const HttpChannelState state : { HttpChannelState::Stream, HttpChannelState::Poll }) {
        harness.network->diagnostics()->setHttpChannelState(state);
        harness.published.clear();
        QVERIFY(control().setFaults(QJsonObject { { "command_reply_width2", 1 } }));
        harness.network->sendCommandToServer(NetworkCommandFactory::setOperatorPresenceCommand(1));
        QTRY_VERIFY(harness.channelStates().contains(HttpChannelState::StreamStart));
        QTRY_COMPARE(harness.network->httpChannelState(), HttpChannelState::Stream);
    }
    QCOMPARE(harness.network->networkState(), NetworkState::LoggedIn);
}

void tst_Network::channelFallsBackToPollingAndFails()
{
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.network->httpChannelState(), HttpChannelState::Stream);

    // Schedule milliseconds run twenty times as fast.
    constexpr double Scale = 0.05;
    setTimeScale(Scale);
    QVERIFY(control().setFaults(QJsonObject { { "stream", "stall" } }));
    harness.published.clear();
    harness.network->httpChannel()->restart();

    QTRY_COMPARE_WITH_TIMEOUT(harness.network->httpChannelState(), HttpChannelState::Poll, 10000);
    auto enteredAt = [&](HttpChannelState state) {
        for (const Published& p : harness.published) {
            if (p.type == NetworkEventType::ChannelStateChanged && p.channelState == state)
                return p.atMillis;
        }
        return qint64(-1);
    };
    const double streamStart = double(enteredAt(HttpChannelState::StreamStart));
    const double streamAndPoll = double(enteredAt(HttpChannelState::StreamAndPoll));
    const double poll = double(enteredAt(HttpChannelState::Poll));
    // 2 s without a ping, then 8 s of stream and polls; allow for a loaded machine.
    QVERIFY2((streamAndPoll - streamStart) / Scale >= 1900 && (streamAndPoll - streamStart) / Scale < 10000,
        qPrintable(QString::number((streamAndPoll - streamStart) / Scale)));
    QVERIFY2((poll - streamAndPoll) / Scale >= 7000 && (poll - streamAndPoll) / Scale < 16000,
        qPrintable(QString::number((poll - streamAndPoll) / Scale)));

    // Polls every 2 s of the schedule.
    const qsizetype pollsBefore = control().requests({ { "kind", "poll" } }).size();
    QTest::qWait(int(10000 * Scale));
    const qsizetype polls = control().requests({ { "kind", "poll" } }).size() - pollsBefore;
    QVERIFY2(polls >= 2 && polls <= 6, qPrintable(QString::number(polls)));
    QCOMPARE(harness.network->networkState(), NetworkState::LoggedIn);

    // Polls that never answer: 10 s later the channel fails and the signed-in
    // connection goes on reconnecting.
    QVERIFY(control().setFaults(QJsonObject { { "delay_ms", QJsonObject { { "poll", 60000 } } } }));
    QTRY_VERIFY_WITH_TIMEOUT(harness.channelStates().contains(HttpChannelState::Fail), 10000);
    const double fail = double(enteredAt(HttpChannelState::Fail));
    QVERIFY(harness.states().contains(NetworkState::Reconnecting));
    QVERIFY2(fail - poll >= 10000 * Scale, qPrintable(QString::number(fail - poll)));

    // Without faults a ping during stream-and-poll stops the polls.
    QVERIFY(control().clearFaults());
    setTimeScale(1);
    harness.network->httpChannel()->restart();
    harness.network->diagnostics()->setHttpChannelState(HttpChannelState::StreamAndPoll);
    // The restarted stream first signs in again after the failure above: a
    // busy machine takes seconds for that before the first ping.
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->httpChannelState(), HttpChannelState::Stream, 15000);
    const qsizetype pollsAtStream = control().requests({ { "kind", "poll" } }).size();
    QTest::qWait(2500);
    QCOMPARE(control().requests({ { "kind", "poll" } }).size(), pollsAtStream);
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->networkState(), NetworkState::LoggedIn, 15000);
}

void tst_Network::recoversFromFaults_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<bool>("dropStreams");
    QTest::addColumn<int>("faultMillis");

    QTest::newRow("dropped stream") << QJsonObject() << true << 0;
    QTest::newRow("reset streams") << QJsonObject { { "stream", "reset" } } << true << 600;
    // Shorter than the channel's 10 s failure time-out (a tenth of it in real time).
    QTest::newRow("refused connections") << QJsonObject { { "refuse", QJsonArray { "chat_https" } } } << true << 300;
    QTest::newRow("stalled stream") << QJsonObject { { "stream", "stall" } } << false << 5000;
}

void tst_Network::recoversFromFaults()
{
    QFETCH(QJsonObject, faults);
    QFETCH(bool, dropStreams);
    QFETCH(int, faultMillis);

    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    QTRY_COMPARE(harness.network->dataFramePool().count(), 0);
    const qsizetype presenceBefore = sentCommands(QStringLiteral("PRESENCE")).size();

    // A tenth of the schedule: the channel's 10 s failure time-out still
    // outlasts a short refusal on a loaded machine.
    setTimeScale(0.1);
    if (!faults.isEmpty())
        QVERIFY(control().setFaults(faults));
    if (dropStreams)
        control().post(QStringLiteral("/control/streams/drop"), QJsonObject { { "account", Account }, { "mode", "reset" } });
    QVERIFY(push({ serverEvent(QStringLiteral("DuringFaultEvent"), { 1 }), serverEvent(QStringLiteral("DuringFaultEvent"), { 2 }) }));
    harness.network->sendCommandToServer(NetworkCommandFactory::setOperatorPresenceCommand(3));
    QTest::qWait(faultMillis);
    QVERIFY(control().clearFaults());
    QVERIFY(push({ serverEvent(QStringLiteral("AfterFaultEvent")) }));

    QTRY_COMPARE_WITH_TIMEOUT(harness.count(QStringLiteral("AfterFaultEvent")), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(harness.count(QStringLiteral("DuringFaultEvent")), 2, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->networkState(), NetworkState::LoggedIn, 20000);
    QVERIFY(harness.network->httpChannelState().isAlive());
    QTRY_VERIFY_WITH_TIMEOUT(sentCommands(QStringLiteral("PRESENCE")).size() > presenceBefore, 10000);
    QTest::qWait(500);
    QCOMPARE(harness.count(QStringLiteral("DuringFaultEvent")), 2);
    QCOMPARE(harness.count(QStringLiteral("AfterFaultEvent")), 1);
    QCOMPARE(harness.count(QStringLiteral("StartOperatorConsoleStateLoadingEvent")), 1);
    QCOMPARE(violations(), QJsonArray());
}

void tst_Network::operatorsWordsAreReportedWithTheirSession()
{
    Harness harness;
    UnconfirmedCommandList reported;
    connect(harness.network, &Network::commandsUnconfirmed, &harness,
        [&reported](const UnconfirmedCommandList& commands) { reported += commands; });
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    QTRY_COMPARE(harness.network->dataFramePool().count(), 0);

    // Every chat web refuses for a while: the console gives the session up
    // and starts over, which takes a twentieth of the schedule here. The
    // operator writes just as the connection is found lost: the connection
    // still takes commands then, and no post of them gets through.
    const NetworkCommand message = NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("still there?"));
    const NetworkCommand edit = NetworkCommandFactory::editMessageCommand(42, 7, QStringLiteral("fixed"));
    harness.onStateEntered = [&](NetworkState state) {
        if (state != NetworkState::Reconnecting)
            return;
        harness.onStateEntered = nullptr;
        harness.network->sendCommandToServer(message);
        harness.network->sendCommandToServer(NetworkCommandFactory::setRoomTypingStateCommand(42, false));
        harness.network->sendCommandToServer(edit);
    };
    setTimeScale(0.05);
    QVERIFY(control().setFaults(QJsonObject { { "refuse", QJsonArray { "chat_http", "chat_https" } } }));
    control().post(QStringLiteral("/control/streams/drop"), QJsonObject { { "account", Account }, { "mode", "reset" } });
    QTRY_VERIFY_WITH_TIMEOUT(harness.network->networkState().isOffline(), 20000);
    QVERIFY(!harness.onStateEntered);
    // Reported once, in order, as certainly not delivered; the typing notice
    // of the lost session is not worth a word.
    QTRY_COMPARE_WITH_TIMEOUT(
        reported, (UnconfirmedCommandList { { message.toNetworkString(), false }, { edit.toNetworkString(), false } }), 10000);
    QCOMPARE(harness.network->dataFramePool().count(), 0);

    // The connection sends none of them again: that is for the receiver of
    // the report to decide.
    QVERIFY(control().clearFaults());
    QTRY_COMPARE_WITH_TIMEOUT(harness.count(QStringLiteral("StartOperatorConsoleStateLoadingEvent")), 2, 30000);
    QTest::qWait(300);
    QVERIFY(sentCommands(QStringLiteral("MESSAGE")).isEmpty());
    QVERIFY(sentCommands(QStringLiteral("EDIT_MESSAGE")).isEmpty());

    // A sign-out while a post of a message is still on its way reports the
    // message once the post has ended: it may have arrived.
    reported.clear();
    setTimeScale(1);
    QVERIFY(control().setFaults(QJsonObject { { "delay_ms", QJsonObject { { "command", 1500 } } } }));
    const NetworkCommand late = NetworkCommandFactory::sendMessageCommand(42, 1700000000002, QStringLiteral("late"));
    // Posted at once, not behind a post of confirmations still connecting.
    QTRY_VERIFY(!harness.network->hasUnwrittenPost());
    harness.network->sendCommandToServer(late);
    QVERIFY(harness.network->hasUnwrittenPost());
    QCOMPARE(harness.network->dataFramePool().count(), 1);
    harness.network->logout();
    QCOMPARE(harness.network->networkState(), NetworkState::SteadyOffline);
    QVERIFY(reported.isEmpty());
    QCOMPARE(harness.network->undeliveredDataFrames().unsettledCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(reported, (UnconfirmedCommandList { { late.toNetworkString(), true } }), 10000);
    QCOMPARE(harness.network->undeliveredDataFrames().unsettledCount(), 0);
}

void tst_Network::sessionThatConfirmsNoneOfTheOperatorsWordsIsGivenUp()
{
    Harness harness;
    UnconfirmedCommandList reported;
    connect(harness.network, &Network::commandsUnconfirmed, &harness,
        [&reported](const UnconfirmedCommandList& commands) { reported += commands; });
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    QTRY_COMPARE(harness.network->dataFramePool().count(), 0);

    // The service takes the message but never confirms it: after its fifth
    // unconfirmed send the console starts a new session, and reports the
    // message as one that may have arrived.
    setTimeScale(0.02);
    QVERIFY(control().setFaults(QJsonObject { { "withhold_confirmations", -1 } }));
    LogCapture log;
    const NetworkCommand message = NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("hello?"));
    harness.network->sendCommandToServer(message);
    QTRY_COMPARE_WITH_TIMEOUT(reported, (UnconfirmedCommandList { { message.toNetworkString(), true } }), 20000);
    QVERIFY(log.anyLineContains(QStringLiteral("The chat server confirmed none of 5 sends of an operator's command; connecting anew")));
    // Within its session it went out five times under one frame id, which the
    // service takes once.
    const QList<QJsonObject> sends = sentCommands(QStringLiteral("MESSAGE"));
    QCOMPARE(sends.size(), 5);
    QCOMPARE(sends.first().value(QStringLiteral("frame_id")), sends.last().value(QStringLiteral("frame_id")));
    QVERIFY(control().clearFaults());
    QTRY_COMPARE_WITH_TIMEOUT(harness.network->networkState(), NetworkState::LoggedIn, 20000);
}

void tst_Network::postStuckOnASilentConnectionHoldsTheNextOnlyUntilItsDeadline()
{
    // Pings far apart, so that the operator's post makes the next connection.
    QVERIFY(control().setSettings(QJsonObject { { "ping_interval_ms", 60000 } }));
    Harness harness;
    signIn(harness);
    QTRY_COMPARE(harness.count(QStringLiteral("EndOperatorConsoleStateLoadingEvent")), 1);
    QTRY_VERIFY(harness.network->dataFramePool().count() == 0 && !harness.network->dataFrameConfirmationPool().isSendRequired()
        && !harness.network->hasUnwrittenPost());

    // The connection of the first message's post gets no TLS handshake: the
    // post waits for it, and the second message waits for the post, until
    // the exchange gives the connection up at its deadline. Then the second
    // goes out, and the first follows at its resend interval.
    const qsizetype statesBefore = harness.states().size();
    LogCapture log;
    TransferDeadlines::setTimeScale(0.02 * test_time::factor());
    const int deadline = TransferDeadlines::toTimerMillis(TransferDeadlines::ConnectMillis);
    QVERIFY(control().setFaults(QJsonObject { { "silent_connections", QJsonObject { { "count", 1 } } } }));
    const NetworkCommand first = NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("first"));
    const NetworkCommand second = NetworkCommandFactory::sendMessageCommand(42, 1700000000001, QStringLiteral("second"));
    QElapsedTimer clock;
    clock.start();
    harness.network->sendCommandToServer(first);
    QVERIFY(harness.network->hasUnwrittenPost());
    harness.network->sendCommandToServer(second);
    const auto messages = [] {
        QStringList result;
        for (const QJsonObject& item : sentCommands(QStringLiteral("MESSAGE")))
            result.append(item.value(QStringLiteral("network_string")).toString());
        return result;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!messages().isEmpty(), 20000);
    QVERIFY2(clock.elapsed() >= deadline, qPrintable(QStringLiteral("%1 ms of %2").arg(clock.elapsed()).arg(deadline)));
    QCOMPARE(messages(), QStringList { second.toNetworkString() });
    // Given up by the exchange, not by the post's own longer time-out.
    const QStringList told = log.texts(QtCriticalMsg).filter(QStringLiteral("/command/"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QLatin1String("error=TimeoutError")), qPrintable(told.first()));
    QTRY_COMPARE_WITH_TIMEOUT(messages(), (QStringList { second.toNetworkString(), first.toNetworkString() }), 20000);
    QTRY_COMPARE(harness.network->dataFramePool().count(), 0);

    // The front did hold the connection, and the session went on throughout.
    const QJsonObject faultsLeft = control().get(QStringLiteral("/control/faults")).toObject();
    QCOMPARE(faultsLeft.value(QStringLiteral("silent_connections")).toObject().value(QStringLiteral("count")).toInt(), 0);
    QCOMPARE(harness.network->networkState(), NetworkState::LoggedIn);
    QCOMPARE(harness.states().size(), statesBefore);
    QCOMPARE(violations(), QJsonArray());
}

TALVORA_TEST_CLASS(tst_Network)
#include "tst_network.moc"
