#pragma once

#include "options_gui_kit/optionspage.h"

class MCheckBox;
class QSpinBox;

namespace geo_location_map_view_impl {

/// The "Geo-Location" page of a profile's options: what the world map draws
/// and how long an arriving visitor's pin stays.
class GeoLocationMapOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    /// The range the page allows for the pin's seconds; the stored value is
    /// read without one.
    static constexpr int MinimumToolTipIntervalSec = 1;
    static constexpr int MaximumToolTipIntervalSec = 999;

    explicit GeoLocationMapOptionsPage(OptionsWidget* widget);

    void load(bool useDefaults) override;
    void save() override;

private:
    void layoutControls();
    void connectControls();

    MCheckBox* m_showClocksCheckBox; // Owned (children), all of them.
    MCheckBox* m_showGridCheckBox;
    QSpinBox* m_toolTipIntervalSpinBox;
    MCheckBox* m_showNightShadowCheckBox;
    MCheckBox* m_colorizeTimeZonesCheckBox;
};

} // namespace geo_location_map_view_impl
