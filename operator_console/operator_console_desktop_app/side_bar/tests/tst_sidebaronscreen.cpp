/*
 * Puts a real side bar window on the screen and measures it: the split between the two panes,
 * scrolling in the bottom pane, wrapped captions, and the alignment of headers and rows. Each test
 * has its own SideBarFixture under its own profile name, makes a side bar and waits until it is
 * exposed, because geometry read earlier could still be unsettled. Mouse input goes through
 * widget_input to the splitter boundary or a section header. Two tests then destroy the side bar
 * and read UiPrefs to see what it kept for the profile, and one of them builds a second side bar
 * on that profile.
 */
#include "sidebarfixture.h"

#include "side_bar/src/impl/cannedresponseswidget.h"
#include "side_bar/src/impl/headerswitch.h"
#include "side_bar/src/impl/roomautotranslationswidget.h"
#include "side_bar/src/impl/roomdetails.h"
#include "side_bar/src/impl/roomdetailstextlabel.h"
#include "side_bar/src/impl/sidebarindentations.h"

#include "canned_responses_view/cannedresponsesview.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_middle/misc/splitterboundarybasewidget.h"
#include "qtaux_widgets_middle/misc/splitterwidget.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "visitor_navigations_view/visitornavigationsview.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextFrame>

#include <algorithm>

using namespace side_bar_impl;
using side_bar_test::SideBarFixture;

namespace {

/// Drags the boundary between the panes by dy, from the middle of the side bar's width.
void dragBoundary(SplitterWidget* splitter, int dy)
{
    QWidget* boundary = splitter->boundaryWidget();
    // QVERIFY returns from this helper only, so a missing boundary is recorded as a failure while
    // the calling test runs on.
    QVERIFY(boundary);
    const QPoint start = boundary->rect().center();
    // The pointer arrives without a button first, as a real mouse does before it presses.
    widget_input::sendMouse(boundary, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, start);
    widget_input::sendMouse(boundary, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, start);
    widget_input::sendMouse(boundary, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, start + QPoint(0, dy));
    // Qt reports the buttons as they are after the event, so the release names the left button as
    // its cause but holds none.
    widget_input::sendMouse(boundary, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, start + QPoint(0, dy));
}

} // namespace

// The side bar's split between its panes on a real screen: the top pane's
// height for a fresh profile, the bottom pane's minimum, and the height and
// the sections' expanded states a new side bar of the profile takes over.
// Also runs offscreen with the rest of the suite.
class tst_SideBarOnScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshProfileStartsWithTheDefaultHeight();
    // Qt Test calls the slot ending in _data first and then runs the test of the same name once
    // for each row, so the two names must stay in step.
    void bottomPaneKeepsItsMinimum_data();
    void bottomPaneKeepsItsMinimum();
    void draggedHeightAndCollapsedSectionSurviveANewSideBar();
    void collapsedSectionsGiveTheirHeightToTheTop();
    void narrowSideBarShowsWholeCaptions();
    void shortBottomPaneScrollsToItsLowerSection();
    void headerChevronsAreLevelWithTheirTitles_data();
    void headerChevronsAreLevelWithTheirTitles();
    void everySectionStartsAtOneLeftEdge_data();
    void everySectionStartsAtOneLeftEdge();
};

void tst_SideBarOnScreen::freshProfileStartsWithTheDefaultHeight()
{
    SideBarFixture f(QStringLiteral("side-bar-fresh-split"));
    SideBarImpl* sideBar = f.make();
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    const DpiInfo dpi(sideBar);
    // The expected height goes through DpiInfo, so the check holds on a scaled screen too. The
    // bottom pane starts at the very same value, with no gap for the boundary.
    QCOMPARE(f.top()->height(), dpi.dipToLogicalY(265));
    QCOMPARE(sideBar->bottomWidget()->y(), dpi.dipToLogicalY(265));
    // The panes stand right of the side bar's hairline.
    QCOMPARE(sideBar->splitter()->geometry(), QRect(1, 0, sideBar->width() - 1, sideBar->height()));
}

void tst_SideBarOnScreen::bottomPaneKeepsItsMinimum_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("drag");
    // A top pane of 265 in a window 300 high would leave 35 for the bottom, less than its 81, so
    // the top has to give way without any drag.
    QTest::newRow("short window") << 300 << 0;
    // A drag of 1000 runs far past the window's 700, so the boundary must stop at the bottom
    // pane's minimum instead of following the pointer.
    QTest::newRow("dragged to the bottom") << 700 << 1000;
}

void tst_SideBarOnScreen::bottomPaneKeepsItsMinimum()
{
    QFETCH(int, height);
    QFETCH(int, drag);
    SideBarFixture f(QStringLiteral("side-bar-minimum"));
    SideBarImpl* sideBar = f.make(QSize(320, height));
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    if (drag != 0)
        dragBoundary(sideBar->splitter(), drag);
    const int minimum = DpiInfo(sideBar).dipToLogicalY(81);
    QCOMPARE(sideBar->bottomWidget()->height(), minimum);
    // The two heights add up to the whole window, so the boundary takes none for itself. Where 81
    // dip are 81 logical pixels, 300 splits into 219 and 81, and 700 into 619 and 81.
    QCOMPARE(f.top()->height(), height - minimum);
}

void tst_SideBarOnScreen::draggedHeightAndCollapsedSectionSurviveANewSideBar()
{
    SideBarFixture f(QStringLiteral("side-bar-kept-split"));
    SideBarImpl* sideBar = f.make();
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    const int before = f.top()->height();
    dragBoundary(sideBar->splitter(), 60);
    const int dragged = f.top()->height();
    // The pane follows the pointer one to one, in logical pixels. An exact match also shows that
    // no limit cut the drag short, which the stored value below relies on.
    QCOMPARE(dragged, before + 60);
    HeaderSwitch* header = sideBar->bottomWidget()->roomAutoTranslationsWidget()->header();
    widget_input::click(header);
    QVERIFY(!header->isChecked());
    // A collapsed section ends with a line under its header.
    const QImage image = header->grab().toImage();
    // Both sample points come from the image's own size, since on a scaled screen a grab has more
    // pixels than the widget has logical units. The first lies on the bottom row, where the line
    // is, the second halfway up, on the header's background.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1).rgb(), MPalette::instance(header)->bg(2).rgb());
    QCOMPARE(image.pixelColor(1, image.height() / 2).rgb(), MPalette::instance(header)->bg(3).rgb());

    // As the view setting hides the side bar and shows it again.
    f.sideBar.reset();
    UiPrefs prefs(f.profile->profileName(), QStringLiteral("SideBarImpl"));
    // A missing key would read as 0, which the dragged height cannot be. The height is kept in
    // logical pixels, just as it was measured.
    QCOMPARE(prefs.getInt32(QStringLiteral("VerticalSplitter-PreferableMasterExtent-2"), 0), dragged);
    // The earlier sideBar and header pointers went stale with the reset, so everything below is
    // fetched from the new side bar.
    sideBar = f.make();
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    QCOMPARE(f.top()->height(), dragged);
    RoomAutoTranslationsWidget* translation = sideBar->bottomWidget()->roomAutoTranslationsWidget();
    QVERIFY(!translation->header()->isChecked());
    QVERIFY(!translation->configurationWidget()->isVisible());
}

void tst_SideBarOnScreen::collapsedSectionsGiveTheirHeightToTheTop()
{
    SideBarFixture f(QStringLiteral("side-bar-collapsed"));
    SideBarImpl* sideBar = f.make();
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    const int split = f.top()->height();
    BottomWidget* bottom = sideBar->bottomWidget();
    widget_input::click(bottom->roomAutoTranslationsWidget()->header());
    // With the canned responses still expanded the split stays where the operator has it; the
    // boundary moves only once both sections are collapsed.
    QCOMPARE(f.top()->height(), split);
    widget_input::click(bottom->cannedResponsesWidget()->header());
    // Layout requests are posted events in Qt, so they have to run before the new heights are
    // measured.
    QCoreApplication::processEvents();
    // The headers alone below, the visitor's details above them.
    const int least = DpiInfo(sideBar).dipToLogicalY(SideBarImpl::MinimumBottomExtentInDip);
    // The pane shrinks to what it needs but not below its minimum: if that is 81, a need of 60
    // still gives 81, while a need of 90 gives 90.
    QCOMPARE(bottom->height(), std::max(bottom->neededHeight(), least));
    QCOMPARE(f.top()->height(), sideBar->splitter()->height() - bottom->height());
    QVERIFY(f.top()->height() > split);

    // Expanding a section brings back the operator's split, which is what is kept.
    widget_input::click(bottom->cannedResponsesWidget()->header());
    QCOMPARE(f.top()->height(), split);
    // Collapsed once more so that the side bar is destroyed while the top pane is enlarged. The
    // stored height must still be the operator's split, not the one on the screen.
    widget_input::click(bottom->cannedResponsesWidget()->header());
    f.sideBar.reset();
    QCOMPARE(UiPrefs(f.profile->profileName(), QStringLiteral("SideBarImpl"))
                 .getInt32(QStringLiteral("VerticalSplitter-PreferableMasterExtent-2"), 0),
        split);
}

void tst_SideBarOnScreen::narrowSideBarShowsWholeCaptions()
{
    SideBarFixture f(QStringLiteral("side-bar-narrow"));
    SideBarImpl* sideBar = f.make(QSize(200, 700));
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    QCoreApplication::processEvents();
    const QList<QLabel*> captions = sideBar->bottomWidget()->roomAutoTranslationsWidget()->configurationWidget()->findChildren<QLabel*>();
    // Without a label the loop below would pass having checked nothing.
    QVERIFY(!captions.isEmpty());
    for (const QLabel* caption : captions) {
        // The minimum size hint of a wrapping label leaves room for its longest word, so a
        // narrower label would cut a word off.
        QVERIFY2(caption->width() >= caption->minimumSizeHint().width(), qPrintable(caption->text()));
        // Wrapping labels get taller as they get narrower, so their height is checked against the
        // width they really have. For the others the width check is enough.
        if (caption->hasHeightForWidth())
            QVERIFY2(caption->height() >= caption->heightForWidth(caption->width()), qPrintable(caption->text()));
    }
    // The canned responses tree gives way to the taller translation section: the pane does not scroll.
    QCOMPARE(sideBar->bottomWidget()->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

void tst_SideBarOnScreen::shortBottomPaneScrollsToItsLowerSection()
{
    SideBarFixture f(QStringLiteral("side-bar-short-pane"));
    // The bottom pane at its minimum: room for the two headers, not for the sections.
    SideBarImpl* sideBar = f.make(QSize(320, 300));
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    auto* area = sideBar->bottomWidget()->findChild<QScrollArea*>();
    QVERIFY(area);
    QScrollBar* bar = area->verticalScrollBar();
    HeaderSwitch* header = sideBar->bottomWidget()->cannedResponsesWidget()->header();
    // The lower section's header scrolls up to the top of the pane.
    const int headerTop = header->mapTo(area->widget(), QPoint(0, 0)).y();
    // A scroll bar clamps setValue() to its maximum, so the range must have grown to headerTop
    // before the next line, or the scroll would stop short.
    QTRY_VERIFY(bar->maximum() >= headerTop);
    bar->setValue(headerTop);
    // The position is now taken in the viewport, which moves with scrolling, whereas headerTop was
    // taken in the scrolled widget, where it does not.
    QCOMPARE(header->mapTo(area->viewport(), QPoint(0, 0)).y(), 0);
    // Both sections collapsed: their headers fit, nothing scrolls.
    sideBar->bottomWidget()->roomAutoTranslationsWidget()->header()->setChecked(false);
    header->setChecked(false);
    QTRY_COMPARE(bar->maximum(), 0);
}

void tst_SideBarOnScreen::headerChevronsAreLevelWithTheirTitles_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("wide") << 320;
    // The translation section's title wraps onto two lines.
    QTest::newRow("narrow") << 200;
}

void tst_SideBarOnScreen::headerChevronsAreLevelWithTheirTitles()
{
    QFETCH(int, width);
    SideBarFixture f(QStringLiteral("side-bar-chevrons"));
    SideBarImpl* sideBar = f.make(QSize(width, 700));
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    QCoreApplication::processEvents();
    for (HeaderSwitch* header : sideBar->bottomWidget()->findChildren<HeaderSwitch*>()) {
        // Both centres are in parent coordinates, so comparing them relies on the chevron and the
        // title sharing one parent.
        const int chevron = header->figure()->geometry().center().y();
        const int title = header->buddy()->geometry().center().y();
        // QRect::center() drops half pixels, so an even and an odd height need not meet exactly.
        // Centres at 20 and 22 pass, 20 and 23 do not.
        QVERIFY2(qAbs(chevron - title) <= 2, qPrintable(QStringLiteral("%1: %2 against %3").arg(header->text()).arg(chevron).arg(title)));
    }
}

void tst_SideBarOnScreen::everySectionStartsAtOneLeftEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("wide") << 320;
    // Captions and titles wrap.
    QTest::newRow("narrow") << 200;
}

void tst_SideBarOnScreen::everySectionStartsAtOneLeftEdge()
{
    QFETCH(int, width);
    SideBarFixture f(QStringLiteral("side-bar-left-edge"));
    // The room is added and made current before the side bar exists, so the details pane has a
    // visitor's page to show from the start.
    f.addVisitorRoom(1, 101);
    f.context->setCurrentRoom(1);
    SideBarImpl* sideBar = f.make(QSize(width, 900));
    QVERIFY(QTest::qWaitForWindowExposed(sideBar));
    QCoreApplication::processEvents();
    // Past the hairline on the side bar's left edge, the rows' margin.
    const int edge = 1 + SideBarIndentations(DpiInfo(sideBar)).margins.left();
    const auto left = [sideBar](const QWidget* widget) { return widget->mapTo(sideBar, QPoint(0, 0)).x(); };
    // Where the text of a rich-text label starts.
    const auto textLeft = [&left](const QTextEdit* label) {
        // The text is inset from the viewport by the root frame's margin, border and padding. A
        // viewport at 5 with a margin of 4 and nothing else gives 9, where the widget's own
        // position would miss the margin.
        const QTextFrameFormat format = label->document()->rootFrame()->frameFormat();
        return left(label->viewport()) + qRound(format.leftMargin() + format.border() + format.padding());
    };

    // Each position is taken while its part is on the screen, because the other tab is opened
    // midway. The comparison waits until the end, and the name tells which part is off.
    QList<QPair<QString, int>> starts;
    RoomDetails* details = f.top()->roomDetails();
    auto* page = details->findChild<RoomDetailsTextLabel*>(QStringLiteral("currentPage"));
    QVERIFY(page && page->isVisible());
    starts.append({ QStringLiteral("current page"), textLeft(page) });
    // Hidden icons are passed over, since a hidden widget is not laid out and its position says
    // nothing.
    for (const QLabel* icon : details->findChildren<QLabel*>(QStringLiteral("icon"))) {
        if (icon->isVisible())
            starts.append({ QStringLiteral("icon"), left(icon) });
    }
    // The sections' titles stand centred in their headers.
    for (const QLabel* caption : sideBar->bottomWidget()->roomAutoTranslationsWidget()->configurationWidget()->findChildren<QLabel*>())
        starts.append({ caption->text(), left(caption) });
    auto* search = sideBar->bottomWidget()->cannedResponsesView()->findChild<QLineEdit*>();
    QVERIFY(search);
    starts.append({ QStringLiteral("search"), left(search) });
    // The other tab's list of pages.
    f.tabBar()->navigationsButton()->click();
    // The page list has just been shown by the tab click, and its layout must run before it is
    // measured.
    QCoreApplication::processEvents();
    auto* pages = f.top()->navigationsView()->findChild<QTextBrowser*>();
    QVERIFY(pages && pages->isVisible());
    starts.append({ QStringLiteral("pages"), textLeft(pages) });

    for (const auto& [what, x] : std::as_const(starts))
        QVERIFY2(x == edge, qPrintable(QStringLiteral("%1 starts at %2, not %3").arg(what).arg(x).arg(edge)));
}

// The class is declared in a .cpp file, so the .moc include below has to stay for its Q_OBJECT
// code to be compiled in.
TALVORA_TEST_CLASS(tst_SideBarOnScreen)
#include "tst_sidebaronscreen.moc"
