/*
 * Builds the process-wide settings object: it registers one set of sections for the whole
 * application and another for profiles, then applies the start-at-login setting. The work happens
 * in the constructor, which global() runs on its first call, so that first call also has an effect
 * on system startup.
 */
#include "config/config.h"

#include "buildversion.h"
#include "config/commonconfig.h"
#include "config/diagnosticsconfig.h"
#include "config/eventsconfig.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/networkproxyconfig.h"
#include "config/regionalconfig.h"
#include "config/roomtabpaneconfig.h"
#include "config/textmessageeditorconfig.h"
#include "config/textmessagepaneconfig.h"
#include "config/viewconfig.h"
#include "config/visitortableconfig.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_core_top/startupmanager.h"

#include <QCoreApplication>

Config::Config(QObject* parent)
    : ApplicationConfig(parent)
    , m_version(consoleVersion())
    , m_platformId(QStringLiteral("linux"))
{
    registerCommonConfigSections(ConfigSections({ new CommonConfig(), new NetworkProxyConfig(), new DiagnosticsConfig() }));
    registerProfileConfigSections(ConfigSections({
        new GeneralConfig(),
        new PaletteConfig(),
        new LoginConfig(),
        new EventsConfig(),
        new TextMessagePaneConfig(),
        new TextMessageEditorConfig(),
        new VisitorTableConfig(),
        new RegionalConfig(),
        new RoomTabPaneConfig(),
        new ViewConfig(),
    }));
    // Has to follow the registration above, because getFrom looks the section up among the
    // registered common sections.
    StartupManager::setAutomaticStartupEnabled(CommonConfig::getFrom(this).m_isLaunchWhenOsStartsEnabled);
}

Version Config::consoleVersion()
{
    return Version(TALVORA_VERSION_MAJOR, TALVORA_VERSION_MINOR, TALVORA_VERSION_PATCH, TALVORA_VERSION_BUILD);
}

Config* Config::global()
{
    // The first call must come after the application object is created; before that, instance() is
    // null and the settings object would get no parent.
    static Config* const instance = new Config(QCoreApplication::instance());
    return instance;
}
