#pragma once

#include "config/configsectiontemplate.h"

#include <QString>

class Profile;

/// Per profile: what happens at start, the away rules, hiding in the menu bar
/// and the send-file dialog's folder.
class GeneralConfig : public config_impl::ConfigSectionTemplate<GeneralConfig>
{
public:
    static const QString ClassName;

    GeneralConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const GeneralConfig& getFrom(const Profile* profile);

    bool operator==(const GeneralConfig& other) const;
    bool operator!=(const GeneralConfig& other) const { return !(*this == other); }

    bool m_bAutostart = true;
    bool m_bAutologin = true;
    bool m_bHideInSysTray = false;
    bool m_bShowAwayWhenInactive = true;
    /// Minutes; taken as stored.
    int m_iShowAwayWhenInactiveMin = 15;
    bool m_bShowAwayWhenLogin = false;
    bool m_showAwayWhenScreenSaverIsActive = false;
    bool m_showAwayWhenSystemIsLocked = false;
    bool m_showNumberOfVisitorsInSystemTrayIcon = true;
    bool m_bHideWhenMinimized = false;
    bool m_bHideWhenClose = false;
    QString m_sendFileDirPath;
};
