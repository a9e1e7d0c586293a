/*
 * Applies visitor changes to the stored lists and emits a signal when the drawn ones may have
 * changed, so that cached pictures can be dropped. An inserted visitor without a location waits in
 * a second list outside the drawn one; an update with real coordinates moves it over, and a
 * deletion clears it from both. Insertions and page changes also start animations, which are only
 * appended here.
 */
#include "geo_location_map_view/src/impl/scenemodel.h"

using geo_location_map_view_model::VisitorItem;

namespace geo_location_map_view_impl {

namespace {

// Both exactly zero (a negative zero too) is how an unknown location comes.
bool isUnknownLocation(const VisitorItem& item)
{
    return item.latitude == 0.0 && item.longitude == 0.0;
}

} // namespace

SceneModel::SceneModel(QObject* parent)
    : QObject(parent)
{ }

void SceneModel::setGeoMapImage(const GeoMapImage& geoMapImage)
{
    m_geoMapImage = geoMapImage;
    Q_EMIT geoMapImageUpdated();
}

void SceneModel::setVisitorItems(const QList<VisitorItem>& visitorItems)
{
    m_visitorItems = visitorItems;
    // The new set replaces everything, so a visitor waiting from the old set must not be placed by
    // a later update.
    m_unplacedVisitorItems.clear();
    Q_EMIT visitorItemsUpdated();
}

void SceneModel::insertVisitors(const QList<VisitorItem>& visitorItems, int frameCount)
{
    if (visitorItems.isEmpty())
        return;
    for (const VisitorItem& item : visitorItems) {
        if (isUnknownLocation(item)) {
            m_unplacedVisitorItems.append(item);
            continue;
        }
        m_visitorItems.append(item);
        if (frameCount > 0)
            m_newMarkItems.append(NewMarkItem(item.latitude, item.longitude, frameCount, this));
    }
    Q_EMIT visitorItemsUpdated();
}

bool SceneModel::placeUnplacedVisitor(const VisitorItem& update)
{
    bool found = false;
    for (auto it = m_unplacedVisitorItems.begin(); it != m_unplacedVisitorItems.end();) {
        if (it->visitorId != update.visitorId) {
            ++it;
            continue;
        }
        found = true;
        // Still without a location: the waiting copy takes the new data and stays out of the drawn
        // list.
        if (isUnknownLocation(update)) {
            *it = update;
            ++it;
        } else {
            m_visitorItems.append(update);
            it = m_unplacedVisitorItems.erase(it);
        }
    }
    // True only if the drawn list grew; an update that stays at (0, 0) leaves the picture alone.
    return found && !isUnknownLocation(update);
}

void SceneModel::updateVisitors(const QList<VisitorItem>& visitorItems)
{
    if (visitorItems.isEmpty())
        return;
    bool changed = false;
    for (const VisitorItem& update : visitorItems) {
        for (VisitorItem& stored : m_visitorItems) {
            if (stored.visitorId != update.visitorId)
                continue;
            // Must come before the assignment below, which overwrites the old URL.
            if (stored.lastPageUrl != update.lastPageUrl)
                m_navigationItems.append(NavigationItem(update.latitude, update.longitude, this));
            stored = update;
            changed = true;
        }
        // Runs after the loop above, so a visitor placed by this update starts no pulse for it.
        if (!m_unplacedVisitorItems.isEmpty() && placeUnplacedVisitor(update))
            changed = true;
    }
    if (changed)
        Q_EMIT visitorItemsUpdated();
}

void SceneModel::deleteVisitors(const QList<qint64>& visitorIds)
{
    if (visitorIds.isEmpty())
        return;
    const qsizetype before = m_visitorItems.size();
    for (qint64 id : visitorIds) {
        const auto hasId = [id](const VisitorItem& item) { return item.visitorId == id; };
        m_visitorItems.removeIf(hasId);
        m_unplacedVisitorItems.removeIf(hasId);
    }
    // Only the drawn list is measured: removing a waiting visitor changes nothing on the map.
    if (m_visitorItems.size() != before)
        Q_EMIT visitorItemsUpdated();
}

} // namespace geo_location_map_view_impl
