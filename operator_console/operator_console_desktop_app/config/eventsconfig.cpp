/*
 * Loads, saves and compares the alert settings of eight events, together with the notification
 * corner and the audio output device. The constructor gives each event its name, title and sound,
 * then runs fromOpts on an empty Opts, so a fresh section gets the same fallbacks as a stored one
 * with missing keys. Reading, writing and comparing all walk the events through eventConfigs,
 * whose order must match the Defaults table row by row.
 */
#include "config/eventsconfig.h"

#include "application_config_core/profile.h"
#include "config/msg.h"

#include <iterator>

using config_impl::Msg;

namespace {

const QString NotificationsCornerKey = QStringLiteral("m_notificationsCorner");
const QString AudioOutputDeviceIdKey = QStringLiteral("m_audioOutputDeviceId_v2");
const QString AudioOutputDeviceNameKey = QStringLiteral("m_audioOutputDeviceName_v2");

/// The defaults that differ from event to event, in the events' fixed order.
struct EventDefaults
{
    bool playSound;
    int notificationDurationInSeconds;
};

// Rows are matched to events by position alone, so a row must move together with its entry in both
// eventConfigs lists. Index 4, for example, is m_newVisitor, which gets no sound and 10 seconds.
constexpr EventDefaults Defaults[] = {
    { true, 60 }, // visitor call
    { true, 60 }, // operator-to-operator call
    { true, 15 }, // user message
    { true, 15 }, // system message
    { false, 10 }, // new visitor
    { false, 15 }, // operator online
    { false, 15 }, // operator offline
    { false, 15 }, // operator away
};

} // namespace

const QString EventsConfig::ClassName = QStringLiteral("EventsConfig");

EventsConfig::EventsConfig()
    : ConfigSectionTemplate(QStringLiteral("events"))
    , m_visitorCall(QStringLiteral("visitorCall"), Msg::visitor_call(), EventSoundId::VisitorCall)
    , m_opToOpCall(QStringLiteral("opToOpCall"), Msg::operator_to_operator_call(), EventSoundId::OperatorCall)
    , m_userMessage(QStringLiteral("userMessage"), Msg::user_message(), EventSoundId::UserMessage)
    , m_systemMessage(QStringLiteral("systemMessage"), Msg::system_message(), EventSoundId::SystemMessage)
    , m_newVisitor(QStringLiteral("newVisitor"), Msg::new_visitor_entered_the_site(), EventSoundId::NewVisitor)
    , m_operatorOnline(QStringLiteral("operatorOnline"), Msg::operator_comes_online(), EventSoundId::OperatorOnline)
    , m_operatorOffline(QStringLiteral("operatorOffline"), Msg::operator_goes_offline(), EventSoundId::OperatorOffline)
    , m_operatorAway(QStringLiteral("operatorAway"), Msg::operator_goes_away(), EventSoundId::OperatorAway)
{
    // Inside a constructor the virtual call runs this class's own fromOpts. It needs the eight
    // events already constructed, which the initializer list has done by now.
    fromOpts(Opts());
}

QList<const EventConfig*> EventsConfig::eventConfigs() const
{
    // The pointers lead to this object's own members, so they must not be used once it is gone.
    return { &m_visitorCall, &m_opToOpCall, &m_userMessage, &m_systemMessage, &m_newVisitor, &m_operatorOnline, &m_operatorOffline,
        &m_operatorAway };
}

QList<EventConfig*> EventsConfig::eventConfigs()
{
    return { &m_visitorCall, &m_opToOpCall, &m_userMessage, &m_systemMessage, &m_newVisitor, &m_operatorOnline, &m_operatorOffline,
        &m_operatorAway };
}

Opts EventsConfig::toOpts() const
{
    Opts opts;
    for (const EventConfig* event : eventConfigs())
        event->toOpts(&opts);
    opts.putInt32(NotificationsCornerKey, m_notificationsCorner);
    opts.putString(AudioOutputDeviceIdKey, m_audioOutputDevice.id());
    opts.putString(AudioOutputDeviceNameKey, m_audioOutputDevice.name());
    return opts;
}

void EventsConfig::fromOpts(const Opts& opts)
{
    const QList<EventConfig*> events = eventConfigs();
    // The assert counts the table rows, not the list. A new event needs its entry in both
    // eventConfigs lists, its row and this number changed together.
    static_assert(std::size(Defaults) == 8);
    for (qsizetype i = 0; i < events.size(); ++i)
        events.at(i)->fromOpts(opts, Defaults[i].playSound, false, Defaults[i].notificationDurationInSeconds);
    // The number is not checked against a range: a stored 7 stays 7 here and toOpts writes 7 back.
    m_notificationsCorner = opts.getInt32(NotificationsCornerKey, AutomaticNotificationsCorner);
    m_audioOutputDevice
        = MediaDeviceInfo(opts.getString(AudioOutputDeviceIdKey, QString()), opts.getString(AudioOutputDeviceNameKey, QString()));
}

bool EventsConfig::onSubclassEquals(const ConfigSection& other) const
{
    // The cast is unchecked, so other must really be an EventsConfig.
    return *this == static_cast<const EventsConfig&>(other);
}

bool EventsConfig::operator==(const EventsConfig& other) const
{
    const QList<const EventConfig*> mine = eventConfigs();
    const QList<const EventConfig*> theirs = other.eventConfigs();
    for (qsizetype i = 0; i < mine.size(); ++i) {
        // One index serves both lists because eventConfigs gives the same events in the same order
        // for every object.
        if (*mine.at(i) != *theirs.at(i))
            return false;
    }
    return m_notificationsCorner == other.m_notificationsCorner && m_audioOutputDevice == other.m_audioOutputDevice;
}

const EventsConfig& EventsConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}
