/*
 * Holds which parts of the main window are shown and converts them to an Opts and back. The
 * constructor loads an empty Opts, so fromOpts alone decides the defaults: bars visible, split
 * mode off.
 */
#include "config/viewconfig.h"

#include "application_config_core/profile.h"

namespace {

const QString MenuBarVisibleKey = QStringLiteral("m_isMenuBarVisible");
const QString StatusBarVisibleKey = QStringLiteral("m_isStatusBarVisible");
const QString SideBarVisibleKey = QStringLiteral("m_isSideBarVisible");
const QString SplitModeEnabledKey = QStringLiteral("m_isSplitModeEnabled");

} // namespace

const QString ViewConfig::ClassName = QStringLiteral("ViewConfig");

ViewConfig::ViewConfig()
    : ConfigSectionTemplate(QStringLiteral("view"))
{
    fromOpts(Opts());
}

Opts ViewConfig::toOpts() const
{
    Opts opts;
    opts.putBool(MenuBarVisibleKey, m_isMenuBarVisible);
    opts.putBool(StatusBarVisibleKey, m_isStatusBarVisible);
    opts.putBool(SideBarVisibleKey, m_isSideBarVisible);
    opts.putBool(SplitModeEnabledKey, m_isSplitModeEnabled);
    return opts;
}

void ViewConfig::fromOpts(const Opts& opts)
{
    m_isMenuBarVisible = opts.getBool(MenuBarVisibleKey, true);
    // Applied after the read so that it wins over the store: a stored false becomes true here, and
    // the next toOpts writes true in its place.
    if (isMenuBarAlwaysVisible())
        m_isMenuBarVisible = true;
    m_isStatusBarVisible = opts.getBool(StatusBarVisibleKey, true);
    m_isSideBarVisible = opts.getBool(SideBarVisibleKey, true);
    m_isSplitModeEnabled = opts.getBool(SplitModeEnabledKey, false);
}

bool ViewConfig::onSubclassEquals(const ConfigSection& other) const
{
    // Unchecked cast: other must already be known to be a ViewConfig.
    return *this == static_cast<const ViewConfig&>(other);
}

bool ViewConfig::operator==(const ViewConfig& other) const
{
    return m_isMenuBarVisible == other.m_isMenuBarVisible && m_isStatusBarVisible == other.m_isStatusBarVisible
        && m_isSideBarVisible == other.m_isSideBarVisible && m_isSplitModeEnabled == other.m_isSplitModeEnabled;
}

const ViewConfig& ViewConfig::getFrom(const Profile* profile)
{
    // Calls the overload that the header's using declaration brings in from ConfigSectionTemplate;
    // this overload would hide it otherwise. The profile must not be null.
    return getFrom(profile->configSections());
}
