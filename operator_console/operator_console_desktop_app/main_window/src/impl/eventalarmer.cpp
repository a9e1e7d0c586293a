/*
 * Listens to model events and turns them into sounds, corner notifications, a raised window and a
 * flashing taskbar entry. EventAlarmer sorts each event by type, looks up the room, message or
 * operator it names, drops those that need no alert and passes the matching settings to alert().
 * VisitorCallAlarmer subscribes on its own and repeats the call sound from a timer, which is why
 * EventAlarmer shows a visitor call without sound. Settings are read from the profile when an
 * alert is due, so a change applies to the next one.
 */
#include "main_window/src/impl/eventalarmer.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/eventsconfig.h"
#include "corner_notifications/cornernotifications.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_core/visitorpool.h"
#include "model_events/operatorpoolupdatedmodelevent.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "view_commons/notificationsoundplayer.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QDebug>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>

namespace main_window_impl {

namespace {

// Used for the new room and for the periodic check alike, so a room that starts the sound is also
// one that keeps it going.
bool isCallingTalkerRoom(const Room* room)
{
    return room->roomRelationType == RoomRelationType::Talker && room->roomStatus == RoomStatus::VisitorCalling;
}

} // namespace

VisitorCallAlarmer::VisitorCallAlarmer(Profile* profile, Model* model, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
    , m_model(model)
    , m_timer(new QTimer(this))
{
    connect(profile, &Profile::profileUpdated, this, &VisitorCallAlarmer::onProfileUpdated);
    model->modelEventDispatcher->subscribe(this, { ModelEventType::RoomCreatedModelEvent }, &VisitorCallAlarmer::onModelEvent);
    m_timer->setInterval(periodMillis);
    connect(m_timer, &QTimer::timeout, this, &VisitorCallAlarmer::service);
    // The timer runs from the start, with or without a waiting visitor; a tick that finds no
    // calling room ends early in service().
    m_timer->start();
}

void VisitorCallAlarmer::service()
{
    // One match is enough: three waiting visitors still give one sound a period. The sound stops
    // by itself once no talker room has the calling status, so no code has to cancel it.
    const QList<Room*>& rooms = m_model->roomPool->rooms();
    if (std::none_of(rooms.begin(), rooms.end(), isCallingTalkerRoom))
        return;
    const EventConfig& visitorCall = EventsConfig::getFrom(m_profile).m_visitorCall;
    if (visitorCall.m_playSound)
        NotificationSoundPlayer::instance(m_profile)->playSound(visitorCall);
}

void VisitorCallAlarmer::restart()
{
    // Starting a running timer begins its period anew. Without this, a room that comes 3900 ms
    // into a 4000 ms period would sound at once and again 100 ms later. Passing periodMillis also
    // picks up a value changed since the constructor ran.
    m_timer->start(periodMillis);
    service();
}

void VisitorCallAlarmer::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::RoomCreatedModelEvent)
        return;
    const qint64 roomId = static_cast<const RoomCreatedModelEvent&>(event).m_roomId;
    const Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << "Room not fount by roomId=" + QString::number(roomId);
        return;
    }
    if (isCallingTalkerRoom(room))
        restart();
}

void VisitorCallAlarmer::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Compares the settings of all events, not just the visitor call's. A profile update that
    // leaves them alike does not disturb the rhythm; another one gives the new sound at once if a
    // visitor is waiting.
    if (EventsConfig::getFrom(event.oldConfigSections()) != EventsConfig::getFrom(event.newConfigSections()))
        restart();
}

EventAlarmer::EventAlarmer(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_turnTimer(new QTimer(this))
    , m_visitorCallAlarmer(new VisitorCallAlarmer(viewContext->profile, viewContext->model, this))
    , m_cornerNotifications(CornerNotifications::createImpl(viewContext, this))
{
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::OperatorPoolUpdatedModelEvent, ModelEventType::RoomCreatedModelEvent,
            ModelEventType::VisitorPoolUpdatedModelEvent, ModelEventType::TextMessageCreatedModelEvent },
        &EventAlarmer::onModelEvent);
    // With an interval of zero the timer fires when control is back in the event loop, and clears
    // the set of sounded events. Being single-shot, it rests until the next sound starts it.
    m_turnTimer->setSingleShot(true);
    m_turnTimer->setInterval(0);
    connect(m_turnTimer, &QTimer::timeout, this, [this] { m_soundedThisTurn.clear(); });
}

void EventAlarmer::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::OperatorPoolUpdatedModelEvent:
        onOperatorPoolUpdated(static_cast<const OperatorPoolUpdatedModelEvent&>(event).m_oldUpdatedOperators);
        break;
    case ModelEventType::RoomCreatedModelEvent:
        onRoomCreated(static_cast<const RoomCreatedModelEvent&>(event).m_roomId);
        break;
    case ModelEventType::VisitorPoolUpdatedModelEvent: {
        // The list is copied because the lambda below captures it by value; one notification then
        // covers all the visitors of this event.
        const QList<qint64> created = static_cast<const VisitorPoolUpdatedModelEvent&>(event).m_createdVisitorIds;
        // Visitors that arrive while the pool is still loading raise no alert.
        if (created.isEmpty() || m_viewContext->model->visitorPool->m_isLoading)
            return;
        alert(EventsConfig::getFrom(m_viewContext->profile).m_newVisitor, true,
            [created](CornerNotifications* n) { n->showNewVisitorNotification(created); });
        break;
    }
    case ModelEventType::TextMessageCreatedModelEvent: {
        const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
        onTextMessageCreated(created.m_roomId, created.m_textMessageId);
        break;
    }
    default:
        break;
    }
}

void EventAlarmer::onOperatorPoolUpdated(const QList<Operator>& oldOperators)
{
    // The event carries the operators as they were, so each is compared with its present entry in
    // the pool. A change that leaves the presence alone is ignored, and a missing operator is
    // logged without stopping the loop for the others.
    for (const Operator& old : oldOperators) {
        const Operator* current = m_viewContext->model->operatorPool->findOperatorByOperatorNumber(old.m_operatorNumber);
        if (current == nullptr) {
            qCritical().noquote() << ModelError::msgOperatorNotFoundByOperatorNumber(old.m_operatorNumber);
            continue;
        }
        if (!(current->m_presenceStatus == old.m_presenceStatus))
            onPresenceChanged(*current);
    }
}

void EventAlarmer::onRoomCreated(qint64 roomId)
{
    const Model* model = m_viewContext->model;
    const Room* room = model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
        return;
    }
    // No alert for a room where the operator is not a talker, for the room with the proactive id,
    // or before the console's state is loaded.
    if (room->roomRelationType != RoomRelationType::Talker || room->roomId == Room::ProactiveRoomId || !model->isOperatorConsoleStateLoaded)
        return;
    const EventsConfig& events = EventsConfig::getFrom(m_viewContext->profile);
    const auto notify = [roomId](CornerNotifications* n) { n->showNewCallNotification(roomId); };
    // The visitor call's sound is the call alarmer's, repeated while the visitor waits.
    if (room->roomStatus == RoomStatus::VisitorCalling)
        alert(events.m_visitorCall, false, notify);
    else
        alert(events.m_opToOpCall, true, notify);
}

void EventAlarmer::onTextMessageCreated(qint64 roomId, qint64 textMessageId)
{
    const Model* model = m_viewContext->model;
    const Room* room = model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
        return;
    }
    if (room->roomRelationType != RoomRelationType::Talker)
        return;
    const TextMessage message = room->textMessagePool->findTextMessageByTextMessageId(textMessageId);
    if (message.m_isNull) {
        qCritical().noquote() << ModelError::msgTextMessageNotFoundByTextMessageId(textMessageId);
        return;
    }
    // Skips messages that come before the room's own state is loaded, those in a room whose
    // visitor was missed, and those written in this operator session.
    if (!room->m_isRoomStateLoaded || room->roomStatus == RoomStatus::VisitorMissed
        || message.m_authorSessionId == model->m_myOperatorSessionId)
        return;
    const EventsConfig& events = EventsConfig::getFrom(m_viewContext->profile);
    const bool system = message.m_textMessageType == TextMessageType::SystemMessage;
    alert(system ? events.m_systemMessage : events.m_userMessage, true,
        [roomId, textMessageId](CornerNotifications* n) { n->showNewTextMessageNotification(roomId, textMessageId); });
}

void EventAlarmer::onPresenceChanged(const Operator& current)
{
    // The operator's own change of presence gives no alert. The test is on the session id, while
    // the lookup and the notification go by operator number.
    if (current.m_operatorSessionId == m_viewContext->model->m_myOperatorSessionId)
        return;
    const EventsConfig& events = EventsConfig::getFrom(m_viewContext->profile);
    // Filled by one of the three branches below; an unexpected status returns before alert() could
    // see the empty settings.
    EventConfig config;
    if (current.m_presenceStatus == OperatorPresenceStatus::Online)
        config = events.m_operatorOnline;
    else if (current.m_presenceStatus == OperatorPresenceStatus::Offline)
        config = events.m_operatorOffline;
    else if (current.m_presenceStatus == OperatorPresenceStatus::Away)
        config = events.m_operatorAway;
    else {
        qCritical().noquote() << "Unexpected PresenceStatus:" << current.m_presenceStatus.displayName();
        return;
    }
    const qint64 number = current.m_operatorNumber;
    alert(config, true, [number](CornerNotifications* n) { n->showOperatorPresenceChangedNotification(number); });
}

void EventAlarmer::alert(const EventConfig& config, bool withSound, const std::function<void(CornerNotifications*)>& notify)
{
    // Five user messages in one turn share a key: the first stores it and plays, the other four
    // find it and stay silent. An event with another key can still sound in the same turn. A sound
    // that is switched off stores nothing.
    if (withSound && config.m_playSound && !m_soundedThisTurn.contains(config.m_key)) {
        m_soundedThisTurn.insert(config.m_key);
        m_turnTimer->start();
        NotificationSoundPlayer::instance(m_viewContext->profile)->playSound(config);
    }
    // Must come before the raising below, which could bring the window to the foreground and so
    // suppress the notification. It is held back only if the window is in front and the settings
    // say not to show it then; a window in the background gets it in either case.
    if (config.m_showNotification
        && (!WidgetUtil::isForegroundWindow(m_viewContext->mainWindow()) || !config.m_doNotShowNotificationIfActive))
        notify(m_cornerNotifications);
    if (config.m_raiseConsole)
        WidgetUtil::showRaiseActivate(m_viewContext->mainWindow());
    // Qt shows this alert only for a window that is not active, so it has no effect when the
    // raising above has already activated the window.
    if (config.m_flashInTaskBar)
        QApplication::alert(m_viewContext->mainWindow(), AlertMillis);
}

} // namespace main_window_impl
