/*
 * Drives the visitor details window through a model that the tests fill by hand, and checks what
 * the view then shows. A test adds visitors or rooms to its Fixture, calls open(), chooses a
 * visitor or a page and reads the result through view(), which needs the window to be open.
 * Reactions to model and palette changes are checked right after the call that causes them, with
 * no event loop in between, so the view has to follow at once. Each test has a Fixture under a
 * profile name of its own.
 */
#include "visitor_details_view/src/impl/visitordetailsviewimpl.h"
#include "visitor_details_view/visitordetailswindow.h"

#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "room_details_view/roomdetailsview.h"
#include "test_support/openedlinks.h"
#include "test_support/testrunner.h"
#include "view_context/tests/viewcontextfixture.h"
#include "visitor_navigations_view/visitornavigationsview.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using visitor_details_view_impl::VisitorDetailsViewImpl;

namespace {

// Members are destroyed in reverse order, so the palette goes before the parent, which would
// delete the window as its child. The destructor therefore deletes the window first, while the
// palette, the parent and the context still exist. A window that has already closed and deleted
// itself leaves the QPointer null, and deleting null does nothing.
struct Fixture : view_context_test::ViewContextFixture
{
    explicit Fixture(const QString& profileName)
        : ViewContextFixture(profileName)
    {
        model->visitorPool->m_isVisitorMonitoringOn = true;
        palette.setLightColors(QColor(0x80, 0x80, 0x80));
        palette.setInstanceOn(&parent);
    }
    ~Fixture() { delete window.data(); }

    // Gives the visitor exactly one page, which is why the tests expect one row in the
    // navigations. The address can be chosen so that a test can tell two visitors apart in the
    // shown text.
    void addVisitor(qint64 id, const QString& ip = QStringLiteral("192.0.2.1"))
    {
        model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(id, 1, QStringLiteral("s%1").arg(id), QStringLiteral("Mozilla/5.0"), ip,
            QStringLiteral("host.example"), QString(), { WebPage(1, QStringLiteral("https://shop.example/"), 1000, 2000) },
            VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentInfo(), ReferrerInfo()));
    }

    // Returns once the window is really exposed, since what the view does depends on being
    // visible. QVERIFY cannot be used in a function that returns a value, so a window that does
    // not appear ends the whole run through qFatal().
    VisitorDetailsWindow* open()
    {
        window = new VisitorDetailsWindow(context.get(), &parent);
        window->present();
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("The details window was not shown");
        return window;
    }

    // The cast is unchecked: it relies on the window's view being a VisitorDetailsViewImpl, the
    // type that VisitorDetailsView::createImpl() makes.
    VisitorDetailsViewImpl* view() const { return static_cast<VisitorDetailsViewImpl*>(window->view()); }

    QWidget parent;
    MPalette palette;
    QPointer<VisitorDetailsWindow> window;
};

} // namespace

// The Visitor Details window: where it opens, which page it shows, when the
// Room Details page is offered and when the general information is made.
class tst_VisitorDetailsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshProfileOpensAtTheDefaultSize();
    void smallStoredGeometryIsEnlarged();
    void closedWindowIsDeleted();
    void roomDetailsOnlyWhileTheVisitorHasARoom();
    void generalInfoIsMadeOnlyWhileVisible();
    void unchangedInformationIsNotSetAgain();
    void paletteChangeRegenerates();
    void departedVisitorEmptiesGeneralInfo();
    void generalInfoOpensOnlyWebLinks_data();
    void generalInfoOpensOnlyWebLinks();
};

void tst_VisitorDetailsWindow::freshProfileOpensAtTheDefaultSize()
{
    Fixture f(QStringLiteral("details-fresh"));
    VisitorDetailsWindow* window = f.open();
    // Expected sizes are converted with the window's own DpiInfo, so they follow the scaling of
    // the screen the test runs on.
    QCOMPARE(window->size(), DpiInfo(window).dipToLogical(QSize(1024, 600)));
    QCOMPARE(window->windowTitle(), QStringLiteral("Visitor Details"));
    QVERIFY(window->isWindow());
    QCOMPARE(f.view()->currentPage(), f.view()->generalInfoPane());
    QVERIFY(f.view()->generalInfoButton()->isChecked());
    QCOMPARE(f.view()->minimumSizeHint(), DpiInfo(window).dipToLogical(QSize(600, 350)));
}

void tst_VisitorDetailsWindow::smallStoredGeometryIsEnlarged()
{
    Fixture f(QStringLiteral("details-small"));
    {
        // The geometry has to be in the profile before open(), under the name that the window
        // reads it by. The helper widget is never shown and is gone before the real window opens.
        QWidget small;
        small.setGeometry(100, 100, 200, 150);
        UiPrefs(f.profile->profileName(), QStringLiteral("VisitorDetailsWindow")).saveWindowGeometry(&small);
    }
    VisitorDetailsWindow* window = f.open();
    // The stored 200 x 150 lies below this minimum in both directions. The minimum is half the
    // default size of 1024 x 600.
    const QSize minimum = DpiInfo(window).dipToLogical(QSize(512, 300));
    QVERIFY2(window->width() >= minimum.width() && window->height() >= minimum.height(),
        qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
}

void tst_VisitorDetailsWindow::closedWindowIsDeleted()
{
    Fixture f(QStringLiteral("details-close"));
    f.open()->close();
    // A deferred delete waits for control to return to an event loop, which does not happen inside
    // a test function. Sending the posted events of that type, for all receivers, carries it out
    // now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.window.isNull());
}

void tst_VisitorDetailsWindow::roomDetailsOnlyWhileTheVisitorHasARoom()
{
    Fixture f(QStringLiteral("details-room"));
    f.addVisitor(5);
    f.addRoom(1);
    f.open()->setVisitorId(5);
    MButton* roomButton = f.view()->roomDetailsButton();
    QVERIFY(!roomButton->isEnabled());

    // The argument is the whole set of relations, here visitor 5 in room 1; the empty set further
    // down therefore takes the visitor out of the room.
    f.model->visitorToRoomRelations->update({ { 5, 1 } });
    QVERIFY(roomButton->isEnabled());
    roomButton->click();
    QCOMPARE(f.view()->currentPage(), f.view()->roomDetailsView());
    // Choosing the Navigations page leaves the button as it was.
    f.window->setCurrentTabNavigations();
    QVERIFY(roomButton->isEnabled());
    // The Navigations page is showing by now, so the room page has to be chosen again: the fall
    // back to General Info is tested from the page that loses its room.
    roomButton->click();

    // The room goes while its page shows: back to General Info.
    f.model->visitorToRoomRelations->update({});
    QVERIFY(!roomButton->isEnabled());
    QCOMPARE(f.view()->currentPage(), f.view()->generalInfoPane());
    QVERIFY(f.view()->generalInfoButton()->isChecked());
}

void tst_VisitorDetailsWindow::generalInfoIsMadeOnlyWhileVisible()
{
    Fixture f(QStringLiteral("details-visible"));
    f.addVisitor(5, QStringLiteral("192.0.2.55"));
    f.addVisitor(6, QStringLiteral("192.0.2.66"));
    VisitorDetailsWindow* window = f.open();
    // Leaving General Info before a visitor is chosen is what keeps its pane hidden, and so empty,
    // when the visitor arrives. The navigations are filled all the same.
    window->setCurrentTabNavigations();
    window->setVisitorId(5);
    QVERIFY(f.view()->generalInfoPane()->shownHtml().isEmpty());
    QCOMPARE(f.view()->navigationsView()->findChild<QAbstractItemView*>()->model()->rowCount(), 1);

    window->setCurrentTabGeneralInfo();
    QVERIFY(f.view()->generalInfoPane()->toPlainText().contains(QStringLiteral("192.0.2.55")));
    // Another visitor while General Info shows: the page follows at once.
    window->setVisitorId(6);
    QVERIFY(f.view()->generalInfoPane()->toPlainText().contains(QStringLiteral("192.0.2.66")));
}

void tst_VisitorDetailsWindow::unchangedInformationIsNotSetAgain()
{
    Fixture f(QStringLiteral("details-unchanged"));
    f.addVisitor(5);
    f.addVisitor(6);
    f.open()->setVisitorId(5);
    // The spy starts after the first document has been set, so it counts later changes alone.
    QSignalSpy changes(f.view()->generalInfoPane(), &QTextEdit::textChanged);
    // Another visitor's update leaves the document as it is.
    f.model->visitorPool->updateVisitorNavigations(6, { WebPage(2, QStringLiteral("https://shop.example/2"), 3000, 4000) });
    QCOMPARE(changes.count(), 0);
}

void tst_VisitorDetailsWindow::paletteChangeRegenerates()
{
    Fixture f(QStringLiteral("details-palette"));
    f.addVisitor(5);
    f.open()->setVisitorId(5);
    const QString light = f.view()->generalInfoPane()->shownHtml();
    // Fixture installed this palette on the parent, and the window is the parent's child, so the
    // change reaches the view without a new visitor being set.
    f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QVERIFY(f.view()->generalInfoPane()->shownHtml() != light);
    QVERIFY(f.view()->generalInfoPane()->shownHtml().contains(f.palette.link.name(QColor::HexArgb)));
}

void tst_VisitorDetailsWindow::departedVisitorEmptiesGeneralInfo()
{
    Fixture f(QStringLiteral("details-departed"));
    f.addVisitor(5);
    f.open()->setVisitorId(5);
    // The visitor leaves the pool before the event is sent, so a lookup by id during the event
    // finds nothing. After take() the test owns the object; the copy is made before the delete
    // because the event still has to carry the departed visitor.
    Visitor* visitor = f.model->visitorPool->m_visitors.take(5);
    const Visitor copy = *visitor;
    delete visitor;
    f.model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, { copy }));
    QVERIFY(f.view()->generalInfoPane()->shownHtml().isEmpty());
    // The navigations keep the visitor's last pages.
    QCOMPARE(f.view()->navigationsView()->findChild<QAbstractItemView*>()->model()->rowCount(), 1);
    QVERIFY(f.window->isVisible());
}

void tst_VisitorDetailsWindow::generalInfoOpensOnlyWebLinks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web") << "https://shop.example/" << true;
    QTest::newRow("mail") << "mailto:a@example.com" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
}

void tst_VisitorDetailsWindow::generalInfoOpensOnlyWebLinks()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    Fixture f(QStringLiteral("details-links"));
    f.addVisitor(5);
    f.open()->setVisitorId(5);
    // Created before the signal is emitted, so that m_urls holds what the click led to.
    OpenedLinks links;
    const QString before = f.view()->generalInfoPane()->toHtml();
    // Emitting the signal directly lets the test try addresses that the generator would not turn
    // into links. A mail address does become a link in the document, yet the pane must not open
    // it. The document is compared too, because a clicked link must not replace the visitor's
    // information.
    Q_EMIT f.view()->generalInfoPane()->anchorClicked(QUrl(url));
    QCOMPARE(links.m_urls.size(), opened ? 1 : 0);
    QCOMPARE(f.view()->generalInfoPane()->toHtml(), before);
}

TALVORA_TEST_CLASS(tst_VisitorDetailsWindow)
#include "tst_visitordetailswindow.moc"
