/*
 * Shows a call into a room and follows it until it is answered or gone. The constructor takes the
 * kind of call from the room's status at that moment, which settles icon, buttons and wording.
 * After that, events of the room drive it: a visitor's text is added below the call, and a regular
 * status or a deleted room fades it out. Only ids are stored; room and message are looked up again
 * at each use, so no pointer can outlive a deleted room.
 */
#include "corner_notifications/src/impl/newcallnotification.h"

#include "config/eventsconfig.h"
#include "controller/controller.h"
#include "corner_notifications/src/impl/msg.h"
#include "corner_notifications/src/impl/resources.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_events/roomstatuschangedmodelevent.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/mbutton.h"
#include "view_context/viewcontext.h"

#include <QDebug>

namespace corner_notifications_impl {

namespace {

// Returns null for an unknown id after logging it, so callers only have to check and leave.
Room* findRoom(ViewContext* viewContext, qint64 roomId)
{
    Room* room = viewContext->model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr)
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
    return room;
}

MButton* newButton(const QString& text, const char* objectName)
{
    auto* button = new MButton(text, nullptr);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

NewCallNotification::NewCallNotification(ViewContext* viewContext, qint64 roomId)
    : NotificationWidget(viewContext)
    , m_roomId(roomId)
{
    Room* room = findRoom(m_viewContext, m_roomId);
    if (room == nullptr) {
        // Leaves before subscribing and before adding buttons, so a notification without a room
        // receives no events while it goes away.
        discard();
        return;
    }
    // Subscribed under this room's key, which is why onModelEvent() does not compare room ids.
    m_viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::TextMessageCreatedModelEvent, ModelEventType::RoomStatusChangedModelEvent,
            ModelEventType::RoomDeletedModelEvent },
        ModelEventKey::room(m_roomId), &NewCallNotification::onModelEvent);
    setWindowTitle(Msg::incoming_call());
    // Remembered because the status changes once the call is taken, while the buttons and wording
    // must stay those of the original call.
    m_isVisitorCall = room->roomStatus == RoomStatus::VisitorCalling;
    if (m_isVisitorCall) {
        setIcon(iconImage(Resources::VisitorIcon));
        MButton* accept = newButton(Msg::accept(), "acceptButton");
        accept->setDefault(true);
        MButton* deny = newButton(Msg::deny(), "denyButton");
        addButton(accept);
        addButton(deny);
        connect(accept, &MButton::clicked, this, &NewCallNotification::acceptCall);
        connect(deny, &MButton::clicked, this, &NewCallNotification::denyCall);
    } else {
        setIcon(iconImage(Resources::OperatorIcon));
        MButton* open = newButton(Msg::room(), "roomButton");
        addButton(open);
        connect(open, &MButton::clicked, this, &NewCallNotification::openRoom);
    }
    updateNotificationText(room);
}

EventConfig NewCallNotification::eventConfig() const
{
    // The room can be deleted while the notification still exists; a default configuration is the
    // answer then.
    static const EventConfig missingRoomConfig;
    Room* room = findRoom(m_viewContext, m_roomId);
    if (room == nullptr)
        return missingRoomConfig;
    const EventsConfig& config = EventsConfig::getFrom(m_viewContext->profile);
    return room->roomStatus == RoomStatus::VisitorCalling ? config.m_visitorCall : config.m_opToOpCall;
}

void NewCallNotification::acceptCall()
{
    m_viewContext->controller->acceptVisitorCall(m_roomId);
    m_viewContext->setCurrentRoom(m_roomId);
    raiseMainWindow();
    // Closes at once instead of waiting for the room's status event. That event may still arrive
    // and call fade() again.
    fade();
}

// Denying means leaving the room. Unlike the other two buttons, it neither changes the current
// room nor raises the main window.
void NewCallNotification::denyCall()
{
    m_viewContext->controller->leaveRoom(m_roomId);
    fade();
}

void NewCallNotification::openRoom()
{
    m_viewContext->setCurrentRoom(m_roomId);
    raiseMainWindow();
    fade();
}

void NewCallNotification::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::TextMessageCreatedModelEvent: {
        const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
        // The value -1 means no visitor text yet. Only the first one is kept: if messages 900 and
        // 901 arrive from the visitor, 900 stays on display.
        if (!m_isVisitorCall || m_visitorTextMessageId != -1)
            return;
        Room* room = findRoom(m_viewContext, m_roomId);
        if (room == nullptr)
            return;
        const TextMessage message = room->textMessagePool->findTextMessageByTextMessageId(created.m_textMessageId);
        // System and operator messages are passed over without setting the id, so a later visitor
        // message can still take the place.
        if (message.m_isNull || message.m_textMessageType != TextMessageType::VisitorMessage)
            return;
        m_visitorTextMessageId = message.m_textMessageId;
        updateNotificationText(room);
        return;
    }
    case ModelEventType::RoomStatusChangedModelEvent: {
        const auto& changed = static_cast<const RoomStatusChangedModelEvent&>(event);
        // Regular means the call is no longer waiting for an answer; a change to another status
        // leaves the notification up.
        if (changed.m_newRoomStatus == RoomStatus::Regular)
            fade();
        return;
    }
    case ModelEventType::RoomDeletedModelEvent:
        fade();
        return;
    default:
        return;
    }
}

void NewCallNotification::updateNotificationText(Room* room)
{
    const QString name = OutsideText::isolatedHtml(room->displayName);
    QString html;
    if (m_isVisitorCall) {
        // The outer spaces separate the name where a translation has none around the marker, as in
        // Chinese. In English they double the existing ones, which html shows as a single space.
        html = Msg::visitor_is_calling().arg(QStringLiteral(" <b>") + name + QStringLiteral("</b> "));
        const QString message = visitorMessageText(room);
        if (!message.isEmpty())
            html += QStringLiteral("<p>") + message + QStringLiteral("</p>");
    } else {
        html = Msg::operator_call_from_room().arg(QStringLiteral("<b>") + name + QStringLiteral("</b>"));
    }
    setHtml(html);
}

// Empty in two cases, no visitor message so far or one no longer in the pool; the caller then
// leaves out the paragraph.
QString NewCallNotification::visitorMessageText(Room* room) const
{
    if (m_visitorTextMessageId == -1)
        return QString();
    const TextMessage message = room->textMessagePool->findTextMessageByTextMessageId(m_visitorTextMessageId);
    return message.m_isNull ? QString() : toHtml(message.m_text);
}

} // namespace corner_notifications_impl
