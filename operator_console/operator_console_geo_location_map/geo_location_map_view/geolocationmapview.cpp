/*
 * Creates the Location page and its options page through static factories that forward to
 * GeoLocationMapViewImpl, so callers get base class pointers and do not include the
 * implementation's header.
 */
#include "geo_location_map_view/geolocationmapview.h"

#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"

GeoLocationMapView::GeoLocationMapView(QWidget* parent)
    : QWidget(parent)
{ }

GeoLocationMapView* GeoLocationMapView::createImpl(
    Profile* profile, geo_location_map_view_model::GeoLocationMapViewModel* viewModel, QWidget* parent)
{
    return new geo_location_map_view_impl::GeoLocationMapViewImpl(profile, viewModel, parent);
}

OptionsPage* GeoLocationMapView::createOptionsPage(OptionsWidget* widget)
{
    return geo_location_map_view_impl::GeoLocationMapViewImpl::createOptionsPage(widget);
}
