#pragma once

#include "config/configsectiontemplate.h"

class Profile;

/// Per profile: accepting visitor calls automatically, confirming before a
/// room is closed, and the order and icons of the room tabs.
class RoomTabPaneConfig : public config_impl::ConfigSectionTemplate<RoomTabPaneConfig>
{
public:
    static const QString ClassName;

    RoomTabPaneConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const RoomTabPaneConfig& getFrom(const Profile* profile);

    bool operator==(const RoomTabPaneConfig& other) const;
    bool operator!=(const RoomTabPaneConfig& other) const { return !(*this == other); }

    /// The operator's choice; it takes effect only with the account's permission.
    bool m_acceptVisitorCallsAutomatically = false;
    /// Whether the account lets this operator accept calls automatically, as
    /// the chat model last reported it.
    bool m_acceptVisitorCallsAutomaticallyEnabled = false;
    bool m_askBeforeClosingRoom = true;
    bool m_showChatRoomsWithNewIncomingMessagesAtTheTop = false;
    bool m_showHasNewMessageIcon = true;
    bool m_showPartyTypingIcon = true;
};
