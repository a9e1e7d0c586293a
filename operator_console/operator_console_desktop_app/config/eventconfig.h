#pragma once

#include "config/eventsoundid.h"

#include <QString>

class Opts;

/// How the console alerts the operator to one kind of event, stored in the
/// child group named by the event's key.
class EventConfig
{
public:
    EventConfig();
    EventConfig(const QString& key, const QString& title, EventSoundId soundId);

    /// Reads the child group named by the key (an empty group when there is
    /// none); the three defaults differ from event to event. Key, title and
    /// sound id are left as they are.
    void fromOpts(const Opts& parent, bool playSoundDefault, bool showNotificationDefault, int notificationDurationDefault);
    void toOpts(Opts* parent) const;

    bool operator==(const EventConfig& other) const;
    bool operator!=(const EventConfig& other) const { return !(*this == other); }

    QString m_key;
    QString m_title;
    EventSoundId m_soundId = EventSoundId::None;

    bool m_playSound = false;
    /// Percent, 0 to 100.
    int m_soundVolume = 100;
    bool m_useCustomSound = false;
    QString m_customSoundFilePathName;
    bool m_raiseConsole = false;
    bool m_flashInTaskBar = true;
    bool m_doNotFlashInTaskBarIfActive = true;
    bool m_showNotification = false;
    int m_notificationDurationInSeconds = 0;
    bool m_doNotShowNotificationIfActive = true;
};
