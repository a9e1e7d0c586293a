#pragma once

#include "config/configsectiontemplate.h"

class Profile;

/// Per profile: what the visitor list shows: its tool bar, whether only
/// visitors in chat are listed, the tooltip, the columns, what each composite
/// column holds and how the current page's address is written.
class VisitorTableConfig : public config_impl::ConfigSectionTemplate<VisitorTableConfig>
{
public:
    static const QString ClassName;

    /// Stored as its number, without a range check: the views decide what an
    /// unknown number shows.
    enum CurrentPageUrlShowMode : int
    {
        ShowFullUrl = 0,
        RemoveProtocol = 1,
        RemoveProtocolAndHost = 2,
    };

    VisitorTableConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const VisitorTableConfig& getFrom(const Profile* profile);

    bool operator==(const VisitorTableConfig& other) const;
    bool operator!=(const VisitorTableConfig& other) const { return !(*this == other); }

    bool m_showToolBar = true;
    bool m_showOnlyVisitorsInChat = false;
    bool m_showGeneralInfoTooltip = true;
    bool m_showLocationColumn = true;
    bool m_showCountryFlag = true;
    bool m_showCountryName = true;
    bool m_showRegion = true;
    bool m_showCity = true;
    bool m_showZipCode = true;
    bool m_showLocalTimeColumn = true;
    bool m_showIpAddressColumn = true;
    bool m_showHostColumn = true;
    bool m_showIspColumn = true;
    bool m_showChatStatusColumn = true;
    bool m_showChatStatusIcon = true;
    bool m_showChatStatusText = true;
    bool m_showHitsColumn = true;
    bool m_showDurationColumn = true;
    bool m_showCurrentPageColumn = true;
    CurrentPageUrlShowMode m_currentPageUrlShowMode = ShowFullUrl;
    bool m_showCustomFieldsColumn = true;
    bool m_showReferrerColumn = true;
    bool m_showReferrerIcon = true;
    bool m_extractSearchPhrase = true;
    bool m_showBrowserColumn = true;
    bool m_showBrowserIcon = true;
    bool m_showBrowserName = true;
    bool m_showOsColumn = true;
    bool m_showOsIcon = true;
    bool m_showOsName = true;
    bool m_showUserAgentColumn = true;
};
