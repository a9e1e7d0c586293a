#pragma once

#include "geo_location_map_view/geolocationmapviewmodel.h"
#include "geo_location_map_view/src/impl/navigationitem.h"
#include "geo_location_map_view/src/impl/newmarkitem.h"
#include "geo_location_map_view/src/impl/theme.h"
#include "geo_map_renderer/geomapimage.h"

#include <QList>
#include <QObject>

namespace geo_location_map_view_impl {

/// The scene's data: background, marks, visitors and running animations.
/// Scene thread only.
class SceneModel : public QObject
{
    Q_OBJECT

public:
    explicit SceneModel(QObject* parent = nullptr);

    void setGeoMapImage(const GeoMapImage& geoMapImage);
    /// The whole set as it is: visitors of unknown location included.
    void setVisitorItems(const QList<geo_location_map_view_model::VisitorItem>& visitorItems);
    /// Visitors of unknown location (0, 0) are kept aside until an update
    /// places them; the others get a pin of `frameCount` frames when positive.
    void insertVisitors(const QList<geo_location_map_view_model::VisitorItem>& visitorItems, int frameCount);
    void updateVisitors(const QList<geo_location_map_view_model::VisitorItem>& visitorItems);
    void deleteVisitors(const QList<qint64>& visitorIds);
    void setTheme(const Theme& theme) { m_theme = theme; }

    const GeoMapImage& geoMapImage() const { return m_geoMapImage; }
    const Theme& theme() const { return m_theme; }
    const QList<geo_location_map_view_model::VisitorItem>& visitorItems() const { return m_visitorItems; }
    const QList<geo_location_map_view_model::VisitorItem>& unplacedVisitorItems() const { return m_unplacedVisitorItems; }
    /// The animations layer draws these and removes finished ones.
    QList<NavigationItem>& navigationItems() { return m_navigationItems; }
    QList<NewMarkItem>& newMarkItems() { return m_newMarkItems; }

Q_SIGNALS:
    void geoMapImageUpdated();
    void visitorItemsUpdated();

private:
    bool placeUnplacedVisitor(const geo_location_map_view_model::VisitorItem& update);

    GeoMapImage m_geoMapImage;
    Theme m_theme;
    QList<geo_location_map_view_model::VisitorItem> m_visitorItems;
    QList<NavigationItem> m_navigationItems;
    QList<NewMarkItem> m_newMarkItems;
    QList<geo_location_map_view_model::VisitorItem> m_unplacedVisitorItems;
};

} // namespace geo_location_map_view_impl
