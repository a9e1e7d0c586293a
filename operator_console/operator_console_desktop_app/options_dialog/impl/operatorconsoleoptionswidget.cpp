#include "options_dialog/impl/operatorconsoleoptionswidget.h"

#include "geo_location_map_view/geolocationmapview.h"
#include "options_dialog/impl/diagnosticsoptionspage.h"
#include "options_dialog/impl/eventsoptionspage.h"
#include "options_dialog/impl/generaloptionspage.h"
#include "options_dialog/impl/loginoptionspage.h"
#include "options_dialog/impl/networkproxyoptionspage.h"
#include "options_dialog/impl/regionaloptionspage.h"
#include "options_dialog/impl/roomtabpaneoptionspage.h"
#include "options_dialog/impl/textmessageeditoroptionspage.h"
#include "options_dialog/impl/textmessagepaneoptionspage.h"
#include "options_dialog/impl/viewoptionspage.h"
#include "operator_list_view/operatorlistview.h"
#include "palette_settings/paletteoptionspage.h"
#include "spell_checker/src/spellchecker.h"
#include "visitor_list_view/visitorlistview.h"

namespace options_dialog_impl {

// Each page is made with this widget as its options widget and added before
// the next one is made; the sections of the pages that other components own
// are registered by their createOptionsPage().
OperatorConsoleOptionsWidget::OperatorConsoleOptionsWidget(Profile* profile, QWidget* parent)
    : OptionsWidget(profile, parent)
{
    // General
    addOptionsPage(new GeneralOptionsPage(this));
    // Palette
    addOptionsPage(new PaletteOptionsPage(this));
    // View
    addOptionsPage(new ViewOptionsPage(this));
    // Login
    addOptionsPage(new LoginOptionsPage(this));
    // Proxy Settings
    addOptionsPage(new NetworkProxyOptionsPage(this));
    // Notifications
    addOptionsPage(new EventsOptionsPage(this));
    // Message Pane
    addOptionsPage(new TextMessagePaneOptionsPage(this));
    // Input Area
    addOptionsPage(new TextMessageEditorOptionsPage(this));
    // Spelling
    addOptionsPage(SpellChecker::createOptionsPage(this));
    // Chat Rooms
    addOptionsPage(new RoomTabPaneOptionsPage(this));
    // Operators
    addOptionsPage(OperatorListView::createOptionsPage(this));
    // Visitors
    addOptionsPage(VisitorListView::createOptionsPage(this));
    // Geo-Location
    addOptionsPage(GeoLocationMapView::createOptionsPage(this));
    // Regional
    addOptionsPage(new RegionalOptionsPage(this));
    // Diagnostics
    addOptionsPage(new DiagnosticsOptionsPage(this));
}

} // namespace options_dialog_impl
