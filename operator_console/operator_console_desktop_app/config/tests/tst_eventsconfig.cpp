/*
 * Checks EventsConfig, which holds notification settings for a fixed row of events plus the
 * notification corner and the audio output device. Most tests fill an Opts tree, pass it to
 * fromOpts() and compare the result with getDefault(), so a field missing from the tree has to end
 * up at its default. One test also goes through ConfigSectionUtil and QSettings. The last pins the
 * key names and their order, on which reading back saved settings depends.
 */
#include "sectiontesthelpers.h"

#include "application_config_core/configsections.h"
#include "application_config_core/configsectionutil.h"
#include "config/eventsconfig.h"

#include "test_support/testrunner.h"

#include <QSettings>
#include <QTest>

#include <utility>

using application_config_core_impl::ConfigSectionUtil;

class tst_EventsConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyGroupGivesTheDefaults();
    void eventWithoutIdentity();
    void oneStoredFlagChangesOnlyItself();
    void cornerIsTakenAsStored_data();
    void cornerIsTakenAsStored();
    void deviceIdWithoutNameIsNotTheDefaultDevice();
    void storeLayout();
};

void tst_EventsConfig::emptyGroupGivesTheDefaults()
{
    EventsConfig config;
    // An empty tree must give the same result as no stored settings at all, so each field needs
    // its own fallback.
    config.fromOpts(Opts());
    QVERIFY(config == EventsConfig::getDefault());
    QCOMPARE(config.m_notificationsCorner, 4);
    QVERIFY(config.m_audioOutputDevice.isDefault());

    // Holds just the fields that differ between events; values common to them all are checked
    // directly in the loop.
    struct Expected
    {
        const char* key;
        QString title;
        EventSoundId soundId;
        bool playSound;
        int duration;
    };
    // Listed in the order eventConfigs() returns, since the loop pairs the two lists by index.
    const QList<Expected> expected {
        { "visitorCall", "Visitor call", EventSoundId::VisitorCall, true, 60 },
        { "opToOpCall", "Operator To Operator call", EventSoundId::OperatorCall, true, 60 },
        { "userMessage", "User message", EventSoundId::UserMessage, true, 15 },
        { "systemMessage", "System message", EventSoundId::SystemMessage, true, 15 },
        { "newVisitor", "New Visitor entered the site", EventSoundId::NewVisitor, false, 10 },
        { "operatorOnline", "Operator comes Online", EventSoundId::OperatorOnline, false, 15 },
        { "operatorOffline", "Operator goes Offline", EventSoundId::OperatorOffline, false, 15 },
        { "operatorAway", "Operator goes Away", EventSoundId::OperatorAway, false, 15 },
    };
    const QList<const EventConfig*> events = std::as_const(config).eventConfigs();
    // Stops the test when the lengths differ, so expected.at(i) stays in range in the loop below.
    QCOMPARE(events.size(), expected.size());
    for (qsizetype i = 0; i < events.size(); ++i) {
        const EventConfig& event = *events.at(i);
        const Expected& want = expected.at(i);
        QCOMPARE(event.m_key, QLatin1String(want.key));
        QCOMPARE(event.m_title, want.title);
        QCOMPARE(event.m_soundId, want.soundId);
        QCOMPARE(event.m_playSound, want.playSound);
        QCOMPARE(event.m_notificationDurationInSeconds, want.duration);
        // The same for every event.
        QCOMPARE(event.m_soundVolume, 100);
        QVERIFY(!event.m_useCustomSound);
        QVERIFY(event.m_customSoundFilePathName.isEmpty());
        QVERIFY(!event.m_raiseConsole);
        QVERIFY(event.m_flashInTaskBar);
        QVERIFY(event.m_doNotFlashInTaskBarIfActive);
        QVERIFY(!event.m_showNotification);
        QVERIFY(event.m_doNotShowNotificationIfActive);
    }
}

// An EventConfig built without arguments has no key, title or sound, and its playSound is off and
// its duration 0. The volume of 100 and the taskbar flashing are the same as in the named events.
void tst_EventsConfig::eventWithoutIdentity()
{
    const EventConfig event;
    QVERIFY(event.m_key.isEmpty());
    QVERIFY(event.m_title.isEmpty());
    QCOMPARE(event.m_soundId, EventSoundId::None);
    QVERIFY(!event.m_playSound);
    QVERIFY(!event.m_showNotification);
    QCOMPARE(event.m_notificationDurationInSeconds, 0);
    QCOMPARE(event.m_soundVolume, 100);
    QVERIFY(event.m_flashInTaskBar);
}

void tst_EventsConfig::oneStoredFlagChangesOnlyItself()
{
    Opts opts;
    // The slash addresses a child: the value lands in the tree of "newVisitor" under "playSound".
    // New visitors are silent by default, so "TRUE" is a real change.
    opts.putString(QStringLiteral("newVisitor/playSound"), QStringLiteral("TRUE"));
    EventsConfig config;
    config.fromOpts(opts);
    QVERIFY(config.m_newVisitor.m_playSound);
    // Undoing the one change must bring back a section equal to the default, which shows that
    // reading the flag touched nothing else.
    config.m_newVisitor.m_playSound = false;
    QVERIFY(config == EventsConfig::getDefault());
}

void tst_EventsConfig::cornerIsTakenAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("corner");

    QTest::newRow("top left") << "0" << 0;
    QTest::newRow("bottom right") << "3" << 3;
    QTest::newRow("automatic") << "4" << 4;
    // A number outside the known corners is neither clamped nor replaced by the default 4: "7"
    // stays 7 and "-2" stays -2. Code that uses the corner cannot count on it lying between 0 and
    // 4.
    QTest::newRow("outside the corners") << "7" << 7;
    QTest::newRow("negative") << "-2" << -2;
}

void tst_EventsConfig::cornerIsTakenAsStored()
{
    QFETCH(QString, stored);
    QFETCH(int, corner);

    Opts opts;
    opts.putString(QStringLiteral("m_notificationsCorner"), stored);
    EventsConfig config;
    config.fromOpts(opts);
    QCOMPARE(config.m_notificationsCorner, corner);

    // Through the settings store and back.
    ConfigSectionUtil::save(QStringLiteral("tst_events/corner"), ConfigSections({ new EventsConfig(config) }));
    // Loading starts from a fresh section whose corner is 4, so any other value read below must
    // have come from the store. The group "tst_events/corner" keeps these keys apart from the
    // "profile" and "common_configs" groups that the Config test needs empty.
    ConfigSections loaded({ new EventsConfig() });
    ConfigSectionUtil::load(QStringLiteral("tst_events/corner"), &loaded);
    QCOMPARE(EventsConfig::getFrom(loaded).m_notificationsCorner, corner);
    // The key is the group given to save(), then the section's own "events", then the field. The
    // stored text matches the input exactly, "-2" included.
    QCOMPARE(QSettings().value(QStringLiteral("tst_events/corner/events/m_notificationsCorner")).toString(), stored);
}

void tst_EventsConfig::deviceIdWithoutNameIsNotTheDefaultDevice()
{
    Opts opts;
    // Only the id is stored, as if the name had never been saved. The id alone must be enough to
    // make the device a chosen one, with the name left empty.
    opts.putString(QStringLiteral("m_audioOutputDeviceId_v2"), QStringLiteral("alsa_output.usb-headset"));
    EventsConfig config;
    config.fromOpts(opts);
    QCOMPARE(config.m_audioOutputDevice.id(), QStringLiteral("alsa_output.usb-headset"));
    QVERIFY(config.m_audioOutputDevice.name().isEmpty());
    QVERIFY(!config.m_audioOutputDevice.isDefault());
    QVERIFY(config != EventsConfig::getDefault());

    const Opts written = config.toOpts();
    QCOMPARE(written.getString(QStringLiteral("m_audioOutputDeviceId_v2"), QString()), QStringLiteral("alsa_output.usb-headset"));
    QCOMPARE(written.getString(QStringLiteral("m_audioOutputDeviceName_v2"), QStringLiteral("<none>")), QString());
}

void tst_EventsConfig::storeLayout()
{
    const Opts opts = EventsConfig().toOpts();
    // Each event is a child group named by its key, in the same order as eventConfigs(). A renamed
    // key would no longer find the values users saved under the old name.
    QCOMPARE(opts.children().map().keys(),
        (QList<QString> { QStringLiteral("visitorCall"), QStringLiteral("opToOpCall"), QStringLiteral("userMessage"),
            QStringLiteral("systemMessage"), QStringLiteral("newVisitor"), QStringLiteral("operatorOnline"),
            QStringLiteral("operatorOffline"), QStringLiteral("operatorAway") }));
    QCOMPARE(opts.values().keys(),
        (QList<QString> { QStringLiteral("m_notificationsCorner"), QStringLiteral("m_audioOutputDeviceId_v2"),
            QStringLiteral("m_audioOutputDeviceName_v2") }));
    const Opts visitorCall = opts.getChild(QStringLiteral("visitorCall"), Opts());
    // An event's title and sound id are not among the stored values; they are fixed in code, and
    // only the user's choices are saved.
    QCOMPARE(visitorCall.values().keys(),
        (QList<QString> { QStringLiteral("playSound"), QStringLiteral("soundVolume"), QStringLiteral("useCustomSound"),
            QStringLiteral("customSoundFilePathName"), QStringLiteral("raiseConsole"), QStringLiteral("flashInTaskBar"),
            QStringLiteral("doNotFlashInTaskBarIfActive"), QStringLiteral("showNotification"),
            QStringLiteral("notificationDurationInSeconds"), QStringLiteral("doNotShowNotificationIfActive") }));
}

TALVORA_TEST_CLASS(tst_EventsConfig)
#include "tst_eventsconfig.moc"
