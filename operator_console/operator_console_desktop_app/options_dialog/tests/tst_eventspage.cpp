/*
 * Checks the page that edits how events notify the operator: it opens the page on a test profile,
 * drives the widgets and reads the profile back. A test that needs a starting state writes it with
 * storeEvents before openWith, because the page shows what it finds stored. Widgets are then found
 * by object name, and both the labels and the saved EventsConfig are compared. The device list and
 * the play function are replaced by lambdas of EventsFixture, so devices and played sounds come
 * from the fixture and not from the machine.
 */
#include "optionsdialogfixture.h"

#include "audio_output/audiodevicesmonitor.h"
#include "config/eventsconfig.h"
#include "options_dialog/impl/eventsoptionspage.h"
#include "options_dialog/impl/eventsoptionspagegroupbox.h"
#include "options_dialog/impl/selectspeakeroption.h"
#include "options_gui_kit/restoredefaultslabel.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "qtaux_widgets_middle/mmenu/actionwidget.h"
#include "qtaux_widgets_middle/mmenu/impl/actionwidgetimpl.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "view_commons/notificationsoundplayer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace options_dialog_test;
using options_dialog_impl::EventsOptionsPage;
using options_dialog_impl::EventsOptionsPageGroupBox;
using options_dialog_impl::SelectSpeakerOptionMenu;
using options_dialog_impl::SelectSpeakerOptionWidget;

namespace {

const MediaDeviceInfo Headset(QStringLiteral("sink.headset"), QStringLiteral("USB Headset"));
const MediaDeviceInfo Speakers(QStringLiteral("sink.speakers"), QStringLiteral("Desk Speakers"));
const MediaDeviceInfo Dock(QStringLiteral("sink.dock"), QStringLiteral("Dock Audio"));

// One call of the play function. The volume is a fraction, not the slider's percentage: a slider
// at 40 arrives as 0.4.
struct PlayedSound
{
    QString filePath;
    MediaDeviceInfo device;
    double volume;
};

/// The Notifications page over a fixed list of devices, playing nothing.
class EventsFixture : public OptionsWidgetFixture
{
public:
    // Both lambdas capture this and use the members at the time of the call, so a test may replace
    // devices after the page is open and the next query sees the new list.
    EventsFixture()
    {
        options_dialog_impl::setAvailableAudioDevicesFunction([this] { return devices; });
        NotificationSoundPlayer::setPlayFunction([this](const QString& filePath, const MediaDeviceInfo& device, double volume) {
            played.append({ filePath, device, volume });
        });
    }
    // The hooks live outside the fixture and hold its address, so they are emptied here. The
    // destructor body runs before devices and played are destroyed, so neither lambda can reach a
    // dead list.
    ~EventsFixture()
    {
        options_dialog_impl::setAvailableAudioDevicesFunction({});
        NotificationSoundPlayer::setPlayFunction({});
    }

    EventsOptionsPageGroupBox* group(const char* key) const { return child<EventsOptionsPageGroupBox>(key); }
    // Searches inside one event's group, because the groups repeat the same object names:
    // visitorCall and userMessage both have a volumeLabel. A search from the whole page could
    // return another event's widget. The key has to name an existing group, since the result is
    // dereferenced at once.
    template <typename Child> Child* in(const char* key, const char* objectName) const
    {
        return group(key)->findChild<Child*>(QString::fromLatin1(objectName));
    }
    // Reads the profile anew on each call, so it shows what has been saved and not what the
    // widgets hold. The index follows eventConfigs(): 0 is visitorCall and 2 is userMessage.
    const EventConfig& stored(int index) const { return *EventsConfig::getFrom(profile).eventConfigs().at(index); }

    // Calls the click handler directly instead of sending mouse input, then searches for the menu
    // this opened. The result is null when there is no such child.
    SelectSpeakerOptionMenu* openDeviceMenu() const
    {
        child<SelectSpeakerOptionWidget>("selectSpeaker")->onClicked();
        return widget->findChild<SelectSpeakerOptionMenu*>();
    }

    // The default-constructed entry comes first and appears in the menu as "Use System Setting".
    // Tests address menu actions by their position in this list, so 1 is the headset and 2 the
    // speakers.
    MediaDeviceInfoList devices { MediaDeviceInfo(), Headset, Speakers };
    QList<PlayedSound> played;
};

// Changes a copy of the stored config and saves it back whole, so fields that a test does not
// touch keep their values.
void storeEvents(Profile* profile, const std::function<void(EventsConfig*)>& change)
{
    EventsConfig config = EventsConfig::getFrom(profile);
    change(&config);
    config.saveTo(profile);
}

QStringList actionTexts(const SelectSpeakerOptionMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->deviceActions())
        texts.append(action->text() + (action->isChecked() ? QStringLiteral(" *") : QString()));
    return texts;
}

} // namespace

// Qt Test pairs a slot with the one of the same name plus _data and runs the test once for each
// row, so the two names have to change together. As this Q_OBJECT class is defined in a source
// file, the .moc include at the end supplies its meta-object code.
class tst_EventsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so deletions still pending
    // from the last one are carried out before new widgets are made.
    void init() { widget_input::deliverDeferredDeletes(); }
    void eventsInSectionOrder();
    void storedCornerShown_data();
    void storedCornerShown();
    void chosenCornerStored_data();
    void chosenCornerStored();
    void volumeLabel_data();
    void volumeLabel();
    void volumeByKeyboardIsStored();
    void volumeDragIsStoredOnRelease();
    void playSwitchesTheSoundControls();
    void customFileErrors_data();
    void customFileErrors();
    void testPlaysTheUnsavedValues();
    void deviceMenuListsTheDevices();
    void deviceNamesShownAsTheyAre_data();
    void deviceNamesShownAsTheyAre();
    void choosingTheShownDeviceChangesNothing();
    void choosingAnotherDeviceStoresIt();
    void deviceMenuFollowsDeviceChanges();
    void defaultsLabelRestoresEveryEvent();
};

// The list and the stack of groups have to keep the same order: selecting row 4 must bring up the
// newVisitor group.
void tst_EventsPage::eventsInSectionOrder()
{
    EventsFixture fixture;
    fixture.openWith<EventsOptionsPage>();
    auto* list = fixture.child<QListWidget>("eventList");
    QCOMPARE(list->count(), 8);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Visitor call"));
    QCOMPARE(list->item(7)->text(), QStringLiteral("Operator goes Away"));
    QCOMPARE(fixture.group("visitorCall")->titleWidget()->label()->text(), QStringLiteral(" On Visitor call "));
    list->setCurrentRow(4);
    QCOMPARE(fixture.child<QStackedWidget>("eventStack")->currentWidget(), fixture.group("newVisitor"));
}

// Stored 0 to 3 name the four corners and 4 is the automatic choice. Numbers outside that range,
// such as -1 and 7, must show as Default too.
void tst_EventsPage::storedCornerShown_data()
{
    QTest::addColumn<int>("storedCorner");
    QTest::addColumn<QString>("shown");
    QTest::newRow("negative") << -1 << QStringLiteral("Default");
    QTest::newRow("top left") << 0 << QStringLiteral("Top left");
    QTest::newRow("bottom right") << 3 << QStringLiteral("Bottom right");
    QTest::newRow("automatic") << 4 << QStringLiteral("Default");
    QTest::newRow("above") << 7 << QStringLiteral("Default");
}

void tst_EventsPage::storedCornerShown()
{
    QFETCH(int, storedCorner);
    QFETCH(QString, shown);
    EventsFixture fixture;
    storeEvents(fixture.profile, [storedCorner](EventsConfig* config) { config->m_notificationsCorner = storedCorner; });
    fixture.openWith<EventsOptionsPage>();
    auto* corner = fixture.child<MComboBox>("corner");
    QCOMPARE(corner->count(), 5);
    QCOMPARE(corner->currentText(), shown);
}

// The box lists Default first while the stored numbering puts it last, so item n is stored as n -
// 1, and item 0 as 4.
void tst_EventsPage::chosenCornerStored_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("storedCorner");
    QTest::newRow("Default") << 0 << 4;
    QTest::newRow("Top left") << 1 << 0;
    QTest::newRow("Top right") << 2 << 1;
    QTest::newRow("Bottom left") << 3 << 2;
    QTest::newRow("Bottom right") << 4 << 3;
}

void tst_EventsPage::chosenCornerStored()
{
    QFETCH(int, item);
    QFETCH(int, storedCorner);
    EventsFixture fixture;
    // Starting from 1, Top right, makes choosing Default a real change. In the "Top right" row the
    // box already stands at item 2, so the stored 1 simply has to stay.
    storeEvents(fixture.profile, [](EventsConfig* config) { config->m_notificationsCorner = 1; });
    fixture.openWith<EventsOptionsPage>();
    fixture.child<MComboBox>("corner")->setCurrentIndex(item);
    QCOMPARE(EventsConfig::getFrom(fixture.profile).m_notificationsCorner, storedCorner);
}

// Numbers below 10 get a leading zero, so 7 reads 07%, while 100 keeps its three digits. The blank
// at the end is part of the text.
void tst_EventsPage::volumeLabel_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("label");
    QTest::newRow("silent") << 0 << QStringLiteral("Volume 00% ");
    QTest::newRow("one digit") << 7 << QStringLiteral("Volume 07% ");
    QTest::newRow("two digits") << 42 << QStringLiteral("Volume 42% ");
    QTest::newRow("full") << 100 << QStringLiteral("Volume 100% ");
}

void tst_EventsPage::volumeLabel()
{
    QFETCH(int, volume);
    QFETCH(QString, label);
    EventsFixture fixture;
    storeEvents(fixture.profile, [volume](EventsConfig* config) { config->m_userMessage.m_soundVolume = volume; });
    fixture.openWith<EventsOptionsPage>();
    QCOMPARE(fixture.in<MLabel>("userMessage", "volumeLabel")->text(), label);
}

void tst_EventsPage::volumeByKeyboardIsStored()
{
    EventsFixture fixture;
    storeEvents(fixture.profile, [](EventsConfig* config) { config->m_visitorCall.m_soundVolume = 50; });
    fixture.openWith<EventsOptionsPage>();
    auto* volume = fixture.in<QSlider>("visitorCall", "volume");
    volume->setFocus();
    // A key press does not hold the slider down, so the new value is saved at once, unlike in a
    // drag.
    QTest::keyClick(volume, Qt::Key_Right);
    QCOMPARE(volume->value(), 51);
    QCOMPARE(fixture.stored(0).m_soundVolume, 51);
    QTest::keyClick(volume, Qt::Key_End);
    QCOMPARE(fixture.stored(0).m_soundVolume, 100);
}

void tst_EventsPage::volumeDragIsStoredOnRelease()
{
    EventsFixture fixture;
    fixture.openWith<EventsOptionsPage>();
    auto* volume = fixture.in<QSlider>("visitorCall", "volume");
    // Puts the slider in the state of a mouse drag. The label follows each new value, but the
    // profile keeps 100 until the release stores the last one, 20. A long drag thus does not save
    // at each step.
    volume->setSliderDown(true);
    volume->setValue(30);
    volume->setValue(20);
    QCOMPARE(fixture.in<MLabel>("visitorCall", "volumeLabel")->text(), QStringLiteral("Volume 20% "));
    QCOMPARE(fixture.stored(0).m_soundVolume, 100);
    volume->setSliderDown(false);
    QCOMPARE(fixture.stored(0).m_soundVolume, 20);
}

void tst_EventsPage::playSwitchesTheSoundControls()
{
    EventsFixture fixture;
    storeEvents(fixture.profile, [](EventsConfig* config) { config->m_visitorCall.m_useCustomSound = true; });
    fixture.openWith<EventsOptionsPage>();
    QVERIFY(fixture.in<QLabel>("visitorCall", "fileError")->isVisible());
    widget_input::click(fixture.in<MCheckBox>("visitorCall", "playSound"));
    for (const char* name : { "volume", "volumeLabel", "testSound", "customSound", "customSoundPath", "browseSound" })
        QVERIFY2(!fixture.group("visitorCall")->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(fixture.in<QLabel>("visitorCall", "fileError")->isHidden());
    QCOMPARE(fixture.stored(0).m_playSound, false);
    // Switching the sound off disables the custom choice but does not clear it in the profile, so
    // it is still there when the sound is switched on again.
    QCOMPARE(fixture.stored(0).m_useCustomSound, true);
}

// Blanks alone count as no path, and the folder row shows that an existing path is not enough: it
// has to be a file. The test program serves as a file that is sure to exist, which also shows that
// the content need not be audio.
void tst_EventsPage::customFileErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QStringLiteral("   ") << QStringLiteral("Choose sound file");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/ring.wav") << QStringLiteral("File not found");
    QTest::newRow("folder") << QStringLiteral("/") << QStringLiteral("File not found");
    QTest::newRow("markup") << QStringLiteral("<b>") << QStringLiteral("File not found");
    QTest::newRow("file") << QCoreApplication::applicationFilePath() << QString();
}

void tst_EventsPage::customFileErrors()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    EventsFixture fixture;
    storeEvents(fixture.profile, [](EventsConfig* config) { config->m_userMessage.m_useCustomSound = true; });
    fixture.openWith<EventsOptionsPage>();
    // A widget on a stack page that is not current does not count as visible, so the userMessage
    // group, row 2, has to be in front before isVisible() is tested.
    fixture.child<QListWidget>("eventList")->setCurrentRow(2);
    fixture.in<QLineEdit>("userMessage", "customSoundPath")->setText(path);
    auto* label = fixture.in<QLabel>("userMessage", "fileError");
    if (error.isEmpty()) {
        QVERIFY(label->isHidden());
        QCOMPARE(label->text(), QString());
    } else {
        QVERIFY(label->isVisible());
        // In a red that reads on the page.
        static const QRegularExpression red(QStringLiteral("^<span style=\"color:(#[0-9a-f]{6})\">(.*)</span>$"));
        const QRegularExpressionMatch match = red.match(label->text());
        QVERIFY(match.hasMatch());
        QCOMPARE(match.captured(2), error);
        const QColor shown = QColor::fromString(match.captured(1));
        // Hue 0 is red at any lightness, and a grey would give -1. The page is free to lighten or
        // darken its red to reach the contrast asked for in the next check.
        QCOMPARE(shown.hue(), 0);
        QVERIFY(ColorUtil::contrastRatio(shown, MPalette::instance(label)->qpalette().color(QPalette::Window)) >= 4.5);
    }
    // The path is stored all the same, without its blanks.
    QCOMPARE(fixture.stored(2).m_customSoundFilePathName, path.trimmed());
}

void tst_EventsPage::testPlaysTheUnsavedValues()
{
    // Declared before the fixture, so the directory is removed after the page is gone. An empty
    // file is enough, because the fixture records the call instead of playing it.
    QTemporaryDir dir;
    const QString customFile = dir.filePath(QStringLiteral("bell.wav"));
    QFile file(customFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    EventsFixture fixture;
    storeEvents(fixture.profile, [](EventsConfig* config) { config->m_audioOutputDevice = Speakers; });
    fixture.openWith<EventsOptionsPage>();
    fixture.in<QLineEdit>("visitorCall", "customSoundPath")->setText(customFile);
    auto* volume = fixture.in<QSlider>("visitorCall", "volume");
    // Holding the slider puts off its own save, so the test sound has to take the volume shown and
    // not wait for the release. The play function gets it as 40 / 100 = 0.4.
    volume->setSliderDown(true);
    volume->setValue(40);
    fixture.in<MCheckBox>("visitorCall", "customSound")->setChecked(true);
    fixture.in<QPushButton>("visitorCall", "testSound")->click();
    QCOMPARE(fixture.played.size(), 1);
    QCOMPARE(fixture.played.at(0).filePath, customFile);
    QCOMPARE(fixture.played.at(0).volume, 0.4);
    QCOMPARE(fixture.played.at(0).device, Speakers);

    // A missing custom file plays the event's own sound.
    fixture.in<QLineEdit>("visitorCall", "customSoundPath")->setText(customFile + QStringLiteral(".gone"));
    fixture.in<QPushButton>("visitorCall", "testSound")->click();
    QCOMPARE(fixture.played.size(), 2);
    QVERIFY(fixture.played.at(1).filePath.endsWith(QStringLiteral("visitor-call.wav")));
    volume->setSliderDown(false);
}

void tst_EventsPage::deviceMenuListsTheDevices()
{
    EventsFixture fixture;
    storeEvents(fixture.profile, [](EventsConfig* config) { config->m_audioOutputDevice = Headset; });
    fixture.openWith<EventsOptionsPage>();
    QCOMPARE(fixture.child<MLabel>("deviceLabel")->text(), QStringLiteral("USB Headset"));
    SelectSpeakerOptionMenu* menu = fixture.openDeviceMenu();
    QVERIFY(menu != nullptr);
    QCOMPARE(actionTexts(menu),
        QStringList({ QStringLiteral("Use System Setting"), QStringLiteral("USB Headset *"), QStringLiteral("Desk Speakers") }));
}

void tst_EventsPage::deviceNamesShownAsTheyAre_data()
{
    QTest::addColumn<QString>("name");

    // A menu takes an ampersand for the mark of a mnemonic: "R&D Speakers"
    // would show as "RD Speakers", with an underlined D.
    QTest::newRow("ampersand") << "R&D Speakers";
    // A name that mixes writing directions must reach the label character for character; an added
    // direction mark would make the comparison fail.
    QTest::newRow("right-to-left with digits") << QString::fromUtf8("\u05e8\u05de\u05e7\u05d5\u05dc 2");
    QTest::newRow("plain") << "Desk Speakers";
}

void tst_EventsPage::deviceNamesShownAsTheyAre()
{
    QFETCH(QString, name);

    EventsFixture fixture;
    const MediaDeviceInfo device(QStringLiteral("sink.named"), name);
    fixture.devices = { MediaDeviceInfo(), device };
    fixture.openWith<EventsOptionsPage>();
    SelectSpeakerOptionMenu* menu = fixture.openDeviceMenu();
    QVERIFY(menu != nullptr);
    QAction* action = menu->deviceActions().at(1);
    const QList<ActionWidget*> rows = menu->findChildren<ActionWidget*>();
    // Finds the row drawn for this action by comparing pointers. The row's label is checked and
    // not the action's text, because the action may hold an escaped form with the ampersand
    // doubled.
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [action](const ActionWidget* row) { return row->action() == action; });
    QVERIFY(row != rows.cend());
    QCOMPARE((*row)->labelWidget()->text(), name);
    action->trigger();
    QCOMPARE(EventsConfig::getFrom(fixture.profile).m_audioOutputDevice, device);
    QCOMPARE(fixture.child<MLabel>("deviceLabel")->text(), name);
}

void tst_EventsPage::choosingTheShownDeviceChangesNothing()
{
    EventsFixture fixture;
    fixture.openWith<EventsOptionsPage>();
    const QString storedBefore = EventsConfig::getFrom(fixture.profile).m_audioOutputDevice.toString();
    SelectSpeakerOptionMenu* menu = fixture.openDeviceMenu();
    QSignalSpy changes(menu, &SelectSpeakerOptionMenu::changed);
    QSignalSpy updates(fixture.profile, &Profile::profileUpdated);
    menu->deviceActions().first()->trigger();
    QCOMPARE(changes.size(), 0);
    // An update could still be waiting in the event loop, so pending events are run before the
    // count is taken as final.
    QCoreApplication::processEvents();
    QCOMPARE(updates.size(), 0);
    QCOMPARE(EventsConfig::getFrom(fixture.profile).m_audioOutputDevice.toString(), storedBefore);
}

void tst_EventsPage::choosingAnotherDeviceStoresIt()
{
    EventsFixture fixture;
    fixture.openWith<EventsOptionsPage>();
    fixture.openDeviceMenu()->deviceActions().at(2)->trigger();
    QCOMPARE(EventsConfig::getFrom(fixture.profile).m_audioOutputDevice, Speakers);
    QCOMPARE(fixture.child<MLabel>("deviceLabel")->text(), QStringLiteral("Desk Speakers"));
}

// The page and its menu each have a monitor of their own, and each is signalled in turn. The
// search for the page's monitor is limited to direct children, because a recursive one could
// return the menu's.
void tst_EventsPage::deviceMenuFollowsDeviceChanges()
{
    EventsFixture fixture;
    storeEvents(fixture.profile, [](EventsConfig* config) { config->m_audioOutputDevice = Speakers; });
    fixture.openWith<EventsOptionsPage>();
    SelectSpeakerOptionMenu* menu = fixture.openDeviceMenu();
    // The speakers go, a dock comes.
    fixture.devices = { MediaDeviceInfo(), Headset, Dock };
    // No real device changes here, so the signal is raised by hand and the menu asks for the list
    // again. The stored speakers are no longer in it, so the check mark moves to "Use System
    // Setting".
    Q_EMIT menu->findChild<AudioDevicesMonitor*>()->availableAudioDevicesChanged();
    QCOMPARE(actionTexts(menu),
        QStringList({ QStringLiteral("Use System Setting *"), QStringLiteral("USB Headset"), QStringLiteral("Dock Audio") }));
    // The page shows the nearest listed device; the stored one stays.
    Q_EMIT fixture.page<EventsOptionsPage>()
        ->findChild<AudioDevicesMonitor*>(QString(), Qt::FindDirectChildrenOnly)
        ->availableAudioDevicesChanged();
    QCOMPARE(fixture.child<MLabel>("deviceLabel")->text(), QStringLiteral("Use System Setting"));
    // Unplugging the speakers for a moment must not cost the user the saved choice.
    QCOMPARE(EventsConfig::getFrom(fixture.profile).m_audioOutputDevice, Speakers);
}

void tst_EventsPage::defaultsLabelRestoresEveryEvent()
{
    EventsFixture fixture;
    storeEvents(fixture.profile, [](EventsConfig* config) {
        config->m_notificationsCorner = 2;
        config->m_audioOutputDevice = Headset;
        // Inverting m_playSound makes each event differ from its default, whatever that is. Whole
        // events are compared at the end, so a field left unrestored is reported with the event's
        // key.
        for (EventConfig* event : config->eventConfigs()) {
            event->m_playSound = !event->m_playSound;
            event->m_soundVolume = 10;
            event->m_raiseConsole = true;
            event->m_notificationDurationInSeconds = 3;
        }
    });
    fixture.openWith<EventsOptionsPage>();
    widget_input::click(fixture.page<EventsOptionsPage>()->restoreDefaultsLabel());
    const EventsConfig& stored = EventsConfig::getFrom(fixture.profile);
    QCOMPARE(stored.m_notificationsCorner, 4);
    QCOMPARE(stored.m_audioOutputDevice, MediaDeviceInfo());
    QCOMPARE(fixture.child<MLabel>("deviceLabel")->text(), QStringLiteral("Use System Setting"));
    const QList<const EventConfig*> defaults = EventsConfig::getDefault().eventConfigs();
    const QList<const EventConfig*> events = stored.eventConfigs();
    for (int i = 0; i < events.size(); ++i)
        QVERIFY2(*events.at(i) == *defaults.at(i), qPrintable(events.at(i)->m_key));
}

TALVORA_TEST_CLASS(tst_EventsPage)

#include "tst_eventspage.moc"
