/*
 * Exercises the spelling options page inside an options widget, with a fixture that decides which
 * dictionary names exist on disk. A test typically writes settings into the fixture's profile,
 * then adds and loads the page, works its controls, and checks their state or the stored keys
 * after a save. Stored values are compared as the texts the section writes, so one helper can name
 * exactly the keys that changed. The order matters: the page shows what the profile held when it
 * was loaded, so settings have to be stored first.
 */
#include "spell_checker/src/impl/languageslistwidget.h"
#include "spell_checker/src/impl/languageswidget.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/spellcheckerimpl.h"
#include "spell_checker/src/spellchecker.h"

#include "options_gui_kit/optionspage.h"
#include "optionspagefixture.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using spell_checker_impl::LanguagesListWidget;
using spell_checker_impl::LanguagesWidget;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_tests::OptionsPageFixture;

namespace {

const QString English = QStringLiteral("English (USA)");
const QString Deutsch = QStringLiteral("deutsch");

/// Every key of the section, in its stored order.
const QList<QString> Keys { "m_bDisableSpellChecker", "m_bCaseSensitive", "m_bSplitHyphenatedWords", "m_bStripPossessives",
    "m_bCheckRepeatedWords", "m_bIgnoreAllCapsWord", "m_bIgnoreCappedWord", "m_bIgnoreMixedCase", "m_bIgnoreMixedDigits",
    "m_bSuggestPhonetic", "m_bSuggestSplitWords", "m_bSplitContractedWords", "m_bSplitWords", "m_maxSuggestCount", "m_dictionaries" };

// Goes through toOpts, so the values are seen in their stored spelling. A missing key gets a text
// of its own and so counts as a change instead of passing unnoticed.
QMap<QString, QString> storedTexts(const Profile* profile)
{
    const Opts opts = SpellCheckerConfig::getFrom(profile).toOpts();
    QMap<QString, QString> texts;
    for (const QString& key : Keys)
        texts.insert(key, opts.getString(key, QStringLiteral("<none>")));
    return texts;
}

/// The keys whose stored text differs.
QList<QString> changedKeys(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    // Walking Keys instead of the maps gives the result in stored order; a QMap would sort by
    // name.
    QList<QString> keys;
    for (const QString& key : Keys) {
        if (before.value(key) != after.value(key))
            keys.append(key);
    }
    return keys;
}

} // namespace

class tst_SpellCheckerOptionsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdAndOpenedByTheFacade();
    void groupsFollowTheSwitchAndTheSelection_data();
    void groupsFollowTheSwitchAndTheSelection();
    void loadsStoredValuesAndDefaults();
    void eachControlSavesItsOwnKey_data();
    void eachControlSavesItsOwnKey();
    void savingKeepsNamesNotOnDisk_data();
    void savingKeepsNamesNotOnDisk();
    void choosingInTheListMarksThePageChanged();

private:
    /// The page of the fixture's options widget, shown and loaded; the widget
    /// loads only the pages it has on its first event-loop turn.
    static OptionsPage* addPage(OptionsPageFixture& fixture)
    {
        OptionsPage* page = SpellChecker::createOptionsPage(fixture.optionsWidget);
        fixture.optionsWidget->addOptionsPage(page);
        fixture.showAndLoad();
        fixture.optionsWidget->setCurrentOptionsPage(page->name());
        return page;
    }
    template <typename T> static T* child(const OptionsPage* page, const QString& objectName)
    {
        T* found = page->findChild<T*>(objectName);
        // QVERIFY returns without a value and so cannot be used in a function that returns one. A
        // missing child ends the run here, naming the control, instead of crashing later on a null
        // pointer.
        if (found == nullptr)
            qFatal("No child %s", qPrintable(objectName));
        return found;
    }
    static void store(Profile* profile, const std::function<void(SpellCheckerConfig&)>& edit)
    {
        // No page exists yet when the tests call this, so the section may not be registered.
        // Without it getFrom would hand out the default and log an error.
        spell_checker_impl::SpellCheckerImpl::registerConfigSection();
        SpellCheckerConfig config = SpellCheckerConfig::getFrom(profile);
        edit(config);
        config.saveTo(profile);
    }
};

void tst_SpellCheckerOptionsPage::createdAndOpenedByTheFacade()
{
    // Nothing is stored beforehand: store() would register the section itself and hide a page that
    // fails to.
    OptionsPageFixture fixture({ English });
    OptionsPage* page = addPage(fixture);
    QCOMPARE(page->name(), QStringLiteral("spell_checker_impl::SpellCheckerOptionsPage"));
    QCOMPARE(page->title(), QStringLiteral("Spelling"));
    QCOMPARE(page->autoSavePolicy(), OptionsPage::SaveOnApply);
    QVERIFY(!page->icon().isNull());
    // The section was registered with the page: the profile has it.
    QVERIFY(fixture.profile->configSections().findConfigSectionByClassName(SpellCheckerConfig::ClassName) != nullptr);

    // Only the request is checked here: the profile's signal carries the page's name as its second
    // argument, which tells the receiver what to open.
    QSignalSpy requested(fixture.profile, &Profile::showOptionsWidgetRequested);
    SpellChecker::showOptionsPage(fixture.profile);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(1).toString(), page->name());
}

void tst_SpellCheckerOptionsPage::groupsFollowTheSwitchAndTheSelection_data()
{
    // Off disables all four groups. On enables the languages, and the three option groups only if
    // a selected name has a dictionary on disk: Klingon is selected but absent, so it counts like
    // an empty selection.
    QTest::addColumn<bool>("off");
    QTest::addColumn<QList<QString>>("dictionaries");
    QTest::addColumn<bool>("languagesEnabled");
    QTest::addColumn<bool>("optionsEnabled");

    QTest::newRow("off") << true << QList<QString> { English } << false << false;
    QTest::newRow("off, nothing selected") << true << QList<QString> {} << false << false;
    QTest::newRow("on, nothing selected") << false << QList<QString> {} << true << false;
    QTest::newRow("on, a name not on disk") << false << QList<QString> { "Klingon" } << true << false;
    QTest::newRow("on, one selected") << false << QList<QString> { Deutsch } << true << true;
}

void tst_SpellCheckerOptionsPage::groupsFollowTheSwitchAndTheSelection()
{
    QFETCH(bool, off);
    QFETCH(QList<QString>, dictionaries);
    QFETCH(bool, languagesEnabled);
    QFETCH(bool, optionsEnabled);

    OptionsPageFixture fixture({ English, Deutsch });
    store(fixture.profile, [&](SpellCheckerConfig& config) {
        config.m_bDisableSpellChecker = off;
        config.m_dictionaries = dictionaries;
    });
    OptionsPage* page = addPage(fixture);
    const auto groupsMatch = [&](bool languages, bool options) {
        return child<MGroupBox>(page, "languagesGroup")->isEnabled() == languages
            && child<MGroupBox>(page, "generalOptionsGroup")->isEnabled() == options
            && child<MGroupBox>(page, "suggestOptionsGroup")->isEnabled() == options
            && child<MGroupBox>(page, "languageDependentOptionsGroup")->isEnabled() == options;
    };
    auto* disable = child<MCheckBox>(page, "m_bDisableSpellChecker");
    // The switch itself has to stay usable in each state, or it could not be turned back on.
    QVERIFY(disable->isEnabled());
    QVERIFY(groupsMatch(languagesEnabled, optionsEnabled));

    // Flipped on the page, the groups follow at once.
    widget_input::click(disable);
    // The box is ticked when checking is off, so one click turns off = true into an unticked box
    // and the other way round.
    QVERIFY(disable->isChecked() != off);
    // Turning it on brings the languages back, but the options still depend on the selection: the
    // row with English enables them, the row with nothing selected does not. Turning it off
    // disables all four groups.
    if (off)
        QVERIFY(groupsMatch(true, !child<LanguagesWidget>(page, "languagesWidget")->selectedLanguages().isEmpty()));
    else
        QVERIFY(groupsMatch(false, false));
}

void tst_SpellCheckerOptionsPage::loadsStoredValuesAndDefaults()
{
    OptionsPageFixture fixture({ English, Deutsch });
    store(fixture.profile, [](SpellCheckerConfig& config) {
        config.m_bCaseSensitive = false;
        config.m_bSuggestPhonetic = true;
        config.m_bSplitWords = true;
        config.m_maxSuggestCount = 40; // Beyond the spin box: shown as its maximum.
        config.m_dictionaries = { Deutsch };
    });
    OptionsPage* page = addPage(fixture);
    auto* languages = child<LanguagesWidget>(page, "languagesWidget");
    QVERIFY(!child<MCheckBox>(page, "m_bCaseSensitive")->isChecked());
    QVERIFY(child<MCheckBox>(page, "m_bSuggestPhonetic")->isChecked());
    QVERIFY(child<MCheckBox>(page, "m_bSplitWords")->isChecked());
    QCOMPARE(child<MSpinBox>(page, "m_maxSuggestCount")->value(), 20);
    QCOMPARE(languages->selectedLanguages(), QList<QString> { Deutsch });
    QCOMPARE(languages->label()->text(), Deutsch);

    // The defaults fill the controls; the section stays as stored.
    QSignalSpy updated(fixture.profile, &Profile::profileUpdated);
    const QMap<QString, QString> before = storedTexts(fixture.profile);
    page->load(true);
    const SpellCheckerConfig& defaults = SpellCheckerConfig::getDefault();
    QCOMPARE(child<MCheckBox>(page, "m_bCaseSensitive")->isChecked(), defaults.m_bCaseSensitive);
    QCOMPARE(child<MCheckBox>(page, "m_bSuggestPhonetic")->isChecked(), defaults.m_bSuggestPhonetic);
    QCOMPARE(child<MCheckBox>(page, "m_bSplitWords")->isChecked(), defaults.m_bSplitWords);
    QCOMPARE(child<MSpinBox>(page, "m_maxSuggestCount")->value(), defaults.m_maxSuggestCount);
    QCOMPARE(languages->selectedLanguages(), QList<QString> { English });
    // A posted update would arrive only through the event loop; without this turn a count of 0
    // would prove little.
    QCoreApplication::processEvents();
    QCOMPARE(updated.count(), 0);
    QCOMPARE(storedTexts(fixture.profile), before);
}

void tst_SpellCheckerOptionsPage::eachControlSavesItsOwnKey_data()
{
    // The controls are named after the keys they edit.
    QTest::addColumn<QString>("key");
    // The dictionaries are chosen in a list rather than by a single control, and their saving has
    // its own test below. The other 14 of the 15 keys each get a row.
    for (const QString& key : Keys) {
        if (key != QLatin1String("m_dictionaries"))
            QTest::newRow(qPrintable(key)) << key;
    }
}

void tst_SpellCheckerOptionsPage::eachControlSavesItsOwnKey()
{
    QFETCH(QString, key);

    OptionsPageFixture fixture({ English });
    OptionsPage* page = addPage(fixture);
    QVERIFY(!page->hasUnsavedChanges());
    const QMap<QString, QString> before = storedTexts(fixture.profile);
    // A plain findChild, since a null result is expected here: it tells the check boxes from the
    // spin box. stepUp takes the default 6 to 7, and toggle flips the box, so the value differs
    // from the stored one in each row.
    if (auto* spinBox = page->findChild<MSpinBox*>(key))
        spinBox->stepUp();
    else
        child<MCheckBox>(page, key)->toggle();
    QVERIFY(page->hasUnsavedChanges());
    page->save();
    // Exactly the one key may differ. This catches a control tied to the wrong key, and also a
    // save that alters other values: switching the checker off disables the groups, yet their
    // settings are saved as they were.
    QCOMPARE(changedKeys(before, storedTexts(fixture.profile)), QList<QString> { key });
}

void tst_SpellCheckerOptionsPage::savingKeepsNamesNotOnDisk_data()
{
    // Saving must not drop names that have no dictionary on disk. With deutsch,Klingon stored and
    // only deutsch on disk, toggling deutsch off leaves Klingon. With Klingon,deutsch stored and
    // both English and deutsch on disk, adding English gives English (USA),deutsch,Klingon: the
    // names on disk first, the missing one after them.
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QList<QString>>("onDisk");
    QTest::addColumn<QString>("storedText"); // The stored text of m_dictionaries.
    QTest::addColumn<QString>("toggled"); // A name toggled in the list, or none.
    QTest::addColumn<QString>("savedText");

    QTest::newRow("no folder, default kept") << false << QList<QString> {} << ""
                                             << ""
                                             << "English (USA)";
    QTest::newRow("no folder, two kept") << false << QList<QString> {} << "deutsch,English (USA)"
                                         << ""
                                         << "deutsch,English (USA)";
    QTest::newRow("nothing selected stays so") << true << QList<QString> { English } << "NOTSELECTED"
                                               << ""
                                               << "NOTSELECTED";
    QTest::newRow("unchanged selection") << true << QList<QString> { English, Deutsch } << "English (USA),deutsch"
                                         << ""
                                         << "English (USA),deutsch";
    QTest::newRow("one removed, missing one kept") << true << QList<QString> { Deutsch } << "deutsch,Klingon"
                                                   << "deutsch"
                                                   << "Klingon";
    QTest::newRow("one added beside a missing one") << true << QList<QString> { English, Deutsch } << "Klingon,deutsch"
                                                    << "English (USA)"
                                                    << "English (USA),deutsch,Klingon";
}

void tst_SpellCheckerOptionsPage::savingKeepsNamesNotOnDisk()
{
    QFETCH(bool, folderExists);
    QFETCH(QList<QString>, onDisk);
    QFETCH(QString, storedText);
    QFETCH(QString, toggled);
    QFETCH(QString, savedText);

    OptionsPageFixture fixture(onDisk, folderExists);
    store(fixture.profile, [&](SpellCheckerConfig& config) {
        // Each row gives stored text, not a list, so it is put into the section's tree and read
        // back. Starting from toOpts keeps the other keys at their values.
        Opts opts = config.toOpts();
        opts.putString(QStringLiteral("m_dictionaries"), storedText);
        config.fromOpts(opts);
    });
    OptionsPage* page = addPage(fixture);
    if (!toggled.isEmpty()) {
        // A click on the label opens the list. It is looked up beneath the options widget, not
        // beneath the page, and its check boxes are named after the dictionaries.
        widget_input::click(child<LanguagesWidget>(page, "languagesWidget")->label());
        auto* list = fixture.optionsWidget->findChild<LanguagesListWidget*>();
        QVERIFY(list != nullptr);
        list->findChild<MCheckBox*>(toggled)->toggle();
    }
    QSignalSpy updated(fixture.profile, &Profile::profileUpdated);
    page->save();
    // Gives a posted update the chance to arrive before it is counted; one toggle must cause
    // exactly one.
    QCoreApplication::processEvents();
    QCOMPARE(storedTexts(fixture.profile).value(QStringLiteral("m_dictionaries")), savedText);
    // Saving what was loaded is no change at all.
    QCOMPARE(updated.count(), toggled.isEmpty() ? 0 : 1);
}

void tst_SpellCheckerOptionsPage::choosingInTheListMarksThePageChanged()
{
    OptionsPageFixture fixture({ English, Deutsch });
    store(fixture.profile, [](SpellCheckerConfig& config) { config.m_dictionaries = {}; });
    OptionsPage* page = addPage(fixture);
    auto* general = child<MGroupBox>(page, "generalOptionsGroup");
    QVERIFY(!general->isEnabled());
    QVERIFY(!page->hasUnsavedChanges());

    widget_input::click(child<LanguagesWidget>(page, "languagesWidget")->label());
    auto* list = fixture.optionsWidget->findChild<LanguagesListWidget*>();
    QVERIFY(list != nullptr);
    list->findChild<MCheckBox*>(Deutsch)->toggle();
    // No save has happened yet: the mark, the group and the label follow the choice in the list at
    // once.
    QVERIFY(page->hasUnsavedChanges());
    QVERIFY(general->isEnabled());
    QCOMPARE(child<LanguagesWidget>(page, "languagesWidget")->label()->text(), Deutsch);
}

TALVORA_TEST_CLASS(tst_SpellCheckerOptionsPage)

#include "tst_spellcheckeroptionspage.moc"
