/*
 * Drives the translation and canned responses sections as single widgets on a signed-in
 * ViewContextFixture and checks what they show, send and store. Room settings go in through the
 * Room, appear in the language box and the switch, and an operator's change comes out as a command
 * recorded by the fixture's network. No server answers, so a room keeps its settings until a test
 * sets new ones, which is how a confirmation is played. Tests of the first display choose the
 * current room before they build the section, while the room change test switches it afterwards.
 * The last test instead destroys and rebuilds each section and follows its expanded state through
 * UiPrefs.
 */
#include "side_bar/src/impl/cannedresponseswidget.h"
#include "side_bar/src/impl/headerswitch.h"
#include "side_bar/src/impl/roomautotranslationswidget.h"

#include "model_entities/roomtranslationlanguagecoderegistry.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QStandardItemModel>
#include <QTest>

#include <memory>

using namespace side_bar_impl;

namespace {

// The expected command strings below spell this id out as 31, so they have to change along with
// it.
constexpr qint64 SectionsRoomId = 31;
constexpr qint64 OtherSectionsRoomId = 32;

struct SectionsFixture : view_context_test::ViewContextFixture
{
    explicit SectionsFixture(const QString& profileName)
        : ViewContextFixture(profileName)
    {
        signIn();
    }

    // Builds and shows a new translation section, replacing an earlier one. It has no parent, so
    // the fixture alone owns it. box() and translationSwitch() go through it and may be called
    // only after this.
    RoomAutoTranslationsConfigurationWidget* makeTranslation()
    {
        translation.reset(new RoomAutoTranslationsWidget(context.get(), nullptr));
        translation->show();
        return translation->configurationWidget();
    }
    MComboBox* box() const { return translation->configurationWidget()->languageBox(); }
    MCheckBox* translationSwitch() const { return translation->configurationWidget()->translationSwitch(); }

    // Adds a room with the given settings but does not make it current; a test does that itself,
    // before or after the section is built.
    Room* roomWithTranslation(qint64 roomId, bool available, bool enabled, const QString& code)
    {
        Room* room = addRoom(roomId);
        room->setRoomTranslationSettings(RoomTranslationSettings(available, enabled, code));
        return room;
    }

    // As a member of the derived struct the section is destroyed before the base's context, which
    // it was built on.
    std::unique_ptr<RoomAutoTranslationsWidget> translation;
};

// Turns a language code into the text the box shows, so the tests can pick and compare entries by
// code.
QString displayNameOf(const QString& code)
{
    return RoomTranslationLanguageCodeRegistry::instance()->displayName(code);
}

} // namespace

// The two sections of the side bar's bottom pane: the current room's
// automatic translation, shown from the room and changed through the
// controller, and the canned responses under their header; both keep their
// expanded state for the profile.
class tst_SideBarSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other tests. The literal "-- Not detected --" in the expectations
    // depends on the English texts.
    void initTestCase() { Tr::setDisplayLanguage(Tr::English); }
    void translationShowsTheCurrentRoom_data();
    void translationShowsTheCurrentRoom();
    void notDetectedCannotBeChosen();
    void operatorChangesSendOnlyWhatDiffers_data();
    void operatorChangesSendOnlyWhatDiffers();
    void confirmationOfAnotherRoomIsIgnored();
    void roomChangeSendsNothing();
    void sectionsKeepTheirExpandedState_data();
    void sectionsKeepTheirExpandedState();
};

void tst_SideBarSections::translationShowsTheCurrentRoom_data()
{
    QTest::addColumn<bool>("hasRoom");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("contentEnabled");
    QTest::addColumn<QString>("shownLanguage");
    QTest::addColumn<bool>("switchEnabled");
    // The settings in this row are never used, as no room is added. Where contentEnabled is false
    // the last two columns are not compared either.
    QTest::newRow("no room") << false << true << true << "de" << false << "" << false;
    QTest::newRow("no translation for the room") << true << false << false << "de" << false << "" << false;
    QTest::newRow("translated into German") << true << true << true << "de" << true << displayNameOf("de") << true;
    QTest::newRow("German, not translated") << true << true << false << "de" << true << displayNameOf("de") << true;
    // Without a language code the section itself stays enabled, so a language can be picked, but
    // the switch is disabled.
    QTest::newRow("language not detected") << true << true << false << "" << true << "-- Not detected --" << false;
}

void tst_SideBarSections::translationShowsTheCurrentRoom()
{
    QFETCH(bool, hasRoom);
    QFETCH(bool, available);
    QFETCH(bool, enabled);
    QFETCH(QString, code);
    QFETCH(bool, contentEnabled);
    QFETCH(QString, shownLanguage);
    QFETCH(bool, switchEnabled);

    SectionsFixture f(QStringLiteral("side-bar-translation-shown"));
    if (hasRoom) {
        f.roomWithTranslation(SectionsRoomId, available, enabled, code);
        f.context->setCurrentRoom(SectionsRoomId);
    }
    RoomAutoTranslationsConfigurationWidget* content = f.makeTranslation();
    QCOMPARE(content->isEnabled(), contentEnabled);
    // The header still collapses and expands a disabled section.
    QVERIFY(f.translation->header()->isEnabled());
    if (contentEnabled) {
        QCOMPARE(f.box()->currentText(), shownLanguage);
        QCOMPARE(f.translationSwitch()->isChecked(), enabled);
        QCOMPARE(f.translationSwitch()->isEnabled(), switchEnabled);
    }
    // Filling the controls from a room must not be taken for an operator's change and sent back.
    QVERIFY(f.network->commands.isEmpty());
}

void tst_SideBarSections::notDetectedCannotBeChosen()
{
    SectionsFixture f(QStringLiteral("side-bar-translation-entries"));
    f.makeTranslation();
    // Single entries can be disabled only through the item model, so the test needs the box to
    // have a QStandardItemModel.
    const auto* items = qobject_cast<QStandardItemModel*>(f.box()->model());
    QVERIFY(items);
    QCOMPARE(f.box()->itemText(0), QStringLiteral("-- Not detected --"));
    // The entry can still be shown for a room without a language, but it cannot be picked.
    QVERIFY(!items->item(0)->isEnabled());
    QStringList rest;
    for (int row = 1; row < f.box()->count(); ++row) {
        rest.append(f.box()->itemText(row));
        QVERIFY(items->item(row)->isEnabled());
    }
    // The comparison covers the order too: the rows from 1 on follow the registry's list exactly.
    QCOMPARE(rest, RoomTranslationLanguageCodeRegistry::instance()->allDisplayNames());
}

void tst_SideBarSections::operatorChangesSendOnlyWhatDiffers_data()
{
    QTest::addColumn<QString>("roomCode");
    QTest::addColumn<bool>("roomEnabled");
    QTest::addColumn<QString>("chosenCode");
    QTest::addColumn<int>("flips");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("same language, same switch") << "de" << true << "de" << 0 << QStringList();
    // A command carries the room, the language code and the switch as 1 or 0. Only the language
    // changes here, but the switch goes along as it stands.
    QTest::newRow("another language") << "de" << true << "fr" << 0 << QStringList({ "CHANGE_ROOM_TRANSLATION_SETTINGS 31|fr|1" });
    QTest::newRow("switch off") << "de" << true << "de" << 1 << QStringList({ "CHANGE_ROOM_TRANSLATION_SETTINGS 31|de|0" });
    // Only the first flip is sent. The room still has de with the switch on, because nothing was
    // confirmed, so the second flip brings the controls back to the room's own settings and there
    // is no difference to send.
    QTest::newRow("switch off and on again") << "de" << true << "de" << 2 << QStringList({ "CHANGE_ROOM_TRANSLATION_SETTINGS 31|de|0" });
    QTest::newRow("language picked for an undetected one")
        << "" << false << "es" << 0 << QStringList({ "CHANGE_ROOM_TRANSLATION_SETTINGS 31|es|0" });
}

void tst_SideBarSections::operatorChangesSendOnlyWhatDiffers()
{
    QFETCH(QString, roomCode);
    QFETCH(bool, roomEnabled);
    QFETCH(QString, chosenCode);
    QFETCH(int, flips);
    QFETCH(QStringList, expected);

    SectionsFixture f(QStringLiteral("side-bar-translation-send"));
    f.roomWithTranslation(SectionsRoomId, true, roomEnabled, roomCode);
    f.context->setCurrentRoom(SectionsRoomId);
    f.makeTranslation();
    // Stands for the operator's pick. In the rows that choose the room's own language the text is
    // already current, so nothing changes.
    f.box()->setCurrentText(displayNameOf(chosenCode));
    for (int flip = 0; flip < flips; ++flip)
        widget_input::click(f.translationSwitch());
    // Nothing is confirmed yet: the controls keep the operator's choice.
    QCOMPARE(f.network->sent(), expected);
    QCOMPARE(f.box()->currentText(), displayNameOf(chosenCode));
}

void tst_SideBarSections::confirmationOfAnotherRoomIsIgnored()
{
    SectionsFixture f(QStringLiteral("side-bar-translation-other"));
    f.roomWithTranslation(SectionsRoomId, true, true, QStringLiteral("de"));
    Room* other = f.roomWithTranslation(OtherSectionsRoomId, true, true, QStringLiteral("de"));
    f.context->setCurrentRoom(SectionsRoomId);
    f.makeTranslation();
    f.box()->setCurrentText(displayNameOf(QStringLiteral("fr")));
    // The other room now has Italian with the switch off. If the section listened to every room,
    // this would overwrite the choice that is still waiting for its confirmation.
    other->setRoomTranslationSettings(RoomTranslationSettings(true, false, QStringLiteral("it")));
    QCOMPARE(f.box()->currentText(), displayNameOf(QStringLiteral("fr")));
    // The server's confirmation for the current room shows its settings.
    f.model->roomPool->findRoomByRoomId(SectionsRoomId)
        ->setRoomTranslationSettings(RoomTranslationSettings(true, false, QStringLiteral("fr")));
    QCOMPARE(f.box()->currentText(), displayNameOf(QStringLiteral("fr")));
    // The operator left the switch on and the confirmation says off, so the unchecked box can come
    // only from the room's new settings.
    QVERIFY(!f.translationSwitch()->isChecked());
    // The one command is the pick of French; neither room's update caused another.
    QCOMPARE(f.network->sent().size(), 1);
}

void tst_SideBarSections::roomChangeSendsNothing()
{
    SectionsFixture f(QStringLiteral("side-bar-translation-switching"));
    f.roomWithTranslation(SectionsRoomId, true, true, QStringLiteral("de"));
    f.roomWithTranslation(OtherSectionsRoomId, true, false, QStringLiteral(""));
    f.context->setCurrentRoom(SectionsRoomId);
    f.makeTranslation();
    // Both controls change here, from German and on to undetected and off. These changes come from
    // the program, so they must not reach the network.
    f.context->setCurrentRoom(OtherSectionsRoomId);
    QCOMPARE(f.box()->currentText(), QStringLiteral("-- Not detected --"));
    QVERIFY(!f.translationSwitch()->isChecked());
    QVERIFY(!f.translationSwitch()->isEnabled());
    f.context->setCurrentRoom(SectionsRoomId);
    QCOMPARE(f.box()->currentText(), displayNameOf(QStringLiteral("de")));
    QVERIFY(f.translationSwitch()->isChecked());
    // With -1 no room is current, and the section is disabled as it is for a start without a room.
    f.context->setCurrentRoom(-1);
    QVERIFY(!f.translation->configurationWidget()->isEnabled());
    QVERIFY(f.network->commands.isEmpty());
}

void tst_SideBarSections::sectionsKeepTheirExpandedState_data()
{
    // The group is the name in UiPrefs under which a section keeps its state. It differs in form
    // between the two sections, so each row gives it in full.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("group");
    QTest::newRow("automatic translation") << "translation"
                                           << "side_bar_RoomAutoTranslationsHeaderSwitch";
    QTest::newRow("canned responses") << "canned"
                                      << "side_bar_CannedResponsesWidget";
}

void tst_SideBarSections::sectionsKeepTheirExpandedState()
{
    QFETCH(QString, section);
    QFETCH(QString, group);

    SectionsFixture f(QStringLiteral("side-bar-sections-kept"));
    // The return type is spelled out because the two branches make different widget types, which a
    // lambda could not deduce to one.
    const auto make = [&f, &section]() -> std::unique_ptr<QWidget> {
        if (section == QLatin1String("translation"))
            return std::make_unique<RoomAutoTranslationsWidget>(f.context.get(), nullptr);
        return std::make_unique<CannedResponsesWidget>(f.context.get(), nullptr);
    };
    UiPrefs prefs(f.profile->profileName(), group);
    // Nothing is stored yet, so the expanded state found below is the section's own default and
    // not one left by an earlier run.
    QVERIFY(!prefs.getValue(QStringLiteral("IsChecked")).isValid());

    std::unique_ptr<QWidget> widget = make();
    widget->show();
    auto* header = widget->findChild<HeaderSwitch*>();
    QVERIFY(header);
    QWidget* target = header->targetWidget();
    // The widget that the header shows and hides must belong to the same section, or the
    // visibility checks would look at the wrong one.
    QVERIFY(target && target->parent() == widget.get());
    QVERIFY(header->isChecked());
    QVERIFY(target->isVisible());
    widget_input::click(header);
    QVERIFY(!target->isVisible());
    // Nothing is written while the section lives.
    QVERIFY(!prefs.getValue(QStringLiteral("IsChecked")).isValid());
    // Destroying the section is what writes its state, so the value is read only after this.
    widget.reset();
    QCOMPARE(prefs.getValue(QStringLiteral("IsChecked")).toBool(), false);

    widget = make();
    widget->show();
    // The old header was destroyed with its section, so the pointer is looked up again.
    header = widget->findChild<HeaderSwitch*>();
    QVERIFY(!header->isChecked());
    QVERIFY(!header->targetWidget()->isVisible());
    widget_input::click(header);
    widget.reset();
    // A missing value would read as false, so true shows that expanding is stored as well and
    // replaces the earlier false.
    QCOMPARE(prefs.getValue(QStringLiteral("IsChecked")).toBool(), true);
}

TALVORA_TEST_CLASS(tst_SideBarSections)
#include "tst_sidebarsections.moc"
