#pragma once

#include "geo_location_map_view/geolocationmapview.h"
#include "geo_location_map_view/geolocationmapviewmodel.h"
#include "geo_location_map_view/src/impl/configurator.h"

class GeoMapRenderer;
class MonitoredThread;
class OptionsPage;
class OptionsWidget;

namespace geo_location_map_view_impl {

class Scene;

/// The map page: asks the renderer for backgrounds, turns visitor changes into
/// scene commands and paints the scene's newest picture, centred.
class GeoLocationMapViewImpl : public GeoLocationMapView
{
public:
    GeoLocationMapViewImpl(
        Profile* profile, geo_location_map_view_model::GeoLocationMapViewModel* viewModel, QWidget* parent, Configurator::Clock clock = {});
    ~GeoLocationMapViewImpl() override;

    /// Registers the "geolocation" section with the application's settings.
    static void registerConfigSection();
    /// A new "Geo-Location" page for the options widget, which the caller adds
    /// to it; the section is registered first.
    static OptionsPage* createOptionsPage(OptionsWidget* widget);

    /// The map area for a widget of `widgetSize` logical pixels, in device
    /// pixels: the whole width or the whole height, twice as wide as high.
    static QSize mapAreaSize(const QSize& widgetSize, qreal devicePixelRatio);
    /// Where a picture of `pictureSize` device pixels is drawn: centred.
    static QPoint pictureOrigin(const QSize& widgetSize, const QSize& pictureSize, qreal devicePixelRatio);

    Profile* profile() const { return m_profile; }
    GeoMapRenderer* geoMapRenderer() const { return m_geoMapRenderer; }
    Scene* scene() const { return m_scene; }
    Configurator* configurator() const { return m_configurator; }

    void onViewModelUpdatedEvent(const geo_location_map_view_model::ViewModelUpdatedEvent& event);
    void onGeoMapImageUpdated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// The map's menu, at the cursor.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void requestGeoMapImage();

    Profile* m_profile; // Not owned.
    geo_location_map_view_model::GeoLocationMapViewModel* m_viewModel; // Not owned.
    GeoMapRenderer* m_geoMapRenderer; // Owned (child).
    MonitoredThread* m_sceneThread; // Owned (child), deleted explicitly.
    Scene* m_scene; // Owned; deleted on its thread when the thread finishes.
    Configurator* m_configurator; // Owned (child).
};

} // namespace geo_location_map_view_impl
