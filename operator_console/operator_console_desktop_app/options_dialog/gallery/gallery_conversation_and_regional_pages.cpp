// The Message Pane, Input Area, Chat Rooms, Regional and Diagnostics pages of
// the console's options in the screenshot gallery: each with a profile's
// typical settings, Chat Rooms also with automatic acceptance forbidden by the
// account, and Diagnostics also as started with "--diagnostics".

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "application_config_core/profile.h"
#include "config/diagnosticsconfig.h"
#include "config/roomtabpaneconfig.h"
#include "options_dialog/impl/diagnosticsoptionspage.h"
#include "options_dialog/optionsdialog.h"
#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_gui/dpiinfo.h"

#include <QCoreApplication>
#include <QLayout>
#include <QSettings>

namespace {

Profile* galleryProfile(const QString& name, bool autoAcceptAllowed)
{
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(name);
    RoomTabPaneConfig rooms = RoomTabPaneConfig::getFrom(profile);
    rooms.m_acceptVisitorCallsAutomatically = true;
    rooms.m_acceptVisitorCallsAutomaticallyEnabled = autoAcceptAllowed;
    rooms.saveTo(profile);
    return profile;
}

/// The console's options widget of a profile at the dialog's size, on a page.
OptionsWidget* optionsOn(QWidget* host, Profile* profile, const QString& pageName)
{
    QSettings().remove(options_widget_impl::OptionsPageTabBar::CurrentOptionsPageKey);
    OptionsWidget* widget = OptionsDialog::createOptionsWidget(profile, host);
    widget->setFixedSize(730, 512);
    host->layout()->addWidget(widget);
    // The widget loads its pages on the next turn.
    QCoreApplication::processEvents();
    widget->setCurrentOptionsPage(pageName);
    return widget;
}

QWidget* page(QWidget* host, const char* pageName, bool autoAcceptAllowed = true)
{
    optionsOn(host, galleryProfile(QStringLiteral("gallery-options-pages"), autoAcceptAllowed),
        QStringLiteral("options_dialog_impl::") + QLatin1String(pageName));
    return host;
}

const bool registeredMessagePane
    = gallery::registerState("options_dialog", "message_pane", [](QWidget* host) { return page(host, "TextMessagePaneOptionsPage"); });
const bool registeredInputArea
    = gallery::registerState("options_dialog", "input_area", [](QWidget* host) { return page(host, "TextMessageEditorOptionsPage"); });
const bool registeredChatRooms
    = gallery::registerState("options_dialog", "chat_rooms", [](QWidget* host) { return page(host, "RoomTabPaneOptionsPage"); });
const bool registeredChatRoomsForbidden = gallery::registerState(
    "options_dialog", "chat_rooms-auto-accept-forbidden", [](QWidget* host) { return page(host, "RoomTabPaneOptionsPage", false); });
const bool registeredRegional
    = gallery::registerState("options_dialog", "regional", [](QWidget* host) { return page(host, "RegionalOptionsPage"); });
const bool registeredDiagnostics
    = gallery::registerState("options_dialog", "diagnostics", [](QWidget* host) { return page(host, "DiagnosticsOptionsPage"); });

// Started with "--diagnostics": the page alone, as that start would build it.
const bool registeredDiagnosticsByArgument = gallery::registerState("options_dialog", "diagnostics-by-argument", [](QWidget* host) {
    auto* widget = new OptionsWidget(galleryProfile(QStringLiteral("gallery-options-pages"), true), host);
    widget->addOptionsPage(new options_dialog_impl::DiagnosticsOptionsPage(widget, true));
    widget->setFixedSize(730, 512);
    host->layout()->addWidget(widget);
    QCoreApplication::processEvents();
    return host;
});

} // namespace
