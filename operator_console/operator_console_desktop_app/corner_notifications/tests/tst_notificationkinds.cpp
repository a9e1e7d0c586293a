/*
 * Builds notifications about rooms, messages, visitors and operators in a fixture's model and
 * checks what they show and what their buttons do. A typical test fills the model, constructs the
 * notification by id, lets placeNotifications() show it, then clicks or changes the model and
 * looks at the network, the current room, the main window and the fading state. The subject has to
 * be in the model before the notification is constructed, since a missing one is logged and the
 * notification is dropped. The later tests feed markup and very long text through the same kinds
 * and check links, resource requests, size and drawing time.
 */
#include "corner_notifications/src/impl/msg.h"
#include "corner_notifications/src/impl/newcallnotification.h"
#include "corner_notifications/src/impl/newmessagenotification.h"
#include "corner_notifications/src/impl/newvisitornotification.h"
#include "corner_notifications/src/impl/operatorpresencechangednotification.h"
#include "corner_notifications/tests/notificationfixture.h"
#include "model_core/textmessagepool.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/cputime.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/resourcerequests.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace notification_test;
using namespace corner_notifications_impl;

namespace {

// Outside text as the notifications set it into their sentences.
QString isolated(const char* text)
{
    return OutsideText::isolated(QString::fromUtf8(text));
}

// The braces are part of the address as the tests send it. Icons are chosen by this whole prefix,
// so the same file name under another address gives none.
const QString ServerImages = QStringLiteral("{visitor-server-url}/static/root/images/module/room/message/");

// The names come in the order findChildren() returns the buttons, and the tests compare whole
// lists. A new, missing or reordered button therefore fails them.
QStringList buttonNames(const QWidget* notification)
{
    QStringList names;
    for (const QAbstractButton* button : notification->findChildren<QAbstractButton*>())
        names.append(button->objectName());
    return names;
}

// On a missing button QVERIFY2 records the failure and returns from this helper alone, so the
// calling test still runs its next lines.
void click(QWidget* notification, const char* buttonName)
{
    auto* button = notification->findChild<QAbstractButton*>(QLatin1String(buttonName));
    QVERIFY2(button != nullptr, buttonName);
    button->click();
}

// Expects the notification to have an iconLabel. A label without a picture has a null pixmap,
// which counts as no icon.
bool hasIcon(const QWidget* notification)
{
    const QLabel* label = notification->findChild<QLabel*>(QStringLiteral("iconLabel"));
    return !label->pixmap().isNull();
}

// The key tells apart variants of one class, such as visitorCall and opToOpCall. It is empty when
// the notification's subject was not found.
QString eventKey(const NotificationWidget* notification)
{
    return notification->eventConfig().m_key;
}

} // namespace

class tst_NotificationKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void visitorCall();
    void callFromAColleague();
    void callFollowsItsRoom_data();
    void callFollowsItsRoom();
    void firstVisitorMessageShowsOnce();
    void messages_data();
    void messages();
    void systemMessageIcon_data();
    void systemMessageIcon();
    void systemMessageKeepsOnlyWebLinks_data();
    void systemMessageKeepsOnlyWebLinks();
    void openingAMessagesRoom();
    void newVisitors_data();
    void newVisitors();
    void showingAVisitor();
    void presence_data();
    void presence();
    void presenceWordStaysEnglish();
    void presenceReadsOnADarkPalette();
    void missingSubjectsAreLoggedAndNeverShown();
    void outsideTextStaysText_data();
    void outsideTextStaysText();
    void hostileTextShowsWithinAFrame_data();
    void hostileTextShowsWithinAFrame();
};

void tst_NotificationKinds::visitorCall()
{
    NotificationFixture f(QStringLiteral("kindsVisitorCall"));
    f.addRoom(5, RoomStatus::VisitorCalling, QStringLiteral("Anna"));
    // The room's VisitorCalling status is what makes this a visitor's call with accept and deny.
    // The same class shows a colleague's call for a Regular room.
    auto* notification = new NewCallNotification(f.context.get(), 5);
    placeNotifications();
    QCOMPARE(notification->windowTitle(), Msg::incoming_call());
    QCOMPARE(buttonNames(notification), (QStringList { "acceptButton", "denyButton" }));
    QCOMPARE(plainText(notification), QStringLiteral("Visitor ") + isolated("Anna") + QStringLiteral(" is calling..."));
    QVERIFY(hasIcon(notification));
    QCOMPARE(eventKey(notification), QStringLiteral("visitorCall"));

    // Empties the list of sent commands, so that the comparison after the click sees what the
    // click sent and nothing earlier.
    f.network->takeSent();
    QApplication::setActiveWindow(nullptr);
    click(notification, "acceptButton");
    // Accepting sends one command with the room's id, and it also makes the room current, shows
    // the main window and starts the fade.
    QCOMPARE(f.network->takeSent(), QStringList { "ACCEPTVISCALL 5" });
    QCOMPARE(f.context->currentRoomId(), 5);
    QVERIFY(f.mainWindow->isVisible());
    QVERIFY(isFading(notification));
}

void tst_NotificationKinds::callFromAColleague()
{
    NotificationFixture f(QStringLiteral("kindsColleagueCall"));
    f.addRoom(6, RoomStatus::Regular, QStringLiteral("Support"));
    auto* notification = new NewCallNotification(f.context.get(), 6);
    placeNotifications();
    QCOMPARE(buttonNames(notification), QStringList { "roomButton" });
    QCOMPARE(plainText(notification), QStringLiteral("Operator call from room ") + isolated("Support"));
    QCOMPARE(eventKey(notification), QStringLiteral("opToOpCall"));
    click(notification, "roomButton");
    QCOMPARE(f.context->currentRoomId(), 6);
    QVERIFY(f.mainWindow->isVisible());
    QVERIFY(isFading(notification));
    // Opening a colleague's room is a local step. The list was not emptied before, so this also
    // covers commands sent since the fixture was made.
    QVERIFY(f.network->sent().isEmpty());
}

void tst_NotificationKinds::callFollowsItsRoom_data()
{
    // The call goes away when its own room turns Regular, is deleted or is denied. A missed call
    // stays up, so the operator can still see that somebody called.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("fades");
    QTest::newRow("accepted elsewhere") << "regular" << true;
    QTest::newRow("missed") << "missed" << false;
    QTest::newRow("room deleted") << "deleted" << true;
    QTest::newRow("denied") << "deny" << true;
    QTest::newRow("another room accepted") << "other" << false;
}

void tst_NotificationKinds::callFollowsItsRoom()
{
    QFETCH(QString, change);
    QFETCH(bool, fades);
    NotificationFixture f(QStringLiteral("kindsCallRoom"));
    Room* room = f.addRoom(5, RoomStatus::VisitorCalling);
    // A second calling room shows that the notification follows its own room id and does not react
    // to just any room's status change.
    Room* other = f.addRoom(8, RoomStatus::VisitorCalling);
    auto* notification = new NewCallNotification(f.context.get(), 5);
    placeNotifications();
    f.network->takeSent();
    if (change == "regular")
        room->setRoomStatus(RoomStatus::Regular);
    else if (change == "missed")
        room->setRoomStatus(RoomStatus::VisitorMissed);
    else if (change == "deleted")
        f.model->roomPool->deleteRoom(5);
    else if (change == "other")
        other->setRoomStatus(RoomStatus::Regular);
    else
        click(notification, "denyButton");
    // The change is applied before this line with no wait in between, so the fade has to start
    // within the status change, deletion or click itself.
    QCOMPARE(isFading(notification), fades);
    // Denying leaves the room and keeps the main window hidden, whereas accepting brings it up.
    if (change == "deny") {
        QCOMPARE(f.network->takeSent(), QStringList { "LEAVEROOM 5" });
        QVERIFY(!f.mainWindow->isVisible());
    }
}

void tst_NotificationKinds::firstVisitorMessageShowsOnce()
{
    NotificationFixture f(QStringLiteral("kindsFirstMessage"));
    f.addRoom(5, RoomStatus::VisitorCalling, QStringLiteral("Anna"));
    f.addRoom(8, RoomStatus::VisitorCalling);
    auto* notification = new NewCallNotification(f.context.get(), 5);
    // The messages arrive after the notification was made. Message 900 is passed over as a system
    // message and 901 because it belongs to room 8, 902 is shown, and 903 changes nothing because
    // a visitor message is already there.
    f.addMessage(5, 900, TextMessageType::SystemMessage, QStringLiteral("Visitor entered"));
    f.addMessage(8, 901, TextMessageType::VisitorMessage, QStringLiteral("other room"));
    f.addMessage(5, 902, TextMessageType::VisitorMessage, QStringLiteral("Hello, see www.example.com"));
    f.addMessage(5, 903, TextMessageType::VisitorMessage, QStringLiteral("Anybody?"));
    placeNotifications();
    QCOMPARE(plainText(notification),
        QStringLiteral("Visitor ") + isolated("Anna") + QStringLiteral(" is calling...\nHello, see www.example.com"));
    QCOMPARE(anchors(notification->textBrowser()->document()), QStringList { "http://www.example.com" });
}

void tst_NotificationKinds::messages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("key");
    // A visitor's angle brackets are plain characters and have to show as typed. In the system row
    // below, the text is markup and its tags go.
    QTest::newRow("visitor") << int(TextMessageType::VisitorMessage) << "Hi <there>"
                             << "Message from " + isolated("Anna") << "Hi <there>"
                             << "userMessage";
    QTest::newRow("operator") << int(TextMessageType::OperatorMessage) << "Done."
                              << "Message from " + isolated("Anna") << "Done."
                              << "userMessage";
    // The br tag is dropped like the b tags and leaves no space behind, hence "leftthe" in the
    // expected text.
    QTest::newRow("system") << int(TextMessageType::SystemMessage)
                            << "<img src=\"" + ServerImages + "info.gif\"><b>Anna</b> has left<br>the chat"
                            << "System message"
                            << "Anna has leftthe chat"
                            << "systemMessage";
}

void tst_NotificationKinds::messages()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QFETCH(QString, key);
    NotificationFixture f(QStringLiteral("kindsMessages"));
    f.addRoom(5, RoomStatus::Regular, QStringLiteral("Anna"));
    // The message goes into the pool first, because the notification receives ids and looks the
    // text up while it is constructed.
    f.addMessage(5, 900, TextMessageType::Value(type), text);
    auto* notification = new NewMessageNotification(f.context.get(), 5, 900);
    placeNotifications();
    QCOMPARE(notification->windowTitle(), title);
    QCOMPARE(plainText(notification), shown);
    QCOMPARE(eventKey(notification), key);
    QCOMPARE(buttonNames(notification), QStringList { "roomButton" });
    QVERIFY(hasIcon(notification));
}

void tst_NotificationKinds::systemMessageIcon_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::newRow("info") << "<img src='" + ServerImages + "info.gif'> x"
                          << "info-icon.svg";
    QTest::newRow("offline") << "<img src='" + ServerImages + "offline.gif'> x"
                             << "offline-icon.svg";
    QTest::newRow("online") << "<img src='" + ServerImages + "online.gif'> x"
                            << "online-icon.svg";
    QTest::newRow("file") << "<img src='" + ServerImages + "file.gif'> x"
                          << "file-icon.svg";
    // The file image comes first in the text and the info icon still wins, so the choice follows a
    // fixed precedence and not the position in the message.
    QTest::newRow("info before file") << "<img src='" + ServerImages + "file.gif'><img src='" + ServerImages + "info.gif'>"
                                      << "info-icon.svg";
    // The file name matches but the address is not the server's image folder, so no icon is shown.
    QTest::newRow("another address") << "<img src='https://example.com/images/info.gif'>"
                                     << "";
    // The comparison is case-sensitive: the same address in capitals matches nothing.
    QTest::newRow("upper case") << "<img src='" + ServerImages.toUpper() + "INFO.GIF'>"
                                << "";
    QTest::newRow("no image") << "plain words"
                              << "";
}

void tst_NotificationKinds::systemMessageIcon()
{
    QFETCH(QString, text);
    QFETCH(QString, icon);
    NotificationFixture f(QStringLiteral("kindsSystemIcon"));
    f.addRoom(5);
    f.addMessage(5, 900, TextMessageType::SystemMessage, text);
    // This notification is never placed, so it can live on the stack. Its icon is already set by
    // the constructor.
    NewMessageNotification notification(f.context.get(), 5, 900);
    const QImage shown = notification.findChild<QLabel*>(QStringLiteral("iconLabel"))->pixmap().toImage();
    if (icon.isEmpty()) {
        QVERIFY(shown.isNull());
        return;
    }
    // The expected icon is drawn at the same 36 by 36 size and with the notification's own DPI.
    // Both images are then brought to one pixel format, because QImage compares images of
    // different formats as unequal.
    const QImage expected = SvgIcon::fromFile(":/corner_notifications/" + icon).toImage(QSizeF(36, 36), DpiInfo(&notification));
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
}

void tst_NotificationKinds::systemMessageKeepsOnlyWebLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    // Just the address survives from the tag. The target attribute is dropped, and the result is
    // written again with double quotes.
    QTest::newRow("web link") << "Read <a href=\"https://example.com/terms\" target=\"_blank\">the terms</a>."
                              << "Read <a href=\"https://example.com/terms\">the terms</a>.";
    QTest::newRow("mail link, single quotes") << "<a href='mailto:help@example.com'>mail</a>"
                                              << "<a href=\"mailto:help@example.com\">mail</a>";
    // A link whose address is neither web nor mail loses its tag and keeps its words.
    QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">x</a>"
                                 << "x";
    // Tag and attribute names count in any case, and an address without quotes is read too, so
    // this spelling is still recognised as a link and then refused.
    QTest::newRow("file link") << "<A HREF=file:///etc/passwd>x</A>"
                               << "x";
    QTest::newRow("handler on a link") << "<a href=\"https://a.example\" onclick=\"steal()\">x</a>"
                                       << "<a href=\"https://a.example\">x</a>";
    // The whole tag name has to be "a". These other tags vanish and their contents stay, so "A",
    // nothing and "z" join to "Az".
    QTest::newRow("tags that start with a") << "<abbr title=x>A</abbr><audio src=y></audio><applet>z</applet>"
                                            << "Az";
    // The inner anchor has no address and is dropped together with its own closing tag. If that
    // closing tag ended the outer link, the 3 would fall outside it.
    QTest::newRow("anchor without address inside a link") << "<a href=\"https://a.example\">1<a name=\"n\">2</a>3</a>"
                                                          << "<a href=\"https://a.example\">123</a>";
    // The missing closing tag is added, so the link cannot run on into whatever follows the
    // message.
    QTest::newRow("link never closed") << "<a href=\"https://a.example\">x"
                                       << "<a href=\"https://a.example\">x</a>";
    // A bracket that starts no complete tag is text, and it is escaped so that the result remains
    // valid HTML.
    QTest::newRow("bracket never closed") << "1 > 0 < 2"
                                          << "1 &gt; 0 &lt; 2";
    // Read as HTML reads it: the quoted address ends at its own quote.
    QTest::newRow("quote in the address") << "<a href='https://a.example/\"><b>'>x</a>"
                                          << "<a href=\"https://a.example/%22%3E%3Cb%3E\">x</a>";
    // Entities pass through as they are. Decoding them would turn &lt;i&gt; into a tag, and
    // escaping them again would show the entity's code to the operator.
    QTest::newRow("images and other markup go, entities stay") << "<img src=\"x.gif\"><b>a</b> &lt;i&gt; &amp;lt;"
                                                               << "a &lt;i&gt; &amp;lt;";
}

void tst_NotificationKinds::systemMessageKeepsOnlyWebLinks()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    // Despite the function's name its result is HTML, with links and entities in it, so it is
    // compared as markup. The call is static and needs no fixture.
    QCOMPARE(NewMessageNotification::toPlainText(text), html);
}

void tst_NotificationKinds::openingAMessagesRoom()
{
    NotificationFixture f(QStringLiteral("kindsOpenRoom"));
    f.addRoom(5);
    f.addMessage(5, 900, TextMessageType::VisitorMessage, QStringLiteral("hi"));
    f.addMessage(5, 901, TextMessageType::VisitorMessage, QStringLiteral("hi again"));
    auto* byButton = new NewMessageNotification(f.context.get(), 5, 900);
    auto* byClick = new NewMessageNotification(f.context.get(), 5, 901);
    placeNotifications();
    click(byButton, "roomButton");
    QVERIFY(isFading(byButton));
    QCOMPARE(f.context->currentRoomId(), 5);
    // Clears the current room set by the first notification. Otherwise the last room check would
    // pass even if the click on the second one did nothing.
    f.context->setCurrentRoom(-1);
    // The click goes to the notification itself, near its top left corner, and not to the room
    // button. It has to open the room just the same.
    QTest::mouseClick(byClick, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(isFading(byClick));
    QCOMPARE(f.context->currentRoomId(), 5);
    QVERIFY(f.mainWindow->isVisible());
}

void tst_NotificationKinds::newVisitors_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<GeoLocationInfo>("location");
    QTest::addColumn<QString>("html");
    const GeoLocationInfo lisbon(38.7, -9.1, "PT", "Lisboa", "Lisbon", "1000", 0, 0, "ISP", "isp.example");
    const GeoLocationInfo unknownCountry(0, 0, "XX", "", "Atlantis", "", 0, 0, "", "");
    const GeoLocationInfo noCity(0, 0, "XX", "", "", "", 0, 0, "", "");
    QTest::newRow("without location") << QList<qint64> { 41 } << GeoLocationInfo() << "<br>IP address: " + isolated("10.0.0.1");
    // The code PT gives both the flag's file name, pt.png, and the country's name. The city comes
    // from outside and is isolated, while the country's name is not.
    QTest::newRow("known country") << QList<qint64> { 41 } << lisbon
                                   << "<img src=':/country_info/flags/pt.png'> Portugal, " + isolated("Lisbon")
            + "<br>IP address: " + isolated("10.0.0.1");
    // Without an entry for XX both flag and country name are empty, but the space and the comma
    // around them remain, so the text starts with " , ".
    QTest::newRow("country not in the table") << QList<qint64> { 41 } << unknownCountry
                                              << " , " + isolated("Atlantis") + "<br>IP address: " + isolated("10.0.0.1");
    QTest::newRow("neither country nor city") << QList<qint64> { 41 } << noCity << " <br>IP address: " + isolated("10.0.0.1");
    QTest::newRow("two") << QList<qint64> { 41, 42 } << GeoLocationInfo() << "2 new visitors enter the site.";
    // An empty list takes the same counting sentence as several visitors do. The details are for
    // exactly one id.
    QTest::newRow("none") << QList<qint64> {} << GeoLocationInfo() << "0 new visitors enter the site.";
    // A single id is looked up, and when the visitor is not in the pool the text is empty.
    QTest::newRow("one not in the pool") << QList<qint64> { 77 } << GeoLocationInfo() << "";
}

void tst_NotificationKinds::newVisitors()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(GeoLocationInfo, location);
    QFETCH(QString, html);
    NotificationFixture f(QStringLiteral("kindsVisitors"));
    f.addVisitor(41, QStringLiteral("10.0.0.1"), location);
    f.addVisitor(42, QStringLiteral("10.0.0.2"));
    NewVisitorNotification notification(f.context.get(), ids);
    QCOMPARE(notification.windowTitle(), QStringLiteral("New Visitor"));
    QCOMPARE(notification.html(), html);
    QCOMPARE(buttonNames(&notification), QStringList { "showButton" });
    QCOMPARE(eventKey(&notification), QStringLiteral("newVisitor"));
    // Leaves out the rows where visitor 41 alone was given, as showing that one works. The size is
    // tested first, so first() is not called on the empty list.
    if (ids.size() != 1 || ids.first() == 77) {
        LogCapture log;
        QSignalSpy requests(f.context.get(), &ViewContext::showVisitorInVisitorListRequested);
        click(&notification, "showButton");
        // Without exactly one known visitor the button logs an error, asks for nothing and leaves
        // the main window hidden.
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { "visitorId is wrong" });
        QCOMPARE(requests.count(), 0);
        QVERIFY(!f.mainWindow->isVisible());
    }
}

void tst_NotificationKinds::showingAVisitor()
{
    NotificationFixture f(QStringLiteral("kindsShowVisitor"));
    f.addVisitor(41, QStringLiteral("10.0.0.1"));
    f.addVisitor(42, QStringLiteral("10.0.0.2"));
    auto* first = new NewVisitorNotification(f.context.get(), { 41 });
    auto* second = new NewVisitorNotification(f.context.get(), { 42 });
    placeNotifications();
    // The spy has to exist before the click, since it records signals from its construction on.
    QSignalSpy requests(f.context.get(), &ViewContext::showVisitorInVisitorListRequested);
    click(first, "showButton");
    QCOMPARE(requests.count(), 1);
    // The request carries the visitor's id as its first argument, which tells the visitor list
    // whom to show.
    QCOMPARE(requests.first().first().toLongLong(), 41);
    QVERIFY(f.mainWindow->isVisible());
    QVERIFY(isFading(first));

    // A visitor who left meanwhile.
    f.model->visitorPool->m_isVisitorMonitoringOn = true;
    // With the flag set just above, turning monitoring off takes the visitors out of the pool. The
    // second notification still holds id 42, and its lookup now finds nobody.
    f.model->visitorPool->setVisitorMonitoringOff();
    LogCapture log;
    click(second, "showButton");
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "visitor is null" });
    // The count is still the one from the first click. The failed click also leaves the
    // notification standing.
    QCOMPARE(requests.count(), 1);
    QVERIFY(!isFading(second));
}

void tst_NotificationKinds::presence_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("key");
    // The colour column gives the status's base colour. The test compares its hue alone, because
    // the shade shown may be darker.
    QTest::newRow("online") << int(OperatorPresenceStatus::Online) << "Online"
                            << "#008000"
                            << "operatorOnline";
    QTest::newRow("offline") << int(OperatorPresenceStatus::Offline) << "Offline"
                             << "#b00000"
                             << "operatorOffline";
    QTest::newRow("away") << int(OperatorPresenceStatus::Away) << "Away"
                          << "#a06800"
                          << "operatorAway";
}

void tst_NotificationKinds::presence()
{
    QFETCH(int, status);
    QFETCH(QString, word);
    QFETCH(QString, color);
    QFETCH(QString, key);
    NotificationFixture f(QStringLiteral("kindsPresence"));
    f.addOperator(12, QStringLiteral("Bob"), OperatorPresenceStatus::Value(status));
    auto* notification = new OperatorPresenceChangedNotification(f.context.get(), 12);
    placeNotifications();
    QCOMPARE(notification->windowTitle(), "Operator " + isolated("Bob") + " is now " + word);
    // Runs of white space from the HTML layout are folded first, so that the text can be compared
    // with the title's sentence.
    QCOMPARE(plainText(notification).simplified(), "Operator " + isolated("Bob") + " is now " + word);
    // The status's colour, taken as dark as it must be to read on the card (amber).
    const QRegularExpression styled(QStringLiteral("<b style=\"color:(#[0-9a-f]{6})\">") + word + QStringLiteral("</b>"));
    const QRegularExpressionMatch match = styled.match(notification->html());
    QVERIFY(match.hasMatch());
    const QColor shown = QColor::fromString(match.captured(1));
    // Changing the brightness and rounding to whole channels can move the hue a little. Online's
    // #008000 has hue 120, so 118 to 122 passes.
    QVERIFY(qAbs(shown.hue() - QColor::fromString(color).hue()) <= 2);
    // The background is asked for through the notification, so the contrast is measured against
    // the card that the word really stands on.
    const QColor card = MPalette::instance(notification)->qpalette().color(QPalette::Window);
    QVERIFY2(ColorUtil::contrastRatio(shown, card) >= 4.5, qPrintable(shown.name()));
    QCOMPARE(notification->height(), 80);
    QVERIFY(buttonNames(notification).isEmpty());
    QVERIFY(hasIcon(notification));
    QCOMPARE(eventKey(notification), key);
    QCOMPARE(shownNotifications(), QList<NotificationWidget*> { notification });
}

void tst_NotificationKinds::presenceWordStaysEnglish()
{
    NotificationFixture f(QStringLiteral("kindsPresenceRu"));
    f.addOperator(12, QStringLiteral("Bob"), OperatorPresenceStatus::Away);
    Tr::setDisplayLanguage(Tr::Russian);
    OperatorPresenceChangedNotification notification(f.context.get(), 12);
    // The display language is global, so Russian lasts just for the constructor, which builds the
    // title. It is set back before the comparison because a failing QCOMPARE returns at once and
    // would leave later tests in Russian.
    Tr::setDisplayLanguage(Tr::English);
    QCOMPARE(notification.windowTitle(), QStringLiteral("Оператор ") + isolated("Bob") + QStringLiteral(" теперь Away"));
}

void tst_NotificationKinds::presenceReadsOnADarkPalette()
{
    NotificationFixture f(QStringLiteral("kindsPresenceDark"));
    MPalette dark;
    dark.setDarkColors(QColor(0x80, 0x80, 0x80));
    // The palette is put on the main window before the notification is made, as the colour is
    // written into the HTML during construction.
    dark.setInstanceOn(f.mainWindow.get());
    f.addOperator(12, QStringLiteral("Bob"), OperatorPresenceStatus::Offline);
    OperatorPresenceChangedNotification notification(f.context.get(), 12);
    // On dark colours the offline red is lighter than the #b00000 expected on a light card.
    QVERIFY(notification.html().contains(QStringLiteral("<b style=\"color:#ff6b5e\">Offline</b>")));
}

void tst_NotificationKinds::missingSubjectsAreLoggedAndNeverShown()
{
    NotificationFixture f(QStringLiteral("kindsMissing"));
    f.addRoom(5);
    LogCapture log;
    // QPointer turns null when its object is deleted, which lets the test see further down that
    // the notifications are really gone.
    QList<QPointer<NotificationWidget>> made {
        new NewCallNotification(f.context.get(), 99),
        new NewMessageNotification(f.context.get(), 99, 1),
        new NewMessageNotification(f.context.get(), 5, 1234),
        new OperatorPresenceChangedNotification(f.context.get(), 77),
    };
    // The errors come from the constructors, in the order of the list above. In the third case
    // room 5 exists and the message does not, so the message is what gets reported.
    QCOMPARE(log.texts(QtCriticalMsg),
        (QStringList { "Room not found by roomId=99.", "Room not found by roomId=99.", "TextMessage not found by textMessageId=1234.",
            "Operator not found by operatorNumber=77." }));
    for (const QPointer<NotificationWidget>& notification : made)
        QVERIFY(notification->eventConfig().m_key.isEmpty());
    placeNotifications();
    // Deferred deletion waits for the event loop, which does not run here, so the pending deletes
    // are delivered by hand before the pointers are checked.
    widget_input::deliverDeferredDeletes();
    for (const QPointer<NotificationWidget>& notification : made)
        QVERIFY(notification.isNull());
    QCOMPARE(NotificationManager::global()->impl()->notificationCount(), 0);
}

void tst_NotificationKinds::outsideTextStaysText_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : html_payloads::all() + html_payloads::linkTargets())
        QTest::newRow(name) << payload;
}

void tst_NotificationKinds::outsideTextStaysText()
{
    // Room names, nicknames, messages, system messages, cities and addresses
    // come from the service, visitors and colleagues.
    QFETCH(QString, payload);
    ResourceRequests requests;
    NotificationFixture f(QStringLiteral("kindsInjection"));
    f.addRoom(5, RoomStatus::VisitorCalling, payload);
    f.addRoom(6, RoomStatus::Regular, payload);
    f.addMessage(6, 900, TextMessageType::VisitorMessage, payload);
    f.addMessage(6, 901, TextMessageType::SystemMessage, payload);
    // The payload goes into the address without escaping, so a quote in it ends the attribute
    // early and the rest is read as markup.
    f.addMessage(6, 902, TextMessageType::SystemMessage, "<a href=\"" + payload + "\">x</a>");
    f.addOperator(12, payload, OperatorPresenceStatus::Online);
    f.addVisitor(41, payload, GeoLocationInfo(0, 0, "PT", "", payload, "", 0, 0, "", ""));
    // The call is made before message 903 arrives, so that it picks the payload up as the
    // visitor's first message and shows it next to the room's name.
    auto* call = new NewCallNotification(f.context.get(), 5);
    f.addMessage(5, 903, TextMessageType::VisitorMessage, payload);
    // The loop below finds the two system messages at positions 3 and 4 and the visitor at the
    // end. A change to this order has to be made there too.
    const QList<NotificationWidget*> notifications {
        call,
        new NewCallNotification(f.context.get(), 6),
        new NewMessageNotification(f.context.get(), 6, 900),
        new NewMessageNotification(f.context.get(), 6, 901),
        new NewMessageNotification(f.context.get(), 6, 902),
        new OperatorPresenceChangedNotification(f.context.get(), 12),
        new NewVisitorNotification(f.context.get(), { 41 }),
    };
    placeNotifications();

    // The payload shows as text (entities the server escaped twice show once
    // unescaped), or, in a system message, loses its tags; no link opens
    // anything but a web or mail address, and each notification keeps its size.
    QTextDocument literalDocument;
    // Putting the ampersands back lets entities in the payload be decoded once. For example,
    // "&lt;b&gt;" is escaped to "&amp;lt;b&amp;gt;", goes back to "&lt;b&gt;" and reads as "<b>",
    // while a payload of "<b>" gives the same text.
    literalDocument.setHtml(payload.toHtmlEscaped().replace(QStringLiteral("&amp;"), QStringLiteral("&")));
    // An override shows as its code.
    const QString literal = literalDocument.toPlainText().simplified().replace(QChar(0x202E), QStringLiteral("<U+202E>"));
    OpenedLinks opened;
    LogCapture log;
    for (NotificationWidget* notification : notifications) {
        const QTextDocument* document = notification->textBrowser()->document();
        const QString shown = document->toPlainText().simplified();
        const bool isSystemMessage = notification == notifications.at(3) || notification == notifications.at(4);
        // System messages lose their tags, so the literal payload need not be in them. A text that
        // ends in three dots is not compared either.
        if (!isSystemMessage && !shown.endsWith(QStringLiteral("...")))
            QVERIFY2(shown.contains(literal), qPrintable(shown));
        // Only the flag of the visitor's country is an image.
        QCOMPARE(imageCount(document), notification == notifications.last() ? 1 : 0);
        // Raises the signal that a click on the link would raise. The addresses that get through
        // are collected in opened and checked after the loop.
        for (const QString& href : anchors(document))
            Q_EMIT notification->textBrowser()->anchorClicked(QUrl(href));
        QVERIFY(notification->isVisible());
        QCOMPARE(notification->width(), DpiInfo(notification).dipToLogicalX(260));
    }
    for (const QUrl& url : opened.m_urls)
        QVERIFY2(LinkOpener::isOpenable(url), qPrintable(url.toString()));
    // Drawn, none asks for anything its text names; the flag is the console's own.
    for (NotificationWidget* notification : notifications)
        notification->grab();
    QCOMPARE(requests.all(), QStringList());
}

void tst_NotificationKinds::hostileTextShowsWithinAFrame_data()
{
    html_payloads::addLayoutFloodRows();
}

namespace {

// A calling room, a room with a visitor's message and a system message, a
// colleague and a visitor, each named and filled with `text`, and a maker
// of each kind of notification about them.
QList<std::function<NotificationWidget*()>> notificationsAbout(NotificationFixture& f, const QString& text)
{
    f.addRoom(5, RoomStatus::VisitorCalling, text);
    f.addRoom(6, RoomStatus::Regular, text);
    f.addMessage(6, 900, TextMessageType::VisitorMessage, text);
    // System messages are read as HTML, so the text is escaped for this one. The others take it
    // raw.
    f.addMessage(6, 901, TextMessageType::SystemMessage, text.toHtmlEscaped());
    f.addOperator(12, text, OperatorPresenceStatus::Online);
    f.addVisitor(41, text, GeoLocationInfo(0, 0, "PT", "", text, "", 0, 0, "", ""));
    f.addMessage(5, 903, TextMessageType::VisitorMessage, text);
    ViewContext* context = f.context.get();
    // Returns makers and not finished notifications, so that the caller can time the construction
    // too. They hold the context's pointer, so the fixture has to outlive them.
    return {
        [context] { return new NewCallNotification(context, 5); },
        [context] { return new NewMessageNotification(context, 6, 900); },
        [context] { return new NewMessageNotification(context, 6, 901); },
        [context] { return new OperatorPresenceChangedNotification(context, 12); },
        [context] { return new NewVisitorNotification(context, { 41 }); },
    };
}

} // namespace

void tst_NotificationKinds::hostileTextShowsWithinAFrame()
{
    QFETCH(QString, payload);
    // Called ahead of the warm pass, so that memory freed there is at hand when the timed pass
    // allocates.
    cpu_time::keepFreedMemory();
    {
        // The first notice of each kind and text pays once for what later
        // ones find ready: its fonts and icons, the fonts of the text's
        // characters, the memory of its lines.
        NotificationFixture warm(QStringLiteral("kindsFloodsWarm"));
        // The warm fixture ends with this block, so its rooms and notifications do not stand
        // beside those of the timed fixture, which uses the same ids.
        for (const auto& make : notificationsAbout(warm, payload)) {
            make()->grab();
            placeNotifications();
        }
    }
    NotificationFixture f(QStringLiteral("kindsFloods"));
    for (const auto& make : notificationsAbout(f, payload)) {
        // A guarded pointer, because placing can delete a notification whose subject is missing.
        // It is tested before drawing and again after the measurement.
        QPointer<NotificationWidget> notification;
        // The measured span covers construction, placing and drawing, which together have to fit
        // within one frame.
        const double cpuMs = cpu_time::of([&] {
            notification = make();
            placeNotifications();
            if (notification != nullptr)
                notification->grab();
        });
        // The check stands outside the lambda because QVERIFY returns from the function it is in.
        // Inside, it would end just the lambda and the test would go on.
        QVERIFY(notification != nullptr);
        TALVORA_VERIFY_WITHIN_FRAME(cpuMs, notification->metaObject()->className());
        // Title and body are checked together, as text from outside can reach both.
        const QString shown = notification->windowTitle() + QLatin1Char('\n') + notification->textBrowser()->document()->toPlainText();
        QVERIFY(!shown.contains(QChar(0x202E)));
        // Long payloads have to be cut: title and body together stay below four of the longest
        // allowed lines, however long the input is.
        QVERIFY(shown.size() < 4 * OutsideText::LongestLine);
        // The override character makes the text after it run from right to left, so "setup"
        // followed by it and "gnp.exe" would read as "setupexe.png". With the code written out,
        // the real ending .exe stays visible.
        if (payload.contains(QChar(0x202E)))
            QVERIFY2(shown.contains(QStringLiteral("setup<U+202E>gnp.exe")), qPrintable(shown));
    }
}

TALVORA_TEST_CLASS(tst_NotificationKinds)

#include "tst_notificationkinds.moc"
