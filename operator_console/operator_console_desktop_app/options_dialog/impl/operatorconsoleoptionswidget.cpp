#include "options_dialog/impl/operatorconsoleoptionswidget.h"

#include "geo_location_map_view/geolocationmapview.h"
#include "options_dialog/impl/eventsoptionspage.h"
#include "options_dialog/impl/generaloptionspage.h"
#include "options_dialog/impl/loginoptionspage.h"
#include "options_dialog/impl/networkproxyoptionspage.h"
#include "options_dialog/impl/viewoptionspage.h"
#include "spell_checker/src/spellchecker.h"

namespace options_dialog_impl {

// Each page is made with this widget as its options widget and added before
// the next one is made; the sections of the pages that other components own
// are registered by their createOptionsPage().
OperatorConsoleOptionsWidget::OperatorConsoleOptionsWidget(Profile* profile, QWidget* parent)
    : OptionsWidget(profile, parent)
{
    // General
    addOptionsPage(new GeneralOptionsPage(this));
    // Palette: joins with the palette settings' page.
    // View
    addOptionsPage(new ViewOptionsPage(this));
    // Login
    addOptionsPage(new LoginOptionsPage(this));
    // Proxy Settings
    addOptionsPage(new NetworkProxyOptionsPage(this));
    // Notifications
    addOptionsPage(new EventsOptionsPage(this));
    // Message Pane: joins with its page.
    // Input Area: joins with its page.
    // Spelling
    addOptionsPage(SpellChecker::createOptionsPage(this));
    // Chat Rooms: joins with its page.
    // Operators: joins with the operator list's createOptionsPage().
    // Visitors: joins with the visitor list's createOptionsPage().
    // Geo-Location
    addOptionsPage(GeoLocationMapView::createOptionsPage(this));
    // Regional: joins with its page.
    // Diagnostics: joins with its page.
}

} // namespace options_dialog_impl
