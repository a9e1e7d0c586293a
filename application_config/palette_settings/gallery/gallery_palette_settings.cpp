// The palette page in the screenshot gallery: a fresh profile's page (dark,
// the first tint), and a light profile with other tints and shifts, one of
// them a tint of no swatch.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "application_config_core/profile.h"
#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/optionswidget.h"
#include "palette_settings/paletteconfig.h"
#include "palette_settings/paletteoptionspage.h"
#include "qtaux_gui/dpiinfo.h"

#include <QCoreApplication>
#include <QLayout>
#include <QSettings>

#include <functional>

namespace {

QWidget* palettePage(QWidget* host, const QString& profileName, const std::function<void(PaletteConfig&)>& edit)
{
    // The console's registry has the section already; registering it again changes nothing.
    ApplicationConfig* config = gallery::applicationConfig();
    config->registerProfileConfigSection(PaletteConfig());
    Profile* profile = config->getOrCreateProfile(profileName);
    PaletteConfig section;
    if (edit)
        edit(section);
    section.saveTo(profile);

    QSettings().remove(options_widget_impl::OptionsPageTabBar::CurrentOptionsPageKey);
    auto* widget = new OptionsWidget(profile, host);
    widget->addOptionsPage(new PaletteOptionsPage(widget));
    const DpiInfo dpi(host);
    widget->setFixedSize(dpi.dipToLogicalX(640), dpi.dipToLogicalY(480));
    host->layout()->addWidget(widget);
    // The widget loads its pages on the next turn.
    QCoreApplication::processEvents();
    return host;
}

const bool registeredFresh
    = gallery::registerState("palette_settings", "options_page", [](QWidget* host) { return palettePage(host, QStringLiteral("gallery-palette"), {}); });

const bool registeredLight = gallery::registerState("palette_settings", "options_page-light-custom", [](QWidget* host) {
    return palettePage(host, QStringLiteral("gallery-palette-light"), [](PaletteConfig& section) {
        section.m_isDarkMode = false;
        section.m_tintColorLight = PaletteConfig::predefinedTints().at(2);
        section.m_saturationLight = -40;
        section.m_lightnessLight = 20;
        section.m_tintColorDark = QColor(0x12, 0x34, 0x56);
        section.m_lightnessDark = -30;
    });
});

} // namespace
