#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class Profile;

namespace geo_location_map_view_model {
class GeoLocationMapViewModel;
}

/// The info pane's Location page: the world map with the visitors on it.
class GeoLocationMapView : public QWidget
{
    Q_OBJECT

public:
    explicit GeoLocationMapView(QWidget* parent = nullptr);

    /// The page for a profile, fed by `viewModel`, which must outlive it or
    /// simply stop emitting; the page belongs to `parent`.
    static GeoLocationMapView* createImpl(
        Profile* profile, geo_location_map_view_model::GeoLocationMapViewModel* viewModel, QWidget* parent);
    /// The map's "Geo-Location" page for an options widget, which the caller
    /// adds to it.
    static OptionsPage* createOptionsPage(OptionsWidget* widget);
};
