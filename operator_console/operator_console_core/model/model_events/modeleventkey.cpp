/*
 * Works out which rooms, text messages and visitors a model event concerns, and returns them as
 * keys. The event's type value selects the concrete class for an unchecked cast, so type and class
 * must agree. keysOf() lists the keys of one event, roomIdOf() gives just its single room, and
 * carries() tells from the type alone which kinds of key can occur. These switches must stay in
 * step: an event type missing from one falls to its default and counts as having no key there.
 */
#include "model_events/modeleventkey.h"

#include "model_events/acceptvisitorcallcommandsentmodelevent.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "model_events/roomdisplaynamechangedmodelevent.h"
#include "model_events/roomloadedmodelevent.h"
#include "model_events/roomproactivependingchangedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "model_events/roomstatuschangedmodelevent.h"
#include "model_events/roomtranslationsettingschangedmodelevent.h"
#include "model_events/talkersupdatedmodelevent.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "model_events/textmessagedeletedmodelevent.h"
#include "model_events/textmessageupdatedmodelevent.h"
#include "model_events/typingnicknamesupdatedmodelevent.h"
#include "model_events/undeliveredtextmessageschangedmodelevent.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "model_events/visitortoroomrelationupdatedmodelevent.h"

namespace {

// Reads the room from the concrete event. static_cast checks nothing at run time: Event must be
// the class that the event's type names, otherwise the behaviour is undefined.
template <typename Event> qint64 roomOf(const ModelEvent& event)
{
    return static_cast<const Event&>(event).m_roomId;
}

// Works as roomOf() does, under the same condition, for classes with an m_textMessageId.
template <typename Event> qint64 textMessageOf(const ModelEvent& event)
{
    return static_cast<const Event&>(event).m_textMessageId;
}

/// The message of a message event; -1 for any other event.
qint64 textMessageIdOf(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::TextMessageCreatedModelEvent:
        return textMessageOf<TextMessageCreatedModelEvent>(event);
    case ModelEventType::TextMessageDeletedModelEvent:
        return textMessageOf<TextMessageDeletedModelEvent>(event);
    case ModelEventType::TextMessageUpdatedModelEvent:
        return textMessageOf<TextMessageUpdatedModelEvent>(event);
    default:
        return -1;
    }
}

} // namespace

// Answers for events that belong to a single room. A VisitorToRoomRelationUpdatedModelEvent names
// rooms too but may hold several, so it falls to the default and gives -1; keysOf() reads its
// rooms directly.
qint64 ModelEventKey::roomIdOf(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomDeletedModelEvent:
        return roomOf<RoomDeletedModelEvent>(event);
    case ModelEventType::RoomCreatedModelEvent:
        return roomOf<RoomCreatedModelEvent>(event);
    case ModelEventType::RoomLoadedModelEvent:
        return roomOf<RoomLoadedModelEvent>(event);
    case ModelEventType::RoomDisplayNameChangedModelEvent:
        return roomOf<RoomDisplayNameChangedModelEvent>(event);
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        return roomOf<RoomRelationTypeChangedModelEvent>(event);
    case ModelEventType::RoomStatusChangedModelEvent:
        return roomOf<RoomStatusChangedModelEvent>(event);
    case ModelEventType::RoomProactivePendingChangedModelEvent:
        return roomOf<RoomProactivePendingChangedModelEvent>(event);
    case ModelEventType::RoomTranslationSettingsChangedModelEvent:
        return roomOf<RoomTranslationSettingsChangedModelEvent>(event);
    case ModelEventType::TextMessageCreatedModelEvent:
        return roomOf<TextMessageCreatedModelEvent>(event);
    case ModelEventType::TextMessageDeletedModelEvent:
        return roomOf<TextMessageDeletedModelEvent>(event);
    case ModelEventType::TextMessageUpdatedModelEvent:
        return roomOf<TextMessageUpdatedModelEvent>(event);
    case ModelEventType::TypingNickNamesUpdatedModelEvent:
        return roomOf<TypingNickNamesUpdatedModelEvent>(event);
    case ModelEventType::TalkersUpdatedModelEvent:
        return roomOf<TalkersUpdatedModelEvent>(event);
    case ModelEventType::AcceptVisitorCallCommandSentModelEvent:
        return roomOf<AcceptVisitorCallCommandSentModelEvent>(event);
    case ModelEventType::UndeliveredTextMessagesChangedModelEvent:
        return roomOf<UndeliveredTextMessagesChangedModelEvent>(event);
    default:
        return -1;
    }
}

// Needs no event, only its type, so true means that such an event can have a key of that kind, not
// that it has one: a visitor pool update with three empty lists has none. The groups must match
// what keysOf() appends.
bool ModelEventKey::carries(ModelEventType::Value type, Kind kind)
{
    switch (type) {
    case ModelEventType::TextMessageCreatedModelEvent:
    case ModelEventType::TextMessageDeletedModelEvent:
    case ModelEventType::TextMessageUpdatedModelEvent:
        // A message event gets two keys in keysOf(), its room and its message, so both kinds are
        // true.
        return kind == Kind::Room || kind == Kind::TextMessage;
    case ModelEventType::RoomDeletedModelEvent:
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::RoomLoadedModelEvent:
    case ModelEventType::RoomDisplayNameChangedModelEvent:
    case ModelEventType::RoomRelationTypeChangedModelEvent:
    case ModelEventType::RoomStatusChangedModelEvent:
    case ModelEventType::RoomProactivePendingChangedModelEvent:
    case ModelEventType::RoomTranslationSettingsChangedModelEvent:
    case ModelEventType::TypingNickNamesUpdatedModelEvent:
    case ModelEventType::TalkersUpdatedModelEvent:
    case ModelEventType::AcceptVisitorCallCommandSentModelEvent:
    case ModelEventType::UndeliveredTextMessagesChangedModelEvent:
        return kind == Kind::Room;
    case ModelEventType::VisitorPoolUpdatedModelEvent:
        return kind == Kind::Visitor;
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent:
        return kind == Kind::Visitor || kind == Kind::Room;
    default:
        return false;
    }
}

// Events that can name several visitors or rooms return from inside the switch; the others go on
// to the single room and message ids below. Keys are appended as found, without removing
// duplicates.
ModelEventKey::Keys ModelEventKey::keysOf(const ModelEvent& event)
{
    Keys keys;
    switch (event.type().m_value) {
    case ModelEventType::VisitorPoolUpdatedModelEvent: {
        const auto& update = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
        // Created visitors come as bare ids, updated and deleted ones as Visitor objects, hence
        // the separate loops. With 2 created, 1 updated and 1 deleted visitor, space for 4 keys is
        // reserved.
        keys.reserve(update.m_createdVisitorIds.size() + update.m_oldUpdatedVisitors.size() + update.m_deletedVisitors.size());
        for (qint64 visitorId : update.m_createdVisitorIds)
            keys.append(visitor(visitorId));
        for (const Visitor& old : update.m_oldUpdatedVisitors)
            keys.append(visitor(old.m_visitorId));
        for (const Visitor& deleted : update.m_deletedVisitors)
            keys.append(visitor(deleted.m_visitorId));
        return keys;
    }
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent: {
        const auto& update = static_cast<const VisitorToRoomRelationUpdatedModelEvent&>(event);
        // Both hashes lead from visitor id to room id, and each entry gives two keys. If visitor 7
        // is added to room 4 and removed from room 3, the keys are visitor 7, room 4, visitor 7,
        // room 3, so the room left behind is named as well.
        for (const QHash<qint64, qint64>* relations : { &update.m_addedRelations, &update.m_removedRelations }) {
            for (auto it = relations->cbegin(); it != relations->cend(); ++it) {
                keys.append(visitor(it.key()));
                keys.append(room(it.value()));
            }
        }
        return keys;
    }
    default:
        break;
    }
    const qint64 roomId = roomIdOf(event);
    // Only -1 means that there is no room; an id of 0 would still become a key.
    if (roomId != -1)
        keys.append(room(roomId));
    const qint64 textMessageId = textMessageIdOf(event);
    // The room key, if there is one, is already in the list, so message 12 in room 4 gives room 4
    // first, then message 12.
    if (textMessageId != -1)
        keys.append(textMessage(textMessageId));
    return keys;
}
