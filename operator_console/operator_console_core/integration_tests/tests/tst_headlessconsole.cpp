#include "integration_tests/headlessconsole.h"

#include "controller/controller.h"
#include "controller/impl/controllerimpl.h"
#include "controller/impl/textmessagedeliverymanager.h"
#include "model_core/accessrestrictionspool.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_core/visitorpool.h"
#include "model_entities/accessrestrictionsipaddress.h"
#include "model_entities/cannedresponse.h"
#include "model_entities/operator.h"
#include "model_entities/textmessage.h"
#include "model_entities/visitor.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "network_core/networkintervals.h"
#include "network_profile/networkprofileintervals.h"
#include "qtaux_network/transferdeadlines.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString Company = QStringLiteral("acme");
const QString OperatorLogin = QStringLiteral("op");
const QString OperatorPassword = QStringLiteral("pass word+1");
constexpr int SignInTimeoutMs = 20000;

void setTimeScale(double scale)
{
    network_core_impl::NetworkIntervals::setTimeScale(scale);
    network_profile_impl::NetworkProfileIntervals::setTimeScale(scale);
    TransferDeadlines::setTimeScale(scale);
}

TestServiceControl control()
{
    return TestService::shared()->control();
}

QString accountPath(const QString& rest)
{
    return QStringLiteral("/control/accounts/%1/%2").arg(Company, rest);
}

QJsonObject postOk(const QString& path, const QJsonObject& body)
{
    int status = 0;
    const QJsonValue answer = control().post(path, body, &status);
    if (status / 100 != 2)
        qWarning() << "control call failed:" << path << status << answer;
    return answer.toObject();
}

QJsonObject world()
{
    return control().get(accountPath(QStringLiteral("world"))).toObject();
}

/// The records of one kind (`sent`, `messages`, `requests`) for the account.
QList<QJsonObject> records(const QString& what, const QString& kind = QString())
{
    return control().records(what, Company, kind);
}

int sentCommandCount(const QString& name)
{
    int count = 0;
    for (const QJsonObject& item : records(QStringLiteral("sent"), QStringLiteral("command"))) {
        if (item.value(QStringLiteral("name")).toString() == name)
            ++count;
    }
    return count;
}

/// What the service holds of a room and what the model holds, side by side;
/// empty when they agree on every message (id, order, text, version).
QString roomDifference(Model* model, qint64 roomId)
{
    const QJsonObject room = control().get(accountPath(QStringLiteral("rooms/%1").arg(roomId))).toObject();
    const QJsonArray serviceMessages = room.value(QStringLiteral("messages")).toArray();
    Room* modelRoom = model->roomPool->findRoomByRoomId(roomId);
    if (!modelRoom)
        return QStringLiteral("room %1 is not in the model").arg(roomId);
    const TextMessageList& modelMessages = modelRoom->textMessagePool->textMessageList;
    if (modelMessages.size() != serviceMessages.size())
        return QStringLiteral("room %1: %2 messages in the model, %3 on the service")
            .arg(roomId)
            .arg(modelMessages.size())
            .arg(serviceMessages.size());
    for (int i = 0; i < modelMessages.size(); ++i) {
        const QJsonObject expected = serviceMessages.at(i).toObject();
        const TextMessage& actual = modelMessages.at(i);
        if (actual.m_textMessageId != expected.value(QStringLiteral("id")).toInteger()
            || actual.m_text != expected.value(QStringLiteral("text")).toString()
            || actual.m_version != expected.value(QStringLiteral("version")).toInteger()) {
            return QStringLiteral("room %1, message %2: model %3 v%4 \"%5\", service %6 v%7 \"%8\"")
                .arg(roomId)
                .arg(i)
                .arg(actual.m_textMessageId)
                .arg(actual.m_version)
                .arg(actual.m_text)
                .arg(expected.value(QStringLiteral("id")).toInteger())
                .arg(expected.value(QStringLiteral("version")).toInteger())
                .arg(expected.value(QStringLiteral("text")).toString());
        }
    }
    return QString();
}

/// Ids created more than once in the service's record of a room, or created
/// messages that the record does not hold; empty when each is there once.
QString createdTwice(qint64 roomId)
{
    QSet<qint64> seen;
    for (const QJsonObject& item : records(QStringLiteral("messages"), QStringLiteral("created"))) {
        if (item.value(QStringLiteral("room_id")).toInteger() != roomId)
            continue;
        const qint64 id = item.value(QStringLiteral("message")).toObject().value(QStringLiteral("id")).toInteger();
        if (seen.contains(id))
            return QStringLiteral("message %1 created twice").arg(id);
        seen.insert(id);
    }
    return QString();
}

QStringList sortedTexts(const TextMessageList& messages)
{
    QStringList texts;
    for (const TextMessage& message : messages)
        texts.append(message.m_text);
    texts.sort();
    return texts;
}

/// The operator's texts as the console sends them: trimmed.
QStringList expectedOperatorTexts(int first, int count)
{
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts.append(QStringLiteral("operator line %1 & <i>").arg(i));
    texts.sort();
    return texts;
}

} // namespace

/// The core of one profile without a window against the local test service:
/// signing in and loading the account, a chat with a visitor, the chat through
/// the service's faults, and the sign-ins that must end.
class tst_HeadlessConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void signInLoadsTheWholeAccount();
    void chatWithAVisitorAgreesWithTheService();
    void chatSurvivesFaults_data();
    void chatSurvivesFaults();
    void failedSignInsEndWithoutRetrying_data();
    void failedSignInsEndWithoutRetrying();
    void plainSessionRequestIsAnsweredOverHttps();
    void linesThroughCutConnectionsArriveOnceOrAreShownUndelivered();
    void connectionsHeldSilentNeitherSignOutNorResend();

private:
    /// Visitor monitoring on from the start, as the visitors view asks for it:
    /// the model takes the visitors of the sign-in only then.
    std::unique_ptr<HeadlessConsole> signedInConsole(bool monitorVisitors = false);
    qint64 acceptedCall(HeadlessConsole* console, qint64 visitorId);
    /// `count` messages each way, the operator's with blanks around them,
    /// which the console trims; false when the console would not take one.
    bool exchange(HeadlessConsole* console, qint64 roomId, qint64 visitorId, int first, int count);
};

void tst_HeadlessConsole::init()
{
    TestService* service = TestService::shared();
    QVERIFY2(service, "the local test service could not be started");
    const TestServiceControl c = service->control();
    QVERIFY(c.reset());
    QVERIFY(c.createAccount(QJsonObject { { "company", Company },
        { "operators",
            QJsonArray { QJsonObject { { "login", OperatorLogin }, { "password", OperatorPassword }, { "nickname", "Op" } },
                QJsonObject { { "login", "bob" }, { "password", "bob's" }, { "nickname", "Bob" } },
                QJsonObject { { "login", "carol" }, { "password", "carol's" }, { "nickname", "Carol" } } } },
        { "canned_responses",
            QJsonArray {
                QJsonObject { { "title", "Greeting" }, { "text", "Hello & welcome" }, { "owner_type", 1 }, { "owner", OperatorLogin } },
                QJsonObject { { "title", "Bye" }, { "text", "Thanks <3" }, { "owner_type", 1 }, { "owner", OperatorLogin } } } },
        { "blocked_addresses",
            QJsonArray { QJsonObject { { "ip_address", "203.0.113.7" }, { "description", "spam" } },
                QJsonObject { { "ip_address", "203.0.113.8" }, { "description", "abuse" } },
                QJsonObject { { "ip_address", "fe80::1ff:fe23:4567:890a%eth0" }, { "description", "with its zone" } } } } }));
    // Quick pings, so that a lost stream is noticed within the test's time.
    QVERIFY(c.setSettings(QJsonObject { { "ping_interval_ms", 300 }, { "resend_interval_ms", 10000 } }));
    setTimeScale(1);
}

// Whatever a test does, the console must not break the protocol's rules on
// the way: the service's record of violations stays empty.
void tst_HeadlessConsole::cleanup()
{
    setTimeScale(1);
    TestService* service = TestService::shared();
    if (!service)
        return;
    const TestServiceControl c = service->control();
    c.clearFaults();
    const QJsonArray violations = c.get(QStringLiteral("/control/violations")).toObject().value(QStringLiteral("items")).toArray();
    QVERIFY2(violations.isEmpty(), QJsonDocument(violations).toJson(QJsonDocument::Compact).constData());
}

std::unique_ptr<HeadlessConsole> tst_HeadlessConsole::signedInConsole(bool monitorVisitors)
{
    auto console = std::make_unique<HeadlessConsole>(Company, OperatorLogin, OperatorPassword);
    if (monitorVisitors)
        console->model()->visitorPool->setVisitorMonitoringOn();
    console->network()->connectToChatServer();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(console->model()->isOperatorConsoleStateLoaded, SignInTimeoutMs); }();
    return console;
}

qint64 tst_HeadlessConsole::acceptedCall(HeadlessConsole* console, qint64 visitorId)
{
    const QJsonObject answer
        = postOk(accountPath(QStringLiteral("visitors/%1/call").arg(visitorId)), QJsonObject { { "text", "Hello, anyone there?" } });
    const qint64 roomId = answer.value(QStringLiteral("room")).toObject().value(QStringLiteral("id")).toInteger();
    if (roomId == 0)
        return 0;
    Model* model = console->model();
    if (!QTest::qWaitFor([&] { return model->roomPool->contains(roomId); }, test_time::scaled(10000)))
        return 0;
    if (!console->controller()->acceptVisitorCall(roomId))
        return 0;
    const bool accepted = QTest::qWaitFor(
        [&] {
            return control().get(accountPath(QStringLiteral("rooms/%1").arg(roomId))).toObject().value("accepted_by").toString()
                == OperatorLogin;
        },
        test_time::scaled(10000));
    return accepted ? roomId : 0;
}

bool tst_HeadlessConsole::exchange(HeadlessConsole* console, qint64 roomId, qint64 visitorId, int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        postOk(accountPath(QStringLiteral("visitors/%1/say").arg(visitorId)),
            QJsonObject { { "text", QStringLiteral("visitor line %1 <b>&amp</b>").arg(i) } });
        // While the connection is not signed in the console keeps what the
        // operator typed; the operator sends it again once it is.
        const QString text = QStringLiteral("  operator line %1 & <i>  \n").arg(i);
        if (!QTest::qWaitFor([&] { return console->controller()->sendTextMessageToChatServer(text, roomId); }, test_time::scaled(60000))) {
            qWarning() << "the console did not take operator line" << i;
            return false;
        }
        QTest::qWait(5);
    }
    return true;
}

void tst_HeadlessConsole::signInLoadsTheWholeAccount()
{
    const QJsonObject populated = postOk(accountPath(QStringLiteral("populate")),
        QJsonObject { { "visitors", 500 }, { "rooms", 4 }, { "operator", OperatorLogin }, { "messages_per_room", 6 }, { "seed", 18 } });
    QCOMPARE(populated.value(QStringLiteral("visitors")).toArray().size(), 500);
    QVERIFY(control()
                .post(accountPath(QStringLiteral("rooms")), QJsonObject { { "operators", QJsonArray { OperatorLogin, "bob" } } })
                .isObject());

    auto console = signedInConsole(true);
    QVERIFY(console);
    Model* model = console->model();
    QCOMPARE(console->network()->networkState(), NetworkState::LoggedIn);
    QTRY_VERIFY_WITH_TIMEOUT(sentCommandCount(QStringLiteral("VISMON")) > 0, 10000);
    // The console announces itself online; the service then shows it so.
    QTRY_COMPARE_WITH_TIMEOUT(model->myOperatorPresenceStatus, OperatorPresenceStatus::Online, 10000);

    const QJsonObject state = world();

    // Operators: every one, with its nickname.
    const QJsonArray operators = state.value(QStringLiteral("operators")).toArray();
    QCOMPARE(model->operatorPool->operators.size(), operators.size());
    for (const QJsonValue& value : operators) {
        const QJsonObject op = value.toObject();
        const Operator* modelOperator = model->operatorPool->findOperatorByOperatorNumber(op.value("number").toInteger());
        QVERIFY2(modelOperator, qPrintable(op.value("login").toString()));
        QCOMPARE(modelOperator->m_nickName, op.value("nickname").toString());
        if (op.value("login").toString() == OperatorLogin)
            QCOMPARE(model->m_myOperatorSessionId, op.value("session_id").toInteger());
    }
    QCOMPARE(model->m_myOperatorNickname, QStringLiteral("Op"));

    // Visitors: all 500 on the site, with what the service knows of them.
    const QJsonArray visitors = state.value(QStringLiteral("visitors")).toArray();
    QCOMPARE(visitors.size(), 500);
    QCOMPARE(model->visitorPool->onSiteVisitors().size(), visitors.size());
    for (const QJsonValue& value : visitors) {
        const QJsonObject visitor = value.toObject();
        const Visitor* modelVisitor = model->visitorPool->findVisitorByVisitorId(visitor.value("id").toInteger());
        QVERIFY2(modelVisitor, qPrintable(QString::number(visitor.value("id").toInteger())));
        QCOMPARE(modelVisitor->m_ipAddress, visitor.value("ip_address").toString());
        QCOMPARE(modelVisitor->m_hostName, visitor.value("host_name").toString());
        QCOMPARE(modelVisitor->m_userAgent, visitor.value("user_agent").toString());
        QCOMPARE(modelVisitor->m_referrer, visitor.value("referrer").toString());
        QCOMPARE(modelVisitor->m_sessionId, visitor.value("session_id").toString());
        QCOMPARE(modelVisitor->m_pages.m_pages.size(), visitor.value("pages").toArray().size());
    }

    // Rooms: the operator's, each with every message in order.
    QList<qint64> serviceRoomIds;
    for (const QJsonValue& value : state.value(QStringLiteral("rooms")).toArray()) {
        const QJsonObject room = value.toObject();
        if (room.value("members").toObject().contains(OperatorLogin))
            serviceRoomIds.append(room.value("id").toInteger());
    }
    QCOMPARE(serviceRoomIds.size(), 5);
    QList<qint64> modelRoomIds = model->roomPool->roomIds();
    std::sort(modelRoomIds.begin(), modelRoomIds.end());
    std::sort(serviceRoomIds.begin(), serviceRoomIds.end());
    QCOMPARE(modelRoomIds, serviceRoomIds);
    for (const qint64 roomId : serviceRoomIds)
        QCOMPARE(roomDifference(model, roomId), QString());

    // Canned responses and blocked addresses.
    QCOMPARE(model->cannedResponsePool->cannedResponses.size(), 2);
    QStringList cannedTexts;
    for (const CannedResponse& canned : model->cannedResponsePool->cannedResponses)
        cannedTexts.append(canned.m_title + QLatin1Char('=') + canned.m_text);
    cannedTexts.sort();
    QCOMPARE(cannedTexts, (QStringList { QStringLiteral("Bye=Thanks <3"), QStringLiteral("Greeting=Hello & welcome") }));
    QStringList blocked;
    for (const AccessRestrictionsIpAddress* address : model->accessRestrictionsPool->accessRestrictionsIpAddresses)
        blocked.append(address->m_ipAddress + QLatin1Char('=') + address->m_comment);
    blocked.sort();
    QCOMPARE(blocked,
        (QStringList { QStringLiteral("203.0.113.7=spam"), QStringLiteral("203.0.113.8=abuse"),
            QStringLiteral("fe80::1ff:fe23:4567:890a%eth0=with its zone") }));

    // A visitor who browses on is followed while monitoring is on.
    const qint64 visitorId = visitors.at(42).toObject().value("id").toInteger();
    postOk(accountPath(QStringLiteral("do")), QJsonObject { { "line", QStringLiteral("visitor %1 opens /pricing").arg(visitorId) } });
    QTRY_VERIFY_WITH_TIMEOUT(model->visitorPool->findVisitorByVisitorId(visitorId)->m_pages.m_pages.size() == 2, 10000);
    QVERIFY(model->visitorPool->findVisitorByVisitorId(visitorId)->m_pages.lastPage().m_url.endsWith(QLatin1String("/pricing")));
}

void tst_HeadlessConsole::chatWithAVisitorAgreesWithTheService()
{
    postOk(accountPath(QStringLiteral("populate")), QJsonObject { { "visitors", 20 }, { "seed", 7 } });
    auto console = signedInConsole();
    QVERIFY(console);
    Model* model = console->model();
    const qint64 visitorId = world().value("visitors").toArray().at(3).toObject().value("id").toInteger();
    const qint64 roomId = acceptedCall(console.get(), visitorId);
    QVERIFY(roomId != 0);

    QVERIFY(exchange(console.get(), roomId, visitorId, 0, 50));
    QTRY_COMPARE_WITH_TIMEOUT(model->roomPool->findRoomByRoomId(roomId)->textMessagePool->textMessageList.size(), 101, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(roomDifference(model, roomId), QString(), 20000);

    // The operator edits and deletes some of his own; a colleague's tools on
    // the service's side edit and delete some of the visitor's.
    const TextMessageList messages = model->roomPool->findRoomByRoomId(roomId)->textMessagePool->textMessageList;
    const TextMessageList mine = messages.filterByTextMessageType(TextMessageType::OperatorMessage);
    const TextMessageList theirs = messages.filterByTextMessageType(TextMessageType::VisitorMessage);
    QCOMPARE(mine.size(), 50);
    QCOMPARE(theirs.size(), 51);
    // Each command goes out in a post of its own, so two that are close
    // together may reach the service in either order; each arrives once.
    QCOMPARE(sortedTexts(mine), expectedOperatorTexts(0, 50));
    for (int i = 0; i < 50; i += 10) {
        QVERIFY(console->controller()->sendEditTextMessageCommandToChatServer(
            QStringLiteral("edited %1").arg(i), roomId, mine.at(i + 3).m_textMessageId));
        QVERIFY(console->controller()->sendDeleteTextMessageCommandToChatServer(roomId, mine.at(i + 7).m_textMessageId));
    }
    for (int i = 5; i < 50; i += 20) {
        postOk(accountPath(QStringLiteral("rooms/%1/edit").arg(roomId)),
            QJsonObject { { "message_id", theirs.at(i).m_textMessageId }, { "text", QStringLiteral("visitor fixed %1").arg(i) } });
        postOk(
            accountPath(QStringLiteral("rooms/%1/delete").arg(roomId)), QJsonObject { { "message_id", theirs.at(i + 1).m_textMessageId } });
    }
    QTRY_COMPARE_WITH_TIMEOUT(model->roomPool->findRoomByRoomId(roomId)->textMessagePool->textMessageList.size(), 101 - 5 - 3, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(model->roomPool->findRoomByRoomId(roomId)
                                  ->textMessagePool->textMessageList.findByTextMessageId(mine.at(43).m_textMessageId)
                                  .m_version,
        2, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(roomDifference(model, roomId), QString(), 20000);
    const TextMessageList after = model->roomPool->findRoomByRoomId(roomId)->textMessagePool->textMessageList;
    QCOMPARE(after.size(), 101 - 5 - 3);
    QCOMPARE(after.findByTextMessageId(mine.at(3).m_textMessageId).m_text, QStringLiteral("edited 0"));
    QCOMPARE(after.findByTextMessageId(mine.at(3).m_textMessageId).m_version, 2);
    QVERIFY(after.findByTextMessageId(mine.at(7).m_textMessageId).m_isNull);
    QCOMPARE(after.findByTextMessageId(theirs.at(5).m_textMessageId).m_text, QStringLiteral("visitor fixed 5"));

    // What the visitor reads is what the model shows, and nothing was made twice.
    const QJsonArray visitorReads
        = control().get(accountPath(QStringLiteral("visitors/%1/messages").arg(visitorId))).toObject().value("messages").toArray();
    QCOMPARE(visitorReads.size(), after.size());
    QCOMPARE(createdTwice(roomId), QString());
    QCOMPARE(sentCommandCount(QStringLiteral("MESSAGE")), 50);
}

void tst_HeadlessConsole::chatSurvivesFaults_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<bool>("dropStreams");
    // How long the faults last after the exchange during them; for a lasting
    // fault, how long they last from their start, whatever the exchange does.
    QTest::addColumn<int>("faultMillis");
    QTest::addColumn<bool>("lasting");

    QTest::newRow("stream dropped") << QJsonObject { { "stream", "drop" } } << true << 300 << false;
    QTest::newRow("duplicated units") << QJsonObject { { "duplicate_units", 10 } } << false << 0 << false;
    QTest::newRow("reordered units") << QJsonObject { { "reorder_units", 6 } } << false << 0 << false;
    QTest::newRow("corrupt checksum") << QJsonObject { { "corrupt_checksum", 3 } } << false << 0 << false;
    QTest::newRow("slow replies") << QJsonObject {
        { "delay_ms", QJsonObject { { "command", 700 }, { "stream", 700 }, { "poll", 700 }, { "check", 700 } } }
    } << false << 1500 << false;
    // The console gives the connection up, waits, and signs in anew; the
    // operator cannot write while it is offline.
    QTest::newRow("connection refused for 20 s")
        << QJsonObject { { "refuse", QJsonArray { "chat_http", "chat_https" } } } << true << 20000 << true;
}

void tst_HeadlessConsole::chatSurvivesFaults()
{
    QFETCH(QJsonObject, faults);
    QFETCH(bool, dropStreams);
    QFETCH(int, faultMillis);
    QFETCH(bool, lasting);

    postOk(accountPath(QStringLiteral("populate")), QJsonObject { { "visitors", 5 }, { "seed", 3 } });
    auto console = signedInConsole();
    QVERIFY(console);
    Model* model = console->model();
    const qint64 visitorId = world().value("visitors").toArray().at(1).toObject().value("id").toInteger();
    const qint64 roomId = acceptedCall(console.get(), visitorId);
    QVERIFY(roomId != 0);
    QVERIFY(exchange(console.get(), roomId, visitorId, 0, 5));
    QTRY_COMPARE_WITH_TIMEOUT(model->roomPool->findRoomByRoomId(roomId)->textMessagePool->textMessageList.size(), 11, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(roomDifference(model, roomId), QString(), 10000);

    // A tenth of the schedule: resends and channel time-outs come ten times
    // as fast.
    // The service resends at the same pace, still twice the console's
    // batching of acknowledgements, as in production.
    setTimeScale(0.1);
    QVERIFY(control().setSettings(QJsonObject { { "resend_interval_ms", 1000 } }));
    // The operator writes just as the console finds the connection lost: the
    // controller still takes the message then.
    const QString atLoss = QStringLiteral("operator line at the loss");
    int sentAtLoss = 0;
    QMetaObject::Connection lossWatch = connect(console->network(), &Network::networkEvent, this, [&](const NetworkEvent& event) {
        if (event.type != NetworkEventType::NetworkStateChanged || console->network()->networkState() != NetworkState::Reconnecting
            || sentAtLoss != 0)
            return;
        sentAtLoss = console->controller()->sendTextMessageToChatServer(atLoss, roomId) ? 1 : -1;
    });
    QVERIFY(control().setFaults(faults));
    bool faultsCleared = false;
    if (lasting)
        QTimer::singleShot(faultMillis, this, [&faultsCleared] { faultsCleared = control().clearFaults(); });
    if (dropStreams)
        control().post(QStringLiteral("/control/streams/drop"), QJsonObject { { "account", Company }, { "mode", "reset" } });
    QVERIFY(exchange(console.get(), roomId, visitorId, 5, 10));
    if (!lasting) {
        QTest::qWait(faultMillis);
        QVERIFY(control().clearFaults());
    }
    QVERIFY(exchange(console.get(), roomId, visitorId, 15, 5));
    if (lasting)
        QVERIFY(QTest::qWaitFor([&] { return faultsCleared; }, test_time::scaled(faultMillis + 30000)));
    QTRY_COMPARE_WITH_TIMEOUT(console->network()->networkState(), NetworkState::LoggedIn, 30000);
    disconnect(lossWatch);
    QVERIFY(sentAtLoss >= 0);
    if (lasting)
        QVERIFY(sentCommandCount(QStringLiteral("OPLOGIN")) >= 2);

    const int expectedCount = 41 + sentAtLoss;
    // The room is gone from the model while the console is offline.
    const auto messageCount = [&] {
        const Room* room = model->roomPool->findRoomByRoomId(roomId);
        return room ? int(room->textMessagePool->textMessageList.size()) : -1;
    };
    QTRY_COMPARE_WITH_TIMEOUT(messageCount(), expectedCount, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(roomDifference(model, roomId), QString(), 30000);
    const TextMessageList messages = model->roomPool->findRoomByRoomId(roomId)->textMessagePool->textMessageList;
    QCOMPARE(messages.size(), expectedCount);
    const TextMessageList mine = messages.filterByTextMessageType(TextMessageType::OperatorMessage);
    QCOMPARE(mine.size(), 20 + sentAtLoss);
    QStringList expected = expectedOperatorTexts(0, 20);
    if (sentAtLoss) {
        expected.append(atLoss);
        expected.sort();
    }
    QCOMPARE(sortedTexts(mine), expected);
    QCOMPARE(createdTwice(roomId), QString());
}

void tst_HeadlessConsole::failedSignInsEndWithoutRetrying_data()
{
    QTest::addColumn<bool>("unavailable");
    QTest::newRow("wrong password") << false;
    QTest::newRow("server unavailable") << true;
}

void tst_HeadlessConsole::failedSignInsEndWithoutRetrying()
{
    QFETCH(bool, unavailable);

    const QString explanation = QStringLiteral("The account is closed for maintenance.");
    if (unavailable) {
        QVERIFY(control().setDispatch(Company,
            QJsonObject {
                { "unavailable", QJsonObject { { "explanation", explanation }, { "more_info_url", "https://example.com/status" } } } }));
    }
    // Every wait of the schedule passes twenty times as fast, so a retry
    // loop, tight or not, would show within the time below.
    setTimeScale(0.05);
    HeadlessConsole console(Company, OperatorLogin, unavailable ? OperatorPassword : QStringLiteral("wrong"));
    console.network()->connectToChatServer();
    if (unavailable) {
        QTRY_COMPARE_WITH_TIMEOUT(console.serverUnavailableExplanations, QStringList { explanation }, 15000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(
            console.loginErrors, QStringList { QStringLiteral("Wrong company login, operator login or password.") }, 15000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(console.network()->networkState(), NetworkState::SteadyOffline, 5000);
    const int dispatchRequests = control().requests({ { "kind", "dispatch" } }).size();
    const int logins = sentCommandCount(QStringLiteral("OPLOGIN"));
    // Four seconds here are eighty of the schedule: past every time-out.
    QTest::qWait(4000);
    QCOMPARE(console.network()->networkState(), NetworkState::SteadyOffline);
    QCOMPARE(control().requests({ { "kind", "dispatch" } }).size(), dispatchRequests);
    QCOMPARE(sentCommandCount(QStringLiteral("OPLOGIN")), logins);
    QCOMPARE(logins, unavailable ? 0 : 1);
    QVERIFY(console.loginErrors.size() <= 1);
    QVERIFY(console.serverUnavailableExplanations.size() <= 1);
    QVERIFY(!console.model()->isOperatorConsoleStateLoaded);
}

void tst_HeadlessConsole::plainSessionRequestIsAnsweredOverHttps()
{
    // The service asks for a plain-HTTP session at every first contact.
    QVERIFY(control().setFaults(QJsonObject { { "session_required_plain", true } }));
    const LogCapture log;
    auto console = signedInConsole();
    QVERIFY(console);
    QCOMPARE(console->network()->networkState(), NetworkState::LoggedIn);

    const QList<QJsonObject> logins = [] {
        QList<QJsonObject> items;
        for (const QJsonObject& item : records(QStringLiteral("sent"), QStringLiteral("command"))) {
            if (item.value(QStringLiteral("name")).toString() == QLatin1String("OPLOGIN"))
                items.append(item);
        }
        return items;
    }();
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.first().value(QStringLiteral("scheme")).toString(), QStringLiteral("https"));
    QCOMPARE(logins.first().value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    // Nothing at all went over plain HTTP.
    for (const QJsonObject& request : control().requests())
        QVERIFY2(request.value(QStringLiteral("scheme")).toString() == QLatin1String("https"),
            QJsonDocument(request).toJson(QJsonDocument::Compact).constData());

    const QStringList critical = log.texts(QtCriticalMsg);
    const auto asked = std::count_if(critical.cbegin(), critical.cend(),
        [](const QString& text) { return text.startsWith(QLatin1String("The server asked for a plain-HTTP session; staying on HTTPS:")); });
    QVERIFY2(asked >= 1, qPrintable(critical.join(QLatin1Char('\n'))));
}

void tst_HeadlessConsole::linesThroughCutConnectionsArriveOnceOrAreShownUndelivered()
{
    postOk(accountPath(QStringLiteral("populate")), QJsonObject { { "visitors", 1 }, { "rooms", 1 }, { "operator", OperatorLogin } });
    auto console = signedInConsole();
    QVERIFY(console);
    Model* model = console->model();
    QCOMPARE(model->roomPool->rooms().size(), 1);
    const qint64 roomId = model->roomPool->rooms().first()->roomId;

    // A tenth of the schedule, so that the console gets back within the
    // test's time; the service resends at the same pace.
    setTimeScale(0.1);
    QVERIFY(control().setSettings(QJsonObject { { "resend_interval_ms", 1000 } }));
    // Every connection to the chat server is cut every 100 ms for 20 s, while
    // the operator writes a line every 250 ms; every other two seconds the
    // service also reads a request only 150 ms after it came, as over a slow
    // line, so that a post it never read ends like one it did, and sessions end.
    QVERIFY(control().setFaults(QJsonObject { { "cut_connections", QJsonObject { { "interval_ms", 100 } } } }));
    bool slow = false;
    QTimer slowLine;
    connect(&slowLine, &QTimer::timeout, this, [&slow] {
        slow = !slow;
        control().setFaults(QJsonObject { { "delay_ms", slow ? QJsonObject { { "request", 150 } } : QJsonObject() } });
    });
    slowLine.start(2000);
    QStringList accepted;
    int written = 0;
    QTimer writer;
    connect(&writer, &QTimer::timeout, this, [&] {
        const QString text = QStringLiteral("cut line %1").arg(++written);
        if (console->controller()->sendTextMessageToChatServer(text, roomId))
            accepted.append(text);
    });
    writer.start(250);
    QTest::qWait(20000);
    writer.stop();
    slowLine.stop();
    QVERIFY(control().clearFaults());
    // A line for a room the model has lost with its session is refused, as its
    // tab is gone: how many are taken depends on how fast the console gets
    // back, but enough must be for what follows to show anything.
    QVERIFY2(accepted.size() >= 10, qPrintable(QStringLiteral("%1 of %2").arg(accepted.size()).arg(written)));

    // Settled: signed in again, and no line is on its way any more.
    auto* delivery = static_cast<controller_impl::ControllerImpl*>(console->controller())->textMessageDeliveryManager();
    QTRY_VERIFY_WITH_TIMEOUT(model->isOperatorConsoleStateLoaded && delivery->pendingCount() == 0, 120000);
    QTest::qWait(1000);

    // Each accepted line is at the service exactly once, or the room shows it
    // as not delivered; none is both, and none is lost.
    QMap<QString, int> created;
    for (const QJsonObject& item : records(QStringLiteral("messages"), QStringLiteral("created")))
        ++created[item.value(QStringLiteral("message")).toObject().value(QStringLiteral("text")).toString()];
    QStringList shown;
    for (const UndeliveredTextMessage& line : model->roomPool->findRoomByRoomId(roomId)->undeliveredTextMessages)
        shown.append(line.text);
    QStringList wrong;
    for (const QString& text : std::as_const(accepted)) {
        const int count = created.value(text);
        if (count > 1 || (count == 1) == shown.contains(text))
            wrong.append(QStringLiteral("%1: created %2 times, shown as not delivered: %3").arg(text).arg(count).arg(shown.contains(text)));
    }
    qInfo("%d lines written, %d created once, %d shown as not delivered", written, int(created.size()), int(shown.size()));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(createdTwice(roomId), QString());
    QTRY_COMPARE_WITH_TIMEOUT(roomDifference(model, roomId), QString(), 30000);
}

void tst_HeadlessConsole::connectionsHeldSilentNeitherSignOutNorResend()
{
    postOk(accountPath(QStringLiteral("populate")), QJsonObject { { "visitors", 1 }, { "rooms", 1 }, { "operator", OperatorLogin } });
    auto console = signedInConsole();
    QVERIFY(console);
    Model* model = console->model();
    const qint64 roomId = model->roomPool->rooms().first()->roomId;
    QList<NetworkState> left;
    connect(console->network(), &Network::networkEvent, this, [&](const NetworkEvent& event) {
        if (event.type == NetworkEventType::NetworkStateChanged)
            left.append(console->network()->networkState());
    });

    // A minute on a quarter of the schedule, the service's resends and the
    // exchange's deadlines with it: a front leaves the next new connection
    // to the chat server silent, TLS handshake and all, at 5, 25 and 45 s,
    // while the operator writes a line every 250 ms.
    constexpr double Scale = 0.25;
    const auto scheduled = [](int millis) { return int(millis * Scale); };
    setTimeScale(Scale);
    QVERIFY(control().setSettings(QJsonObject { { "resend_interval_ms", scheduled(10000) } }));
    for (const int at : { 5000, 25000, 45000 }) {
        QTimer::singleShot(scheduled(at), this, [] {
            control().setFaults(QJsonObject { { "silent_connections", QJsonObject { { "count", 1 } } } });
        });
    }
    QStringList refused;
    QMap<QString, qint64> writtenAtMs;
    int written = 0;
    QTimer writer;
    connect(&writer, &QTimer::timeout, this, [&] {
        const QString text = QStringLiteral("silent line %1").arg(++written);
        if (console->controller()->sendTextMessageToChatServer(text, roomId))
            writtenAtMs.insert(text, QDateTime::currentMSecsSinceEpoch());
        else
            refused.append(text);
    });
    writer.start(scheduled(250));
    QTest::qWait(scheduled(60000));
    writer.stop();
    const QJsonObject faultsLeft = control().get(QStringLiteral("/control/faults")).toObject();
    QVERIFY(control().clearFaults());

    auto* delivery = static_cast<controller_impl::ControllerImpl*>(console->controller())->textMessageDeliveryManager();
    QTRY_VERIFY_WITH_TIMEOUT(delivery->pendingCount() == 0, 60000);
    // The front did hold three connections.
    QCOMPARE(faultsLeft.value(QStringLiteral("silent_connections")).toObject().value(QStringLiteral("count")).toInt(), 0);

    // Online throughout, every line taken, and each at the service once.
    QCOMPARE(left, QList<NetworkState>());
    QCOMPARE(refused, QStringList());
    QMap<QString, int> created;
    qint64 slowestMs = 0;
    for (const QJsonObject& item : records(QStringLiteral("messages"), QStringLiteral("created"))) {
        const QString text = item.value(QStringLiteral("message")).toObject().value(QStringLiteral("text")).toString();
        ++created[text];
        if (writtenAtMs.contains(text))
            slowestMs = qMax(slowestMs, item.value(QStringLiteral("time_ms")).toInteger() - writtenAtMs.value(text));
    }
    QStringList wrong;
    for (auto it = writtenAtMs.cbegin(); it != writtenAtMs.cend(); ++it) {
        if (created.value(it.key()) != 1)
            wrong.append(QStringLiteral("%1: created %2 times").arg(it.key()).arg(created.value(it.key())));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(model->roomPool->findRoomByRoomId(roomId)->undeliveredTextMessages, UndeliveredTextMessageList());
    // No post carries a line the service already had: neither one whose
    // confirmation had reached the console (a violation the service records,
    // checked at the cleanup) nor one sent twice on its way.
    int sentAgain = 0;
    for (const QJsonObject& item : records(QStringLiteral("sent"), QStringLiteral("command")))
        sentAgain += item.value(QStringLiteral("name")).toString() == QLatin1String("MESSAGE")
            && item.value(QStringLiteral("duplicate")).toBool();
    qInfo("%d lines in %d ms: %d created once, %d sent again, slowest %lld ms from the operator to the service", written, scheduled(60000),
        int(created.size()), sentAgain, slowestMs);
    QCOMPARE(sentAgain, 0);
}

TALVORA_TEST_CLASS(tst_HeadlessConsole)
#include "tst_headlessconsole.moc"
