/*
 * Drives LiveUpdateImpl through whole update checks against a local test service and looks at the
 * requests, signals, dialogs and message boxes that follow. A configuration or a manual check
 * starts a LiveUpdateInfoGetter, whose answer sets the critical flag and may open the update
 * dialog or, for a manual check, a box. Tests shape the answer with offer() or setUpdateFault()
 * and then call waitForAnswers() with the number of requests expected so far. Time for the notify
 * interval comes from g_now, which moves only when a test adds to it, while QTimer keeps running
 * on real time.
 */
#include "live_update/liveupdate.h"
#include "live_update/src/impl/liveupdatedialog.h"
#include "live_update/src/impl/liveupdateimpl.h"
#include "live_update/src/impl/liveupdateinfogetter.h"
#include "live_update/src/impl/util.h"
#include "updateservicesupport.h"

#include "qtaux_core_middle/timeout.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace live_update_impl;
using namespace live_update_test;

class tst_LiveUpdateImpl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void changedConfigChecksSoonAndThenPeriodically();
    void checkIntervalOfNothingChecksOnce();
    void manualCheckWithoutNotifyIsUpToDate_data();
    void manualCheckWithoutNotifyIsUpToDate();
    void upToDateLinkTakesTheModeOfTheMainWindow();
    void runningVersionIsNotOfferedAgain_data();
    void runningVersionIsNotOfferedAgain();
    void failedManualCheckShowsTheErrorBox_data();
    void failedManualCheckShowsTheErrorBox();
    void failedAutomaticCheckIsSilent();
    void offeredUpdateOpensTheDialogOncePerInterval();
    void changedAnswerReplacesOrRemovesTheDialog();
    void criticalFlagFollowsAcceptedAnswers();
    void manualCheckClosesAnOpenDialog();
    void hiddenDialogEndsWithTheApplication();
    void secondManualCheckBeforeTheAnswerCountsAsAutomatic();
    void appStoreBuildSendsNothing();
    void manualCheckWithoutConfig();
    void facadePassesItsSignalsOn();

private:
    // The accounts text is a parameter because a change in it alone makes a different
    // configuration.
    LiveUpdateConfig config(const QString& accounts = QStringLiteral("acme:anna")) const;
    // Waits until the service has seen `count` update requests and their answers are handled.
    bool waitForAnswers(int count);

    LiveUpdateImpl* m_impl = nullptr;
};

namespace {

// In milliseconds. It is not set back between tests and only ever moves forward, so tests must
// rely on differences and not on its value.
qint64 g_now = 1700000000000;

qint64 steppedClock()
{
    return g_now;
}

bool appStore()
{
    return true;
}

void closeAll(const QString& objectName)
{
    // Closing a box that deletes itself only posts its deletion. The deferred deletions are sent
    // at once below, so that no box is left for the next test to find.
    for (QMessageBox* box : visibleMessageBoxes(objectName))
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes the modal boxes that open while it lives and keeps their texts.
class ModalBoxCloser : public QObject
{
public:
    ModalBoxCloser()
    {
        // A modal box runs its own event loop and would hold up the test until someone clicks. The
        // timer fires inside that loop too, so the box is found and ended from there. Title and
        // text are taken before done(), since the box may be gone afterwards.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_titles.append(box->windowTitle());
                m_texts.append(box->text());
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(20);
    }

    QStringList m_titles;
    QStringList m_texts;

private:
    QTimer m_timer;
};

// Two texts for two kinds of failure: the first when no usable reply was got from the server, the
// second when a reply came but could not be read.
const QString ErrorText = QStringLiteral("Error: Cannot retrieve Operator Console update from server.");
const QString RefusedAnswerText = QStringLiteral("Error: The update server sent an answer that Operator Console cannot use.");

} // namespace

void tst_LiveUpdateImpl::initTestCase()
{
    // Both settings are static and hold for every LiveUpdateImpl, the one behind the LiveUpdate
    // facade included. They are therefore put back in cleanupTestCase(). The short delay lets the
    // first check start after 20 ms.
    LiveUpdateImpl::setFirstCheckDelayMillis(20);
    Timeout::setNowFunction(&steppedClock);
}

void tst_LiveUpdateImpl::cleanupTestCase()
{
    LiveUpdateImpl::setFirstCheckDelayMillis(LiveUpdateImpl::DefaultFirstCheckDelayMillis);
    Timeout::setNowFunction(nullptr);
}

void tst_LiveUpdateImpl::init()
{
    QString errorText;
    QVERIFY2(service(&errorText), qPrintable(errorText));
    m_impl = new LiveUpdateImpl();
}

void tst_LiveUpdateImpl::cleanup()
{
    // The up-to-date box has no parent and so outlives m_impl; it is closed separately below. The
    // function and the time-out are static and would otherwise reach into the next test.
    delete m_impl;
    m_impl = nullptr;
    closeAll(QStringLiteral("upToDateBox"));
    LiveUpdateImpl::setIsAppStoreFunction(nullptr);
    Util::setRequestInactivityTimeoutMillis(Util::DefaultRequestInactivityTimeoutMillis);
    QVERIFY(clearFaults());
}

LiveUpdateConfig tst_LiveUpdateImpl::config(const QString& accounts) const
{
    return serviceConfig({ { QStringLiteral("accounts"), accounts } });
}

bool tst_LiveUpdateImpl::waitForAnswers(int count)
{
    // Each getter goes once its answer is handled.
    return QTest::qWaitFor(
        [this, count] { return updateRequests().size() >= count && m_impl->findChildren<LiveUpdateInfoGetter*>().isEmpty(); },
        test_time::scaled(20000));
}

void tst_LiveUpdateImpl::changedConfigChecksSoonAndThenPeriodically()
{
    // Without is_notify no dialog opens, which leaves only the timers and requests to look at.
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_notify"), false } }));
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    QCOMPARE(updateRequests().size(), 1);
    const QList<QTimer*> timers = m_impl->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    // Once the first check is over, just the periodic timer is left as a direct child. Its
    // interval is the configured 3600 seconds in milliseconds.
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.at(0)->interval(), 3600 * 1000);
    QVERIFY(timers.at(0)->isActive());

    // The same configuration: no restart, no extra check.
    m_impl->setConfig(config());
    // Fifteen times the first check delay of 20 ms, so a restarted check would have been seen by
    // now.
    QTest::qWait(300);
    QCOMPARE(updateRequests().size(), 1);
    // Compares the pointers: the very same timer goes on, it is not replaced by an equal one.
    QCOMPARE(m_impl->findChildren<QTimer*>(Qt::FindDirectChildrenOnly), timers);

    // Another accounts text is another configuration.
    m_impl->setConfig(config(QStringLiteral("acme:anna,bob")));
    QVERIFY(waitForAnswers(2));
    // The query items are compared by position: version is at 1, is-manual-check at 2 and accounts
    // at 3.
    QCOMPARE(queryItems(updateRequests().at(1)).at(3), QStringLiteral("accounts=acme:anna,bob"));

    // A null configuration stops the automatic checks.
    m_impl->setConfig(LiveUpdateConfig());
    QVERIFY(m_impl->findChildren<QTimer*>(Qt::FindDirectChildrenOnly).isEmpty());
}

void tst_LiveUpdateImpl::checkIntervalOfNothingChecksOnce()
{
    // A timer of no interval would send checks without pause.
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_notify"), false } }));
    LiveUpdateConfig noInterval = config();
    noInterval.m_checkIntervalSecs = 0;
    LogCapture log;
    m_impl->setConfig(noInterval);
    // The error is logged within setConfig(). The first check still goes out, only the periodic
    // timer is left away.
    QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
    QVERIFY(log.texts(QtCriticalMsg).first().startsWith(QStringLiteral("Invalid checkIntervalSecs: 0")));
    QVERIFY(m_impl->findChildren<QTimer*>(Qt::FindDirectChildrenOnly).isEmpty());
    QVERIFY(waitForAnswers(1));
    QTest::qWait(200);
    QCOMPARE(updateRequests().size(), 1);
}

void tst_LiveUpdateImpl::manualCheckWithoutNotifyIsUpToDate_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("critical");

    // The console runs 7.2.6, so the versions lie on both sides of it. None of them may matter
    // while is_notify is false.
    QTest::newRow("older") << "7.2.0" << false;
    QTest::newRow("newer") << "9.0.0" << false;
    QTest::newRow("newer and critical") << "9.0.0" << true;
}

void tst_LiveUpdateImpl::manualCheckWithoutNotifyIsUpToDate()
{
    // Only IsNotify offers an update; a manual check without it is up to date.
    QFETCH(QString, version);
    QFETCH(bool, critical);
    QVERIFY(offer(sampleContent(10),
        { { QStringLiteral("version"), version }, { QStringLiteral("is_notify"), false }, { QStringLiteral("is_critical"), critical } }));
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    QCOMPARE(m_impl->isCriticalUpdateDetected(), critical);
    QSignalSpy toggled(m_impl, &LiveUpdateImpl::manualCheckForUpdateToggled);
    QSignalSpy criticalSpy(m_impl, &LiveUpdateImpl::criticalUpdateDetected);
    // The second offer turns the critical flag round, so that taking over the manual answer would
    // show. In the row "newer and critical" the automatic answer sets true, the manual one says
    // false, and the flag must stay true.
    QVERIFY(offer(sampleContent(10),
        { { QStringLiteral("version"), version }, { QStringLiteral("is_notify"), false }, { QStringLiteral("is_critical"), !critical } }));

    m_impl->manualCheckForUpdate();
    // The signal comes at once with the call, and a second time, with false, when the answer has
    // been handled.
    QCOMPARE(toggled.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(visibleMessageBoxes(QStringLiteral("upToDateBox")).size(), 1, 20000);
    QCOMPARE(queryItems(updateRequests().at(1)).at(2), QStringLiteral("is-manual-check=true"));
    QCOMPARE(toggled.size(), 2);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
    QVERIFY(!m_impl->isManualCheckForUpdate());
    // Nothing of the answer is taken: the critical flag stays as it was.
    QCOMPARE(m_impl->isCriticalUpdateDetected(), critical);
    QCOMPARE(criticalSpy.size(), 0);
    QVERIFY(!m_impl->operatorConsoleUpdateDialog());

    QMessageBox* box = visibleMessageBoxes(QStringLiteral("upToDateBox")).first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Your Operator Console is up to date"));
    QCOMPARE(box->text(),
        QStringLiteral(
            "<html><body><b>Your Operator Console is up to date</b><br>Version: 7.2.6, Platform: linux<br><br>"
            "For more information please visit the <a style=\"color:%1\" href=\"https://www.talvora.com/live-chat-apps\">download "
            "page</a> "
            "on our website.</body></html>")
            .arg(MPalette::global()->link.name()));
    // Its link goes through the one link opener, not the box's own label.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // Qt itself gives this object name to the text label of a QMessageBox. The check comes first
    // because the label is used through the pointer right after.
    QVERIFY(label);
    QVERIFY(!label->openExternalLinks());
    QCOMPARE(box->icon(), QMessageBox::Information);
    // With no parent to delete it, the box has to free itself when it is closed.
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(box->windowFlags().testFlags(Qt::Sheet | Qt::WindowStaysOnTopHint));
}

// The box is made without a parent: its link takes the colour of the mode of
// the main window that shows it, not the light one of the application.
void tst_LiveUpdateImpl::upToDateLinkTakesTheModeOfTheMainWindow()
{
    QMainWindow window;
    MPalette dark;
    dark.setDarkColors(QColor(0x80, 0x80, 0x80));
    dark.setInstanceOn(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // If both modes had the same link colour, the check below would pass whichever palette was
    // used.
    QVERIFY(dark.link != MPalette::global()->link);
    // The caller owns the box. It is never shown or closed here, so deletion on close would not
    // free it.
    std::unique_ptr<QMessageBox> box(m_impl->createNoUpdatesAvailableBox());
    QVERIFY(box->text().contains(QStringLiteral("<a style=\"color:") + dark.link.name() + QLatin1Char('"')));
}

void tst_LiveUpdateImpl::runningVersionIsNotOfferedAgain_data()
{
    QTest::addColumn<QString>("released");
    QTest::addColumn<bool>("offered");

    // The console runs 7.2.6 and asks with that version.
    QTest::newRow("newer") << "7.2.7" << true;
    QTest::newRow("the running version") << "7.2.6" << false;
    QTest::newRow("older") << "7.1.9" << false;
}

void tst_LiveUpdateImpl::runningVersionIsNotOfferedAgain()
{
    // Once updated, the console asks with its new version: the service offers
    // that release, critical or not, to older consoles only.
    QFETCH(QString, released);
    QFETCH(bool, offered);
    // Every row is marked critical and leaves is_notify at its default. The difference in the
    // result therefore comes from comparing the released version with 7.2.6 alone.
    QVERIFY(offer(sampleContent(10),
        { { QStringLiteral("version"), released }, { QStringLiteral("filename"), QStringLiteral("TalvoraConsole-%1.tar.gz").arg(released) },
            { QStringLiteral("is_critical"), true } }));
    QSignalSpy critical(m_impl, &LiveUpdateImpl::criticalUpdateDetected);
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    QCOMPARE(queryItems(updateRequests().at(0)).at(1), QStringLiteral("version=7.2.6"));
    // A release that is not offered leaves no trace: neither dialog nor critical flag nor signal,
    // although is_critical was set.
    QCOMPARE(bool(m_impl->operatorConsoleUpdateDialog()), offered);
    QCOMPARE(m_impl->isCriticalUpdateDetected(), offered);
    QCOMPARE(critical.size(), offered ? 1 : 0);

    m_impl->manualCheckForUpdate();
    QVERIFY(waitForAnswers(2));
    QCOMPARE(bool(m_impl->operatorConsoleUpdateDialog()), offered);
    // The manual check always gives a visible result: the dialog for 7.2.7, the up-to-date box for
    // 7.2.6 and 7.1.9.
    QCOMPARE(visibleMessageBoxes(QStringLiteral("upToDateBox")).size(), offered ? 0 : 1);
}

void tst_LiveUpdateImpl::failedManualCheckShowsTheErrorBox_data()
{
    // Each row fills either the fault or the raw answer and leaves the other empty, which the test
    // takes as "not used".
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("rawAnswer");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("HTTP 500") << "http_500" << QString() << ErrorText;
    // A hung check fails after its time-out instead of leaving the manual
    // flag set, which would make later automatic answers open boxes.
    QTest::newRow("stalled") << "stall" << QString() << ErrorText;
    // An answer came: the connection is not to blame.
    QTest::newRow("unreadable answer") << QString() << "<html>Maintenance</html>" << RefusedAnswerText;
}

void tst_LiveUpdateImpl::failedManualCheckShowsTheErrorBox()
{
    QFETCH(QString, fault);
    QFETCH(QString, rawAnswer);
    QFETCH(QString, expectedText);
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_notify"), false } }));
    m_impl->setConfig(config());
    // The first automatic check has to be over before the fault is set, so that the fault meets
    // the manual check and nothing else.
    QVERIFY(waitForAnswers(1));
    if (!fault.isEmpty())
        QVERIFY(setUpdateFault(QStringLiteral("get-update-info"), fault));
    if (!rawAnswer.isEmpty())
        QVERIFY(offer(sampleContent(10), { { QStringLiteral("raw_answer"), rawAnswer } }));
    // Makes the stalled row fail after 300 ms without data instead of the default time-out.
    // cleanup() restores the default.
    Util::setRequestInactivityTimeoutMillis(300);
    // Must exist before the manual check, as the error box is modal and needs the closer to end
    // it.
    ModalBoxCloser closer;
    LogCapture log;
    m_impl->manualCheckForUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(closer.m_texts.size(), 1, 20000);
    QCOMPARE(closer.m_texts.first(), expectedText);
    QCOMPARE(closer.m_titles.first(), expectedText);
    QVERIFY(!m_impl->isManualCheckForUpdate());

    // The next automatic answer is not mistaken for the answer to a manual check.
    QVERIFY(clearFaults());
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_notify"), false } }));
    m_impl->startLiveUpdateInfoGetter();
    // The three are the first automatic check, the failed manual one and this one; a failed or
    // stalled request counts as well. If the manual flag were still set, this answer would open
    // the up-to-date box.
    QVERIFY(waitForAnswers(3));
    QCOMPARE(closer.m_texts.size(), 1);
    QVERIFY(visibleMessageBoxes(QStringLiteral("upToDateBox")).isEmpty());
}

void tst_LiveUpdateImpl::failedAutomaticCheckIsSilent()
{
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_critical"), true }, { QStringLiteral("is_notify"), false } }));
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    QVERIFY(m_impl->isCriticalUpdateDetected());
    // Kept to show that a failed check changes nothing: neither the critical flag nor the info of
    // the last good answer.
    const LiveUpdateInfo stored = m_impl->liveUpdateInfo();
    QVERIFY(setUpdateFault(QStringLiteral("get-update-info"), QStringLiteral("http_500")));
    // Here it serves as a witness: a box that opened against expectation would be recorded instead
    // of blocking the test.
    ModalBoxCloser closer;
    LogCapture log;
    m_impl->startLiveUpdateInfoGetter();
    QVERIFY(waitForAnswers(2));
    QVERIFY(closer.m_texts.isEmpty());
    QVERIFY(m_impl->isCriticalUpdateDetected());
    QVERIFY(m_impl->liveUpdateInfo() == stored);
}

void tst_LiveUpdateImpl::offeredUpdateOpensTheDialogOncePerInterval()
{
    QVERIFY(offer(sampleContent(10)));
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    QPointer<LiveUpdateDialog> dialog = m_impl->operatorConsoleUpdateDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());

    // The same answer an hour later leaves the open dialog as it is.
    g_now += 3600 * 1000;
    // Moving g_now does not make the QTimer fire, so each later check is started by hand.
    m_impl->startLiveUpdateInfoGetter();
    QVERIFY(waitForAnswers(2));
    QCOMPARE(m_impl->operatorConsoleUpdateDialog(), dialog.data());

    // Closed by the user, it stays closed for the notify interval from the closing.
    dialog->close();
    // The dialog is deleted through the event loop after close(), so its end has to be awaited.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!m_impl->operatorConsoleUpdateDialog());
    // One second short of the 86400 seconds since the closing. The dialog had opened an hour
    // earlier, so 89999 seconds have passed since then; an interval counted from the opening would
    // already be over, and the dialog would come back too early.
    g_now += 86400 * 1000 - 1000;
    m_impl->startLiveUpdateInfoGetter();
    QVERIFY(waitForAnswers(3));
    QVERIFY(!m_impl->operatorConsoleUpdateDialog());
    // Now 86401 seconds after the closing, just past the interval, and the unchanged answer may
    // open the dialog again.
    g_now += 2000;
    m_impl->startLiveUpdateInfoGetter();
    QVERIFY(waitForAnswers(4));
    QVERIFY(m_impl->operatorConsoleUpdateDialog());
}

void tst_LiveUpdateImpl::changedAnswerReplacesOrRemovesTheDialog()
{
    QVERIFY(offer(sampleContent(10)));
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    QPointer<LiveUpdateDialog> first = m_impl->operatorConsoleUpdateDialog();
    QVERIFY(first);

    // One byte more of content makes a different answer. The clock has not moved since the first
    // dialog, so a changed offer is not held back by the notify interval.
    QVERIFY(offer(sampleContent(11)));
    m_impl->startLiveUpdateInfoGetter();
    QVERIFY(waitForAnswers(2));
    QVERIFY(first.isNull());
    QPointer<LiveUpdateDialog> second = m_impl->operatorConsoleUpdateDialog();
    QVERIFY(second);
    QCOMPARE(m_impl->liveUpdateInfo().m_size, qint64(11));

    // Withdrawing the offer closes the dialog without the user, and no other one takes its place.
    QVERIFY(offer(sampleContent(11), { { QStringLiteral("is_notify"), false } }));
    m_impl->startLiveUpdateInfoGetter();
    QVERIFY(waitForAnswers(3));
    QVERIFY(second.isNull());
    QVERIFY(!m_impl->operatorConsoleUpdateDialog());
}

void tst_LiveUpdateImpl::criticalFlagFollowsAcceptedAnswers()
{
    QSignalSpy critical(m_impl, &LiveUpdateImpl::criticalUpdateDetected);
    QSignalSpy nonCritical(m_impl, &LiveUpdateImpl::nonCriticalUpdateDetected);
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_critical"), true }, { QStringLiteral("is_notify"), false } }));
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    QVERIFY(m_impl->isCriticalUpdateDetected());
    // The count includes repeats: an unchanged critical answer signals again, so receivers must
    // put up with hearing it more than once.
    QCOMPARE(critical.size(), 1);
    // On every accepted answer that carries the flag.
    m_impl->startLiveUpdateInfoGetter();
    QVERIFY(waitForAnswers(2));
    QCOMPARE(critical.size(), 2);
    QCOMPARE(nonCritical.size(), 0);

    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_notify"), false } }));
    m_impl->startLiveUpdateInfoGetter();
    QVERIFY(waitForAnswers(3));
    QVERIFY(!m_impl->isCriticalUpdateDetected());
    QCOMPARE(critical.size(), 2);
    // A newer version that is not critical.
    QCOMPARE(nonCritical.size(), 1);
}

void tst_LiveUpdateImpl::manualCheckClosesAnOpenDialog()
{
    QVERIFY(offer(sampleContent(10)));
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    QPointer<LiveUpdateDialog> dialog = m_impl->operatorConsoleUpdateDialog();
    QVERIFY(dialog);
    m_impl->manualCheckForUpdate();
    // Checked without running the event loop: the manual check deletes the open dialog directly,
    // not later. The new dialog then opens although the clock stands still.
    QVERIFY(dialog.isNull());
    // The manual answer with IsNotify opens a new one at once.
    QVERIFY(waitForAnswers(2));
    QVERIFY(m_impl->operatorConsoleUpdateDialog());
    QVERIFY(!m_impl->isManualCheckForUpdate());
}

void tst_LiveUpdateImpl::hiddenDialogEndsWithTheApplication()
{
    // An accepted update keeps its dialog hidden while the application quits.
    // Left to the service, a static, it would go after the application, and
    // a widget deleted then aborts the process.
    LiveUpdateInfo info;
    info.m_version = Version(7, 3, 1, 0);
    info.m_filename = QStringLiteral("TalvoraConsole-7.3.1.tar.gz");
    info.m_isNotify = true;
    m_impl->setConfig(config());
    // Opened directly from a hand-made info, so the test needs no answer from the service.
    m_impl->showOperatorConsoleUpdateDialog(info);
    QPointer<LiveUpdateDialog> dialog = m_impl->operatorConsoleUpdateDialog();
    QVERIFY(dialog);
    dialog->hide();
    // Quitting works only on a running event loop. The zero timer puts it off until exec() below
    // has started one.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QVERIFY(dialog.isNull());
    QVERIFY(!m_impl->operatorConsoleUpdateDialog());
}

void tst_LiveUpdateImpl::secondManualCheckBeforeTheAnswerCountsAsAutomatic()
{
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_notify"), false } }));
    m_impl->setConfig(config());
    QVERIFY(waitForAnswers(1));
    m_impl->manualCheckForUpdate();
    m_impl->manualCheckForUpdate();
    // One automatic and two manual checks. Both manual requests carry is-manual-check=true, since
    // that is fixed when they are sent, but how an answer is handled depends on the flag at its
    // arrival.
    QVERIFY(waitForAnswers(3));
    // The first answer is the manual one; the second finds the flag cleared.
    QCOMPARE(visibleMessageBoxes(QStringLiteral("upToDateBox")).size(), 1);
    QCOMPARE(queryItems(updateRequests().at(1)).at(2), QStringLiteral("is-manual-check=true"));
    QCOMPARE(queryItems(updateRequests().at(2)).at(2), QStringLiteral("is-manual-check=true"));
}

void tst_LiveUpdateImpl::appStoreBuildSendsNothing()
{
    // Set before the configuration, so that the automatic check is held back as well as the manual
    // one.
    LiveUpdateImpl::setIsAppStoreFunction(&appStore);
    QVERIFY(offer(sampleContent(10)));
    m_impl->setConfig(config());
    m_impl->manualCheckForUpdate();
    // Well beyond the 20 ms after which the first check would have gone out.
    QTest::qWait(300);
    QVERIFY(updateRequests().isEmpty());
    QVERIFY(visibleMessageBoxes(QStringLiteral("upToDateBox")).isEmpty());
    QVERIFY(!m_impl->operatorConsoleUpdateDialog());
    // No answer ever comes: the manual flag stays set.
    QVERIFY(m_impl->isManualCheckForUpdate());
}

void tst_LiveUpdateImpl::manualCheckWithoutConfig()
{
    LogCapture log;
    // init() has just made m_impl and no configuration was set, so the call ends with the log line
    // and no request.
    m_impl->manualCheckForUpdate();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList({ "m_liveUpdateConfig is null" }));
    QVERIFY(updateRequests().isEmpty());
}

void tst_LiveUpdateImpl::facadePassesItsSignalsOn()
{
    QVERIFY(offer(sampleContent(10), { { QStringLiteral("is_critical"), true }, { QStringLiteral("is_notify"), false } }));
    // The facade has its own implementation, separate from m_impl, and lives on after the test.
    LiveUpdate* liveUpdate = LiveUpdate::globalInstance();
    QCOMPARE(LiveUpdate::globalInstance(), liveUpdate);
    QSignalSpy critical(liveUpdate, &LiveUpdate::criticalUpdateDetected);
    liveUpdate->setConfig(config());
    QVERIFY(critical.wait(test_time::scaled(20000)));
    QVERIFY(liveUpdate->isCriticalUpdateDetected());
    // The instance is global, so its periodic checks are stopped here; otherwise they could add
    // requests to whatever runs later.
    liveUpdate->setConfig(LiveUpdateConfig());
    // Nothing was installed, so nothing is started.
    QVERIFY(!liveUpdate->startInstalledUpdate());
}

TALVORA_TEST_CLASS(tst_LiveUpdateImpl)

#include "tst_liveupdateimpl.moc"
