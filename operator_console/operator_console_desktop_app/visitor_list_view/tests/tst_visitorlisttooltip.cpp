/*
 * Checks the tool tip window that shows a visitor's details beside the mouse pointer. The
 * placement cases hand made-up screens to a static function and need no window. The others build a
 * Fixture, wrap it in Shown to get a view inside an active window, and steer the pointer over a
 * cell with moveTo. From there they wait for the tip or let its delay run out, do something to the
 * console, and look at the tip's visibility and text.
 */
#include "visitor_list_view/src/impl/visitorlisttooltip.h"
#include "visitor_list_view/tests/visitortablefixture.h"

#include "test_support/testrunner.h"

#include <QCursor>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QWheelEvent>

using namespace visitor_table_test;
using visitor_list_view_impl::VisitorListToolTip;
using visitor_list_view_impl::VisitorTableColumn;

Q_DECLARE_METATYPE(QList<QRect>)

// The general-info tool tip: placement beside the pointer, the delay, and
// what hides it.
class tst_VisitorListToolTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void showsAfterTheDelayAndHidesOnKeysAndWheel();
    void aMoveRestartsTheDelay();
    void currentPageColumnShowsThePages();
    void neverShownWhileTheOptionIsOff();
    void hidesWhenTheConsoleMovesOn_data();
    void hidesWhenTheConsoleMovesOn();
    void notShownOverAnotherWindow();

private:
    // Keeps a reference to the fixture, so the Fixture must be declared first and outlive it. The
    // delay is passed in so that a test can choose a short one to see the tip soon, or a long one
    // to measure the wait.
    struct Shown
    {
        explicit Shown(Fixture& fixture, int delayMillis)
            : f(fixture)
        {
            f.addVisitors({ 1, 2 });
            f.makeView();
            f.host.move(0, 300);
            f.host.show();
            f.host.activateWindow();
            // The window has to be active before any pointer move, since the tests below expect a
            // tip over the active window and none once another window takes over.
            QVERIFY(QTest::qWaitForWindowActive(&f.host));
            toolTip = f.view->toolTipWindow();
            toolTip->setShowDelayMillis(delayMillis);
        }
        void moveTo(qint64 visitorId, int column, QPoint shift = QPoint())
        {
            // The column and row belong to the source model, while the view shows the sorted and
            // filtered one, so the index is mapped before its rectangle is asked for.
            const QModelIndex source = f.tableModel()->index(f.rowOf(visitorId), column);
            const QPoint local = f.view->visualRect(f.view->sortFilterModel()->mapFromSource(source)).center() + shift;
            // The real cursor is moved as well as the event sent, because the tests compare the
            // tip with QCursor::pos().
            QCursor::setPos(f.view->viewport()->mapToGlobal(local));
            QTest::mouseMove(f.view->viewport(), local);
        }
        Fixture& f;
        VisitorListToolTip* toolTip = nullptr;
    };
};

void tst_VisitorListToolTip::placement_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QPoint>("topLeft");
    const QList<QRect> one { QRect(0, 0, 1000, 800) };
    const QList<QRect> two { QRect(0, 0, 1000, 800), QRect(1000, 0, 800, 600) };
    // The tip prefers the upper left, one pixel clear of the pointer: 500 - 200 - 1 = 299 and 500
    // - 100 - 1 = 399.
    QTest::newRow("above and left") << one << QPoint(500, 500) << QSize(200, 100) << true << QPoint(299, 399);
    // Left would start at 100 - 200 - 1 = -101, off the screen, so the tip goes right of the
    // pointer at 100 + 1.
    QTest::newRow("near the left edge: right") << one << QPoint(100, 500) << QSize(200, 100) << true << QPoint(101, 399);
    QTest::newRow("near the top edge: below") << one << QPoint(500, 50) << QSize(200, 100) << true << QPoint(299, 51);
    // Left gives 500 - 600 - 1 = -101 and right would end beyond 1000, so the tip is pushed to the
    // far edge instead: 999 - 600 = 399 across and 799 - 500 = 299 down. Here it covers the
    // pointer.
    QTest::newRow("no room either side: far edges") << one << QPoint(500, 400) << QSize(600, 500) << true << QPoint(399, 299);
    // Left would start at 899, which is on the first screen; the tip stays on the pointer's screen
    // and goes right.
    QTest::newRow("second screen keeps it") << two << QPoint(1100, 300) << QSize(200, 100) << true << QPoint(1101, 199);
    // Above would start at 650 - 100 - 1 = 549, on the upper screen, so the tip goes below at 651.
    QTest::newRow("screen below another") << QList<QRect> { QRect(0, 0, 800, 600), QRect(0, 600, 800, 600) } << QPoint(400, 650)
                                          << QSize(200, 100) << true << QPoint(199, 651);
    QTest::newRow("larger than the screen") << one << QPoint(500, 400) << QSize(1200, 100) << false << QPoint();
    QTest::newRow("on no screen") << one << QPoint(-5, 400) << QSize(10, 10) << false << QPoint();
}

void tst_VisitorListToolTip::placement()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, anchor);
    QFETCH(QSize, size);
    QFETCH(bool, placed);
    QFETCH(QPoint, topLeft);
    QPoint result;
    // On failure only the return value counts; what the result then holds is not checked.
    QCOMPARE(VisitorListToolTip::placement(screens, anchor, size, &result), placed);
    if (placed)
        QCOMPARE(result, topLeft);
}

void tst_VisitorListToolTip::showsAfterTheDelayAndHidesOnKeysAndWheel()
{
    Fixture f(QStringLiteral("tooltip-show"));
    Shown s(f, 50);
    s.moveTo(1, VisitorTableColumn::Host);
    QVERIFY(!s.toolTip->isVisible());
    QTRY_VERIFY(s.toolTip->isVisible());
    QVERIFY(s.toolTip->htmlText().contains(QStringLiteral("192.0.2.1")));
    QVERIFY(!s.toolTip->geometry().contains(QCursor::pos()));
    QVERIFY(s.toolTip->screen()->geometry().contains(s.toolTip->geometry()));

    QTest::keyClick(f.view, Qt::Key_Down);
    QVERIFY(!s.toolTip->isVisible());
    // Hiding also empties the text, so the next show has to fill it again for the cell then under
    // the pointer.
    QCOMPARE(s.toolTip->htmlText(), QString());

    s.moveTo(2, VisitorTableColumn::Host);
    QTRY_VERIFY(s.toolTip->isVisible());
    QWheelEvent wheel(QPointF(5, 5), QPointF(f.view->viewport()->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.view->viewport(), &wheel);
    QVERIFY(!s.toolTip->isVisible());
}

void tst_VisitorListToolTip::aMoveRestartsTheDelay()
{
    Fixture f(QStringLiteral("tooltip-restart"));
    Shown s(f, 1000);
    s.moveTo(1, VisitorTableColumn::Host);
    QTest::qWait(600);
    // Three pixels within the same cell are enough to restart the wait. At the check 1200 ms have
    // passed since the first move but only 600 ms since this one.
    s.moveTo(1, VisitorTableColumn::Host, QPoint(3, 0));
    QTest::qWait(600);
    QVERIFY2(!s.toolTip->isVisible(), "shown 1000 ms after the first move, not after the last");
    QTRY_VERIFY(s.toolTip->isVisible());
}

void tst_VisitorListToolTip::currentPageColumnShowsThePages()
{
    Fixture f(QStringLiteral("tooltip-pages"));
    Shown s(f, 10);
    // Within the test screen's width.
    f.view->horizontalHeader()->moveSection(f.view->horizontalHeader()->visualIndex(VisitorTableColumn::CurrentPage), 0);
    s.moveTo(1, VisitorTableColumn::CurrentPage);
    QTRY_VERIFY(s.toolTip->isVisible());
    QVERIFY(s.toolTip->htmlText().startsWith(QStringLiteral("<b>Current page:</b>")));
    QCOMPARE(s.toolTip->width(), qRound(s.toolTip->document()->size().width()));
}

void tst_VisitorListToolTip::neverShownWhileTheOptionIsOff()
{
    VisitorTableConfig config;
    config.m_showGeneralInfoTooltip = false;
    Fixture f(QStringLiteral("tooltip-off"), config);
    Shown s(f, 10);
    s.moveTo(1, VisitorTableColumn::Host);
    // Six times the delay, so a tip that was going to show would be up by now.
    QTest::qWait(60);
    QVERIFY(!s.toolTip->isVisible());
}

namespace {

enum class MoveOn
{
    PageChanges,
    WindowHidden,
    AnotherWindowActive,
    EscapeElsewhere,
    ClickElsewhere,
    PointerLeavesOverTheWindow,
};

} // namespace

// Stands at global scope because the macro specializes a Qt template; the test data column below
// carries this type.
Q_DECLARE_METATYPE(MoveOn)

void tst_VisitorListToolTip::hidesWhenTheConsoleMovesOn_data()
{
    QTest::addColumn<MoveOn>("moveOn");
    QTest::newRow("another page") << MoveOn::PageChanges;
    QTest::newRow("the window hidden") << MoveOn::WindowHidden;
    QTest::newRow("another window active") << MoveOn::AnotherWindowActive;
    QTest::newRow("Escape in another field") << MoveOn::EscapeElsewhere;
    QTest::newRow("a click elsewhere in the window") << MoveOn::ClickElsewhere;
    QTest::newRow("the pointer off the rows over the window") << MoveOn::PointerLeavesOverTheWindow;
}

void tst_VisitorListToolTip::hidesWhenTheConsoleMovesOn()
{
    QFETCH(MoveOn, moveOn);
    Fixture f(QStringLiteral("tooltip-moves-on"));
    auto* field = new QLineEdit(&f.host);
    field->setGeometry(0, 0, 100, 20);
    Shown s(f, 10);
    // The view is moved down 30 pixels to uncover the field, which takes the top 20 pixels of the
    // host.
    f.view->move(0, 30);
    field->show();
    // A move to where the last row left the pointer would be no move at all.
    s.moveTo(1, VisitorTableColumn::Host, QPoint(3, 0));
    s.moveTo(1, VisitorTableColumn::Host);
    QTRY_VERIFY(s.toolTip->isVisible());

    // Declared outside the switch so that it is still alive, and still the active window, when the
    // tip is checked.
    QWidget other;
    switch (moveOn) {
    case MoveOn::PageChanges:
        f.view->hide();
        break;
    case MoveOn::WindowHidden:
        f.host.hide();
        break;
    case MoveOn::AnotherWindowActive:
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        break;
    case MoveOn::EscapeElsewhere:
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        break;
    case MoveOn::ClickElsewhere:
        QTest::mouseClick(field, Qt::LeftButton);
        break;
    case MoveOn::PointerLeavesOverTheWindow: {
        // Off the window above the table, where no row is.
        QCursor::setPos(f.host.mapToGlobal(QPoint(5, 5)));
        // The leave event is sent by hand, after the cursor is already off the rows, so the tip
        // finds the new pointer position when it handles the event.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(s.toolTip, &leave);
        break;
    }
    }
    QVERIFY(!s.toolTip->isVisible());
    QCOMPARE(s.toolTip->htmlText(), QString());
}

void tst_VisitorListToolTip::notShownOverAnotherWindow()
{
    Fixture f(QStringLiteral("tooltip-other-window"));
    Shown s(f, 50);
    s.moveTo(1, VisitorTableColumn::Host);
    QWidget other;
    // Covers the host exactly, so the pointer that rested on a row is now over this window. The
    // 150 ms wait below is three times the tip's delay.
    other.setGeometry(f.host.geometry());
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::qWait(150);
    QVERIFY(!s.toolTip->isVisible());
}

// The moc include below is needed because the class with Q_OBJECT is defined in this source file
// and not in a header.
TALVORA_TEST_CLASS(tst_VisitorListToolTip)
#include "tst_visitorlisttooltip.moc"
