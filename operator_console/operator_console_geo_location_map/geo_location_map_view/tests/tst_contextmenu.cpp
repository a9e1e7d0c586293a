/*
 * Checks the map page's right-click menu: what it offers, that it is deleted once closed, and that
 * it can outlive the page. The tests send a context menu event to the page and look for the menu
 * among the top-level windows, as it has no parent widget. Closing only schedules the deletion, so
 * the tests then send the pending DeferredDelete events, and a QPointer shows whether the menu is
 * gone.
 */
#include "application_config_core/applicationconfig.h"
#include "application_config_core/profile.h"
#include "fakeviewmodel.h"
#include "geo_location_map_view/src/impl/contextmenu.h"
#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using geo_location_map_view_impl::ContextMenu;
using geo_location_map_view_impl::GeoLocationMapViewImpl;

namespace {

// Each test has a profile of its own: the settings store outlives it.
int menuProfiles = 0;

/// The visible menu among the top-level windows, or null.
ContextMenu* shownMenu()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A closed menu stays in the window list until its deferred deletion, hence the visibility
        // check.
        if (auto* menu = qobject_cast<ContextMenu*>(window); menu != nullptr && menu->isVisible())
            return menu;
    }
    return nullptr;
}

/// The menu that a right click on the page opens on the next event-loop turn.
ContextMenu* openMenu(GeoLocationMapViewImpl* page)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), page->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(page, &event);
    // Polls every 10 ms and gives up after 5 s; a menu that never shows gives null, which the
    // callers check.
    QDeadlineTimer deadline(5000);
    while (shownMenu() == nullptr && !deadline.hasExpired())
        QTest::qWait(10);
    return shownMenu();
}

} // namespace

class tst_ContextMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsOpenTheMapPage();
    void outlivesThePage();
};

void tst_ContextMenu::optionsOpenTheMapPage()
{
    ApplicationConfig config(nullptr);
    Profile* profile = config.getOrCreateProfile(QStringLiteral("menu%1").arg(++menuProfiles));
    FakeViewModel viewModel;
    GeoLocationMapViewImpl page(profile, &viewModel, nullptr);
    page.resize(600, 300);
    page.show();

    QPointer<ContextMenu> menu = openMenu(&page);
    QVERIFY(menu != nullptr);
    // Without a parent the menu is not deleted along with the page, which outlivesThePage depends
    // on.
    QVERIFY(menu->parentWidget() == nullptr);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->optionsAction()->text(), QStringLiteral("Options..."));

    QSignalSpy requested(profile, &Profile::showOptionsWidgetRequested);
    menu->optionsAction()->trigger();
    QCOMPARE(requested.count(), 1);
    // Argument 1 of the signal carries the class name of the options page to open, so it must
    // match the name that page reports.
    QCOMPARE(requested.at(0).at(1).toString(), QStringLiteral("geo_location_map_view_impl::GeoLocationMapOptionsPage"));

    // Closed, it is gone; the next request makes a new one.
    menu->close();
    // close() has only posted the deletion; without this line the QPointer would still hold the
    // menu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());
    QPointer<ContextMenu> second = openMenu(&page);
    QVERIFY(second != nullptr);
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ContextMenu::outlivesThePage()
{
    ApplicationConfig config(nullptr);
    Profile* profile = config.getOrCreateProfile(QStringLiteral("menu%1").arg(++menuProfiles));
    FakeViewModel viewModel;
    auto* page = new GeoLocationMapViewImpl(profile, &viewModel, nullptr);
    page->show();
    QPointer<ContextMenu> menu = openMenu(page);
    QVERIFY(menu != nullptr);

    // The page goes while its menu is still open. Triggering the action afterwards must do no harm
    // and request nothing, although the profile is still there to receive a request.
    delete page;
    QSignalSpy requested(profile, &Profile::showOptionsWidgetRequested);
    menu->optionsAction()->trigger();
    QCOMPARE(requested.count(), 0);
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());
}

TALVORA_TEST_CLASS(tst_ContextMenu)

#include "tst_contextmenu.moc"
