// The corner notifications in the screenshot gallery: each kind as the
// notification area shows it, with its window title above it (the window
// system draws the title bar): calls, messages, new visitors and presence.

#include "corner_notifications/gallery/gallerycontext.h"
#include "corner_notifications/src/impl/newcallnotification.h"
#include "corner_notifications/src/impl/newmessagenotification.h"
#include "corner_notifications/src/impl/newvisitornotification.h"
#include "corner_notifications/src/impl/operatorpresencechangednotification.h"
#include "model_entities/operator.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/notification_area/impl/notificationmanagerimpl.h"
#include "qtaux_widgets_top/src/notification_area/notificationmanager.h"
#include "screenshot_gallery/gallery.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>

#include <functional>

using namespace corner_notifications_impl;
using alerts_gallery::GalleryContext;

namespace {

const char* const Component = "corner_notifications";
// Prefix of the image addresses in the system messages below. The part in braces is literal text
// here; nothing in these states fills it in.
const QString ServerImages = QStringLiteral("{visitor-server-url}/static/root/images/module/room/message/");

// Has to run before addMessage() or a call notification uses the same room id, since both look the
// room up in the pool.
void addRoom(Model* model, qint64 roomId, const QString& name, RoomStatus::Value status)
{
    model->roomPool->createOrUpdateRoom(roomId, RoomRelationType::Talker, name, QString(), status, QStringLiteral("upload"), true);
}

// The room must already be in the pool, because the lookup result is used directly. The sender is
// "Anna" for every message type, also for system and operator messages.
void addMessage(Model* model, qint64 roomId, qint64 messageId, TextMessageType::Value type, const QString& text)
{
    model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(
        TextMessage(messageId, roomId, 0, 1000, 1000, 900, QStringLiteral("Anna"), 0, text, QString(), type, 1));
}

// The third snapshot value is made from the id, so visitor 41 gets "s41" and two visitors with
// different ids never share it.
void addVisitor(Model* model, qint64 visitorId, const QString& ipAddress, const GeoLocationInfo& location)
{
    model->visitorPool->setVisitorMonitoringOn();
    model->visitorPool->addOrUpdateVisitor(
        VisitorSnapshot(visitorId, 1, QStringLiteral("s%1").arg(visitorId), "Mozilla/5.0", ipAddress, "host.example", "",
            { WebPage(1, "https://shop.example/", 1000, 2000) }, VisitorCustomFields(), location, 1000, UserAgentInfo(), ReferrerInfo()));
}

/// Places the notifications made so far, photographs each with its title
/// above it in a grid, and lets them go with the host.
QWidget* showNotifications(QWidget* host, const QList<NotificationWidget*>& notifications)
{
    // Nothing here makes the notifications children of the host, so its end is used to clear them
    // from the global manager. The lambda captures nothing and therefore stays valid however late
    // the host is destroyed.
    QObject::connect(host, &QObject::destroyed, [] { NotificationManager::global()->impl()->deleteAllNotifications(); });
    // Delivers queued events, such as pending layout requests, right away; otherwise grab() below
    // could picture widgets that are not laid out yet.
    QCoreApplication::sendPostedEvents();
    auto* grid = new QWidget(host);
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(24);
    layout->setVerticalSpacing(6);
    // Each notification takes one column, with its title in row 0 and its picture in row 1, so
    // three notifications fill a grid of two rows by three columns.
    for (int i = 0; i < notifications.size(); ++i) {
        NotificationWidget* notification = notifications.at(i);
        auto* title = new MLabel(notification->windowTitle(), grid);
        title->setTextContrastLevel(1);
        auto* picture = new QLabel(grid);
        // The grid gets a rendered copy, not the widget itself, so later changes to the
        // notification do not show and its buttons cannot be clicked there.
        picture->setPixmap(notification->grab());
        layout->addWidget(title, 0, i, Qt::AlignLeft | Qt::AlignBottom);
        layout->addWidget(picture, 1, i, Qt::AlignLeft | Qt::AlignTop);
    }
    // The host must come with a layout already set.
    host->layout()->addWidget(grid);
    return host;
}

// The bool exists only so that its initializer calls registerState() during static initialisation;
// its value is not read, hence maybe_unused. The same pattern registers the other three states.
[[maybe_unused]] const bool calls = gallery::registerState(Component, "calls", [](QWidget* host) {
    // A local bundle of pointers: the context and main window belong to the host and live on after
    // this lambda returns.
    GalleryContext g(host);
    addRoom(g.model, 5, QStringLiteral("Anna Berg"), RoomStatus::VisitorCalling);
    // Regular, not VisitorCalling, so room 6 gets the operator call with its single Room button,
    // while rooms 5 and 7 get Accept and Deny.
    addRoom(g.model, 6, QStringLiteral("Support team"), RoomStatus::Regular);
    addRoom(g.model, 7, QStringLiteral("Jonas"), RoomStatus::VisitorCalling);
    // Must be made before message 900 is added: the notification learns of the visitor's text only
    // from the message-created event and does not search for earlier messages.
    auto* withMessage = new NewCallNotification(g.context, 5);
    addMessage(g.model, 5, 900, TextMessageType::VisitorMessage,
        QStringLiteral("Hello! I ordered the blue kettle yesterday (order 4711) and the tracking page at shop.example/track says nothing. "
                       "Could you check where it is? I also wrote to orders@shop.example but got no answer."));
    return showNotifications(host, { new NewCallNotification(g.context, 7), withMessage, new NewCallNotification(g.context, 6) });
});

[[maybe_unused]] const bool messages = gallery::registerState(Component, "messages", [](QWidget* host) {
    GalleryContext g(host);
    addRoom(g.model, 5, QStringLiteral("Anna Berg"), RoomStatus::Regular);
    // Here the messages come before the notifications, the reverse of the calls state, because
    // each notification is made for the id of an existing message.
    addMessage(g.model, 5, 900, TextMessageType::VisitorMessage, QStringLiteral("Thank you, that was quick! 🙂"));
    addMessage(g.model, 5, 901, TextMessageType::SystemMessage,
        "<img src=\"" + ServerImages
            + "file.gif\"> Anna Berg sent the file <a href=\"https://files.example/invoice-4711.pdf\">invoice-4711.pdf</a>");
    addMessage(g.model, 5, 902, TextMessageType::SystemMessage,
        "<img src=\"" + ServerImages + "offline.gif\"> <b>Anna Berg</b> has left the chat.");
    // Five characters repeated 80 times give a text of 400 characters, the long case among the
    // four.
    addMessage(g.model, 5, 903, TextMessageType::OperatorMessage, QStringLiteral("word ").repeated(80));
    // Shown in the order 900, 903, 901, 902: the visitor's and the operator's message first, then
    // the two system messages.
    return showNotifications(host,
        { new NewMessageNotification(g.context, 5, 900), new NewMessageNotification(g.context, 5, 903),
            new NewMessageNotification(g.context, 5, 901), new NewMessageNotification(g.context, 5, 902) });
});

[[maybe_unused]] const bool visitors = gallery::registerState(Component, "new_visitors", [](QWidget* host) {
    GalleryContext g(host);
    addVisitor(g.model, 41, QStringLiteral("203.0.113.17"),
        GeoLocationInfo(
            38.72, -9.14, QStringLiteral("PT"), QStringLiteral("Lisboa"), QStringLiteral("Lisbon"), QString(), 0, 0, QString(), QString()));
    // Visitor 42 has a default location, to set beside visitor 41, whose country and city are
    // filled in.
    addVisitor(g.model, 42, QStringLiteral("10.0.0.1"), GeoLocationInfo());
    // One id per notification in the first two, three ids in the last. Id 43 was never added to
    // the pool, so that list also holds an id without a visitor.
    return showNotifications(host,
        { new NewVisitorNotification(g.context, { 41 }), new NewVisitorNotification(g.context, { 42 }),
            new NewVisitorNotification(g.context, { 41, 42, 43 }) });
});

[[maybe_unused]] const bool presence = gallery::registerState(Component, "operator_presence", [](QWidget* host) {
    GalleryContext g(host);
    Operator online(
        11, 1100, QString(), QStringLiteral("Bob"), QStringLiteral("Bob Stone"), QString(), QString(), 0, OperatorPresenceStatus::Online);
    Operator offline(
        12, 1200, QString(), QStringLiteral("Carol"), QStringLiteral("Carol Ng"), QString(), QString(), 0, OperatorPresenceStatus::Offline);
    Operator away(
        13, 1300, QString(), QStringLiteral("Dmitri"), QStringLiteral("Dmitri K"), QString(), QString(), 0, OperatorPresenceStatus::Away);
    // Same values as the signed-in operator that GalleryContext set up; the update below lists
    // that operator together with the three others.
    Operator me(1, 100, QString(), QStringLiteral("Me"), QStringLiteral("Me"), QString(), QString(), 0, OperatorPresenceStatus::Online);
    g.model->operatorPool->update(QList<Operator*> { &me, &online, &offline, &away });
    // The ids 11, 12 and 13 give the states online, offline and away, in that order.
    return showNotifications(host,
        { new OperatorPresenceChangedNotification(g.context, 11), new OperatorPresenceChangedNotification(g.context, 12),
            new OperatorPresenceChangedNotification(g.context, 13) });
});

} // namespace
