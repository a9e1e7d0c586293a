/*
 * Checks the map's options page through its controls: which values they show, the limits of the
 * interval, and that a change is stored at once under the right key. The fixture can write a
 * section into a fresh profile, then shows an OptionsWidget holding only this page and lets it
 * load. The tests work the controls and read the section back from the profile. Controls are found
 * by object name, which is the key they edit, so one list of keys serves both the lookup and the
 * comparison of stored values.
 */
#include "application_config_core/applicationconfig.h"
#include "application_config_core/profile.h"
#include "geo_location_map_view/geolocationmapconfig.h"
#include "geo_location_map_view/geolocationmapview.h"
#include "options_gui_kit/optionspage.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QPointer>
#include <QSpinBox>
#include <QTest>

#include <functional>

using geo_location_map_view_impl::GeoLocationMapConfig;

namespace {

/// Every key of the section, in its stored order; the page's controls are
/// named after the keys they edit.
const QList<QString> Keys { "m_showClocksTimeZones", "m_showGrid", "m_showNewVisitorToolTipIntervalSec", "m_showDayNightShadow",
    "m_colorizeTimeZones" };

// Reads the section in its stored text form, so booleans and the number can be compared alike. A
// key the section doesn't write gets a marker text, which keeps it apart from an empty value.
QMap<QString, QString> storedTexts(const Profile* profile)
{
    const Opts opts = GeoLocationMapConfig::getFrom(profile).toOpts();
    QMap<QString, QString> texts;
    for (const QString& key : Keys)
        texts.insert(key, opts.getString(key, QStringLiteral("<none>")));
    return texts;
}

// Each fixture has a profile of its own: the settings store outlives it.
int optionsPageProfiles = 0;

/// A profile whose section is first set by `edit`, and an options widget of it
/// holding only the map's page, shown and loaded.
struct OptionsPageFixture
{
    // Without edit nothing is written, and the page loads what the new profile holds.
    explicit OptionsPageFixture(const std::function<void(GeoLocationMapConfig&)>& edit = {})
        : config(nullptr)
        , profile(config.getOrCreateProfile(QStringLiteral("options%1").arg(++optionsPageProfiles)))
    {
        widget = new OptionsWidget(profile);
        page = GeoLocationMapView::createOptionsPage(widget);
        // Comes after createOptionsPage, which registers the section with the profile, and before
        // the page loads, so the controls start with the edited values.
        if (edit) {
            GeoLocationMapConfig section = GeoLocationMapConfig::getFrom(profile);
            edit(section);
            section.saveTo(profile);
        }
        // The widget loads the pages it has on its first event-loop turn.
        widget->addOptionsPage(page);
        widget->resize(800, 500);
        widget->show();
        // A QVERIFY here would only leave the constructor, and the test would go on with a
        // half-built fixture; qFatal ends the run instead.
        if (!QTest::qWaitForWindowExposed(widget))
            qFatal("The options widget was not shown");
        // Gives the posted load its turn, so the controls are filled before a test reads them.
        QCoreApplication::processEvents();
    }
    ~OptionsPageFixture()
    {
        // If the widget has already deleted itself, the QPointer is null and delete does nothing.
        delete widget.data();
        // Members are destroyed after this body, so whatever is deleted here can still reach the
        // profile and its config.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OptionsPageFixture(const OptionsPageFixture&) = delete;
    OptionsPageFixture& operator=(const OptionsPageFixture&) = delete;

    // Null when the page has no check box of that name; callers pass only the keys of booleans, as
    // the interval has a spin box.
    MCheckBox* checkBox(const QString& key) const { return page->findChild<MCheckBox*>(key); }
    QSpinBox* spinBox() const { return page->findChild<QSpinBox*>(QStringLiteral("m_showNewVisitorToolTipIntervalSec")); }
    /// Whether each control shows what the section holds.
    bool shows(const GeoLocationMapConfig& section) const
    {
        return checkBox("m_showClocksTimeZones")->isChecked() == section.m_showClocksTimeZones
            && checkBox("m_showGrid")->isChecked() == section.m_showGrid && spinBox()->value() == section.m_showNewVisitorToolTipIntervalSec
            && checkBox("m_showDayNightShadow")->isChecked() == section.m_showDayNightShadow
            && checkBox("m_colorizeTimeZones")->isChecked() == section.m_colorizeTimeZones;
    }

    ApplicationConfig config;
    Profile* profile;
    QPointer<OptionsWidget> widget; // Owned, unless it deleted itself.
    OptionsPage* page;
};

} // namespace

class tst_GeoLocationMapOptionsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdByTheFacade();
    void loadsStoredValuesAndDefaults();
    void intervalStaysWithinItsRange_data();
    void intervalStaysWithinItsRange();
    void eachControlSavesItsOwnKeyAtOnce_data();
    void eachControlSavesItsOwnKeyAtOnce();
};

void tst_GeoLocationMapOptionsPage::createdByTheFacade()
{
    OptionsPageFixture f;
    QCOMPARE(f.page->name(), QStringLiteral("geo_location_map_view_impl::GeoLocationMapOptionsPage"));
    QCOMPARE(f.page->title(), QStringLiteral("Geo-Location"));
    QVERIFY(!f.page->icon().isNull());
    QCOMPARE(f.page->autoSavePolicy(), OptionsPage::SaveEachChange);
    // Registered with the page: the profile has the section.
    QVERIFY(f.profile->configSections().findConfigSectionByClassName(GeoLocationMapConfig::ClassName) != nullptr);
    // These limits belong to the spin box itself; intervalStaysWithinItsRange shows what they do
    // to stored values outside them.
    QCOMPARE(f.spinBox()->minimum(), 1);
    QCOMPARE(f.spinBox()->maximum(), 999);
}

void tst_GeoLocationMapOptionsPage::loadsStoredValuesAndDefaults()
{
    const auto edit = [](GeoLocationMapConfig& section) {
        section.m_showClocksTimeZones = false;
        section.m_showGrid = false;
        section.m_showNewVisitorToolTipIntervalSec = 7;
        section.m_colorizeTimeZones = false;
    };
    OptionsPageFixture f(edit);
    // The same edit on a section with default values gives the expected state. It leaves
    // m_showDayNightShadow alone, so that box must still show its default.
    GeoLocationMapConfig stored;
    edit(stored);
    QVERIFY(f.shows(stored));

    // The "Default" link: the defaults fill the controls and, as every change
    // on this page, are stored at once.
    f.page->load(true);
    QVERIFY(f.shows(GeoLocationMapConfig::getDefault()));
    // Checked as a plain number too, so a change of the default itself is noticed here.
    QCOMPARE(f.spinBox()->value(), 30);
    QVERIFY(GeoLocationMapConfig::getFrom(f.profile) == GeoLocationMapConfig::getDefault());
}

void tst_GeoLocationMapOptionsPage::intervalStaysWithinItsRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");

    // A stored value outside 1 to 999 is shown as the nearer end: 0 and -5 become 1, and 5000
    // becomes 999.
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("lowest") << 1 << 1;
    QTest::newRow("highest") << 999 << 999;
    QTest::newRow("beyond") << 5000 << 999;
}

void tst_GeoLocationMapOptionsPage::intervalStaysWithinItsRange()
{
    QFETCH(int, stored);
    QFETCH(int, shown);

    // Written straight to the profile, past the spin box, so that a value out of range can reach
    // the page at all.
    OptionsPageFixture f([&](GeoLocationMapConfig& section) { section.m_showNewVisitorToolTipIntervalSec = stored; });
    QCOMPARE(f.spinBox()->value(), shown);
    // Shown is what the next save stores.
    f.page->save();
    // With 5000 stored at first, the profile holds 999 after the save.
    QCOMPARE(GeoLocationMapConfig::getFrom(f.profile).m_showNewVisitorToolTipIntervalSec, shown);
}

void tst_GeoLocationMapOptionsPage::eachControlSavesItsOwnKeyAtOnce_data()
{
    QTest::addColumn<QString>("key");
    // One row for each key, named after it, so a failure tells which control is at fault and a key
    // added to the list is tested as well.
    for (const QString& key : Keys)
        QTest::newRow(qPrintable(key)) << key;
}

void tst_GeoLocationMapOptionsPage::eachControlSavesItsOwnKeyAtOnce()
{
    QFETCH(QString, key);

    OptionsPageFixture f;
    // Taken after the page has loaded, so the comparison sees only what the one control below
    // changes.
    const QMap<QString, QString> before = storedTexts(f.profile);
    // The interval is the one key without a check box. stepUp takes it from its default of 30 to
    // 31, and a click flips any of the others, so the stored text must differ in each case.
    if (key == QLatin1String("m_showNewVisitorToolTipIntervalSec"))
        f.spinBox()->stepUp();
    else
        widget_input::click(f.checkBox(key));
    // Saved without OK or Apply.
    const QMap<QString, QString> after = storedTexts(f.profile);
    // Comparing the whole list of changed keys catches a control that stores nothing as well as
    // one that also changes another key.
    QList<QString> changed;
    for (const QString& each : Keys) {
        if (before.value(each) != after.value(each))
            changed.append(each);
    }
    QCOMPARE(changed, QList<QString> { key });
}

TALVORA_TEST_CLASS(tst_GeoLocationMapOptionsPage)

#include "tst_geolocationmapoptionspage.moc"
