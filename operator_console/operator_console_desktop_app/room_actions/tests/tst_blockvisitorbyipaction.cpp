/*
 * Tests blocking a visitor by IP from the action through the confirmation box to the request at a
 * local test service. A test usually builds a BlockFixture, adds a room whose visitor has an
 * address, triggers the action, and then works on the box found by box() and the display found by
 * progress(). Results are read in three places: the commands recorded by the network, the room
 * pool, and the service's account. Widgets close by deferred deletion, so tests deliver those
 * deletes before they look for what is left.
 */
#include "room_actions/tests/roomactionsfixture.h"

#include "canned_responses_view/tests/cannedresponsestestsupport.h"
#include "canned_responses_view/tests/webapitestsupport.h"
#include "controller/controllerasyncjob.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/roompool.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "room_actions/src/impl/blockvisitorbyipconfirmationmessagebox.h"
#include "room_actions/src/impl/blockvisitorbyipprocesswidget.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

using namespace room_actions_test;
using canned_responses_test::FakeJob;
using room_actions_impl::BlockVisitorByIPConfirmationMessageBox;
using room_actions_impl::BlockVisitorByIPProcessWidget;

namespace {

// Part of the key under which ToolWidget::find() looks the panel up. It must equal the opener that
// the action's panel is registered with, or box() finds nothing.
constexpr const char* Opener = "void room_actions_impl::BlockVisitorByIPAction";

const QString AdminTip = QStringLiteral("This option is currently disabled for you and can be enabled by the account admin");

// The name comes first, so the address has to be found by its key and not by its position. A test
// can pass another key to see how exactly it is matched.
RoomTalkerDetails ipDetails(const QString& value, const QString& key = QStringLiteral("IP Address:"))
{
    RoomTalkerDetails details;
    details.append(QStringLiteral("Name:"), QStringLiteral("Anna"));
    details.append(key, value);
    return details;
}

// The box must contain a QTextBrowser, as the result of findChild() is used unchecked. The plain
// text is what the user sees: markup that got interpreted would be missing from it.
QString textOf(const QWidget* box)
{
    return box->findChild<QTextBrowser*>()->toPlainText();
}

QStringList buttonTexts(const MMessageBox* box)
{
    QStringList texts;
    for (const QPushButton* button : box->buttons())
        texts.append(button->text());
    return texts;
}

/// A signed-in profile allowed to block, whose web API requests reach the test service's account.
struct BlockFixture : RoomActionsFixture
{
    // The permission is granted before a test asks for the room's actions, so the block action
    // starts out enabled. Tests of the permission itself use RoomActionsFixture instead.
    explicit BlockFixture(const QString& profileName)
        : RoomActionsFixture(profileName)
    {
        web_api_test::useAccountLogins(profile);
        model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    }

    // The room has to be added first: setTalkers() looks it up in the pool and uses the result
    // unchecked.
    void addVisitorRoom(qint64 roomId, const QString& ipValue)
    {
        addRoom(roomId);
        setTalkers(roomId, ipDetails(ipValue));
    }

    // Null when no panel is open for this profile and room, which the tests use to show that
    // nothing opened or that it has closed.
    BlockVisitorByIPConfirmationMessageBox* box(qint64 roomId) const
    {
        return panelBox<BlockVisitorByIPConfirmationMessageBox>(Opener, profile, roomId);
    }

    // Searched by object name below the main window, not through a panel key, so it isn't tied to
    // a room. Null once the display has gone.
    BlockVisitorByIPProcessWidget* progress() const
    {
        return window->findChild<BlockVisitorByIPProcessWidget*>(QStringLiteral("BlockVisitorByIPProcessWidget"));
    }
};

QStringList blockedAddresses()
{
    QStringList result;
    for (const QJsonValue& entry : web_api_test::account().value(QStringLiteral("blocked_addresses")).toArray()) {
        const QJsonObject blocked = entry.toObject();
        result.append(blocked.value(QStringLiteral("ip_address")).toString() + QLatin1Char('|')
            + blocked.value(QStringLiteral("description")).toString());
    }
    return result;
}

} // namespace

class tst_BlockVisitorByIPAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void followsThePermissionOnly_data();
    void followsThePermissionOnly();
    void addressComesFromTheVisitorsDetails_data();
    void addressComesFromTheVisitorsDetails();
    void confirmationLayout();
    void blockLeavesTheRoomThenSendsTheRequest();
    void failureShowsTheServiceErrorWithClose();
    void cancelLeavesEverythingAsItWas();
    void eachRoomHasItsOwnPanel();
    void aRepeatRaisesTheSamePanel();
    void withdrawnPermissionDisablesTheOpenBox();
    void roomGoneBeforeBlockStillBlocks();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
};

void tst_BlockVisitorByIPAction::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // service.
    QVERIFY2(TestService::shared() != nullptr, "the local test service did not start");
}

void tst_BlockVisitorByIPAction::init()
{
    // Runs before each test function and each data row, so addresses blocked by one don't show up
    // in the account of the next.
    QVERIFY(web_api_test::createAccount({}));
}

// The relation travels as an int and is cast back in the test. In the "unknown room" row no room
// is added, so its relation has no effect.
void tst_BlockVisitorByIPAction::followsThePermissionOnly_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("roomExists");
    QTest::newRow("talker") << int(RoomRelationType::Talker) << true;
    QTest::newRow("monitored") << int(RoomRelationType::Monitor) << true;
    QTest::newRow("unknown room") << int(RoomRelationType::Talker) << false;
}

void tst_BlockVisitorByIPAction::followsThePermissionOnly()
{
    QFETCH(int, relation);
    QFETCH(bool, roomExists);
    // The plain fixture, because BlockFixture would grant the permission before the first checks.
    RoomActionsFixture f(QStringLiteral("block-permission"));
    if (roomExists)
        f.addRoom(RoomA, RoomRelationType::Value(relation));
    QAction* block = f.actions(RoomA)->blockVisitorByIPAction();
    QCOMPARE(block->text(), QStringLiteral("Block this visitor by IP"));
    QVERIFY(!block->isEnabled());
    QCOMPARE(block->toolTip(), AdminTip);

    f.model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    QVERIFY(block->isEnabled());
    QVERIFY(block->toolTip() != AdminTip);
    // Signing out clears the permissions.
    f.model->myOperatorPermissions->clear();
    QVERIFY(!block->isEnabled());
    QCOMPARE(block->toolTip(), AdminTip);
}

void tst_BlockVisitorByIPAction::addressComesFromTheVisitorsDetails_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("hasVisitor");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logged");
    const QString key = QStringLiteral("IP Address:");
    QTest::newRow("one address") << key << "203.0.113.9" << true << "203.0.113.9"
                                 << "";
    QTest::newRow("two addresses, the first") << key << "1.2.3.4, 5.6.7.8" << true << "1.2.3.4"
                                              << "";
    QTest::newRow("empty parts skipped") << key << ",,1.2.3.4,5.6.7.8" << true << "1.2.3.4"
                                         << "";
    // The leading space is kept, so the expected address begins with it too.
    QTest::newRow("not trimmed") << key << " 1.2.3.4" << true << " 1.2.3.4"
                                 << "";
    // The key is matched with regard to letter case, so "IP address:" isn't taken for "IP
    // Address:".
    QTest::newRow("key in other letter case") << "IP address:"
                                              << "1.2.3.4" << true << ""
                                              << "IP address not found";
    QTest::newRow("empty value") << key << "" << true << ""
                                 << "IP address not found";
    QTest::newRow("commas only") << key << ",," << true << ""
                                 << "IP address not found";
    // No talkers are set in this row, so the address is never looked for and the message differs.
    QTest::newRow("no visitor") << key << "1.2.3.4" << false << ""
                                << "Talker not found";
}

void tst_BlockVisitorByIPAction::addressComesFromTheVisitorsDetails()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, hasVisitor);
    QFETCH(QString, address);
    QFETCH(QString, logged);
    BlockFixture f(QStringLiteral("block-address"));
    f.addRoom(RoomA);
    if (hasVisitor)
        f.setTalkers(RoomA, ipDetails(value, key));
    // Capturing starts after the setup, so just messages from making and triggering the action are
    // compared.
    LogCapture log;
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    BlockVisitorByIPConfirmationMessageBox* box = f.box(RoomA);
    if (address.isEmpty()) {
        QVERIFY(box == nullptr);
        // Compares the whole list: exactly one critical message, not merely one among others.
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { logged });
    } else {
        QVERIFY(box != nullptr);
        QCOMPARE(box->ip(), address);
        QCOMPARE(box->ipLabel()->text(), address);
        QVERIFY(log.texts(QtCriticalMsg).isEmpty());
    }
    // Opening the box, or failing to, must not leave the room yet; that waits for "Block".
    QVERIFY(f.leftRooms().isEmpty());
}

void tst_BlockVisitorByIPAction::confirmationLayout()
{
    BlockFixture f(QStringLiteral("block-layout"));
    f.addVisitorRoom(RoomA, QStringLiteral("1.2.3.4"));
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    BlockVisitorByIPConfirmationMessageBox* box = f.box(RoomA);
    QVERIFY(box != nullptr);
    // The panel must sit inside the main window and not be a window of its own.
    QVERIFY(f.window->isAncestorOf(box));
    QCOMPARE(box->windowTitle(), QStringLiteral("Block this visitor's IP address?"));
    QVERIFY(textOf(box).isEmpty());
    QCOMPARE(buttonTexts(box), (QStringList { QStringLiteral("Block"), QStringLiteral("Cancel") }));
    QCOMPARE(box->blockButton()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QVERIFY(box->commentEdit()->text().isEmpty());
    QVERIFY(box->commentEdit()->placeholderText().isEmpty());
    // The minimum is given in device-independent pixels and converted for the box's screen, so the
    // check holds at other scalings.
    QVERIFY(box->commentEdit()->width() >= DpiInfo(box).dipToLogicalX(250));
    // Each caption and its value share a row, the value to the right.
    const auto captionOf = [box](const QWidget* value) -> const QLabel* {
        // Finds the label whose vertical centre equals the value's. The value is skipped, as the
        // address is itself a label. A match to the right of the value gives null, so the checks
        // below also cover the order in the row.
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label != value && label->geometry().center().y() == value->geometry().center().y())
                return label->x() < value->x() ? label : nullptr;
        }
        return nullptr;
    };
    QVERIFY(captionOf(box->ipLabel()) != nullptr);
    QCOMPARE(captionOf(box->ipLabel())->text(), QStringLiteral("IP address:"));
    QVERIFY(captionOf(box->commentEdit()) != nullptr);
    QCOMPARE(captionOf(box->commentEdit())->text(), QStringLiteral("Comment:"));
    QVERIFY(f.leftRooms().isEmpty());
}

// Follows one block from start to end. The room is left at once, while the request is still under
// way; the display then stays until the service has answered and closes without a click.
void tst_BlockVisitorByIPAction::blockLeavesTheRoomThenSendsTheRequest()
{
    BlockFixture f(QStringLiteral("block-send"));
    f.setAskBeforeClosingRoom(true); // Blocking leaves without that question.
    f.addVisitorRoom(RoomA, QStringLiteral("1.2.3.4, 5.6.7.8"));
    // Holds the answer back by 300 ms, so the checks right after the click see the request still
    // pending.
    QVERIFY(web_api_test::delayWebApi(300));
    const int requestsBefore = int(web_api_test::webApiRequests().size());
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    BlockVisitorByIPConfirmationMessageBox* box = f.box(RoomA);
    QVERIFY(box != nullptr);
    // The ampersand and angle brackets must reach the service unchanged, neither escaped nor
    // dropped.
    QTest::keyClicks(box->commentEdit(), QStringLiteral("rude & <loud>"));
    widget_input::click(box->blockButton());

    // "5" is RoomA's id, taken from the recorded LEAVEROOM command.
    QCOMPARE(f.leftRooms(), QStringList { QStringLiteral("5") });
    QVERIFY(!f.model->roomPool->contains(RoomA));
    QVERIFY(openLeaveConfirmations().isEmpty());
    QPointer<BlockVisitorByIPProcessWidget> progress = f.progress();
    QVERIFY(progress);
    QCOMPARE(textOf(progress), QStringLiteral("Blocking visitor by IP..."));
    QVERIFY(progress->buttons().isEmpty());
    // The confirmation closes by deferred deletion and would still be counted without this call.
    widget_input::deliverDeferredDeletes();
    QVERIFY(openBoxes<BlockVisitorByIPConfirmationMessageBox>().isEmpty());

    // Done: the display goes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 10000);
    // The difference is compared, since the service may already have served other requests. One
    // block must cost exactly one request.
    QCOMPARE(int(web_api_test::webApiRequests().size()), requestsBefore + 1);
    QCOMPARE(blockedAddresses(), QStringList { QStringLiteral("1.2.3.4|rude & <loud>") });
}

void tst_BlockVisitorByIPAction::failureShowsTheServiceErrorWithClose()
{
    // Replaces the account made in init() with one that already has this address blocked, so the
    // service refuses the request.
    QVERIFY(web_api_test::createAccount({},
        QJsonArray { QJsonObject {
            { QStringLiteral("ip_address"), QStringLiteral("1.2.3.4") }, { QStringLiteral("description"), QStringLiteral("earlier") } } }));
    BlockFixture f(QStringLiteral("block-fails"));
    f.addVisitorRoom(RoomA, QStringLiteral("1.2.3.4"));
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    widget_input::click(f.box(RoomA)->blockButton());
    QPointer<BlockVisitorByIPProcessWidget> progress = f.progress();
    QVERIFY(progress);
    // The display has no buttons while it waits, so the first button marks the arrival of the
    // error.
    QTRY_VERIFY_WITH_TIMEOUT(!progress->buttons().isEmpty(), 10000);
    QCOMPARE(textOf(progress), QStringLiteral("Error: The IP address is already blocked."));
    QCOMPARE(buttonTexts(progress), QStringList { QStringLiteral("Close") });
    // The room stays left.
    QVERIFY(!f.model->roomPool->contains(RoomA));
    // After a failure the display stays until the operator closes it, so the error can be read.
    widget_input::click(progress->buttons().first());
    widget_input::deliverDeferredDeletes();
    QVERIFY(progress.isNull());
}

// Cancelling must have no effect in any of the three places: no LEAVEROOM command, the room still
// in the pool, and no request to the service.
void tst_BlockVisitorByIPAction::cancelLeavesEverythingAsItWas()
{
    BlockFixture f(QStringLiteral("block-cancel"));
    f.addVisitorRoom(RoomA, QStringLiteral("1.2.3.4"));
    const int requestsBefore = int(web_api_test::webApiRequests().size());
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    widget_input::click(f.box(RoomA)->cancelButton());
    widget_input::deliverDeferredDeletes();
    QVERIFY(f.box(RoomA) == nullptr);
    QVERIFY(f.leftRooms().isEmpty());
    QVERIFY(f.model->roomPool->contains(RoomA));
    QCOMPARE(int(web_api_test::webApiRequests().size()), requestsBefore);
}

// Two panels are open at once and are answered in the reverse order of opening, so a mix-up of
// their rooms or addresses would show in the lists.
void tst_BlockVisitorByIPAction::eachRoomHasItsOwnPanel()
{
    BlockFixture f(QStringLiteral("block-rooms"));
    f.addVisitorRoom(RoomA, QStringLiteral("192.0.2.1"));
    f.addVisitorRoom(RoomB, QStringLiteral("192.0.2.2"));
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    f.actions(RoomB)->blockVisitorByIPAction()->activate(QAction::Trigger);
    QCOMPARE(openBoxes<BlockVisitorByIPConfirmationMessageBox>().size(), 2);
    QCOMPARE(f.box(RoomA)->ip(), QStringLiteral("192.0.2.1"));
    QCOMPARE(f.box(RoomB)->ip(), QStringLiteral("192.0.2.2"));

    // Room A's panel was opened first: "Block" in B's blocks B's visitor.
    widget_input::click(f.box(RoomB)->blockButton());
    QCOMPARE(f.leftRooms(), QStringList { QStringLiteral("6") });
    // Waits until B's request is done before A's panel is used, so the service receives the two
    // blocks in a known order.
    QTRY_VERIFY_WITH_TIMEOUT(f.progress() == nullptr, 10000);
    QCOMPARE(blockedAddresses(), QStringList { QStringLiteral("192.0.2.2|") });
    widget_input::click(f.box(RoomA)->blockButton());
    QTRY_VERIFY_WITH_TIMEOUT(blockedAddresses().size() == 2, 10000);
    QCOMPARE(blockedAddresses().last(), QStringLiteral("192.0.2.1|"));
    // "6" before "5": the rooms are left in the order of the clicks, not of the panels' opening.
    QCOMPARE(f.leftRooms(), (QStringList { QStringLiteral("6"), QStringLiteral("5") }));
}

// A second trigger for the same room must bring back the open panel with what was typed, neither
// adding a second one nor refilling it.
void tst_BlockVisitorByIPAction::aRepeatRaisesTheSamePanel()
{
    BlockFixture f(QStringLiteral("block-repeat"));
    f.addVisitorRoom(RoomA, QStringLiteral("192.0.2.1"));
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    QPointer<BlockVisitorByIPConfirmationMessageBox> first = f.box(RoomA);
    QVERIFY(first);
    QTest::keyClicks(first->commentEdit(), QStringLiteral("kept"));
    // The visitor's address changed meanwhile: the open panel keeps its own.
    f.setTalkers(RoomA, ipDetails(QStringLiteral("192.0.2.99")));
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    // Comparing with the first pointer shows both that one box is open and that it is the original
    // one.
    QCOMPARE(openBoxes<BlockVisitorByIPConfirmationMessageBox>(), QList<BlockVisitorByIPConfirmationMessageBox*> { first.data() });
    QCOMPARE(first->ip(), QStringLiteral("192.0.2.1"));
    QCOMPARE(first->commentEdit()->text(), QStringLiteral("kept"));
}

// The open box follows the permission both ways: a click while it is withdrawn does nothing, and
// granting it again makes the same box usable.
void tst_BlockVisitorByIPAction::withdrawnPermissionDisablesTheOpenBox()
{
    BlockFixture f(QStringLiteral("block-withdrawn"));
    f.addVisitorRoom(RoomA, QStringLiteral("192.0.2.1"));
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    BlockVisitorByIPConfirmationMessageBox* box = f.box(RoomA);
    QVERIFY(box->isEnabled());
    f.model->myOperatorPermissions->setBlockVisitorsPermissionGranted(false);
    QVERIFY(!box->isEnabled());
    // The button is disabled along with its box, so this click must neither leave the room nor
    // start a request.
    widget_input::click(box->blockButton());
    QVERIFY(f.leftRooms().isEmpty());
    QVERIFY(f.progress() == nullptr);
    f.model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    QVERIFY(box->isEnabled());
}

void tst_BlockVisitorByIPAction::roomGoneBeforeBlockStillBlocks()
{
    BlockFixture f(QStringLiteral("block-room-gone"));
    f.addVisitorRoom(RoomA, QStringLiteral("192.0.2.7"));
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    QPointer<BlockVisitorByIPConfirmationMessageBox> box = f.box(RoomA);
    // Removes the room from the model while the box is open. The box must survive that and go by
    // the address it already holds.
    f.model->roomPool->deleteRoom(RoomA);
    QVERIFY(box);
    widget_input::click(box->blockButton());
    // With no room left there is nothing to leave, so no LEAVEROOM may be sent, yet the address is
    // still blocked.
    QVERIFY(f.leftRooms().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(blockedAddresses(), QStringList { QStringLiteral("192.0.2.7|") }, 10000);
}

void tst_BlockVisitorByIPAction::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

// Feeds text with markup through two places that show outside text: the address label of the
// confirmation and the error text of the progress display. Both must show it as typed.
void tst_BlockVisitorByIPAction::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);
    BlockFixture f(QStringLiteral("block-payloads"));
    // The visitor's address as the server sent it.
    f.addVisitorRoom(RoomA, payload);
    f.actions(RoomA)->blockVisitorByIPAction()->activate(QAction::Trigger);
    BlockVisitorByIPConfirmationMessageBox* box = f.box(RoomA);
    QVERIFY(box != nullptr);
    QLabel* label = box->ipLabel();
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Applies the action's own splitting rule, since a payload may contain commas: what is shown
    // is its first part that isn't empty.
    const QString expected = payload.split(QLatin1Char(','), Qt::SkipEmptyParts).value(0);
    QCOMPARE(box->ip(), expected);
    // Either the label shows the whole text, or it is shortened with an ellipsis (U+2026) and the
    // tooltip carries the rest.
    if (label->text() != expected) {
        // Too long for the box: cut in the middle, whole in the tooltip.
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->toolTip().startsWith(QStringLiteral("<p")));
    }
    // A long payload must not stretch the box, so its preferred width is bounded.
    QVERIFY(box->sizeHint().width() < 1000);

    // The service's error text.
    auto* job = new FakeJob;
    // Built directly on a fake job, so the payload can serve as error text without the service
    // having to produce it.
    auto* progress = new BlockVisitorByIPProcessWidget(job, f.window.get());
    job->finish(FakeJob::Failed, payload);
    // Compared straight after finish(), without waiting, so the display must take over the error
    // within that call.
    QCOMPARE(textOf(progress), QStringLiteral("Error: ") + payload);
    delete progress;
}

TALVORA_TEST_CLASS(tst_BlockVisitorByIPAction)

#include "tst_blockvisitorbyipaction.moc"
