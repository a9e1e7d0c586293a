/*
 * Checks which status each permission target yields, and when and in which thread the answer to a
 * request arrives. Where a test needs chosen replies it puts a FakePermissionsPlatform on the
 * stack, and an Answers object records what comes back. Timing shows in where the event loop
 * turns: a check right after a call sees direct delivery only, while QTRY_COMPARE and qWait let
 * queued calls run. The recorders are locals too, so a test must have its deliveries done or
 * dropped before it returns.
 */
#include "fakepermissionsplatform.h"

#include "qtaux_core_top/applicationpermissions.h"

#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>
#include <thread>

using MediaAuthorization = PermissionsPlatform::MediaAuthorization;

// Lets QVariant carry the enumeration, which addColumn and QFETCH need for the "media" column.
Q_DECLARE_METATYPE(MediaAuthorization)

namespace {

/// Records the answers a callback gets and the thread each came in.
struct Answers
{
    QList<ApplicationPermissionStatus::Value> statuses;
    QList<QThread*> threads;

    // The callback captures this, so the Answers object must stay in place and outlive the last
    // delivery.
    ApplicationPermissions::Callback callback()
    {
        return [this](ApplicationPermissionStatus status) {
            statuses.append(status.value());
            threads.append(QThread::currentThread());
        };
    }
};

// The enumeration has int as its fixed underlying type, so it can hold 7 although the enumerators
// end at 3. Such a value matches no case in the switches and reaches their fallback code.
ApplicationPermissionTarget invalidTarget()
{
    return ApplicationPermissionTarget(static_cast<ApplicationPermissionTarget::Value>(7));
}

} // namespace

class tst_ApplicationPermissions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targetNames_data();
    void targetNames();
    void linuxGrantsEverythingAtOnce();
    void statusOf_data();
    void statusOf();
    void knownAnswerComesBeforeRequestReturns();
    void answerForAnotherThreadIsQueued();
    void undeterminedMediaAnswersLaterOnTheContextThread_data();
    void undeterminedMediaAnswersLaterOnTheContextThread();
    void destroyedContextGetsNoAnswer();
    void invalidTargetIsDeniedAndNeverAnswered();
    void deliveryRules();
};

void tst_ApplicationPermissions::targetNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    // The numbers are written out instead of the enumerators, so renumbering the enumeration fails
    // here.
    QTest::newRow("0") << 0 << "Camera";
    QTest::newRow("1") << 1 << "Microphone";
    QTest::newRow("2") << 2 << "ScreenRecording";
    QTest::newRow("3") << 3 << "RemoteControl";
}

void tst_ApplicationPermissions::targetNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);

    QCOMPARE(ApplicationPermissionTarget(static_cast<ApplicationPermissionTarget::Value>(value)).name(), name);
}

// No fake is installed, so the platform's own instance answers. The null context stands for the
// application object, which lives in the test's thread, and so the answer is there without an
// event-loop turn.
void tst_ApplicationPermissions::linuxGrantsEverythingAtOnce()
{
    // Covers the enumerators 0 to 3; a new one needs a higher limit.
    for (int value = 0; value <= 3; ++value) {
        const ApplicationPermissionTarget target(static_cast<ApplicationPermissionTarget::Value>(value));
        QCOMPARE(ApplicationPermissions::permissionStatusOf(target).value(), ApplicationPermissionStatus::Granted);
        Answers answers;
        ApplicationPermissions::requestPermissionFor(target, nullptr, answers.callback());
        QCOMPARE(answers.statuses, QList<ApplicationPermissionStatus::Value>({ ApplicationPermissionStatus::Granted }));
    }
}

void tst_ApplicationPermissions::statusOf_data()
{
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<MediaAuthorization>("media");
    QTest::addColumn<int>("screenStatus");
    QTest::addColumn<int>("mediaStatus");

    // clang-format off
    QTest::newRow("granted") << true << MediaAuthorization::Authorized << int(ApplicationPermissionStatus::Granted) << int(ApplicationPermissionStatus::Granted);
    QTest::newRow("refused") << false << MediaAuthorization::Denied << int(ApplicationPermissionStatus::Denied) << int(ApplicationPermissionStatus::Denied);
    QTest::newRow("restricted") << false << MediaAuthorization::Restricted << int(ApplicationPermissionStatus::Denied) << int(ApplicationPermissionStatus::Denied);
    // The two kinds of permission part here: a plain "no" is reported as Denied, while the media
    // status keeps NotDetermined.
    QTest::newRow("not asked yet") << false << MediaAuthorization::NotDetermined << int(ApplicationPermissionStatus::Denied) << int(ApplicationPermissionStatus::NotDetermined);
    // clang-format on
}

void tst_ApplicationPermissions::statusOf()
{
    QFETCH(bool, yesNo);
    QFETCH(MediaAuthorization, media);
    QFETCH(int, screenStatus);
    QFETCH(int, mediaStatus);

    FakePermissionsPlatform platform;
    platform.m_screenCapture = yesNo;
    platform.m_postEvent = yesNo;
    platform.m_media = media;
    QCOMPARE(int(ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::ScreenRecording).value()), screenStatus);
    QCOMPARE(int(ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::RemoteControl).value()), screenStatus);
    QCOMPARE(int(ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::Camera).value()), mediaStatus);
    QCOMPARE(int(ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::Microphone).value()), mediaStatus);
    // Reading a status must not prompt the user, so none of the four queries may count as a
    // request.
    QCOMPARE(platform.m_requests, 0);
}

void tst_ApplicationPermissions::knownAnswerComesBeforeRequestReturns()
{
    FakePermissionsPlatform platform;
    platform.m_screenCapture = false;
    QObject context;
    Answers answers;
    ApplicationPermissions::requestPermissionFor(ApplicationPermissionTarget::ScreenRecording, &context, answers.callback());
    // The event loop has not turned since the request, so this passes only if the callback ran
    // inside the call.
    QCOMPARE(answers.statuses, QList<ApplicationPermissionStatus::Value>({ ApplicationPermissionStatus::Denied }));
    QCOMPARE(platform.m_requests, 1);

    // A media permission already decided is not asked again.
    platform.m_media = MediaAuthorization::Authorized;
    ApplicationPermissions::requestPermissionFor(ApplicationPermissionTarget::Microphone, &context, answers.callback());
    QCOMPARE(answers.statuses.last(), ApplicationPermissionStatus::Granted);
    // Still the one request from the screen recording above: the microphone's answer came from its
    // status alone.
    QCOMPARE(platform.m_requests, 1);
}

void tst_ApplicationPermissions::answerForAnotherThreadIsQueued()
{
    FakePermissionsPlatform platform;
    QThread thread;
    QObject context;
    // The context's thread now differs from the caller's, which makes invokeCallbackWithArg queue
    // the call although the platform's answer is known at once.
    context.moveToThread(&thread);
    thread.start();

    Answers answers;
    ApplicationPermissions::requestPermissionFor(ApplicationPermissionTarget::RemoteControl, &context, answers.callback());
    QTRY_COMPARE(answers.statuses.size(), 1);
    QCOMPARE(answers.threads.first(), &thread);

    // Destroying a QThread that still runs aborts the process, so the thread has to end before the
    // locals go out of scope.
    thread.quit();
    QVERIFY(thread.wait(test_time::scaled(5000)));
}

void tst_ApplicationPermissions::undeterminedMediaAnswersLaterOnTheContextThread_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<int>("status");

    // clang-format off
    QTest::newRow("camera granted") << int(ApplicationPermissionTarget::Camera) << true << int(ApplicationPermissionStatus::Granted);
    QTest::newRow("microphone refused") << int(ApplicationPermissionTarget::Microphone) << false << int(ApplicationPermissionStatus::Denied);
    // clang-format on
}

void tst_ApplicationPermissions::undeterminedMediaAnswersLaterOnTheContextThread()
{
    QFETCH(int, target);
    QFETCH(bool, granted);
    QFETCH(int, status);

    FakePermissionsPlatform platform;
    platform.m_media = MediaAuthorization::NotDetermined;
    QObject context;
    Answers answers;
    ApplicationPermissions::requestPermissionFor(
        ApplicationPermissionTarget(static_cast<ApplicationPermissionTarget::Value>(target)), &context, answers.callback());
    // NotDetermined sends the request to requestAccess, where the fake keeps it open; nothing may
    // be delivered yet.
    QCOMPARE(answers.statuses.size(), 0);
    QCOMPARE(platform.m_requestedType,
        target == ApplicationPermissionTarget::Camera ? PermissionsPlatform::MediaType::Video : PermissionsPlatform::MediaType::Audio);
    // Checked first, because calling an empty completion in the thread below would throw there and
    // end the process.
    QVERIFY(platform.m_pendingCompletion);

    // The system answers on a thread of its own.
    std::thread system([&] { platform.m_pendingCompletion(granted); });
    // After the join the completion has returned, but it has only queued a call to the application
    // object. The count is therefore still 0 on the next line and becomes 1 once QTRY_COMPARE runs
    // the event loop.
    system.join();
    QCOMPARE(answers.statuses.size(), 0);
    QTRY_COMPARE(answers.statuses.size(), 1);
    QCOMPARE(int(answers.statuses.first()), status);
    // The system thread made the call, yet the callback has to run in the context's thread, which
    // is the test's own.
    QCOMPARE(answers.threads.first(), QThread::currentThread());
}

void tst_ApplicationPermissions::destroyedContextGetsNoAnswer()
{
    FakePermissionsPlatform platform;
    platform.m_media = MediaAuthorization::NotDetermined;
    Answers answers;

    // Gone before the system answers.
    auto early = std::make_unique<QObject>();
    ApplicationPermissions::requestPermissionFor(ApplicationPermissionTarget::Camera, early.get(), answers.callback());
    early.reset();
    // The completion still queues its call to the application object, which is alive; the QPointer
    // inside is empty by then, so the callback is skipped.
    std::thread([&] { platform.m_pendingCompletion(true); }).join();

    // Gone after the answer was queued to it.
    auto late = std::make_unique<QObject>();
    // The context lives in this thread, so without the forced queue the answer would arrive at
    // once. Destroying the context makes Qt drop the call that waits for it.
    application_permissions_impl::invokeCallbackWithArg(late.get(), answers.callback(), ApplicationPermissionStatus::Granted, true);
    late.reset();

    // A missing answer can only be seen after the event loop has had time to run whatever was
    // queued.
    QTest::qWait(50);
    QCOMPARE(answers.statuses.size(), 0);
}

void tst_ApplicationPermissions::invalidTargetIsDeniedAndNeverAnswered()
{
    FakePermissionsPlatform platform;
    // Besides hiding the message, ignoreMessage fails the test if it never arrives, so these lines
    // also check the logging.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 7");
    QCOMPARE(invalidTarget().name(), QStringLiteral("7"));

    // Two lines for one query: name() reports the unexpected number while the text of the second
    // message is being built.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 7");
    QTest::ignoreMessage(QtCriticalMsg, "Invalid ApplicationPermissionTarget: 7");
    QCOMPARE(ApplicationPermissions::permissionStatusOf(invalidTarget()).value(), ApplicationPermissionStatus::Denied);

    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 7");
    QTest::ignoreMessage(QtCriticalMsg, "Invalid ApplicationPermissionTarget: 7");
    Answers answers;
    ApplicationPermissions::requestPermissionFor(invalidTarget(), nullptr, answers.callback());
    // Gives a wrongly queued answer the chance to show up before the count is checked.
    QTest::qWait(20);
    QCOMPARE(answers.statuses.size(), 0);
    QCOMPARE(platform.m_requests, 0);
}

void tst_ApplicationPermissions::deliveryRules()
{
    Answers answers;
    // Without a context the application object receives the answer.
    application_permissions_impl::invokeCallbackWithArg(nullptr, answers.callback(), ApplicationPermissionStatus::Denied, false);
    // The application object belongs to this thread, so the answer came directly.
    QCOMPARE(answers.statuses.size(), 1);

    // Forced to queue, even in the context's own thread.
    QObject context;
    application_permissions_impl::invokeCallbackWithArg(&context, answers.callback(), ApplicationPermissionStatus::Granted, true);
    // The count stays at 1 until the event loop turns, which shows that the forced call was not
    // made directly.
    QCOMPARE(answers.statuses.size(), 1);
    QTRY_COMPARE(answers.statuses.size(), 2);

    // An empty callback is nothing to deliver.
    application_permissions_impl::invokeCallbackWithArg(&context, {}, ApplicationPermissionStatus::Granted, false);
}

TALVORA_TEST_CLASS(tst_ApplicationPermissions)
#include "tst_applicationpermissions.moc"
