/*
 * Fills the value types that carry visitors to the map: items and the event that groups inserted,
 * updated and deleted ones.
 */
#include "geo_location_map_view/geolocationmapviewmodel.h"

namespace geo_location_map_view_model {

// Clears isNull, which a default-constructed item keeps true. Coordinates are stored as given,
// with no range check.
VisitorItem::VisitorItem(
    long long visitorId, double latitude, double longitude, const QString& lastPageUrl, const VisitorChatStatus& chatStatus, bool isOnSite)
    : isNull(false)
    , visitorId(visitorId)
    , latitude(latitude)
    , longitude(longitude)
    , lastPageUrl(lastPageUrl)
    , chatStatus(chatStatus)
    , isOnSite(isOnSite)
{ }

ViewModelUpdatedEvent::ViewModelUpdatedEvent(
    const QList<VisitorItem>& insertedVisitors, const QList<VisitorItem>& updatedVisitors, const QList<long long>& deletedVisitorIds)
    : insertedVisitors(insertedVisitors)
    , updatedVisitors(updatedVisitors)
    , deletedVisitorIds(deletedVisitorIds)
{ }

GeoLocationMapViewModel::GeoLocationMapViewModel(QObject* parent)
    : QObject(parent)
{ }

} // namespace geo_location_map_view_model
