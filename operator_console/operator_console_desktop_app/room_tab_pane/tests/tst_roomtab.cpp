/*
 * Tests a single room tab: its labels, new-message bubble, buttons, context menu, highlight and
 * typing animation. A test changes the model, the view context or the profile's settings, and then
 * reads the tab's child widgets or the pixels of a grabbed image. Some changes show at once, but
 * the last-message labels follow only at the end of the event loop's turn, so those tests process
 * events before they compare. The last two tests feed text from outside into the room name and a
 * message and check that it shows literally, on one line, and fast enough.
 */
#include "room_tab_pane/tests/roomtabpanefixture.h"

#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/typingindicator.h"
#include "room_tab_pane/src/impl/acceptcallbutton.h"
#include "room_tab_pane/src/impl/leaveroombutton.h"
#include "room_tab_pane/src/impl/newmessagesindicator.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "room_tab_pane/src/impl/typingindicatorwidget.h"
#include "test_support/cputime.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

using namespace room_tab_pane_test;

namespace {

constexpr qint64 RoomA = 5;
constexpr qint64 RoomB = 6;

// Finds the label by its object name. Renaming a label in the tab makes findChild() return null,
// which is not checked here.
QString labelText(const RoomTab* tab, const char* name)
{
    return tab->findChild<MLabel*>(QString::fromLatin1(name))->text();
}

/// A visitor's message in the room, counted as new as the model counts it.
void visitorWrites(RoomTabPaneFixture& f, qint64 roomId, qint64 messageId, const QString& text = QStringLiteral("hello"))
{
    f.addMessage(roomId, messageId, TextMessageType::VisitorMessage, text);
}

} // namespace

class tst_RoomTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bubbleCountsNewMessagesOfANonCurrentRoom();
    void bubbleFollowsTheSetting();
    void lastMessageLabels_data();
    void lastMessageLabels();
    void lastMessageShowsOnOneLine();
    void timeIsTheLastLinesTime();
    void deletedOrEditedLastMessageIsNotShown();
    void currentTabIsHighlighted();
    void monitoredRoomHasNoLeaveButtonNorBubble();
    void rightClickMakesTheRoomCurrentAndListsItsActions();
    void typingAnimationFollowsTheRoom();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
    void hostileTextShowsWithinAFrame_data();
    void hostileTextShowsWithinAFrame();
};

void tst_RoomTab::bubbleCountsNewMessagesOfANonCurrentRoom()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-bubble"));
    f.addRoom(RoomA);
    f.addRoom(RoomB);
    // The main window resets the count of the room that becomes current
    // before the pane hears of the change.
    QObject::connect(f.context.get(), &ViewContext::currentRoomChanged, f.context.get(),
        [&f](qint64 current) { f.model->roomPool->findRoomByRoomId(current)->newIncomingMessagesCount = 0; });
    // Built after the connection above, because Qt calls slots in the order in which they were
    // connected: the count is then already zero when the pane looks at it.
    f.makePane();
    f.context->setCurrentRoom(RoomB);
    // Room B is current, so all three messages of room A count as new and the bubble shows 3.
    for (int i = 1; i <= 3; ++i)
        visitorWrites(f, RoomA, i);
    RoomTab* tab = f.tab(RoomA);
    auto* bubble = descendant<NewMessagesIndicator>(tab);
    QVERIFY(bubble->isVisible());
    QCOMPARE(bubble->height(), DpiInfo(bubble).dipToLogicalY(18));
    // White "3" on the darkened orange.
    const QImage image = bubble->grab().toImage();
    const QColor orange = HslFilter(0, 0, -15).apply(MPalette::instance(bubble)->orange);
    // Row 1 at half the width lies above the digit and shows the plain background; the tolerance
    // of 8 absorbs small differences in drawing.
    const QColor edge = image.pixelColor(image.width() / 2, 1);
    QVERIFY2(qAbs(edge.red() - orange.red()) < 8 && qAbs(edge.green() - orange.green()) < 8, qPrintable(edge.name()));
    // One nearly white pixel in the middle row proves that a digit is drawn on the bubble, not
    // which digit it is.
    bool hasWhite = false;
    for (int x = 0; x < image.width() && !hasWhite; ++x)
        hasWhite = image.pixelColor(x, image.height() / 2).lightness() > 240;
    QVERIFY(hasWhite);

    // The whole chain runs within the click: the room becomes current, its count is reset and the
    // bubble hides, with no further turn of the event loop.
    QTest::mouseClick(tab, Qt::LeftButton);
    QCOMPARE(f.context->currentRoomId(), RoomA);
    QVERIFY(!bubble->isVisible());
}

void tst_RoomTab::bubbleFollowsTheSetting()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-bubble-setting"));
    f.addRoom(RoomA);
    f.makePane();
    visitorWrites(f, RoomA, 1);
    auto* bubble = descendant<NewMessagesIndicator>(f.tab(RoomA));
    QVERIFY(bubble->isVisible());
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(f.profile);
    config.m_showHasNewMessageIcon = false;
    config.saveTo(f.profile);
    // The profile announces a saved change later, so the bubble has to be awaited in both
    // directions.
    QTRY_VERIFY(!bubble->isVisible());
    // The message still counts as new, so the bubble returns without another one arriving.
    config.m_showHasNewMessageIcon = true;
    config.saveTo(f.profile);
    QTRY_VERIFY(bubble->isVisible());
}

void tst_RoomTab::lastMessageLabels_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasTime");
    const int visitor = TextMessageType::VisitorMessage;
    const int mine = TextMessageType::OperatorMessage;
    const int system = TextMessageType::SystemMessage;
    QTest::newRow("visitor's") << QList<int> { visitor } << "m1" << true;
    // Message number i + 1 has the text "m" and that number, so the operator's second message is
    // "m2". It follows the "You: " prefix and is isolated from it.
    QTest::newRow("own") << QList<int> { visitor, mine } << "You: " + OutsideText::isolated(QStringLiteral("m2")) << true;
    // System lines are passed over: the label goes back to the visitor's "m1" and does not show
    // "m2".
    QTest::newRow("system lines after it") << QList<int> { visitor, system } << "m1" << true;
    // With nothing but system lines there is no last message, and both labels stay empty.
    QTest::newRow("only system lines") << QList<int> { system, system } << "" << false;
}

void tst_RoomTab::lastMessageLabels()
{
    QFETCH(QList<int>, types);
    QFETCH(QString, text);
    QFETCH(bool, hasTime);
    RoomTabPaneFixture f(QStringLiteral("room-tab-last-message"));
    f.addRoom(RoomA);
    f.makePane();
    for (int i = 0; i < types.size(); ++i)
        f.addMessage(RoomA, i + 1, TextMessageType::Value(types.at(i)), QStringLiteral("m%1").arg(i + 1));
    // The labels show the last message at the end of the turn that brought them.
    QCoreApplication::processEvents();
    QCOMPARE(labelText(f.tab(RoomA), "LastMessageTextLabel"), text);
    QCOMPARE(!labelText(f.tab(RoomA), "LastMessageTimeLabel").isEmpty(), hasTime);
}

void tst_RoomTab::lastMessageShowsOnOneLine()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-one-line"));
    f.addRoom(RoomA);
    f.makePane();
    f.addMessage(RoomA, 1, TextMessageType::VisitorMessage, QStringLiteral("Hi\r\nthere\u0007"));
    QCoreApplication::processEvents();
    // The carriage return and line feed together give one line break mark, not two, and the
    // control character is spelled out as its code.
    QCOMPARE(labelText(f.tab(RoomA), "LastMessageTextLabel"),
        QStringLiteral("Hi") + QChar(OutsideText::LineBreakMark) + QStringLiteral("there<U+0007>"));
}

// Lines of one minute: the time follows each, to the second where the
// system's format shows seconds.
void tst_RoomTab::timeIsTheLastLinesTime()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-time"));
    f.addRoom(RoomA);
    f.makePane();
    // Looks the label up anew on each call, so it reads what the tab shows at that moment.
    const auto shown = [&f] { return labelText(f.tab(RoomA), "LastMessageTimeLabel"); };
    const auto timeOf = [&f](qint64 messageId) {
        // Takes the time from the stored message and formats it as the label should, so the
        // expected text fits the time zone and locale of the machine.
        const TextMessage message = f.model->roomPool->findRoomByRoomId(RoomA)->textMessagePool->findTextMessageByTextMessageId(messageId);
        return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(message.m_createdUtcMillis).time(), QLocale::ShortFormat);
    };
    // The fixture's line n comes n seconds into the epoch's first minute.
    for (qint64 id : { 41, 53 }) {
        // 41 and 53 fall into the same minute, so a label refreshed only when the minute changes
        // would fail where the format shows seconds.
        visitorWrites(f, RoomA, id);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), timeOf(id));
    }
    f.addMessage(RoomA, 59, TextMessageType::OperatorMessage, QStringLiteral("mine"));
    QCoreApplication::processEvents();
    QCOMPARE(shown(), timeOf(59));
    f.addMessage(RoomA, 60, TextMessageType::SystemMessage, QStringLiteral("system"));
    QCoreApplication::processEvents();
    QCOMPARE(shown(), timeOf(59));
}

void tst_RoomTab::deletedOrEditedLastMessageIsNotShown()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-deleted"));
    f.addRoom(RoomA);
    f.makePane();
    visitorWrites(f, RoomA, 1, QStringLiteral("first"));
    TextMessagePool* pool = f.model->roomPool->findRoomByRoomId(RoomA)->textMessagePool;
    // This is a copy: the edit reaches the pool, and through it the tab, only with
    // updateTextMessage().
    TextMessage edited = pool->findTextMessageByTextMessageId(1);
    edited.m_text = QStringLiteral("edited");
    pool->updateTextMessage(edited);
    QCoreApplication::processEvents();
    QCOMPARE(labelText(f.tab(RoomA), "LastMessageTextLabel"), QStringLiteral("edited"));
    pool->removeTextMessageByTextMessageId(1);
    QCoreApplication::processEvents();
    // It was the only message, so no earlier one can take its place and both labels become empty.
    QCOMPARE(labelText(f.tab(RoomA), "LastMessageTextLabel"), QString());
    QCOMPARE(labelText(f.tab(RoomA), "LastMessageTimeLabel"), QString());
}

void tst_RoomTab::currentTabIsHighlighted()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-current"));
    f.addRoom(RoomA);
    f.addRoom(RoomB);
    f.makePane();
    visitorWrites(f, RoomA, 1);
    f.context->setCurrentRoom(RoomA);
    RoomTab* tab = f.tab(RoomA);
    const QImage current = tab->grab().toImage();
    const QColor highlight = MPalette::instance(tab)->highlight;
    // Three pixels above the lower edge there is background and no text. Only the hue is compared,
    // with some tolerance, so the exact shade may differ from the palette's highlight.
    const QColor middle = current.pixelColor(current.width() / 2, current.height() - 3);
    QVERIFY2(qAbs(middle.hue() - highlight.hue()) < 12, qPrintable(middle.name() + " " + highlight.name()));
    const QImage other = f.tab(RoomB)->grab().toImage();
    // The same spot on the other tab must differ, or the colour would say nothing about which room
    // is current.
    QVERIFY(other.pixelColor(other.width() / 2, other.height() - 3) != middle);
    // The top hairline belongs to the first tab of its list.
    QCOMPARE(f.talkerList()->roomTabs().first(), tab);
}

void tst_RoomTab::monitoredRoomHasNoLeaveButtonNorBubble()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-monitored"));
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    f.addRoom(RoomA, RoomRelationType::Monitor);
    f.addRoom(Room::ProactiveRoomId);
    f.makePane();
    // The message would raise the bubble in a talker room, so the hidden bubble below is due to
    // the monitoring.
    visitorWrites(f, RoomA, 1);
    RoomTab* monitored = f.tab(RoomA);
    QVERIFY(!descendant<LeaveRoomButton>(monitored)->isVisible());
    QVERIFY(!descendant<NewMessagesIndicator>(monitored)->isVisible());
    auto* join = descendant<AcceptCallButton>(monitored);
    QVERIFY(join->isVisible());
    QCOMPARE(join->text(), QStringLiteral("Join Chat"));
    // The proactive room: a plain talker tab.
    RoomTab* proactive = f.tab(Room::ProactiveRoomId);
    QVERIFY(descendant<LeaveRoomButton>(proactive)->isVisible());
    QVERIFY(!descendant<AcceptCallButton>(proactive)->isVisible());
}

void tst_RoomTab::rightClickMakesTheRoomCurrentAndListsItsActions()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-menu"));
    f.addRoom(RoomA);
    f.addRoom(RoomB);
    f.makePane();
    f.context->setCurrentRoom(RoomB);
    RoomTab* tab = f.tab(RoomA);
    // The event is made by hand and sent straight to the tab, so it is handled before sendEvent()
    // returns; the menu is open by then but does not block the test.
    QContextMenuEvent event(QContextMenuEvent::Mouse, tab->rect().center(), tab->mapToGlobal(tab->rect().center()));
    QCoreApplication::sendEvent(tab, &event);
    QCOMPARE(f.context->currentRoomId(), RoomA);
    auto* menu = descendant<RoomTabContextMenu>(tab);
    QVERIFY(menu != nullptr);
    // The menu holds the very action object of the room's actions, not a copy with the same text.
    QVERIFY(menu->actions().contains(f.actions(RoomA)->leaveRoomAction()));
    // Adding or removing a menu entry needs this number changed too.
    QCOMPARE(menu->actions().size(), 11);
    menu->deleteLater();
}

void tst_RoomTab::typingAnimationFollowsTheRoom()
{
    RoomTabPaneFixture f(QStringLiteral("room-tab-typing"));
    Room* room = f.addRoom(RoomA);
    f.makePane();
    auto* typing = descendant<TypingIndicatorWidget>(f.tab(RoomA));
    QVERIFY(!typing->isVisible());
    // The nickname contains markup, to show that the tooltip escapes what a visitor may have
    // entered.
    room->setTypingNickNames(QStringLiteral("<b>Anna</b>"));
    QVERIFY(typing->isVisible());
    // The animated widget exists only while somebody types; at the end of the test it is gone
    // again, not merely hidden.
    QVERIFY(typing->typingIndicator() != nullptr);
    QCOMPARE(typing->typingIndicator()->size(), DpiInfo(typing).dipToLogical(QSize(21, 6)));
    QVERIFY(typing->toolTip().contains(QStringLiteral("&lt;b&gt;Anna&lt;/b&gt;")));
    room->setTypingNickNames(QString());
    QVERIFY(!typing->isVisible());
    QVERIFY(typing->typingIndicator() == nullptr);
}

void tst_RoomTab::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

void tst_RoomTab::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);
    RoomTabPaneFixture f(QStringLiteral("room-tab-injection"));
    Room* room = f.addCallingRoom(RoomA);
    // The same payload becomes the room name here and the message text below, so both labels and
    // both tooltips are tested with it.
    room->setName(payload);
    f.makePane();
    visitorWrites(f, RoomA, 1, payload);
    QCoreApplication::processEvents();
    RoomTab* tab = f.tab(RoomA);
    // The characters of the payload must survive as they are, apart from what singleLine()
    // changes; markup in them is shown, not interpreted.
    QCOMPARE(labelText(tab, "RoomNameLabel"), OutsideText::singleLine(payload));
    QCOMPARE(labelText(tab, "LastMessageTextLabel"), OutsideText::singleLine(payload));
    for (const char* name : { "RoomNameLabel", "LastMessageTextLabel" }) {
        const QString tip = tab->findChild<MLabel*>(QString::fromLatin1(name))->toolTip();
        // The tooltip may contain the escaped form, but no raw tag that would be drawn as
        // formatting, an image or a link.
        QVERIFY(!tip.contains(QStringLiteral("<b>")) && !tip.contains(QStringLiteral("<img")) && !tip.contains(QStringLiteral("<a ")));
        // A long payload must not fill the tooltip without limit.
        QVERIFY(tip.size() < 3200);
    }
    // The tab stays as wide as the pane, whatever the text.
    f.window->resize(300, 400);
    QCoreApplication::processEvents();
    QVERIFY(tab->width() <= f.pane->width());
}

void tst_RoomTab::hostileTextShowsWithinAFrame_data()
{
    html_payloads::addLayoutFloodRows();
}

void tst_RoomTab::hostileTextShowsWithinAFrame()
{
    QFETCH(QString, payload);
    cpu_time::keepFreedMemory();
    RoomTabPaneFixture f(QStringLiteral("room-tab-floods"));
    // The pane and a first tab, which loads the fonts and icons.
    f.addCallingRoom(RoomB)->setName(QStringLiteral("Anna"));
    f.makePane();
    visitorWrites(f, RoomB, 1);
    QCoreApplication::processEvents();
    // Draws the window once before the measurement, so that costs which arise only the first time
    // are not counted.
    f.window->grab();
    // Measures the whole way of the payload: the new room and its name, the message, the turn that
    // updates the labels, and the drawing of the tab.
    const double cpuMs = cpu_time::of([&] {
        f.addCallingRoom(RoomA)->setName(payload);
        visitorWrites(f, RoomA, 2, payload);
        QCoreApplication::processEvents();
        f.tab(RoomA)->grab();
    });
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);
    RoomTab* tab = f.tab(RoomA);
    for (const char* name : { "RoomNameLabel", "LastMessageTextLabel" }) {
        const QString shown = labelText(tab, name);
        // U+202E reverses the direction of the text after it and could disguise a file name, so it
        // must not reach the label.
        QVERIFY(!shown.contains(QChar(0x202E)));
        QVERIFY(shown.size() <= OutsideText::LongestLine + 1);
        // The character is spelled out where it stood, and the letters after it keep their stored
        // order: "gnp.exe" stays readable as such.
        if (payload.contains(QChar(0x202E)))
            QCOMPARE(shown, QStringLiteral("setup<U+202E>gnp.exe"));
        // U+2028 separates lines, so it would break the single line of the label if it came
        // through unchanged.
        if (payload.contains(QChar(0x2028)))
            QVERIFY(shown.contains(QStringLiteral("<U+0007>")) && !shown.contains(QChar(0x2028)));
    }
}

TALVORA_TEST_CLASS(tst_RoomTab)

#include "tst_roomtab.moc"
