/*
 * Loads, saves and compares a profile's general settings: start-up, away rules, hiding and the
 * send-file folder. Values travel between the fields and an Opts under the keys below, written by
 * toOpts and read back by fromOpts. The constructor reads an empty Opts, so the fallbacks in
 * fromOpts are also the defaults of a new section. Adding a setting means a key, a field, a line
 * in each of the two methods and a term in operator==.
 */
#include "config/generalconfig.h"

#include "application_config_core/profile.h"

namespace {

// toOpts and fromOpts share these constants, so the two cannot drift apart. Changing a spelling,
// however, means that a value stored under the old key is no longer found and its fallback is
// used. The irregular prefixes are therefore part of the stored format.
const QString AutostartKey = QStringLiteral("m_bAutostart");
const QString AutologinKey = QStringLiteral("m_bAutologin");
const QString HideInSysTrayKey = QStringLiteral("m_bHideInSysTray");
const QString ShowAwayWhenInactiveKey = QStringLiteral("m_bShowAwayWhenInactive");
const QString ShowAwayWhenInactiveMinKey = QStringLiteral("m_iShowAwayWhenInactiveMin");
const QString ShowAwayWhenLoginKey = QStringLiteral("m_bShowAwayWhenLogin");
const QString ShowAwayWhenScreenSaverKey = QStringLiteral("m_showAwayWhenScreenSaverIsActive");
const QString ShowAwayWhenLockedKey = QStringLiteral("m_showAwayWhenSystemIsLocked");
const QString ShowNumberOfVisitorsKey = QStringLiteral("m_showNumberOfVisitorsInSystemTrayIcon");
const QString HideWhenMinimizedKey = QStringLiteral("m_bHideWhenMinimized");
const QString HideWhenCloseKey = QStringLiteral("m_bHideWhenClose");
const QString SendFileDirPathKey = QStringLiteral("m_sendFileDirPath");

} // namespace

const QString GeneralConfig::ClassName = QStringLiteral("GeneralConfig");

GeneralConfig::GeneralConfig()
    : ConfigSectionTemplate(QStringLiteral("general"))
{
    // This overwrites the initializers in the class, so the fallbacks in fromOpts decide. Raising
    // only the member's initial 15 minutes to 20 would still leave a new section with 15.
    fromOpts(Opts());
}

Opts GeneralConfig::toOpts() const
{
    Opts opts;
    opts.putBool(AutostartKey, m_bAutostart);
    opts.putBool(AutologinKey, m_bAutologin);
    opts.putBool(HideInSysTrayKey, m_bHideInSysTray);
    opts.putBool(ShowAwayWhenInactiveKey, m_bShowAwayWhenInactive);
    opts.putInt32(ShowAwayWhenInactiveMinKey, m_iShowAwayWhenInactiveMin);
    opts.putBool(ShowAwayWhenLoginKey, m_bShowAwayWhenLogin);
    opts.putBool(ShowAwayWhenScreenSaverKey, m_showAwayWhenScreenSaverIsActive);
    opts.putBool(ShowAwayWhenLockedKey, m_showAwayWhenSystemIsLocked);
    opts.putBool(ShowNumberOfVisitorsKey, m_showNumberOfVisitorsInSystemTrayIcon);
    opts.putBool(HideWhenMinimizedKey, m_bHideWhenMinimized);
    opts.putBool(HideWhenCloseKey, m_bHideWhenClose);
    opts.putString(SendFileDirPathKey, m_sendFileDirPath);
    return opts;
}

void GeneralConfig::fromOpts(const Opts& opts)
{
    m_bAutostart = opts.getBool(AutostartKey, true);
    m_bAutologin = opts.getBool(AutologinKey, true);
    m_bHideInSysTray = opts.getBool(HideInSysTrayKey, false);
    m_bShowAwayWhenInactive = opts.getBool(ShowAwayWhenInactiveKey, true);
    // The minutes are independent of the switch above: they are read and written even while it is
    // off, so turning it on again finds the former number.
    m_iShowAwayWhenInactiveMin = opts.getInt32(ShowAwayWhenInactiveMinKey, 15);
    m_bShowAwayWhenLogin = opts.getBool(ShowAwayWhenLoginKey, false);
    m_showAwayWhenScreenSaverIsActive = opts.getBool(ShowAwayWhenScreenSaverKey, false);
    m_showAwayWhenSystemIsLocked = opts.getBool(ShowAwayWhenLockedKey, false);
    m_showNumberOfVisitorsInSystemTrayIcon = opts.getBool(ShowNumberOfVisitorsKey, true);
    m_bHideWhenMinimized = opts.getBool(HideWhenMinimizedKey, false);
    m_bHideWhenClose = opts.getBool(HideWhenCloseKey, false);
    // An empty path stands for no folder stored yet.
    m_sendFileDirPath = opts.getString(SendFileDirPathKey, QString());
}

bool GeneralConfig::onSubclassEquals(const ConfigSection& other) const
{
    return *this == static_cast<const GeneralConfig&>(other);
}

bool GeneralConfig::operator==(const GeneralConfig& other) const
{
    // onSubclassEquals relies on this comparison too. A field left out here would make two
    // sections that differ only in it count as equal.
    return m_bAutostart == other.m_bAutostart && m_bAutologin == other.m_bAutologin && m_bHideInSysTray == other.m_bHideInSysTray
        && m_bShowAwayWhenInactive == other.m_bShowAwayWhenInactive && m_iShowAwayWhenInactiveMin == other.m_iShowAwayWhenInactiveMin
        && m_bShowAwayWhenLogin == other.m_bShowAwayWhenLogin
        && m_showAwayWhenScreenSaverIsActive == other.m_showAwayWhenScreenSaverIsActive
        && m_showAwayWhenSystemIsLocked == other.m_showAwayWhenSystemIsLocked
        && m_showNumberOfVisitorsInSystemTrayIcon == other.m_showNumberOfVisitorsInSystemTrayIcon
        && m_bHideWhenMinimized == other.m_bHideWhenMinimized && m_bHideWhenClose == other.m_bHideWhenClose
        && m_sendFileDirPath == other.m_sendFileDirPath;
}

const GeneralConfig& GeneralConfig::getFrom(const Profile* profile)
{
    // The argument is the collection of sections and not a Profile, so this picks the overload
    // inherited from ConfigSectionTemplate and does not call itself. The profile must not be null.
    return getFrom(profile->configSections());
}
