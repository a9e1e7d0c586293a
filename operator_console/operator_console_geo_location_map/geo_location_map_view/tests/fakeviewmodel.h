/*
 * Serves visitors and the loading flag from plain fields and counts how often each is asked for. A
 * test fills the fields before the page reads them, then sends later changes with emitEvent, which
 * leaves initialVisitors as it was.
 */
#pragma once

#include "geo_location_map_view/geolocationmapviewmodel.h"

/// A view model whose visitors and loading flag a test sets.
class FakeViewModel : public geo_location_map_view_model::GeoLocationMapViewModel
{
public:
    using GeoLocationMapViewModel::GeoLocationMapViewModel;

    QList<geo_location_map_view_model::VisitorItem> visitors() const override
    {
        ++visitorsCalls;
        return initialVisitors;
    }
    bool isLoading() const override
    {
        ++isLoadingCalls;
        return loading;
    }

    void emitEvent(const QList<geo_location_map_view_model::VisitorItem>& inserted,
        const QList<geo_location_map_view_model::VisitorItem>& updated = {}, const QList<long long>& deleted = {})
    {
        Q_EMIT viewModelUpdatedEvent(geo_location_map_view_model::ViewModelUpdatedEvent(inserted, updated, deleted));
    }

    QList<geo_location_map_view_model::VisitorItem> initialVisitors;
    bool loading = false;
    // Mutable because the const getters above do the counting.
    mutable int visitorsCalls = 0;
    mutable int isLoadingCalls = 0;
};
