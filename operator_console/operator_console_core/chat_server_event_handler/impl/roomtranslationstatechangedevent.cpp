/*
 * Updates a room's translation settings as one value. The room is looked up before the language
 * registry is touched, so an event for an unknown room registers no language.
 */
#include "chat_server_event_handler/impl/roomtranslationstatechangedevent.h"

#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_entities/roomtranslationlanguagecoderegistry.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void RoomTranslationStateChangedEvent::execute()
{
    qint64 roomId = 0;
    bool isTranslationAvailable = false;
    QString languageCode;
    bool isTranslationEnabled = false;
    if (!m_args.getInt64(0, &roomId) || !m_args.getBool(1, &isTranslationAvailable) || !m_args.getString(2, &languageCode)
        || !m_args.getBool(3, &isTranslationEnabled)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qWarning().noquote() << "Room not found by roomId=" + QString::number(roomId);
        return;
    }
    RoomTranslationLanguageCodeRegistry* registry = RoomTranslationLanguageCodeRegistry::instance();
    // The registry is a shared instance, not part of the room; the check keeps a known code from
    // being added again.
    if (!registry->contains(languageCode))
        registry->addEntry(languageCode);
    // The order differs from that of the arguments: the enabled flag arrives last, at index 3, but
    // goes in before the language code from index 2.
    room->setRoomTranslationSettings(RoomTranslationSettings(isTranslationAvailable, isTranslationEnabled, languageCode));
}

} // namespace chat_server_event_handler_impl
