/*
 * Carries changes from the GUI thread to the scene thread as objects that hold const copies of
 * their data, so nothing is shared with the caller's variables. The type tag set by each subclass
 * tells the command handler which subclass to cast to, and also decides whether a waiting command
 * may give way to a newer one.
 */
#pragma once

#include "geo_location_map_view/geolocationmapviewmodel.h"
#include "geo_location_map_view/src/impl/theme.h"
#include "geo_map_renderer/geomapimage.h"

#include <QList>

namespace geo_location_map_view_impl {

/// A change for the scene, made on the GUI thread and applied on the scene thread.
class SceneCommand
{
public:
    // A new value needs its own subclass, a case in SceneCommandHandler::onSceneCommand() and a
    // decision in canBeReplacedWithNewerVersion(), which treats it as replaceable by default.
    enum Type : int
    {
        SetVisitors = 0,
        SetGeoMapImage = 1,
        UpdateVisitors = 2,
        SetTheme = 3,
    };

    explicit SceneCommand(Type type)
        : type(type)
    { }
    // Virtual because the handler deletes commands through a SceneCommand pointer; the subclasses'
    // lists and images are released that way.
    virtual ~SceneCommand() = default;

    /// Only the newest whole visitor list, background and theme matter; visitor
    /// changes are never dropped.
    bool canBeReplacedWithNewerVersion(const SceneCommand* newer) const { return type == newer->type && type != UpdateVisitors; }

    // Must match the real subclass, since the handler casts by it without a runtime check.
    const Type type;
};

class SetVisitorsCommand : public SceneCommand
{
public:
    explicit SetVisitorsCommand(const QList<geo_location_map_view_model::VisitorItem>& visitorItems)
        : SceneCommand(SetVisitors)
        , visitorItems(visitorItems)
    { }

    const QList<geo_location_map_view_model::VisitorItem> visitorItems;
};

class SetGeoMapImageCommand : public SceneCommand
{
public:
    explicit SetGeoMapImageCommand(const GeoMapImage& geoMapImage)
        : SceneCommand(SetGeoMapImage)
        , geoMapImage(geoMapImage)
    { }

    const GeoMapImage geoMapImage;
};

// Holds changes relative to the visitors already in the scene, so skipping one would lose its
// arrivals or departures; a newer command does not repeat them.
class UpdateVisitorsCommand : public SceneCommand
{
public:
    UpdateVisitorsCommand(const QList<geo_location_map_view_model::VisitorItem>& insertedVisitors,
        const QList<geo_location_map_view_model::VisitorItem>& updatedVisitors, const QList<qint64>& deletedVisitorIds,
        const int& newMarkFrameCount)
        : SceneCommand(UpdateVisitors)
        , insertedVisitors(insertedVisitors)
        , updatedVisitors(updatedVisitors)
        , deletedVisitorIds(deletedVisitorIds)
        , newMarkFrameCount(newMarkFrameCount)
    { }

    const QList<geo_location_map_view_model::VisitorItem> insertedVisitors;
    const QList<geo_location_map_view_model::VisitorItem> updatedVisitors;
    const QList<qint64> deletedVisitorIds;
    // Counted in scene ticks, not seconds, and handed to the model with the inserted visitors
    // only.
    const int newMarkFrameCount;
};

class SetThemeCommand : public SceneCommand
{
public:
    explicit SetThemeCommand(const Theme& theme)
        : SceneCommand(SetTheme)
        , theme(theme)
    { }

    const Theme theme;
};

} // namespace geo_location_map_view_impl
