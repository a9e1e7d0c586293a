#pragma once

#include <QObject>
#include <QString>

#include <functional>

class EventConfig;
class MediaDeviceInfo;
class Profile;

/// Plays the profile's notification and alarm sounds: the event's built-in or
/// custom file, at the event's volume, on the output device of the profile's
/// event settings. Settings are read anew at every sound.
class NotificationSoundPlayer : public QObject
{
    Q_OBJECT

public:
    /// Hands a file, a device and a volume (0.0 to 1.0) to the audio kit;
    /// tests put a recorder in its place.
    using PlayFunction = std::function<void(const QString& filePath, const MediaDeviceInfo& device, double volume)>;

    /// The profile's player, made on first request as the profile's child.
    static NotificationSoundPlayer* instance(Profile* profile);

    void playSound(const EventConfig& config);
    void playSound(const MediaDeviceInfo& device, const EventConfig& config);
    void playNotOnlineAlarm();
    void playUnstableChannelAlarm();
    /// Readies the audio kit ahead of the first sound (nothing while a
    /// recorder stands in for it).
    static void prepare();

    static QString toSoundFilePath(const QString& fileName);
    /// The custom file when it is switched on and is a file, else the event's
    /// built-in file; empty for an event without a sound.
    static QString soundFilePathNameFrom(const EventConfig& config);

    /// An empty function restores the audio kit.
    static void setPlayFunction(const PlayFunction& play);

private:
    explicit NotificationSoundPlayer(Profile* profile);

    MediaDeviceInfo device() const;
    static void play(const QString& filePath, const MediaDeviceInfo& device, double volume);

    Profile* m_profile; // Not owned: the parent.
};
