/*
 * Tests the page that edits the visitor table section of a profile, from the boxes on screen to
 * the values stored. OptionsPageFixture prepares the section, builds the page through the facade
 * and shows it, so the page has loaded the prepared values by the time a test begins. Boxes are
 * addressed by a 1-based number: thirty of them edit one flag each, and 20 to 22 form a radio
 * group for the page URL mode. Several tests change a box and read the profile straight back with
 * no save call between, which is how they prove that a change is saved at once.
 */
#include "visitor_list_view/src/impl/visitorlistoptionspage.h"
#include "visitor_list_view/visitorlistview.h"

#include "application_config_core/profile.h"
#include "config/visitortableconfig.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include <functional>

using visitor_list_view_impl::VisitorListOptionsPage;

namespace {

// The keys of the boxes that edit one flag each, by box number (1-based); 20 to 22 edit the page URL mode.
const QMap<int, QString>& boolKeys()
{
    // Static so that every call returns the same map: the data slot takes cbegin() and cend() from
    // separate calls, and the two iterators must belong to one container.
    static const QMap<int, QString> keys {
        { 1, "m_showToolBar" },
        { 2, "m_showOnlyVisitorsInChat" },
        { 3, "m_showGeneralInfoTooltip" },
        { 4, "m_showLocationColumn" },
        { 5, "m_showCountryFlag" },
        { 6, "m_showCountryName" },
        { 7, "m_showRegion" },
        { 8, "m_showCity" },
        { 9, "m_showZipCode" },
        { 10, "m_showLocalTimeColumn" },
        { 11, "m_showIpAddressColumn" },
        { 12, "m_showHostColumn" },
        { 13, "m_showIspColumn" },
        { 14, "m_showChatStatusColumn" },
        { 15, "m_showChatStatusIcon" },
        { 16, "m_showChatStatusText" },
        { 17, "m_showHitsColumn" },
        { 18, "m_showDurationColumn" },
        { 19, "m_showCurrentPageColumn" },
        { 23, "m_showCustomFieldsColumn" },
        { 24, "m_showReferrerColumn" },
        { 25, "m_showReferrerIcon" },
        { 26, "m_extractSearchPhrase" },
        { 27, "m_showBrowserColumn" },
        { 28, "m_showBrowserIcon" },
        { 29, "m_showBrowserName" },
        { 30, "m_showOsColumn" },
        { 31, "m_showOsIcon" },
        { 32, "m_showOsName" },
        { 33, "m_showUserAgentColumn" },
    };
    return keys;
}

QMap<QString, QString> stored(const Profile* profile)
{
    const Opts opts = VisitorTableConfig::getFrom(profile).toOpts();
    QMap<QString, QString> texts;
    for (const QString& key : boolKeys())
        texts.insert(key, opts.getString(key, QStringLiteral("<none>")));
    texts.insert(
        QStringLiteral("m_currentPageUrlShowMode"), opts.getString(QStringLiteral("m_currentPageUrlShowMode"), QStringLiteral("<none>")));
    return texts;
}

/// An options widget of a fresh profile holding only the "Visitors" page,
/// shown and loaded; the section is first set by `edit`.
struct OptionsPageFixture
{
    // The edit has to be saved before the page is built, since the page shows what it finds in the
    // profile. It is made in a copy of the section and takes effect with saveTo; without an edit
    // the fresh profile is used as it is.
    explicit OptionsPageFixture(const QString& name, const std::function<void(VisitorTableConfig&)>& edit = {})
        : profile(view_context_test::freshProfile(name))
    {
        if (edit) {
            VisitorTableConfig section = VisitorTableConfig::getFrom(profile);
            edit(section);
            section.saveTo(profile);
        }
        widget = new OptionsWidget(profile);
        // The cast is unchecked and relies on the facade creating this very class; with another
        // one, later uses of page would be undefined.
        page = static_cast<VisitorListOptionsPage*>(VisitorListView::createOptionsPage(widget));
        widget->addOptionsPage(page);
        widget->resize(900, 700);
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget))
            qFatal("The options widget was not shown");
        QCoreApplication::processEvents();
    }
    // The QPointer is null if the widget already deleted itself, and deleting null does nothing.
    // Objects released with deleteLater() wait for the event loop, so their deletion is forced
    // here and does not spill into the next test.
    ~OptionsPageFixture()
    {
        delete widget.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OptionsPageFixture(const OptionsPageFixture&) = delete;
    OptionsPageFixture& operator=(const OptionsPageFixture&) = delete;

    MCheckBox* box(int number) const { return page->checkBoxes().at(number - 1); }
    // Gives a list and not a single number, so that no checked box, or two at once, also fails a
    // comparison.
    QList<int> checkedModes() const
    {
        QList<int> checked;
        for (int number = 20; number <= 22; ++number) {
            if (box(number)->isChecked())
                checked.append(number);
        }
        return checked;
    }

    Profile* profile;
    QPointer<OptionsWidget> widget; // Owned, unless it deleted itself.
    VisitorListOptionsPage* page;
};

} // namespace

// The "Visitors" options page: its 33 boxes, which of them depend on a
// column's box, and each change saved at once.
class tst_VisitorListOptionsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdByTheFacade();
    void columnListShowsTheColumnsPage();
    void eachBoxSavesItsOwnKeyAtOnce_data();
    void eachBoxSavesItsOwnKeyAtOnce();
    void disabledBoxesKeepAndSaveTheirState();
    void oneUrlModeAfterEachLoad_data();
    void oneUrlModeAfterEachLoad();
    void urlModeBoxSavesItsMode();
    void restoringDefaultsSavesThem();
};

void tst_VisitorListOptionsPage::createdByTheFacade()
{
    OptionsPageFixture f(QStringLiteral("options-facade"));
    QCOMPARE(f.page->name(), QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage"));
    QCOMPARE(f.page->title(), QStringLiteral("Visitors"));
    QVERIFY(!f.page->icon().isNull());
    QCOMPARE(f.page->autoSavePolicy(), OptionsPage::SaveEachChange);
    QCOMPARE(f.page->findChildren<MCheckBox*>().size(), 33);
    QCOMPARE(f.page->checkBoxes().size(), 33);
    for (int number = 20; number <= 22; ++number)
        QCOMPARE(f.box(number)->mode(), MCheckBox::RadioButton);
    QCOMPARE(f.box(1)->text(), QStringLiteral("Show tool bar"));
    QCOMPARE(f.box(14)->text(), QStringLiteral("Show \"Chat Status\" column"));
    QCOMPARE(f.box(33)->text(), QStringLiteral("Show \"User Agent\" column"));
}

void tst_VisitorListOptionsPage::columnListShowsTheColumnsPage()
{
    OptionsPageFixture f(QStringLiteral("options-columns"));
    QListWidget* list = f.page->columnList();
    QCOMPARE(list->count(), 14);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Location"));
    QCOMPARE(list->item(13)->text(), QStringLiteral("User Agent"));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(f.page->columnPages()->currentIndex(), 0);
    // Row and page index run in step: row 11 shows page 11, which holds box 27, the one for the
    // Browser column.
    list->setCurrentRow(11);
    QCOMPARE(f.page->columnPages()->currentIndex(), 11);
    QVERIFY(f.page->columnPages()->currentWidget()->isAncestorOf(f.box(27)));
}

void tst_VisitorListOptionsPage::eachBoxSavesItsOwnKeyAtOnce_data()
{
    QTest::addColumn<int>("number");
    for (auto it = boolKeys().cbegin(); it != boolKeys().cend(); ++it)
        QTest::addRow("%d %s", it.key(), qPrintable(it.value())) << it.key();
}

void tst_VisitorListOptionsPage::eachBoxSavesItsOwnKeyAtOnce()
{
    QFETCH(int, number);
    OptionsPageFixture f(QStringLiteral("options-each"));
    f.page->columnList()->setCurrentRow(0);
    // The box must be on the visible column page to be clicked.
    for (int row = 0; row < 14; ++row) {
        // The stack shows one column page at a time, so rows are tried until the box is visible.
        // Box 27, for example, appears at row 11; a box outside the stack would be found at row 0.
        f.page->columnList()->setCurrentRow(row);
        if (f.box(number)->isVisible())
            break;
    }
    const QMap<QString, QString> before = stored(f.profile);
    widget_input::click(f.box(number));
    const QMap<QString, QString> after = stored(f.profile);
    QStringList changed;
    // Comparing the whole snapshot catches a box tied to the wrong key as well as one that changes
    // a second key along with its own: the list must hold one name, the one boolKeys() gives for
    // the number.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            changed.append(it.key());
    }
    QCOMPARE(changed, QStringList { boolKeys().value(number) });
}

void tst_VisitorListOptionsPage::disabledBoxesKeepAndSaveTheirState()
{
    // Region starts off while the country flag is on, so the saved values below show that
    // disabling the dependents neither clears nor sets them.
    OptionsPageFixture f(QStringLiteral("options-dependent"), [](VisitorTableConfig& config) { config.m_showRegion = false; });
    f.box(4)->setChecked(false);
    for (int number = 5; number <= 9; ++number)
        QVERIFY2(!f.box(number)->isEnabled(), qPrintable(QString::number(number)));
    QVERIFY(f.box(10)->isEnabled());
    const VisitorTableConfig& saved = VisitorTableConfig::getFrom(f.profile);
    QVERIFY(!saved.m_showLocationColumn);
    QVERIFY(saved.m_showCountryFlag);
    QVERIFY(!saved.m_showRegion);

    // Each column box rules its own dependents only.
    f.box(4)->setChecked(true);
    // Box 30 rules 31 and 32; boxes 5 and 28 belong to other columns that are shown, so they must
    // stay enabled.
    f.box(30)->setChecked(false);
    QVERIFY(f.box(5)->isEnabled());
    QVERIFY(!f.box(31)->isEnabled() && !f.box(32)->isEnabled());
    QVERIFY(f.box(28)->isEnabled());
}

void tst_VisitorListOptionsPage::oneUrlModeAfterEachLoad_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("logged");
    QTest::newRow("full") << 0 << 20 << false;
    QTest::newRow("without protocol") << 1 << 21 << false;
    QTest::newRow("without protocol and host") << 2 << 22 << false;
    // Modes 0 to 2 map to box 20 plus the mode. The page does not know 3, so it falls back to box
    // 20 and logs the number.
    QTest::newRow("unknown number") << 3 << 20 << true;
}

void tst_VisitorListOptionsPage::oneUrlModeAfterEachLoad()
{
    QFETCH(int, mode);
    QFETCH(int, checked);
    QFETCH(bool, logged);
    // Capture has to start before the fixture, whose constructor loads the page and so brings
    // about the message.
    LogCapture log;
    OptionsPageFixture f(QStringLiteral("options-mode"),
        [mode](VisitorTableConfig& config) { config.m_currentPageUrlShowMode = VisitorTableConfig::CurrentPageUrlShowMode(mode); });
    QCOMPARE(f.checkedModes(), QList<int> { checked });
    QCOMPARE(log.anyLineContains(QStringLiteral("Unexpected VisitorTableConfig::CurrentPageUrlShowMode: %1").arg(mode)), logged);
    // Loading again from another mode leaves one box checked.
    f.page->load(false);
    QCOMPARE(f.checkedModes(), QList<int> { checked });
    f.page->save();
    // The box number minus 20 is the mode. In the row with 3 the fallback is what gets saved: 20 -
    // 20 = 0.
    QCOMPARE(int(VisitorTableConfig::getFrom(f.profile).m_currentPageUrlShowMode), checked - 20);
}

void tst_VisitorListOptionsPage::urlModeBoxSavesItsMode()
{
    OptionsPageFixture f(QStringLiteral("options-mode-click"));
    // The clicks below need boxes 20 to 22 visible, so their column page is selected first.
    f.page->columnList()->setCurrentRow(8);
    widget_input::click(f.box(22));
    QCOMPARE(f.checkedModes(), QList<int> { 22 });
    QCOMPARE(VisitorTableConfig::getFrom(f.profile).m_currentPageUrlShowMode, VisitorTableConfig::RemoveProtocolAndHost);
    widget_input::click(f.box(21));
    QCOMPARE(f.checkedModes(), QList<int> { 21 });
    QCOMPARE(VisitorTableConfig::getFrom(f.profile).m_currentPageUrlShowMode, VisitorTableConfig::RemoveProtocol);
}

void tst_VisitorListOptionsPage::restoringDefaultsSavesThem()
{
    OptionsPageFixture f(QStringLiteral("options-defaults"), [](VisitorTableConfig& config) {
        config.m_showToolBar = false;
        config.m_showOsColumn = false;
        config.m_currentPageUrlShowMode = VisitorTableConfig::RemoveProtocol;
    });
    QVERIFY(!f.box(1)->isChecked());
    // No save() follows: load(true) has to fill in the defaults and also get them stored.
    f.page->load(true);
    QVERIFY(f.box(1)->isChecked());
    // The OS column was off before, so the load must enable the dependents of box 30 again and not
    // just check that box.
    QVERIFY(f.box(31)->isEnabled());
    QCOMPARE(f.checkedModes(), QList<int> { 20 });
    QCOMPARE(VisitorTableConfig::getFrom(f.profile), VisitorTableConfig::getDefault());
}

TALVORA_TEST_CLASS(tst_VisitorListOptionsPage)
#include "tst_visitorlistoptionspage.moc"
