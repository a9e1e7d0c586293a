/*
 * Creates the event object that belongs to an event name and makes it ready to run. The argument
 * string is parsed first, then the name is looked up in a fixed table of maker functions, and the
 * new object receives the arguments and the pointers it works with. Nothing is executed here: the
 * caller runs execute() and deletes the object. A new kind of event needs its include and a table
 * entry here, and its name in the fuzz target's own list if it is to be fuzzed.
 */
#include "chat_server_event_handler/impl/chatservereventfactory.h"

#include "chat_server_event_handler/impl/caughtvisitorschangedevent.h"
#include "chat_server_event_handler/impl/controllererror.h"
#include "chat_server_event_handler/impl/endoperatorconsolestateloadingevent.h"
#include "chat_server_event_handler/impl/endroomstateloadingevent.h"
#include "chat_server_event_handler/impl/endvisitorpoolloadingevent.h"
#include "chat_server_event_handler/impl/ldims.h"
#include "chat_server_event_handler/impl/loadaccessrestrictionsipaddressesevent.h"
#include "chat_server_event_handler/impl/loadcannedresponsetitlesandtextsevent.h"
#include "chat_server_event_handler/impl/messagecreatedevent.h"
#include "chat_server_event_handler/impl/messagedeletedevent.h"
#include "chat_server_event_handler/impl/messageupdatedevent.h"
#include "chat_server_event_handler/impl/monitoredchatclosedevent.h"
#include "chat_server_event_handler/impl/numberoftalkerschangedevent.h"
#include "chat_server_event_handler/impl/operatorbillingmessageevent.h"
#include "chat_server_event_handler/impl/operatorforcelogoutevent.h"
#include "chat_server_event_handler/impl/operatorloginerror.h"
#include "chat_server_event_handler/impl/operatorpermissionsevent.h"
#include "chat_server_event_handler/impl/parentbrowserpresenceevent.h"
#include "chat_server_event_handler/impl/playsoundevent.h"
#include "chat_server_event_handler/impl/presencestatuschangedevent.h"
#include "chat_server_event_handler/impl/roomleftevent.h"
#include "chat_server_event_handler/impl/roomstatechangedevent.h"
#include "chat_server_event_handler/impl/roomstatuschangedevent.h"
#include "chat_server_event_handler/impl/roomtranslationstatechangedevent.h"
#include "chat_server_event_handler/impl/servercompanystatechangedevent.h"
#include "chat_server_event_handler/impl/startoperatorconsolestateloadingevent.h"
#include "chat_server_event_handler/impl/startroomstateloadingevent.h"
#include "chat_server_event_handler/impl/startvisitorpoolloadingevent.h"
#include "chat_server_event_handler/impl/syncevent.h"
#include "chat_server_event_handler/impl/typingstatuschangedevent.h"
#include "chat_server_event_handler/impl/visitorcallacceptedbyotheroperatorevent.h"
#include "chat_server_event_handler/impl/visitorcallacceptedevent.h"
#include "chat_server_event_handler/impl/visitornavigationsupdateevent.h"
#include "chat_server_event_handler/impl/visitorupdateevent.h"
#include "network_core/args.h"

#include "network_core/unitlog.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>
#include <QHash>

#include <functional>

namespace chat_server_event_handler_impl {

namespace {

using EventMaker = std::function<ChatServerEvent*()>;

// T must derive from ChatServerEvent, have a default constructor and implement execute();
// otherwise the table below does not compile.
template <typename T> EventMaker maker()
{
    // The lambda returns a T*, which std::function converts to the base pointer, so makers of
    // different classes fit into one table. Every call allocates a new object without a parent.
    return [] { return new T; };
}

// Returns a reference to the one table, not a copy: newEvent() compares iterators from separate
// calls, and these must belong to the same container.
const QHash<QString, EventMaker>& eventMakers()
{
    // Built once, at the first call, and constant from then on. The key is the name as the server
    // sends it and is paired with its class by hand; the compiler does not notice a name that
    // stands beside the wrong class.
    static const QHash<QString, EventMaker> makers {
        { QStringLiteral("StartOperatorConsoleStateLoadingEvent"), maker<StartOperatorConsoleStateLoadingEvent>() },
        { QStringLiteral("EndOperatorConsoleStateLoadingEvent"), maker<EndOperatorConsoleStateLoadingEvent>() },
        { QStringLiteral("StartRoomStateLoadingEvent"), maker<StartRoomStateLoadingEvent>() },
        { QStringLiteral("EndRoomStateLoadingEvent"), maker<EndRoomStateLoadingEvent>() },
        { QStringLiteral("StartVisitorPoolLoadingEvent"), maker<StartVisitorPoolLoadingEvent>() },
        { QStringLiteral("EndVisitorPoolLoadingEvent"), maker<EndVisitorPoolLoadingEvent>() },
        { QStringLiteral("SyncEvent"), maker<SyncEvent>() },
        { QStringLiteral("LoadCannedResponseTitlesAndTextsEvent"), maker<LoadCannedResponseTitlesAndTextsEvent>() },
        { QStringLiteral("LoadAccessRestrictionsIpAddressesEvent"), maker<LoadAccessRestrictionsIpAddressesEvent>() },
        { QStringLiteral("MessageCreatedEvent"), maker<MessageCreatedEvent>() },
        { QStringLiteral("MessageUpdatedEvent"), maker<MessageUpdatedEvent>() },
        { QStringLiteral("MessageDeletedEvent"), maker<MessageDeletedEvent>() },
        { QStringLiteral("RoomLeftEvent"), maker<RoomLeftEvent>() },
        { QStringLiteral("RoomStateChangedEvent"), maker<RoomStateChangedEvent>() },
        { QStringLiteral("RoomStatusChangedEvent"), maker<RoomStatusChangedEvent>() },
        { QStringLiteral("RoomTranslationStateChangedEvent"), maker<RoomTranslationStateChangedEvent>() },
        { QStringLiteral("NumberOfTalkersChangedEvent"), maker<NumberOfTalkersChangedEvent>() },
        { QStringLiteral("TypingStatusChangedEvent"), maker<TypingStatusChangedEvent>() },
        { QStringLiteral("MonitoredChatClosedEvent"), maker<MonitoredChatClosedEvent>() },
        { QStringLiteral("VisitorCallAcceptedEvent"), maker<VisitorCallAcceptedEvent>() },
        { QStringLiteral("VisitorCallAcceptedByOtherOperatorEvent"), maker<VisitorCallAcceptedByOtherOperatorEvent>() },
        { QStringLiteral("CaughtVisitorsChangedEvent"), maker<CaughtVisitorsChangedEvent>() },
        { QStringLiteral("VisitorUpdateEvent"), maker<VisitorUpdateEvent>() },
        { QStringLiteral("VisitorNavigationsUpdateEvent"), maker<VisitorNavigationsUpdateEvent>() },
        { QStringLiteral("ParentBrowserPresenceEvent"), maker<ParentBrowserPresenceEvent>() },
        { QStringLiteral("PresenceStatusChangedEvent"), maker<PresenceStatusChangedEvent>() },
        { QStringLiteral("ServerCompanyStateChangedEvent"), maker<ServerCompanyStateChangedEvent>() },
        { QStringLiteral("OperatorPermissionsEvent"), maker<OperatorPermissionsEvent>() },
        { QStringLiteral("OperatorBillingMessageEvent"), maker<OperatorBillingMessageEvent>() },
        { QStringLiteral("OperatorForceLogoutEvent"), maker<OperatorForceLogoutEvent>() },
        { QStringLiteral("OperatorLoginError"), maker<OperatorLoginError>() },
        { QStringLiteral("PlaySoundEvent"), maker<PlaySoundEvent>() },
        { QStringLiteral("ControllerError"), maker<ControllerError>() },
        { QStringLiteral("ldims"), maker<ldims>() },
    };
    return makers;
}

} // namespace

// The two steps fail separately, and both give null, so the caller must test the result before
// using it. The visitor header analyser is not set here; an event that needs it must get it
// between this call and execute().
ChatServerEvent* ChatServerEventFactory::createEvent(const QString& chatServerEventName, const QString& argsString, Model* model,
    ChatServerEventController* controller, ChatServerEventNetwork* network)
{
    Args args;
    // Parsed before the event is made, so a bad string leaves no object to free. If the name is
    // unknown as well, only the bad string is logged.
    if (!args.loadFromArgsString(argsString)) {
        LOG_CRITICAL_UNIT("Invalid argsString=", UnitLog::shapeOf(argsString), StringUtil::cutForLog(argsString));
        return nullptr;
    }
    ChatServerEvent* event = newEvent(chatServerEventName);
    // An unknown name is logged and otherwise has no effect, so an event the console does not know
    // leaves the model unchanged.
    if (event == nullptr) {
        qCritical().noquote() << "Unexpected chatServerEventName:" << StringUtil::cutForLog(chatServerEventName);
        return nullptr;
    }
    // Must come before the event is handed out: until then its model, controller and network
    // pointers are null, and execute() uses them without a test.
    event->create(args, model, controller, network);
    return event;
}

// Gives a bare event, without arguments or pointers; createEvent() adds these. It does not log an
// unknown name, that is left to the caller.
ChatServerEvent* ChatServerEventFactory::newEvent(const QString& chatServerEventName)
{
    const auto it = eventMakers().constFind(chatServerEventName);
    // The first pair of parentheses fetches the maker, the second calls it. For an unknown name
    // the iterator is the end and must not be dereferenced, hence the test before it.
    return it == eventMakers().constEnd() ? nullptr : it.value()();
}

} // namespace chat_server_event_handler_impl
