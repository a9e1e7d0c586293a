#pragma once

#include "config/configsectiontemplate.h"
#include "config/eventconfig.h"
#include "qtaux_core_middle/mediadeviceinfo.h"

#include <QList>

class Profile;

/// Per profile: the alerts of the eight kinds of event, the screen corner of
/// the notifications and the audio output device.
class EventsConfig : public config_impl::ConfigSectionTemplate<EventsConfig>
{
public:
    static const QString ClassName;
    /// Any corner number outside 0 to 3 leaves the corner to the notification area.
    static constexpr int AutomaticNotificationsCorner = 4;

    EventsConfig();
    EventsConfig(const EventsConfig& other) = default;
    EventsConfig& operator=(const EventsConfig& other) = default;

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const EventsConfig& getFrom(const Profile* profile);

    bool operator==(const EventsConfig& other) const;
    bool operator!=(const EventsConfig& other) const { return !(*this == other); }

    /// The eight events in their fixed order.
    QList<const EventConfig*> eventConfigs() const;
    QList<EventConfig*> eventConfigs();

    EventConfig m_visitorCall;
    EventConfig m_opToOpCall;
    EventConfig m_userMessage;
    EventConfig m_systemMessage;
    EventConfig m_newVisitor;
    EventConfig m_operatorOnline;
    EventConfig m_operatorOffline;
    EventConfig m_operatorAway;
    /// 0 top left, 1 top right, 2 bottom left, 3 bottom right; anything else automatic.
    int m_notificationsCorner = AutomaticNotificationsCorner;
    /// The default device when both id and name are empty.
    MediaDeviceInfo m_audioOutputDevice;
};
