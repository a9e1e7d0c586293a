/*
 * Turns the chat model's visitors into items for the map and announces their changes. The map
 * reads the full list through visitors(); later changes come as model events, each leading to at
 * most one viewModelUpdatedEvent with inserted, updated and deleted visitors. Each item is made by
 * toVisitorItem, which reads the pool, the room relations and the current room at that moment, so
 * no item is kept here.
 */
#include "info_pane/src/impl/geolocationmapviewmodelimpl.h"

#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/visitor.h"
#include "model_events/roomdeletedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "view_context/viewcontext.h"

#include <QDebug>

using geo_location_map_view_model::ViewModelUpdatedEvent;
using geo_location_map_view_model::VisitorItem;
using MapChatStatus = geo_location_map_view_model::VisitorChatStatus;

namespace info_pane_impl {

GeoLocationMapViewModelImpl::GeoLocationMapViewModelImpl(ViewContext* viewContext, QObject* parent)
    : GeoLocationMapViewModel(parent)
    , m_viewContext(viewContext)
{
    // A change of the current room is not among these events, so a visitor's mark stays as last
    // sent until one of these events concerns him.
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomRelationTypeChangedModelEvent,
            ModelEventType::VisitorPoolUpdatedModelEvent },
        &GeoLocationMapViewModelImpl::onModelEvent);
}

QList<VisitorItem> GeoLocationMapViewModelImpl::visitors() const
{
    QList<VisitorItem> items;
    const QList<Visitor*> onSite = m_viewContext->model->visitorPool->onSiteVisitors();
    items.reserve(onSite.size());
    for (const Visitor* visitor : onSite)
        items.append(toVisitorItem(*visitor));
    return items;
}

bool GeoLocationMapViewModelImpl::isLoading() const
{
    return m_viewContext->model->visitorPool->m_isLoading;
}

// The mark is decided in two steps. A room where the relation is Talker and which is current wins
// at once; otherwise the model's own chat status decides. Visitor 5 in room 50 as Talker gets
// ChattingInMyCurrentRoom while 50 is current, and NotChattingOrInMyOtherRoom once another room
// is.
VisitorItem GeoLocationMapViewModelImpl::toVisitorItem(const Visitor& visitor) const
{
    const Model* model = m_viewContext->model;
    MapChatStatus status = MapChatStatus::NoStatus;
    Room* room = model->visitorToRoomRelations->findRoomByVisitorId(visitor.m_visitorId);
    // The relation is tested as well as the current room, because a room that is only monitored
    // can be current too.
    if (room && room->roomRelationType == RoomRelationType::Talker && m_viewContext->isRoomCurrent(room)) {
        status = MapChatStatus::ChattingInMyCurrentRoom;
    } else {
        switch (model->visitorChatStatus(visitor.m_visitorId).m_value) {
        case VisitorChatStatus::NoChat:
        case VisitorChatStatus::InMyChat:
            status = MapChatStatus::NotChattingOrInMyOtherRoom;
            break;
        case VisitorChatStatus::InOtherChat:
            status = MapChatStatus::ChattingWithOtherOperator;
            break;
        }
    }
    // The presence goes along because pool updates also carry visitors who are not on the site,
    // whom visitors() leaves out.
    return VisitorItem(visitor.m_visitorId, visitor.m_geoLocationInfo.m_latitude, visitor.m_geoLocationInfo.m_longitude,
        visitor.m_pages.lastPage().m_url, status, visitor.m_presenceStatus == VisitorPresenceStatus::OnSite);
}

void GeoLocationMapViewModelImpl::onModelEvent(const ModelEvent& event)
{
    // The casts below are unchecked, so each case must name the class that belongs to its event
    // type.
    switch (event.type().m_value) {
    case ModelEventType::RoomDeletedModelEvent:
        updateVisitorOfRoom(static_cast<const RoomDeletedModelEvent&>(event).m_roomId);
        break;
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        updateVisitorOfRoom(static_cast<const RoomRelationTypeChangedModelEvent&>(event).m_roomId);
        break;
    case ModelEventType::VisitorPoolUpdatedModelEvent:
        onVisitorPoolUpdatedModelEvent(event);
        break;
    default:
        break;
    }
}

// Created and updated visitors are looked up again by id, and one the pool no longer holds is
// logged and left out while the others are still sent. Deleted ones can only come from the event's
// copies. With created ids 2 and 1 and visitor 2 gone, the inserted list holds just 1.
void GeoLocationMapViewModelImpl::onVisitorPoolUpdatedModelEvent(const ModelEvent& event)
{
    const auto& poolEvent = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
    const VisitorPool* pool = m_viewContext->model->visitorPool;
    QList<VisitorItem> inserted;
    for (qint64 visitorId : poolEvent.m_createdVisitorIds) {
        if (const Visitor* visitor = pool->findVisitorByVisitorId(visitorId))
            inserted.append(toVisitorItem(*visitor));
        else
            qCritical().noquote() << ModelError::msgVisitorNotFoundByVisitorId(visitorId);
    }
    QList<long long> deleted;
    for (const Visitor& visitor : poolEvent.m_deletedVisitors)
        deleted.append(visitor.m_visitorId);
    // The pool's current state, not the copies taken before the update.
    QList<VisitorItem> updated;
    for (const Visitor& old : poolEvent.m_oldUpdatedVisitors) {
        if (const Visitor* visitor = pool->findVisitorByVisitorId(old.m_visitorId))
            updated.append(toVisitorItem(*visitor));
        else
            qCritical().noquote() << ModelError::msgVisitorNotFoundByVisitorId(old.m_visitorId);
    }
    // Sent even when all three lists are empty.
    Q_EMIT viewModelUpdatedEvent(ViewModelUpdatedEvent(inserted, updated, deleted));
}

void GeoLocationMapViewModelImpl::updateVisitorOfRoom(qint64 roomId)
{
    qint64 visitorId = 0;
    // A room with no visitor recorded for it changes nothing on the map.
    if (!m_viewContext->model->visitorToRoomRelations->visitorIdByRoomId(roomId, &visitorId))
        return;
    const VisitorPool* pool = m_viewContext->model->visitorPool;
    const Visitor* visitor = pool->findVisitorByVisitorId(visitorId);
    if (!visitor) {
        // Without visitor monitoring the pool keeps no visitors, and the map
        // shows none: a room's visitor is missing from it as a rule.
        if (pool->isVisitorMonitoringOn())
            qCritical().noquote() << ModelError::msgVisitorNotFoundByVisitorId(visitorId);
        return;
    }
    Q_EMIT viewModelUpdatedEvent(ViewModelUpdatedEvent({}, { toVisitorItem(*visitor) }, {}));
}

} // namespace info_pane_impl
