/*
 * Connects the GUI side of the map with a scene that lives on its own thread. Visitor changes and
 * newly rendered backgrounds go to the scene as queued commands; the scene composes a picture and
 * signals, and paintEvent() draws whatever picture is newest. A resize only requests a background
 * for the new size, so until the scene has composed it the previous picture is painted. The
 * destructor must stop the scene thread before the page goes away.
 */
#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"

#include "application_config_core/applicationconfig.h"
#include "execution_monitor/monitoredthread.h"
#include "geo_location_map_view/geolocationmapconfig.h"
#include "geo_location_map_view/src/impl/contextmenu.h"
#include "geo_location_map_view/src/impl/geolocationmapoptionspage.h"
#include "geo_location_map_view/src/impl/scene.h"
#include "geo_map_renderer/geomaprenderer.h"
#include "qtaux_gui/mpalette.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>

using geo_location_map_view_model::ViewModelUpdatedEvent;

namespace geo_location_map_view_impl {

GeoLocationMapViewImpl::GeoLocationMapViewImpl(
    Profile* profile, geo_location_map_view_model::GeoLocationMapViewModel* viewModel, QWidget* parent, Configurator::Clock clock)
    : GeoLocationMapView(parent)
    , m_profile(profile)
    , m_viewModel(viewModel)
    , m_geoMapRenderer(new GeoMapRenderer(this))
    , m_sceneThread(new MonitoredThread(this))
    , m_scene(new Scene)
{
    // The section is registered before the configurator is created, since the configurator works
    // from these settings.
    registerConfigSection();
    m_configurator = new Configurator(this, std::move(clock));
    connect(m_viewModel, &geo_location_map_view_model::GeoLocationMapViewModel::viewModelUpdatedEvent, this,
        &GeoLocationMapViewImpl::onViewModelUpdatedEvent);
    connect(m_geoMapRenderer, &GeoMapRenderer::geoMapImageUpdated, this, &GeoLocationMapViewImpl::onGeoMapImageUpdated);
    // Qt moves only objects without a parent to another thread, which is why the scene is created
    // without one.
    m_scene->moveToThread(m_sceneThread);
    connect(m_sceneThread, &QThread::finished, m_scene, &QObject::deleteLater);
    // The signal comes from the scene thread, so Qt queues it and update() runs on the GUI thread,
    // as widgets require.
    connect(m_scene, &Scene::updated, this, qOverload<>(&QWidget::update));
    m_sceneThread->start(QThread::InheritPriority);
    // With the scene as context object, start() runs on the scene thread once its event loop is
    // going, so the service timer belongs to that thread.
    QTimer::singleShot(0, m_scene, &Scene::start);
    m_scene->setVisitors(m_viewModel->visitors());
}

GeoLocationMapViewImpl::~GeoLocationMapViewImpl()
{
    // The order matters: quit() ends the event loop, wait() blocks until the thread has finished,
    // and only then may the QThread be deleted, as destroying a running one aborts the program.
    m_sceneThread->quit();
    m_sceneThread->wait();
    delete m_sceneThread;
}

void GeoLocationMapViewImpl::registerConfigSection()
{
    ApplicationConfig::global()->registerProfileConfigSection(GeoLocationMapConfig());
}

OptionsPage* GeoLocationMapViewImpl::createOptionsPage(OptionsWidget* widget)
{
    registerConfigSection();
    return new GeoLocationMapOptionsPage(widget);
}

// For 1000 x 400 logical pixels at ratio 1.5, the width is min(1000, 800) = 800 and the height
// min(400, 400) = 400, giving 1200 x 600 device pixels. The scaling comes last, so the proportions
// are settled in logical pixels.
QSize GeoLocationMapViewImpl::mapAreaSize(const QSize& widgetSize, qreal devicePixelRatio)
{
    const int w = widgetSize.width();
    const int h = widgetSize.height();
    // The map keeps the 2:1 of its canvas: a wider or taller page leaves
    // margins instead of flattening the continents.
    const int width = std::min(w, 2 * h);
    const int height = std::min(h, width / 2);
    return QSize(int(std::lround(width * devicePixelRatio)), int(std::lround(height * devicePixelRatio)));
}

// Works in logical pixels: a 1200 x 600 picture at ratio 1.5 covers 800 x 400, so in a 1000 x 400
// widget it starts at (100, 0).
QPoint GeoLocationMapViewImpl::pictureOrigin(const QSize& widgetSize, const QSize& pictureSize, qreal devicePixelRatio)
{
    return QPoint(int((widgetSize.width() - pictureSize.width() / devicePixelRatio) * 0.5),
        int((widgetSize.height() - pictureSize.height() / devicePixelRatio) * 0.5));
}

void GeoLocationMapViewImpl::onViewModelUpdatedEvent(const ViewModelUpdatedEvent& event)
{
    const GeoLocationMapConfig& config = GeoLocationMapConfig::getFrom(m_profile);
    // Converts seconds to scene ticks: 5 seconds at 20 ticks a second are 100 frames. Visitors
    // reported while the model is still loading get 0 frames.
    const int frameCount = m_viewModel->isLoading() ? 0 : config.m_showNewVisitorToolTipIntervalSec * Scene::TicksPerSecond;
    m_scene->updateVisitors(event.insertedVisitors, event.updatedVisitors, event.deletedVisitorIds, frameCount);
}

void GeoLocationMapViewImpl::onGeoMapImageUpdated()
{
    requestGeoMapImage();
}

void GeoLocationMapViewImpl::requestGeoMapImage()
{
    // The size is computed anew on each request, so an image update that follows a resize is
    // answered for the current size.
    m_scene->setGeoMapImage(m_geoMapRenderer->geoMapImage(mapAreaSize(size(), devicePixelRatioF())));
}

void GeoLocationMapViewImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The margins beside a map that keeps its proportions: the window's own
    // surface, not a black or grey bar.
    painter.fillRect(QRect(0, 0, width(), height()), MPalette::instance(this)->bg(3));
    QImage picture = m_scene->image();
    if (picture.isNull())
        return;
    // Makes drawImage() treat the pixels as device pixels. The origin is derived from the
    // picture's own size, so a picture from before a resize is still centred.
    picture.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(pictureOrigin(size(), picture.size(), picture.devicePixelRatio()), picture);
}

void GeoLocationMapViewImpl::resizeEvent(QResizeEvent* event)
{
    GeoLocationMapView::resizeEvent(event);
    requestGeoMapImage();
}

void GeoLocationMapViewImpl::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    (new ContextMenu(this))->popup();
}

} // namespace geo_location_map_view_impl
