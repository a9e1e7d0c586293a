/*
 * Turns an event's configuration into a sound file, a device and a volume, and plays it. Every
 * sound passes through the private play(), which calls the replacement function if one is set and
 * SoundEffectPlayer otherwise. That function is one static shared by the players of all profiles,
 * while the output device comes from each player's own profile.
 */
#include "view_commons/notificationsoundplayer.h"

#include "application_config_core/profile.h"
#include "audio_kit/soundeffectplayer.h"
#include "config/deploymentpolicy.h"
#include "config/eventconfig.h"
#include "config/eventsconfig.h"
#include "qtaux_core_middle/mediadeviceinfo.h"

#include <QDebug>
#include <QFileInfo>

namespace {

// Starts out empty, which means the audio kit is used. Being a function-local static, it is ready
// even if called during static initialisation.
NotificationSoundPlayer::PlayFunction& playFunction()
{
    static NotificationSoundPlayer::PlayFunction function;
    return function;
}

QString builtInFileName(EventSoundId soundId)
{
    switch (soundId) {
    case EventSoundId::UserMessage:
        return QStringLiteral("message.wav");
    case EventSoundId::NewVisitor:
        return QStringLiteral("new-visitor-alert.wav");
    case EventSoundId::OperatorCall:
        return QStringLiteral("operator-call.wav");
    case EventSoundId::SystemMessage:
        return QStringLiteral("system-message.wav");
    case EventSoundId::VisitorCall:
        return QStringLiteral("visitor-call.wav");
    case EventSoundId::OperatorOnline:
        return QStringLiteral("operator-online.wav");
    case EventSoundId::OperatorOffline:
        return QStringLiteral("operator-offline.wav");
    case EventSoundId::OperatorAway:
        return QStringLiteral("operator-away.wav");
    case EventSoundId::None:
        break;
    }
    // None and unknown values give an empty name, which soundFilePathNameFrom() logs.
    return QString();
}

} // namespace

NotificationSoundPlayer* NotificationSoundPlayer::instance(Profile* profile)
{
    static const QString name = QString::fromLatin1(staticMetaObject.className());
    if (auto* found = profile->findChild<NotificationSoundPlayer*>(name, Qt::FindDirectChildrenOnly))
        return found;
    auto* player = new NotificationSoundPlayer(profile);
    // The lookup above goes by this name; without it each call would make another player.
    player->setObjectName(name);
    return player;
}

NotificationSoundPlayer::NotificationSoundPlayer(Profile* profile)
    : QObject(profile)
    , m_profile(profile)
{ }

void NotificationSoundPlayer::playSound(const EventConfig& config)
{
    playSound(device(), config);
}

void NotificationSoundPlayer::playSound(const MediaDeviceInfo& device, const EventConfig& config)
{
    const QString path = soundFilePathNameFrom(config);
    // The configured volume is a percentage: 75 is passed on as 0.75. An empty path means there is
    // nothing to play.
    if (!path.isEmpty())
        play(path, device, config.m_soundVolume / 100.0);
}

void NotificationSoundPlayer::playNotOnlineAlarm()
{
    // The alarms take no event configuration, so they play at full volume whatever the events are
    // set to.
    play(toSoundFilePath(QStringLiteral("not-online-alarm.wav")), device(), 1.0);
}

void NotificationSoundPlayer::playUnstableChannelAlarm()
{
    play(toSoundFilePath(QStringLiteral("unstable-channel-alarm.wav")), device(), 1.0);
}

void NotificationSoundPlayer::prepare()
{
    if (!playFunction())
        SoundEffectPlayer::prepare();
}

QString NotificationSoundPlayer::toSoundFilePath(const QString& fileName)
{
    return DeploymentPolicy::globalInstance()->soundDirPath() + QLatin1Char('/') + fileName;
}

QString NotificationSoundPlayer::soundFilePathNameFrom(const EventConfig& config)
{
    // Checked before the sound id, so a custom file plays even for None. A missing file or a
    // directory falls through to the built-in sound.
    if (config.m_useCustomSound && QFileInfo(config.m_customSoundFilePathName).isFile())
        return config.m_customSoundFilePathName;
    const QString fileName = builtInFileName(config.m_soundId);
    if (!fileName.isEmpty())
        return toSoundFilePath(fileName);
    qCritical().noquote() << "Unexpected soundId=" + QString::number(int(config.m_soundId));
    return QString();
}

void NotificationSoundPlayer::setPlayFunction(const PlayFunction& play)
{
    playFunction() = play;
}

MediaDeviceInfo NotificationSoundPlayer::device() const
{
    return EventsConfig::getFrom(m_profile).m_audioOutputDevice;
}

void NotificationSoundPlayer::play(const QString& filePath, const MediaDeviceInfo& device, double volume)
{
    if (playFunction())
        playFunction()(filePath, device, volume);
    else
        SoundEffectPlayer::play(filePath, device, volume);
}
