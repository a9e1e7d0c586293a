/*
 * Turns commands from the GUI thread into finished pictures on the scene thread. The setters only
 * append to the queue; a timer tick lets the command handler apply them to the model and then
 * recomposes if a layer has changed. The result is stored in the viewport, where image() picks it
 * up after updated() is emitted.
 */
#include "geo_location_map_view/src/impl/scene.h"

#include "geo_location_map_view/src/impl/animationslayer.h"
#include "geo_location_map_view/src/impl/scenecommand.h"
#include "geo_location_map_view/src/impl/scenecommandhandler.h"
#include "geo_location_map_view/src/impl/scenemodel.h"
#include "geo_location_map_view/src/impl/visitorslayer.h"

#include <QTimer>

using geo_location_map_view_model::VisitorItem;

namespace geo_location_map_view_impl {

// The model, layers and handler are children of the scene, so they move with it to its thread.
Scene::Scene()
    : QObject(nullptr)
    , m_sceneModel(new SceneModel(this))
    , m_visitorsLayer(new VisitorsLayer(m_sceneModel, this))
    , m_animationsLayer(new AnimationsLayer(m_sceneModel, this))
    , m_commandHandler(new SceneCommandHandler(&m_commandQueue, m_sceneModel, this))
{
    connect(m_sceneModel, &SceneModel::geoMapImageUpdated, this, &Scene::updateViewportImage);
}

void Scene::setGeoMapImage(const GeoMapImage& geoMapImage)
{
    m_commandQueue.append(new SetGeoMapImageCommand(geoMapImage));
}

void Scene::setTheme(const Theme& theme)
{
    m_commandQueue.append(new SetThemeCommand(theme));
}

void Scene::setVisitors(const QList<VisitorItem>& visitorItems)
{
    m_commandQueue.append(new SetVisitorsCommand(visitorItems));
}

void Scene::updateVisitors(
    const QList<VisitorItem>& inserted, const QList<VisitorItem>& updated, const QList<qint64>& deletedIds, int newMarkFrameCount)
{
    m_commandQueue.append(new UpdateVisitorsCommand(inserted, updated, deletedIds, newMarkFrameCount));
}

// Must run on the scene thread, because a QTimer fires on the thread it lives on.
void Scene::start()
{
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Scene::onService);
    timer->start(ServiceIntervalMillis);
}

void Scene::onService()
{
    // Commands go first, so the layers are asked about changes that already include this tick's.
    m_commandHandler->onService();
    if (m_visitorsLayer->isChangedSinceLastDraw() || m_animationsLayer->isChangedSinceLastDraw())
        updateViewportImage();
}

void Scene::updateViewportImage()
{
    // A private copy once drawn on: the model's background stays as it came.
    QImage image = m_sceneModel->geoMapImage().image;
    if (!image.isNull()) {
        // Drawing order is stacking order: the animations end up above the visitors.
        m_visitorsLayer->draw(&image);
        m_animationsLayer->draw(&image);
    }
    // Stored before the signal, so a repaint it causes finds the new picture. Without a background
    // the stored image is null, and the page then paints only its surface.
    m_viewport.setImage(image);
    Q_EMIT updated();
}

} // namespace geo_location_map_view_impl
