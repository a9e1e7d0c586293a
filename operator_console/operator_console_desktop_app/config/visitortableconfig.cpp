/*
 * Stores, loads and compares the visitor list's settings by walking one table instead of naming
 * each flag three times. Each row ties a store key to a bool member and its default; the
 * page-address mode is a number and takes its own branch. A new flag needs a member and a row:
 * without the row it would be neither saved, loaded nor compared.
 */
#include "config/visitortableconfig.h"

#include "application_config_core/profile.h"

namespace {

/// One stored value; the one row without a flag is the page-address mode.
struct Entry
{
    // Read as Latin-1 when it is turned into a string. The text is the stored name, so changing it
    // cuts the link to values saved before.
    const char* key;
    // Names a member, not a value, so one constant table works on whichever object is applied with
    // ->*. A null here sends the row to the page-address branch, whatever its key says.
    bool VisitorTableConfig::*flag;
    // Used by fromOpts alone, when the key is absent; the row without a flag ignores it.
    bool defaultValue;
};

const QString CurrentPageUrlShowModeKey = QStringLiteral("m_currentPageUrlShowMode");

// In store order.
const Entry Entries[] = {
    { "m_showToolBar", &VisitorTableConfig::m_showToolBar, true },
    { "m_showOnlyVisitorsInChat", &VisitorTableConfig::m_showOnlyVisitorsInChat, false },
    { "m_showGeneralInfoTooltip", &VisitorTableConfig::m_showGeneralInfoTooltip, true },
    { "m_showLocationColumn", &VisitorTableConfig::m_showLocationColumn, true },
    { "m_showCountryFlag", &VisitorTableConfig::m_showCountryFlag, true },
    { "m_showCountryName", &VisitorTableConfig::m_showCountryName, true },
    { "m_showRegion", &VisitorTableConfig::m_showRegion, true },
    { "m_showCity", &VisitorTableConfig::m_showCity, true },
    { "m_showZipCode", &VisitorTableConfig::m_showZipCode, true },
    { "m_showLocalTimeColumn", &VisitorTableConfig::m_showLocalTimeColumn, true },
    { "m_showIpAddressColumn", &VisitorTableConfig::m_showIpAddressColumn, true },
    { "m_showHostColumn", &VisitorTableConfig::m_showHostColumn, true },
    { "m_showIspColumn", &VisitorTableConfig::m_showIspColumn, true },
    { "m_showChatStatusColumn", &VisitorTableConfig::m_showChatStatusColumn, true },
    { "m_showChatStatusIcon", &VisitorTableConfig::m_showChatStatusIcon, true },
    { "m_showChatStatusText", &VisitorTableConfig::m_showChatStatusText, true },
    { "m_showHitsColumn", &VisitorTableConfig::m_showHitsColumn, true },
    { "m_showDurationColumn", &VisitorTableConfig::m_showDurationColumn, true },
    { "m_showCurrentPageColumn", &VisitorTableConfig::m_showCurrentPageColumn, true },
    { "m_currentPageUrlShowMode", nullptr, false },
    { "m_showCustomFieldsColumn", &VisitorTableConfig::m_showCustomFieldsColumn, true },
    { "m_showReferrerColumn", &VisitorTableConfig::m_showReferrerColumn, true },
    { "m_showReferrerIcon", &VisitorTableConfig::m_showReferrerIcon, true },
    { "m_extractSearchPhrase", &VisitorTableConfig::m_extractSearchPhrase, true },
    { "m_showBrowserColumn", &VisitorTableConfig::m_showBrowserColumn, true },
    { "m_showBrowserIcon", &VisitorTableConfig::m_showBrowserIcon, true },
    { "m_showBrowserName", &VisitorTableConfig::m_showBrowserName, true },
    { "m_showOsColumn", &VisitorTableConfig::m_showOsColumn, true },
    { "m_showOsIcon", &VisitorTableConfig::m_showOsIcon, true },
    { "m_showOsName", &VisitorTableConfig::m_showOsName, true },
    { "m_showUserAgentColumn", &VisitorTableConfig::m_showUserAgentColumn, true },
};

} // namespace

const QString VisitorTableConfig::ClassName = QStringLiteral("VisitorTableConfig");

VisitorTableConfig::VisitorTableConfig()
    : ConfigSectionTemplate(QStringLiteral("visitorTable"))
{
    // Overwrites the in-class initial values with the table's defaults, so the table has the last
    // word if the two ever differ.
    fromOpts(Opts());
}

Opts VisitorTableConfig::toOpts() const
{
    Opts opts;
    for (const Entry& entry : Entries) {
        // The test must come first, since applying a null member pointer is undefined behaviour.
        // For the null row only its position in the table counts; key and value come from the
        // constant and the member.
        if (entry.flag != nullptr)
            opts.putBool(QLatin1String(entry.key), this->*entry.flag);
        else
            opts.putInt32(CurrentPageUrlShowModeKey, m_currentPageUrlShowMode);
    }
    return opts;
}

void VisitorTableConfig::fromOpts(const Opts& opts)
{
    for (const Entry& entry : Entries) {
        if (entry.flag != nullptr)
            this->*entry.flag = opts.getBool(QLatin1String(entry.key), entry.defaultValue);
        else
            m_currentPageUrlShowMode = static_cast<CurrentPageUrlShowMode>(opts.getInt32(CurrentPageUrlShowModeKey, ShowFullUrl));
    }
}

bool VisitorTableConfig::onSubclassEquals(const ConfigSection& other) const
{
    // Unchecked cast: other must already be known to be a VisitorTableConfig.
    return *this == static_cast<const VisitorTableConfig&>(other);
}

bool VisitorTableConfig::operator==(const VisitorTableConfig& other) const
{
    for (const Entry& entry : Entries) {
        if (entry.flag != nullptr && this->*entry.flag != other.*entry.flag)
            return false;
    }
    // The loop skips the row without a flag, so the mode is compared here on its own.
    return m_currentPageUrlShowMode == other.m_currentPageUrlShowMode;
}

const VisitorTableConfig& VisitorTableConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}
