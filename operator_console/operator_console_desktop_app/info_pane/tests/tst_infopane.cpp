/*
 * Checks the pane's page switching, stored page and tab bar, and the visitor monitoring its pages
 * cause. Each test makes its panes inside the fixture's window and reads pages, preferences and
 * pool directly. Visibility is measured relative to that window, so most tests never show it.
 * Monitoring tests either call onService by hand or shorten the intervals and wait.
 */
#include "info_pane/infopane.h"
#include "info_pane/src/impl/infopaneimpl.h"
#include "info_pane/src/impl/visitormonitoringadjuster.h"

#include "model_core/visitorpool.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace info_pane_impl;

namespace {

const QString ProfileName = QStringLiteral("info-pane");

// Reads the preference under the same group and key as the pane. The fallback of -100 is no page
// index, so getting it back means nothing was stored.
int storedIndex(int fallback = -100)
{
    return UiPrefs(ProfileName, QStringLiteral("InfoPane")).getInt32(QStringLiteral("CurrentIndex"), fallback);
}

struct Fixture : view_context_test::ViewContextFixture
{
    Fixture()
        : ViewContextFixture(ProfileName)
    {
        window.resize(800, 500);
    }

    InfoPaneImpl* makePane()
    {
        // The cast holds because createImpl builds an InfoPaneImpl. The window owns the pane, so
        // tests need not delete it.
        auto* pane = static_cast<InfoPaneImpl*>(InfoPane::createImpl(context.get(), &window));
        pane->resize(800, 500);
        return pane;
    }

    // Asks about visibility within the window, so a page counts as visible even while the window
    // is not shown, but not when its pane is hidden.
    QList<bool> visiblePages(const InfoPaneImpl* pane) const
    {
        QList<bool> visible;
        for (int i = 0; i < InfoPaneImpl::PageCount; ++i)
            visible.append(pane->page(i)->isVisibleTo(&window));
        return visible;
    }

    VisitorMonitoringAdjuster* adjuster() const { return VisitorMonitoringAdjuster::getOrCreateInstance(model); }
    // The pool's timer exists only while a switch-off is waiting.
    bool switchOffPending() const { return model->visitorPool->m_setVisitorMonitoringOffTimer != nullptr; }

    // Destroyed before the members of the base fixture, so the panes go while their context and
    // model still exist.
    QWidget window;
};

} // namespace

// The four pages, the kept page, the pane's own tab bar and the visitor
// monitoring its Visitors and Location pages keep on.
class tst_InfoPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test; the tab bar test compares a button's text with the English word.
    void init() { Tr::setDisplayLanguage(Tr::English); }
    void freshProfileOpensTheTeamPage();
    void changingThePage_data();
    void changingThePage();
    void aSecondPaneStartsOnTheSharedPage();
    void tabBar();
    void visitorRequestShowsTheVisitorsPage();
    void monitoringFollowsTheVisiblePages();
    void monitoringGoesOffAMinuteAfterTheLastVisiblePage();
    void watchingTwiceIsRefused();
    void destroyedPagesLeaveTheAdjuster();
};

// Opening a pane already writes the preference: nothing is stored before, 0 after.
void tst_InfoPane::freshProfileOpensTheTeamPage()
{
    Fixture f;
    QCOMPARE(storedIndex(), -100);
    InfoPaneImpl* pane = f.makePane();
    QCOMPARE(pane->currentIndex(), 0);
    QCOMPARE(storedIndex(), 0);
    QCOMPARE(f.visiblePages(pane), (QList<bool> { true, false, false, false }));
}

// Each row starts on page 0. The changes column counts currentChanged signals, and the logged
// column tells whether the index is refused with a message.
void tst_InfoPane::changingThePage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("logged");
    QTest::newRow("events") << 3 << 3 << 1 << false;
    QTest::newRow("the current page") << 0 << 0 << 0 << false;
    // Four pages make 3 the last valid index, so 4 is the first one refused.
    QTest::newRow("past the last") << 4 << 0 << 0 << true;
    QTest::newRow("negative") << -1 << 0 << 0 << true;
}

void tst_InfoPane::changingThePage()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QFETCH(int, changes);
    QFETCH(bool, logged);
    Fixture f;
    InfoPaneImpl* pane = f.makePane();
    // Made after the pane, so the page change in the constructor is not counted.
    QSignalSpy changed(pane, &InfoPaneImpl::currentChanged);
    LogCapture log;
    pane->setCurrentIndex(index);
    QCOMPARE(pane->currentIndex(), expected);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(storedIndex(), expected);
    QCOMPARE(log.anyLineContains(QStringLiteral("Invalid index: %1").arg(index)), logged);
    QList<bool> visible(InfoPaneImpl::PageCount, false);
    visible[expected] = true;
    QCOMPARE(f.visiblePages(pane), visible);
}

// The page is shared through the preferences: a pane made after the first one moved to 3 opens on
// 3 as well.
void tst_InfoPane::aSecondPaneStartsOnTheSharedPage()
{
    Fixture f;
    InfoPaneImpl* first = f.makePane();
    first->setCurrentIndex(3);
    InfoPaneImpl* second = f.makePane();
    QCOMPARE(second->currentIndex(), 3);

    // A bad stored page is logged and the pane opens on none.
    UiPrefs(ProfileName, QStringLiteral("InfoPane")).setInt32(QStringLiteral("CurrentIndex"), 9);
    LogCapture log;
    InfoPaneImpl* third = f.makePane();
    QCOMPARE(third->currentIndex(), -1);
    QVERIFY(log.anyLineContains(QStringLiteral("Invalid index: 9")));
}

// The bar is enabled on page 2, so it must take over that index instead of its own starting value
// of 0.
void tst_InfoPane::tabBar()
{
    Fixture f;
    InfoPaneImpl* pane = f.makePane();
    pane->setCurrentIndex(2);
    pane->setTabBarEnabled(true);
    InfoPaneTabBar* tabBar = pane->tabBar();
    QVERIFY(tabBar);
    // A second request must keep the existing bar rather than add another.
    pane->setTabBarEnabled(true);
    QCOMPARE(pane->findChildren<InfoPaneTabBar*>().size(), 1);
    QCOMPARE(tabBar->currentIndex(), 2);
    f.window.show();
    QCOMPARE(pane->page(0)->y(), tabBar->height());
    QCOMPARE(tabBar->buttons().at(0)->text(), QStringLiteral("Team"));

    QSignalSpy changed(pane, &InfoPaneImpl::currentChanged);
    // Clicking the current tab causes no page change, and its button must stay checked although a
    // click toggles it.
    tabBar->buttons().at(2)->click();
    QCOMPARE(changed.count(), 0);
    QVERIFY(tabBar->buttons().at(2)->isChecked());
    // One click travels from button to bar to pane and back to the bar, yet gives a single
    // currentChanged.
    tabBar->buttons().at(3)->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(pane->currentIndex(), 3);
    QCOMPARE(storedIndex(), 3);
    QList<bool> checked;
    for (const MButton* button : tabBar->buttons())
        checked.append(button->isChecked());
    QCOMPARE(checked, (QList<bool> { false, false, false, true }));

    // The pane's own changes move the tab bar.
    pane->setCurrentIndex(1);
    QCOMPARE(tabBar->currentIndex(), 1);
    QCOMPARE(changed.count(), 2);

    // The pane's pointer to the bar turns null by itself when the bar is deleted.
    pane->setTabBarEnabled(false);
    QVERIFY(!pane->tabBar());
}

// Each pane of the context answers the request, a hidden one included.
void tst_InfoPane::visitorRequestShowsTheVisitorsPage()
{
    Fixture f;
    InfoPaneImpl* shown = f.makePane();
    InfoPaneImpl* hidden = f.makePane();
    hidden->hide();
    Q_EMIT f.context->showVisitorInVisitorListRequested(5);
    QCOMPARE(shown->currentIndex(), 1);
    QCOMPARE(hidden->currentIndex(), 1);
}

// Calls onService by hand, so no test step waits for the timer. With page 1 or 2 current a waiting
// switch-off is cancelled; with page 0 one is scheduled.
void tst_InfoPane::monitoringFollowsTheVisiblePages()
{
    Fixture f;
    InfoPaneImpl* pane = f.makePane();
    VisitorPool* pool = f.model->visitorPool;
    pool->setVisitorMonitoringOn();
    // The window is never shown: visibility within it is what counts.
    f.adjuster()->onService();
    QVERIFY(f.switchOffPending());
    // Asking for the switch-off does not end monitoring at once; it only starts the delay.
    QVERIFY(pool->isVisitorMonitoringOn());

    for (int page : { 1, 2 }) {
        pane->setCurrentIndex(page);
        f.adjuster()->onService();
        QVERIFY(!f.switchOffPending());
        QVERIFY(pool->isVisitorMonitoringOn());
        pane->setCurrentIndex(0);
        f.adjuster()->onService();
        QVERIFY(f.switchOffPending());
    }
    pane->setCurrentIndex(1);
    f.adjuster()->onService();
    QVERIFY(!f.switchOffPending());
    // The Visitors page is still the current one, but hiding its pane hides it within the window
    // too.
    pane->hide();
    f.adjuster()->onService();
    QVERIFY(f.switchOffPending());
}

void tst_InfoPane::monitoringGoesOffAMinuteAfterTheLastVisiblePage()
{
    Fixture f;
    // The delay is cut to 200 ms and the tick to 10 ms. If each tick restarted the delay, it would
    // never run out and the wait for monitoring to end would fail.
    f.model->visitorPool->setVisitorMonitoringOffDelayMillis(200);
    VisitorMonitoringAdjuster* adjuster = f.adjuster();
    adjuster->setServiceIntervalMillis(10);
    InfoPaneImpl* pane = f.makePane();
    pane->setCurrentIndex(1);
    QTRY_VERIFY(f.model->visitorPool->isVisitorMonitoringOn());
    pane->setCurrentIndex(3);
    // Ticks keep asking; the first pending switch-off stands.
    QTRY_VERIFY_WITH_TIMEOUT(!f.model->visitorPool->isVisitorMonitoringOn(), 5000);
    pane->setCurrentIndex(2);
    QTRY_VERIFY(f.model->visitorPool->isVisitorMonitoringOn());
    adjuster->setServiceIntervalMillis(VisitorMonitoringAdjuster::ServiceIntervalMillis);
}

void tst_InfoPane::watchingTwiceIsRefused()
{
    Fixture f;
    // Declared after the fixture and so destroyed first, while the adjuster can still take it off
    // its list.
    QWidget widget;
    VisitorMonitoringAdjuster* adjuster = f.adjuster();
    QCOMPARE(adjuster->objectName(), QStringLiteral("VisitorMonitoringAdjuster"));
    QCOMPARE(VisitorMonitoringAdjuster::getOrCreateInstance(f.model), adjuster);
    adjuster->watch(&widget);
    LogCapture log;
    // The second call logs the message and leaves the list with one entry.
    adjuster->watch(&widget);
    QVERIFY(log.anyLineContains(QStringLiteral("This QWidget already added")));
    QCOMPARE(adjuster->watchedWidgets().count(&widget), 1);
}

// Two panes with two watched pages each make four entries; deleting the first pane leaves the
// second one's pages, in their order.
void tst_InfoPane::destroyedPagesLeaveTheAdjuster()
{
    Fixture f;
    InfoPaneImpl* first = f.makePane();
    InfoPaneImpl* second = f.makePane();
    QCOMPARE(f.adjuster()->watchedWidgets().size(), 4);
    delete first;
    QCOMPARE(f.adjuster()->watchedWidgets(), (QList<QWidget*> { second->page(1), second->page(2) }));
}

TALVORA_TEST_CLASS(tst_InfoPane)
#include "tst_infopane.moc"
