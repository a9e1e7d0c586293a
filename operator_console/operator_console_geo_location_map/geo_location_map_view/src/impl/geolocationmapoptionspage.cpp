/*
 * Edits the map's profile settings through four check boxes and a spin box. The constructor
 * creates the controls first and then lays them out and registers them for change tracking, as
 * both steps use the member pointers. load() copies a configuration into the controls and save()
 * builds one from them, so a setting added to one must be added to the other.
 */
#include "geo_location_map_view/src/impl/geolocationmapoptionspage.h"

#include "geo_location_map_view/geolocationmapconfig.h"
#include "geo_location_map_view/src/impl/msg.h"
#include "geo_location_map_view/src/impl/resources.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace geo_location_map_view_impl {

namespace {

// The object names passed in are those of the configuration fields the boxes edit, not those of
// the members that hold the boxes.
MCheckBox* createCheckBox(const char* objectName, const QString& text, QWidget* page)
{
    auto* box = new MCheckBox(text, page);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

} // namespace

GeoLocationMapOptionsPage::GeoLocationMapOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_showClocksCheckBox(createCheckBox("m_showClocksTimeZones", Msg::show_clocks(), this))
    , m_showGridCheckBox(createCheckBox("m_showGrid", Msg::show_grid(), this))
    , m_toolTipIntervalSpinBox(new QSpinBox(this))
    , m_showNightShadowCheckBox(createCheckBox("m_showDayNightShadow", Msg::show_night_shadow(), this))
    , m_colorizeTimeZonesCheckBox(createCheckBox("m_colorizeTimeZones", Msg::colorize_time_zones(), this))
{
    m_toolTipIntervalSpinBox->setObjectName(QStringLiteral("m_showNewVisitorToolTipIntervalSec"));
    // Set before load() can run, so a stored 0 is shown as 1 and a stored 5000 as 999; a later
    // save() writes the value shown.
    m_toolTipIntervalSpinBox->setRange(MinimumToolTipIntervalSec, MaximumToolTipIntervalSec);
    setIcon(Resources::global().optionsPageIcon);
    setTitle(Msg::geo_location());
    layoutControls();
    connectControls();
}

void GeoLocationMapOptionsPage::layoutControls()
{
    auto* interval = new QHBoxLayout();
    interval->addWidget(new MLabel(Msg::show_new_visitor_tool_tip_during(), this), 0, Qt::AlignVCenter);
    interval->addWidget(m_toolTipIntervalSpinBox);
    interval->addWidget(new MLabel(Msg::seconds(), this), 0, Qt::AlignVCenter);
    interval->addStretch(1);

    // Constructing the layout with the page as parent installs it on the page; addLayout() below
    // then hands the interval row to it.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(interval);
    for (MCheckBox* box : { m_showClocksCheckBox, m_showGridCheckBox, m_showNightShadowCheckBox, m_colorizeTimeZonesCheckBox })
        page->addWidget(box);
    // The stretch takes the spare height, which keeps the rows together at the top.
    page->addStretch(1);
}

void GeoLocationMapOptionsPage::connectControls()
{
    watchForChange(
        { m_showClocksCheckBox, m_showGridCheckBox, m_toolTipIntervalSpinBox, m_showNightShadowCheckBox, m_colorizeTimeZonesCheckBox });
}

void GeoLocationMapOptionsPage::load(bool useDefaults)
{
    // Defaults only fill the controls here; the profile keeps its stored values until save() runs.
    const GeoLocationMapConfig& config = useDefaults ? GeoLocationMapConfig::getDefault() : GeoLocationMapConfig::getFrom(profile());
    m_showClocksCheckBox->setChecked(config.m_showClocksTimeZones);
    m_showGridCheckBox->setChecked(config.m_showGrid);
    // QSpinBox brings a stored value outside its range into it.
    m_toolTipIntervalSpinBox->setValue(config.m_showNewVisitorToolTipIntervalSec);
    m_showNightShadowCheckBox->setChecked(config.m_showDayNightShadow);
    m_colorizeTimeZonesCheckBox->setChecked(config.m_colorizeTimeZones);
}

void GeoLocationMapOptionsPage::save()
{
    // Starts from a newly constructed configuration, not the stored one, so a field not assigned
    // below would be saved with its constructor's value.
    GeoLocationMapConfig config;
    config.m_showClocksTimeZones = m_showClocksCheckBox->isChecked();
    config.m_showGrid = m_showGridCheckBox->isChecked();
    config.m_showNewVisitorToolTipIntervalSec = m_toolTipIntervalSpinBox->value();
    config.m_showDayNightShadow = m_showNightShadowCheckBox->isChecked();
    config.m_colorizeTimeZones = m_colorizeTimeZonesCheckBox->isChecked();
    config.saveTo(profile());
}

} // namespace geo_location_map_view_impl
