/*
 * Plays the two map animations, a page pulse and an arrival pin, one frame per call. An item keeps
 * its place as latitude and longitude plus a frame index, and takes images and map position from
 * the scene model at each draw. Callers check hasNextFrame before drawNextFrame, which otherwise
 * logs and paints nothing.
 */
#include "geo_location_map_view/src/impl/navigationitem.h"
#include "geo_location_map_view/src/impl/newmarkitem.h"
#include "geo_location_map_view/src/impl/scenemodel.h"

#include <QDebug>
#include <QPainter>

namespace geo_location_map_view_impl {

NavigationItem::NavigationItem(double latitude, double longitude, SceneModel* model)
    : m_latitude(latitude)
    , m_longitude(longitude)
    , m_model(model)
{ }

bool NavigationItem::hasNextFrame() const
{
    // The limit is the current theme's frame count, so a theme with fewer frames can end a running
    // pulse early.
    return m_frameIndex >= 0 && m_frameIndex < m_model->theme().navigationAnimation.size();
}

void NavigationItem::drawNextFrame(QPainter* painter)
{
    if (!hasNextFrame()) {
        qCritical() << "No more frames";
        return;
    }
    // The local copy keeps the image alive that frame refers to.
    const Theme theme = m_model->theme();
    const QImage& frame = theme.navigationAnimation[m_frameIndex];
    // Placed anew every frame, so a pulse follows a resize.
    const QPoint point = m_model->geoMapImage().positionOnImage(m_latitude, m_longitude);
    // Centres the frame: a 20 x 20 image for the point (100, 50) is drawn from (90, 40).
    painter->drawImage(point.x() - frame.width() / 2, point.y() - frame.height() / 2, frame);
    ++m_frameIndex;
}

NewMarkItem::NewMarkItem(double latitude, double longitude, int frameCount, SceneModel* model)
    : m_latitude(latitude)
    , m_longitude(longitude)
    , m_frameCount(frameCount)
    , m_model(model)
{ }

bool NewMarkItem::hasNextFrame() const
{
    return m_frameIndex < m_frameCount;
}

float NewMarkItem::nextFrameOpacity() const
{
    // Above 1 while more than FadeFrames frames remain, which QPainter caps at full opacity; then
    // it falls in equal steps to 1 / FadeFrames on the last frame.
    return float(m_frameCount - m_frameIndex) / float(FadeFrames);
}

void NewMarkItem::drawNextFrame(QPainter* painter)
{
    if (!hasNextFrame()) {
        qCritical() << "No more frames";
        return;
    }
    const Theme theme = m_model->theme();
    const QImage& mark = theme.newVisitorMark;
    painter->setOpacity(nextFrameOpacity());
    // The pin's tip, its bottom centre, sits on the place.
    const QPoint point = m_model->geoMapImage().positionOnImage(m_latitude, m_longitude);
    painter->drawImage(point.x() - mark.width() / 2, point.y() - mark.height(), mark);
    ++m_frameIndex;
}

} // namespace geo_location_map_view_impl
