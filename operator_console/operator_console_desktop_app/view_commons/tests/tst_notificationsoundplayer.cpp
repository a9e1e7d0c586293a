/*
 * Checks which sound file is played, on which device and how loud, without making a sound. A
 * recording function takes the place of the real playback and appends each call to m_played, which
 * the tests then compare. The play function is static, so it is set before every test row and
 * taken out after it. Profiles supply the stored device and event settings, and there is one
 * player per profile.
 */
#include "application_config_core/profile.h"
#include "config/config.h"
#include "config/eventsconfig.h"
#include "qtaux_core_middle/mediadeviceinfo.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_commons/notificationsoundplayer.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QTemporaryDir>
#include <QTest>

class tst_NotificationSoundPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // The function set by init() captures this object. Clearing it keeps the static player code
    // from calling into a test object that is gone.
    void cleanup() { NotificationSoundPlayer::setPlayFunction({}); }
    void eventSoundsPlayTheirFileAtTheirVolume_data();
    void eventSoundsPlayTheirFileAtTheirVolume();
    void customFileOnlyWhenItIsAFile_data();
    void customFileOnlyWhenItIsAFile();
    void alarmsPlayAtFullVolumeOnTheProfilesDevice();
    void anEventWithoutASoundPlaysNothing();
    void onePlayerPerProfile();

private:
    // The arguments of one playback call, kept by value so that they can be compared after the
    // player has returned.
    struct Played
    {
        QString path;
        MediaDeviceInfo device;
        double volume;
    };
    QList<Played> m_played;
};

void tst_NotificationSoundPlayer::init()
{
    // QTest calls init() before each data row, so a row starts with an empty list and can expect
    // exact counts.
    m_played.clear();
    NotificationSoundPlayer::setPlayFunction(
        [this](const QString& path, const MediaDeviceInfo& device, double volume) { m_played.append({ path, device, volume }); });
}

void tst_NotificationSoundPlayer::eventSoundsPlayTheirFileAtTheirVolume_data()
{
    // volume is the percentage set on the event and played the factor handed to the play function:
    // 25 becomes 0.25.
    QTest::addColumn<int>("soundId");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("played");

    QTest::newRow("message, full") << 1 << "message.wav" << 100 << 1.0;
    QTest::newRow("new visitor, half") << 2 << "new-visitor-alert.wav" << 50 << 0.5;
    // A volume of 0 does not skip the playback: the call is still made, with 0.0.
    QTest::newRow("operator call, silent") << 3 << "operator-call.wav" << 0 << 0.0;
    QTest::newRow("system message") << 4 << "system-message.wav" << 100 << 1.0;
    QTest::newRow("visitor call") << 5 << "visitor-call.wav" << 100 << 1.0;
    QTest::newRow("operator online") << 6 << "operator-online.wav" << 25 << 0.25;
    QTest::newRow("operator offline") << 7 << "operator-offline.wav" << 100 << 1.0;
    QTest::newRow("operator away") << 8 << "operator-away.wav" << 100 << 1.0;
}

void tst_NotificationSoundPlayer::eventSoundsPlayTheirFileAtTheirVolume()
{
    QFETCH(int, soundId);
    QFETCH(QString, file);
    QFETCH(int, volume);
    QFETCH(double, played);

    Profile* profile = view_context_test::freshProfile(QStringLiteral("sounds"));
    EventConfig event(QStringLiteral("event"), QStringLiteral("Event"), EventSoundId(soundId));
    event.m_soundVolume = volume;
    const MediaDeviceInfo device(QStringLiteral("dev-1"), QStringLiteral("Speakers"));
    // This overload gets the device from the caller. The one-argument overload used in the alarm
    // test takes it from the profile.
    NotificationSoundPlayer::instance(profile)->playSound(device, event);
    QCOMPARE(m_played.size(), 1);
    // The first check ties the event to its file name, the second ties toSoundFilePath() itself to
    // a folder named sound. Without the second, a wrong folder would pass, as both sides of the
    // first would share it.
    QCOMPARE(m_played[0].path, NotificationSoundPlayer::toSoundFilePath(file));
    QVERIFY(m_played[0].path.endsWith(QStringLiteral("/sound/") + file));
    QCOMPARE(m_played[0].device, device);
    QCOMPARE(m_played[0].volume, played);
}

void tst_NotificationSoundPlayer::customFileOnlyWhenItIsAFile_data()
{
    QTest::addColumn<QString>("custom");
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<bool>("playsCustom");
    QTest::newRow("existing file") << "custom.wav" << true << true;
    QTest::newRow("existing file, switched off") << "custom.wav" << false << false;
    QTest::newRow("missing file") << "missing.wav" << true << false;
    // The empty name is turned into the path of the temporary folder itself: a path that exists
    // but is not a file must fall back to the built-in sound.
    QTest::newRow("a folder") << "" << true << false;
}

void tst_NotificationSoundPlayer::customFileOnlyWhenItIsAFile()
{
    QFETCH(QString, custom);
    QFETCH(bool, switchedOn);
    QFETCH(bool, playsCustom);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("custom.wav")));
    // Opening for writing creates the file. It stays empty, since its existence is what counts and
    // nothing plays it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    EventConfig event(QStringLiteral("userMessage"), QStringLiteral("Message"), EventSoundId::UserMessage);
    event.m_useCustomSound = switchedOn;
    event.m_customSoundFilePathName = custom.isEmpty() ? dir.path() : dir.filePath(custom);
    // In the fallback rows the UserMessage sound decides, so message.wav is expected although a
    // custom path is set.
    QCOMPARE(NotificationSoundPlayer::soundFilePathNameFrom(event),
        playsCustom ? event.m_customSoundFilePathName : NotificationSoundPlayer::toSoundFilePath(QStringLiteral("message.wav")));
}

void tst_NotificationSoundPlayer::alarmsPlayAtFullVolumeOnTheProfilesDevice()
{
    Profile* profile = view_context_test::freshProfile(QStringLiteral("sounds-alarm"));
    EventsConfig events = EventsConfig::getFrom(profile);
    events.m_audioOutputDevice = MediaDeviceInfo(QStringLiteral("dev-2"), QStringLiteral("Headset"));
    // A low volume on the event shows that the alarms do not borrow it: they play at 1.0, while
    // the message below plays at 10 / 100 = 0.1.
    events.m_userMessage.m_soundVolume = 10;
    // The player reads the device from the profile, so the changed settings must be saved before
    // anything is played.
    events.saveTo(profile);
    NotificationSoundPlayer* player = NotificationSoundPlayer::instance(profile);
    player->playNotOnlineAlarm();
    player->playUnstableChannelAlarm();
    player->playSound(EventsConfig::getFrom(profile).m_userMessage);
    QCOMPARE(m_played.size(), 3);
    QCOMPARE(m_played[0].path, NotificationSoundPlayer::toSoundFilePath(QStringLiteral("not-online-alarm.wav")));
    QCOMPARE(m_played[1].path, NotificationSoundPlayer::toSoundFilePath(QStringLiteral("unstable-channel-alarm.wav")));
    for (const Played& played : m_played)
        QCOMPARE(played.device, events.m_audioOutputDevice);
    QCOMPARE(m_played[0].volume, 1.0);
    QCOMPARE(m_played[1].volume, 1.0);
    QCOMPARE(m_played[2].volume, 0.1);
}

void tst_NotificationSoundPlayer::anEventWithoutASoundPlaysNothing()
{
    Profile* profile = view_context_test::freshProfile(QStringLiteral("sounds-none"));
    LogCapture log;
    // A default EventConfig has sound id 0, which matches no sound. The player logs one critical
    // message and returns without calling the play function.
    NotificationSoundPlayer::instance(profile)->playSound(EventConfig());
    QVERIFY(m_played.isEmpty());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Unexpected soundId=0") });
}

void tst_NotificationSoundPlayer::onePlayerPerProfile()
{
    Profile* first = view_context_test::freshProfile(QStringLiteral("sounds-first"));
    Profile* second = view_context_test::freshProfile(QStringLiteral("sounds-second"));
    NotificationSoundPlayer* player = NotificationSoundPlayer::instance(first);
    QCOMPARE(NotificationSoundPlayer::instance(first), player);
    QVERIFY(NotificationSoundPlayer::instance(second) != player);
    // The profile owns its player and deletes it, so the pointer is good for as long as the
    // profile lives.
    QCOMPARE(player->parent(), first);
    QCOMPARE(player->objectName(), QStringLiteral("NotificationSoundPlayer"));
}

TALVORA_TEST_CLASS(tst_NotificationSoundPlayer)

#include "tst_notificationsoundplayer.moc"
