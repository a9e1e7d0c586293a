/*
 * Reads and writes the alert settings of one event as a child group of a parent Opts. The group's
 * name is the event's key, so many events can share one parent and the same value names. Key,
 * title and sound id come from the constructor and are not stored; the remaining fields make the
 * round trip through toOpts and fromOpts, which must use the same names.
 */
#include "config/eventconfig.h"

#include "application_config_core/opts.h"

namespace {

// Renaming one of these makes values saved under the old name read as missing.
const QString PlaySoundKey = QStringLiteral("playSound");
const QString SoundVolumeKey = QStringLiteral("soundVolume");
const QString UseCustomSoundKey = QStringLiteral("useCustomSound");
const QString CustomSoundFilePathNameKey = QStringLiteral("customSoundFilePathName");
const QString RaiseConsoleKey = QStringLiteral("raiseConsole");
const QString FlashInTaskBarKey = QStringLiteral("flashInTaskBar");
const QString DoNotFlashInTaskBarIfActiveKey = QStringLiteral("doNotFlashInTaskBarIfActive");
const QString ShowNotificationKey = QStringLiteral("showNotification");
const QString NotificationDurationKey = QStringLiteral("notificationDurationInSeconds");
const QString DoNotShowNotificationIfActiveKey = QStringLiteral("doNotShowNotificationIfActive");

} // namespace

EventConfig::EventConfig()
    : EventConfig(QString(), QString(), EventSoundId::None)
{ }

EventConfig::EventConfig(const QString& key, const QString& title, EventSoundId soundId)
    : m_key(key)
    , m_title(title)
    , m_soundId(soundId)
{
    // Needs m_key, which the initializer list has already set. The empty parent has no such group,
    // so every setting takes its fallback: no sound, no notification and a duration of 0 until the
    // owner calls fromOpts with the event's own defaults.
    fromOpts(Opts(), false, false, 0);
}

void EventConfig::fromOpts(const Opts& parent, bool playSoundDefault, bool showNotificationDefault, int notificationDurationDefault)
{
    const Opts opts = parent.getChild(m_key, Opts());
    // A stored value wins over the default: with a default of true, a stored false stays false,
    // and a missing value gives true.
    m_playSound = opts.getBool(PlaySoundKey, playSoundDefault);
    m_soundVolume = opts.getInt32(SoundVolumeKey, 100);
    m_useCustomSound = opts.getBool(UseCustomSoundKey, false);
    m_customSoundFilePathName = opts.getString(CustomSoundFilePathNameKey, QString());
    m_raiseConsole = opts.getBool(RaiseConsoleKey, false);
    m_flashInTaskBar = opts.getBool(FlashInTaskBarKey, true);
    m_doNotFlashInTaskBarIfActive = opts.getBool(DoNotFlashInTaskBarIfActiveKey, true);
    m_showNotification = opts.getBool(ShowNotificationKey, showNotificationDefault);
    m_notificationDurationInSeconds = opts.getInt32(NotificationDurationKey, notificationDurationDefault);
    m_doNotShowNotificationIfActive = opts.getBool(DoNotShowNotificationIfActiveKey, true);
}

void EventConfig::toOpts(Opts* parent) const
{
    // Writes into the caller's object, so two events with the same key would overwrite each
    // other's values.
    Opts* opts = parent->getOrCreateChild(m_key);
    // Values are written even when they equal their defaults, so after a save and reload the
    // defaults passed to fromOpts no longer affect this event.
    opts->putBool(PlaySoundKey, m_playSound);
    opts->putInt32(SoundVolumeKey, m_soundVolume);
    opts->putBool(UseCustomSoundKey, m_useCustomSound);
    opts->putString(CustomSoundFilePathNameKey, m_customSoundFilePathName);
    opts->putBool(RaiseConsoleKey, m_raiseConsole);
    opts->putBool(FlashInTaskBarKey, m_flashInTaskBar);
    opts->putBool(DoNotFlashInTaskBarIfActiveKey, m_doNotFlashInTaskBarIfActive);
    opts->putBool(ShowNotificationKey, m_showNotification);
    opts->putInt32(NotificationDurationKey, m_notificationDurationInSeconds);
    opts->putBool(DoNotShowNotificationIfActiveKey, m_doNotShowNotificationIfActive);
}

bool EventConfig::operator==(const EventConfig& other) const
{
    // Identity counts as well as settings: two events with equal alerts but different keys, titles
    // or sound ids are unequal. A new setting must be added here too, or changes to it would
    // compare as equal.
    return m_key == other.m_key && m_title == other.m_title && m_soundId == other.m_soundId && m_playSound == other.m_playSound
        && m_soundVolume == other.m_soundVolume && m_useCustomSound == other.m_useCustomSound
        && m_customSoundFilePathName == other.m_customSoundFilePathName && m_raiseConsole == other.m_raiseConsole
        && m_flashInTaskBar == other.m_flashInTaskBar && m_doNotFlashInTaskBarIfActive == other.m_doNotFlashInTaskBarIfActive
        && m_showNotification == other.m_showNotification && m_notificationDurationInSeconds == other.m_notificationDurationInSeconds
        && m_doNotShowNotificationIfActive == other.m_doNotShowNotificationIfActive;
}
