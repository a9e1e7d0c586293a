// The console's options in the screenshot gallery: the whole widget as the
// dialog shows it, each of the General, View, Login, Proxy Settings and
// Notifications pages (three of them also in German), the Login page with an
// edit waiting for Apply, the unsaved-changes question, the narrow carousel
// and the device menu.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "config/eventsconfig.h"
#include "config/loginconfig.h"
#include "config/networkproxyconfig.h"
#include "options_dialog/impl/eventsoptionspage.h"
#include "options_dialog/impl/generaloptionspage.h"
#include "options_dialog/impl/loginoptionspage.h"
#include "options_dialog/impl/networkproxyoptionspage.h"
#include "options_dialog/impl/selectspeakeroption.h"
#include "options_dialog/impl/viewoptionspage.h"
#include "options_dialog/optionsdialog.h"
#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/impl/optionswidgetimpl.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/dpiinfo.h"

#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QSettings>

using namespace options_dialog_impl;

namespace {

const char* const Component = "options_dialog";

/// The profile "Support" with a filled login and a custom proxy.
Profile* galleryProfile()
{
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(QStringLiteral("Support"));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(QStringLiteral("northwind"));
    login.setOperatorLogin(QStringLiteral("anna.berg"));
    login.setOperatorPassword(QStringLiteral("correct horse"));
    login.saveTo(profile);
    NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(gallery::applicationConfig());
    proxy.m_accessType = NetworkProxySettingsSource::CustomProxyServer;
    proxy.m_proxyServerAddress = QStringLiteral("proxy.northwind.example");
    proxy.m_proxyServerPort = 3128;
    proxy.m_proxyUserName = QStringLiteral("anna");
    proxy.saveTo(gallery::applicationConfig());
    EventsConfig events = EventsConfig::getFrom(profile);
    events.m_visitorCall.m_useCustomSound = true;
    events.m_visitorCall.m_customSoundFilePathName = QStringLiteral("/home/anna/Sounds/ring.wav");
    events.saveTo(profile);
    // The same devices on every machine.
    setAvailableAudioDevicesFunction([] {
        return MediaDeviceInfoList { MediaDeviceInfo(), MediaDeviceInfo(QStringLiteral("sink.headset"), QStringLiteral("USB Headset")),
            MediaDeviceInfo(QStringLiteral("sink.speakers"), QStringLiteral("Desk Speakers")) };
    });
    return profile;
}

/// An options widget in the host, past its first load, at a size in dip.
template <typename... Pages> OptionsWidget* widgetIn(QWidget* host, QSize sizeInDip)
{
    QSettings().remove(options_widget_impl::OptionsPageTabBar::CurrentOptionsPageKey);
    Profile* profile = galleryProfile();
    OptionsWidget* widget = nullptr;
    if constexpr (sizeof...(Pages) == 0) {
        widget = OptionsDialog::createOptionsWidget(profile, host);
    } else {
        widget = new OptionsWidget(profile, host);
        (widget->addOptionsPage(new Pages(widget)), ...);
    }
    const DpiInfo dpi(host);
    widget->setFixedSize(dpi.dipToLogicalX(sizeInDip.width()), dpi.dipToLogicalY(sizeInDip.height()));
    host->layout()->setContentsMargins(0, 0, 0, 0);
    host->layout()->addWidget(widget);
    QCoreApplication::processEvents();
    return widget;
}

const QSize PageSize(680, 560);

[[maybe_unused]] const bool dialog = gallery::registerState(Component, "options_widget", [](QWidget* host) {
    widgetIn(host, QSize(730, 512));
    return host;
});

[[maybe_unused]] const bool general = gallery::registerState(Component, "general_page", [](QWidget* host) {
    widgetIn<GeneralOptionsPage>(host, PageSize);
    return host;
});

[[maybe_unused]] const bool view = gallery::registerState(Component, "view_page", [](QWidget* host) {
    widgetIn<ViewOptionsPage>(host, QSize(680, 300));
    return host;
});

[[maybe_unused]] const bool login = gallery::registerState(Component, "login_page", [](QWidget* host) {
    widgetIn<LoginOptionsPage>(host, QSize(680, 400));
    return host;
});

/// The Login page with an edit that waits for Apply.
OptionsWidget* modifiedLoginIn(QWidget* host)
{
    OptionsWidget* widget = widgetIn<LoginOptionsPage, ViewOptionsPage>(host, QSize(680, 400));
    widget->findChild<QLineEdit*>(QStringLiteral("operatorLogin"))->setText(QStringLiteral("anna.berg-support"));
    return widget;
}

[[maybe_unused]] const bool loginModified = gallery::registerState(Component, "login_page_modified", [](QWidget* host) {
    modifiedLoginIn(host);
    return host;
});

[[maybe_unused]] const bool unsavedChanges = gallery::registerState(Component, "login_page_unsaved_changes", [](QWidget* host) {
    OptionsWidget* widget = modifiedLoginIn(host);
    host->adjustSize();
    host->show();
    widget->impl()->checkUnsavedChanges();
    return host;
});

[[maybe_unused]] const bool proxy = gallery::registerState(Component, "proxy_page", [](QWidget* host) {
    widgetIn<NetworkProxyOptionsPage>(host, QSize(680, 460));
    return host;
});

[[maybe_unused]] const bool events = gallery::registerState(Component, "notifications_page", [](QWidget* host) {
    widgetIn<EventsOptionsPage>(host, QSize(760, 640));
    return host;
});

/// A state in German, to see that every text is translated and fits.
template <typename Page> void germanStateOf(QWidget* host, QSize sizeInDip)
{
    const Tr::LanguageId language = Tr::displayLanguage();
    Tr::setDisplayLanguage(Tr::German);
    widgetIn<Page>(host, sizeInDip);
    Tr::setDisplayLanguage(language);
}

[[maybe_unused]] const bool generalGerman = gallery::registerState(Component, "general_page_de", [](QWidget* host) {
    germanStateOf<GeneralOptionsPage>(host, PageSize);
    return host;
});

[[maybe_unused]] const bool proxyGerman = gallery::registerState(Component, "proxy_page_de", [](QWidget* host) {
    germanStateOf<NetworkProxyOptionsPage>(host, QSize(680, 460));
    return host;
});

[[maybe_unused]] const bool eventsGerman = gallery::registerState(Component, "notifications_page_de", [](QWidget* host) {
    germanStateOf<EventsOptionsPage>(host, QSize(760, 640));
    return host;
});

[[maybe_unused]] const bool deviceMenu = gallery::registerState(Component, "notifications_device_menu", [](QWidget* host) {
    OptionsWidget* widget = widgetIn<EventsOptionsPage>(host, QSize(760, 640));
    host->adjustSize();
    host->show();
    widget->findChild<SelectSpeakerOptionWidget*>()->onClicked();
    return host;
});

[[maybe_unused]] const bool carousel = gallery::registerState(Component, "options_widget_carousel", [](QWidget* host) {
    widgetIn(host, QSize(400, 512));
    return host;
});

} // namespace
