/*
 * Loads, saves and compares a profile's settings for chat rooms: accepting calls, closing, sorting
 * and icons. Each switch has one key, which toOpts writes and fromOpts reads, and none is derived
 * from another. The constructor runs fromOpts on an empty Opts, so a new section and one with
 * missing keys end up with the same values.
 */
#include "config/roomtabpaneconfig.h"

#include "application_config_core/profile.h"

namespace {

const QString AcceptVisitorCallsAutomaticallyKey = QStringLiteral("m_acceptVisitorCallsAutomatically");
// This key only extends the one above by a suffix. They are two separate entries, and mixing them
// up would still compile, since both hold a bool.
const QString AcceptVisitorCallsAutomaticallyEnabledKey = QStringLiteral("m_acceptVisitorCallsAutomaticallyEnabled");
const QString AskBeforeClosingRoomKey = QStringLiteral("m_askBeforeClosingRoom");
const QString NewIncomingMessagesAtTheTopKey = QStringLiteral("m_showChatRoomsWithNewIncomingMessagesAtTheTop");
const QString ShowHasNewMessageIconKey = QStringLiteral("m_showHasNewMessageIcon");
const QString ShowPartyTypingIconKey = QStringLiteral("m_showPartyTypingIcon");

} // namespace

const QString RoomTabPaneConfig::ClassName = QStringLiteral("RoomTabPaneConfig");

RoomTabPaneConfig::RoomTabPaneConfig()
    : ConfigSectionTemplate(QStringLiteral("roomTabPane"))
{
    fromOpts(Opts());
}

Opts RoomTabPaneConfig::toOpts() const
{
    Opts opts;
    opts.putBool(AcceptVisitorCallsAutomaticallyKey, m_acceptVisitorCallsAutomatically);
    opts.putBool(AcceptVisitorCallsAutomaticallyEnabledKey, m_acceptVisitorCallsAutomaticallyEnabled);
    opts.putBool(AskBeforeClosingRoomKey, m_askBeforeClosingRoom);
    opts.putBool(NewIncomingMessagesAtTheTopKey, m_showChatRoomsWithNewIncomingMessagesAtTheTop);
    opts.putBool(ShowHasNewMessageIconKey, m_showHasNewMessageIcon);
    opts.putBool(ShowPartyTypingIconKey, m_showPartyTypingIcon);
    return opts;
}

void RoomTabPaneConfig::fromOpts(const Opts& opts)
{
    // The two settings for automatic acceptance are read independently, and no combination is
    // corrected: true for the first and false for the second stays that way.
    m_acceptVisitorCallsAutomatically = opts.getBool(AcceptVisitorCallsAutomaticallyKey, false);
    m_acceptVisitorCallsAutomaticallyEnabled = opts.getBool(AcceptVisitorCallsAutomaticallyEnabledKey, false);
    // With nothing stored, asking before closing and both icons are on, while automatic acceptance
    // and the sorting to the top are off.
    m_askBeforeClosingRoom = opts.getBool(AskBeforeClosingRoomKey, true);
    m_showChatRoomsWithNewIncomingMessagesAtTheTop = opts.getBool(NewIncomingMessagesAtTheTopKey, false);
    m_showHasNewMessageIcon = opts.getBool(ShowHasNewMessageIconKey, true);
    m_showPartyTypingIcon = opts.getBool(ShowPartyTypingIconKey, true);
}

bool RoomTabPaneConfig::onSubclassEquals(const ConfigSection& other) const
{
    return *this == static_cast<const RoomTabPaneConfig&>(other);
}

bool RoomTabPaneConfig::operator==(const RoomTabPaneConfig& other) const
{
    // Both automatic acceptance flags count, so sections that differ in just one of them are
    // unequal. A new setting needs its term here as well.
    return m_acceptVisitorCallsAutomatically == other.m_acceptVisitorCallsAutomatically
        && m_acceptVisitorCallsAutomaticallyEnabled == other.m_acceptVisitorCallsAutomaticallyEnabled
        && m_askBeforeClosingRoom == other.m_askBeforeClosingRoom
        && m_showChatRoomsWithNewIncomingMessagesAtTheTop == other.m_showChatRoomsWithNewIncomingMessagesAtTheTop
        && m_showHasNewMessageIcon == other.m_showHasNewMessageIcon && m_showPartyTypingIcon == other.m_showPartyTypingIcon;
}

const RoomTabPaneConfig& RoomTabPaneConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}
