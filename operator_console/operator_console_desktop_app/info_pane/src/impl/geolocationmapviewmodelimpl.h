#pragma once

#include "geo_location_map_view/geolocationmapviewmodel.h"

class ModelEvent;
class ViewContext;
class Visitor;

namespace info_pane_impl {

/// The world map's visitors, taken from the chat model: the visitors on the
/// site, one update per change of the visitor pool, and the visitor of a
/// room whose relation changed or that was deleted, so his chat mark follows.
class GeoLocationMapViewModelImpl : public geo_location_map_view_model::GeoLocationMapViewModel
{
public:
    GeoLocationMapViewModelImpl(ViewContext* viewContext, QObject* parent);

    QList<geo_location_map_view_model::VisitorItem> visitors() const override;
    bool isLoading() const override;

    geo_location_map_view_model::VisitorItem toVisitorItem(const Visitor& visitor) const;

private:
    void onModelEvent(const ModelEvent& event);
    void onVisitorPoolUpdatedModelEvent(const ModelEvent& event);
    /// The visitor caught in that room, sent again.
    void updateVisitorOfRoom(qint64 roomId);

    ViewContext* m_viewContext; // Not owned.
};

} // namespace info_pane_impl
