#pragma once

#include "config/configsectiontemplate.h"

class Profile;

/// Per profile: menu bar, status bar, side bar and split mode of the main window.
class ViewConfig : public config_impl::ConfigSectionTemplate<ViewConfig>
{
public:
    static const QString ClassName;

    ViewConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const ViewConfig& getFrom(const Profile* profile);

    bool operator==(const ViewConfig& other) const;
    bool operator!=(const ViewConfig& other) const { return !(*this == other); }

    /// The menu bar cannot be hidden on this platform, whatever is stored; the
    /// options and the View menu leave its switch out.
    static bool isMenuBarAlwaysVisible() { return true; }

    bool m_isMenuBarVisible = true;
    bool m_isStatusBarVisible = true;
    bool m_isSideBarVisible = true;
    bool m_isSplitModeEnabled = false;
};
