/*
 * Checks the visible frame around the option pages: which page is shown first, how tabs are
 * selected, marked, highlighted and scrolled into view, and how the layout follows the width. From
 * 480 dip up the tab list and the page view stand side by side; below that they become two slides
 * of a CarouselWidget, and the titles and the tab highlight change accordingly. The chosen page's
 * class name outlives the widget in QSettings, which is how a later widget opens on it. Tests
 * click tabs or resize the window, let the event loop run and then compare geometry, pixels,
 * titles and signal counts.
 */
#include "optionsfixture.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_middle/misc/toolwidgetframe.h"
#include "qtaux_widgets_top/src/carousel/carouselwidget.h"
#include "qtaux_widgets_top/src/carousel/carouselwidgettitlebar.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace options_test;
using options_widget_impl::OptionsPageTab;
using options_widget_impl::OptionsPageTabBar;

namespace {

// Must match the key the widget itself uses; nothing ties the two together at compile time. The
// value is a page's class name with its namespace, and the key holds no profile name.
const QString RememberedKey = QStringLiteral("OptionsPageListWidget/CurrentOptionsPage");

// Expected title on profile p1. The display name is read when called because this class sets none
// of its own.
QString appTitle(const QString& page)
{
    return page + QStringLiteral(" - p1 - ") + QGuiApplication::applicationDisplayName();
}

/// Resizes the widget's window so that the widget is that many dip wide.
void resizeToDip(OptionsWidget* widget, int widthInDip)
{
    // Resizes the window because the widget takes its width from there. The height is left as it
    // is, and the event loop runs once so that the layout can follow.
    widget->window()->resize(DpiInfo(widget).dipToLogicalX(widthInDip), widget->window()->height());
    QCoreApplication::processEvents();
    // Confirms that no minimum size kept the window wider than asked; otherwise the checks at 479
    // and 480 dip would test some other width.
    QCOMPARE(widget->impl()->width(), DpiInfo(widget).dipToLogicalX(widthInDip));
}

// Renders the widget into an image and reads one pixel just inside the top left corner, where the
// background shows and not the title text.
QRgb pixelAtCorner(QWidget* widget)
{
    return widget->grab().toImage().pixel(1, 1);
}

/// The page's tab lies wholly inside the tab list's viewport.
bool tabIsInView(OptionsWidget* widget, const OptionsPage* page)
{
    QWidget* viewport = widget->impl()->tabList()->viewport();
    OptionsPageTab* tab = OptionsFixture::tab(widget, page);
    // The tab's origin is mapped into viewport coordinates because scrolling moves the tabs
    // beneath the viewport. A partly visible tab does not count: in a viewport 100 high, a tab at
    // 80 with height 30 ends beyond the edge and gives false.
    return viewport->rect().contains(QRect(tab->mapTo(viewport, QPoint(0, 0)), tab->size()));
}

} // namespace

// Each slot builds its own fixture and widget, so geometry and selection start afresh; the
// remembered page name lives in QSettings and outlasts a single widget.
class tst_OptionsWidgetChrome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshWidgetShowsTheFirstPageWithoutTab();
    void lastPageIsRememberedForEveryProfile();
    void rememberedPageWaitsOneTurn_data();
    void rememberedPageWaitsOneTurn();
    void clickingTheSelectedTabAnnouncesItAgain();
    void tabIsMarkedOnlyWhileChanged();
    void markedTitleOfTheWidestTabIsWhole();
    void selectedTabIsHighlighted();
    void tabListNeverScrollsSideways();
    void tabOfThePageShownIsInView();
    void pageChosenBeforeShowingIsInView();
    void eachPageOpensAtItsTop();
    void defaultLabelSitsTopRight();
    void stackLookupOutOfRangeIsLogged();
    void narrowWidgetBecomesACarousel();
    void carouselAsksBeforeLeavingAnEditedPage();
    void carouselCloseButton_data();
    void carouselCloseButton();
    void carouselHidesThePanelTitleBar();
};

// Page view and tab bar can differ here: the first page is shown and its tab drawn highlighted,
// yet the tab bar reports no selected tab, because nobody has chosen one.
void tst_OptionsWidgetChrome::freshWidgetShowsTheFirstPageWithoutTab()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QVERIFY(OptionsFixture::tabBar(widget)->currentOptionsPageTab() == nullptr);
    QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), fixture.text);
    QCOMPARE(widget->windowTitle(), appTitle(QStringLiteral("Test")));
    // The list still marks the page in view, and only that one.
    QVERIFY(OptionsFixture::tab(widget, fixture.text)->isDrawnHighlighted());
    QCOMPARE(
        pixelAtCorner(OptionsFixture::tab(widget, fixture.text)), MPalette::instance(widget)->qpalette().color(QPalette::Highlight).rgba());
    QVERIFY(!OptionsFixture::tab(widget, fixture.number)->isDrawnHighlighted());
    // Nothing selected, nothing remembered.
    delete widget;
    // Read after the widget is gone, so that a name written during its destruction would be
    // noticed as well.
    QVERIFY(!QSettings().contains(RememberedKey));
}

// Clicking a tab writes the page's name; a second widget, built for another profile, must open on
// that page with its tab selected.
void tst_OptionsWidgetChrome::lastPageIsRememberedForEveryProfile()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    OptionsFixture::clickTab(widget, fixture.switches);
    delete widget;
    QCOMPARE(QSettings().value(RememberedKey).toString(), QStringLiteral("options_test::SwitchPage"));

    // widgetWithPages() takes the profile from the fixture, so replacing it here is what puts the
    // next widget on p2.
    fixture.profile = fixture.config->getOrCreateProfile(QStringLiteral("p2"));
    widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QCOMPARE(OptionsFixture::tabBar(widget)->currentOptionsPage(), fixture.switches);
    QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), fixture.switches);
    QCOMPARE(widget->windowTitle(), QStringLiteral("Switches - p2 - ") + QGuiApplication::applicationDisplayName());
}

// announcements counts currentTabChanged from before the pages are added until the widget is
// shown. Recalling a page announces once, and so does choosing one beforehand, after which the
// remembered name is ignored. An unknown name leaves the first page in view without an
// announcement, and so does a narrow widget, which opens on its tab list.
void tst_OptionsWidgetChrome::rememberedPageWaitsOneTurn_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("announcements");
    QTest::addColumn<bool>("narrow");
    const QString text = QStringLiteral("options_test::TextPage");
    const QString number = QStringLiteral("options_test::NumberPage");
    const QString switches = QStringLiteral("options_test::SwitchPage");
    QTest::newRow("recalled") << number << QString() << number << 1 << false;
    QTest::newRow("chosen first wins") << number << switches << switches << 1 << false;
    QTest::newRow("unknown name") << QStringLiteral("options_test::GonePage") << QString() << text << 0 << false;
    QTest::newRow("narrow widget") << number << QString() << text << 0 << true;
}

// Looks at the page twice: before showing, where the remembered name must have no effect yet, and
// after the first turn, where it is applied unless a page was chosen meanwhile.
void tst_OptionsWidgetChrome::rememberedPageWaitsOneTurn()
{
    QFETCH(QString, remembered);
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    QFETCH(int, announcements);
    QFETCH(bool, narrow);
    OptionsFixture fixture;
    QSettings().setValue(RememberedKey, remembered);
    OptionsWidget* widget = fixture.emptyWidget();
    // Connected before the pages are added, so a selection made while adding them or by the early
    // choice is counted too.
    QSignalSpy changed(OptionsFixture::tabBar(widget), &OptionsPageTabBar::currentTabChanged);
    for (OptionsPage* page : std::initializer_list<OptionsPage*> { new TextPage(widget, OptionsPage::SaveOnApply),
             new NumberPage(widget, OptionsPage::SaveOnApply), new SwitchPage(widget, OptionsPage::SaveOnApply) })
        widget->addOptionsPage(page);
    if (!chosen.isEmpty())
        widget->setCurrentOptionsPage(chosen);
    QCOMPARE(
        widget->impl()->pageView()->currentOptionsPage()->name(), chosen.isEmpty() ? QStringLiteral("options_test::TextPage") : chosen);
    // At 400 dip the widget is under the carousel limit from the start. This branch shows the
    // widget itself instead of using showAndLoad(), so that the width set here stays in force.
    if (narrow) {
        widget->resize(DpiInfo(widget).dipToLogicalX(400), 600);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        QCoreApplication::processEvents();
        QVERIFY(widget->impl()->carousel() != nullptr);
    } else {
        OptionsFixture::showAndLoad(widget);
    }
    QCOMPARE(widget->impl()->pageView()->currentOptionsPage()->name(), shown);
    QCOMPARE(changed.count(), announcements);
}

// The repeated announcement matters in the narrow layout, where clicking the tab that is already
// selected has to slide to its page. Choosing the same page by name brings nothing new and stays
// silent.
void tst_OptionsWidgetChrome::clickingTheSelectedTabAnnouncesItAgain()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QSignalSpy changed(OptionsFixture::tabBar(widget), &OptionsPageTabBar::currentTabChanged);
    OptionsFixture::clickTab(widget, fixture.number);
    OptionsFixture::clickTab(widget, fixture.number);
    QCOMPARE(changed.count(), 2);
    // Chosen by name, an unchanged selection is not announced.
    widget->setCurrentOptionsPage(fixture.number->name());
    QCOMPARE(changed.count(), 2);
}

// The mark belongs to the page and not to the window: just the edited page's tab gets "* ", and
// reverting takes it away again.
void tst_OptionsWidgetChrome::tabIsMarkedOnlyWhileChanged()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    QCOMPARE(OptionsFixture::tabText(widget, fixture.text), QStringLiteral("* Test"));
    QCOMPARE(OptionsFixture::tabText(widget, fixture.number), QStringLiteral("Numbers"));
    widget_input::click(OptionsFixture::button(widget, "revertButton"));
    QCOMPARE(OptionsFixture::tabText(widget, fixture.text), QStringLiteral("Test"));
}

void tst_OptionsWidgetChrome::markedTitleOfTheWidestTabIsWhole()
{
    // The widest title sets the list's width; its mark must not elide it.
    OptionsFixture fixture;
    // Built with a single page, so its title is certain to be the widest in the list and there is
    // no longer one to lend it room.
    OptionsWidget* widget = fixture.emptyWidget();
    fixture.text = new TextPage(widget, OptionsPage::SaveOnApply, QStringLiteral("Login"));
    widget->addOptionsPage(fixture.text);
    OptionsFixture::showAndLoad(widget);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    // Lets the layout settle after the title has grown by its mark, before the label's width is
    // measured.
    QCoreApplication::processEvents();
    const MLabel* title = OptionsFixture::tab(widget, fixture.text)->titleLabel();
    QCOMPARE(title->text(), QStringLiteral("* Login"));
    // A label narrower than its size hint would have to cut its text, so the list must have
    // reserved room for "* Login" and not just for "Login".
    QVERIFY2(title->contentsRect().width() >= title->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(title->contentsRect().width()).arg(title->sizeHint().width())));
}

// Compares pixels rather than flags, so it also catches a tab that is selected but painted
// wrongly. Before the click the number tab has the plain background bg(1).
void tst_OptionsWidgetChrome::selectedTabIsHighlighted()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    const MPalette* palette = MPalette::instance(widget);
    OptionsPageTab* number = OptionsFixture::tab(widget, fixture.number);
    OptionsPageTab* text = OptionsFixture::tab(widget, fixture.text);
    QCOMPARE(pixelAtCorner(number), palette->bg(1).rgba());
    OptionsFixture::clickTab(widget, fixture.number);
    QVERIFY(number->isSelected());
    QVERIFY(!text->isSelected());
    // The selection colour, under the pointer too, so that its white title reads.
    QCOMPARE(pixelAtCorner(number), palette->qpalette().color(QPalette::Highlight).rgba());
    // With the highlight switched off, the tab shows the plain background under black at alpha
    // 0x10, which is 16 of 255 or about 6 percent.
    number->setSelectedHighlightEnabled(false);
    QCOMPARE(pixelAtCorner(number), ColorUtil::combineColors({ palette->bg(1), QColor(0, 0, 0, 0x10) }).rgba());
}

// Each page has its own scroll area, which would keep its position while hidden. Showing a page
// must put it back to the top, so the text page is scrolled to its end, left and opened again.
void tst_OptionsWidgetChrome::eachPageOpensAtItsTop()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    // 3000 high in a window of 400 makes sure both pages can scroll; with a maximum of 0 the
    // position would be 0 anyway and prove nothing.
    for (OptionsPage* page : std::initializer_list<OptionsPage*> { fixture.text, fixture.number })
        page->setMinimumHeight(3000);
    widget->window()->resize(widget->window()->width(), 400);
    QCoreApplication::processEvents();
    // The page's parent is the scroll area's viewport and the parent of that the QScrollArea
    // itself, so two steps up reach the scroll bar.
    const auto scrollBarOf
        = [](OptionsPage* page) { return qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget())->verticalScrollBar(); };
    OptionsFixture::clickTab(widget, fixture.text);
    QScrollBar* text = scrollBarOf(fixture.text);
    QVERIFY(text->maximum() > 0);
    text->setValue(text->maximum());
    OptionsFixture::clickTab(widget, fixture.number);
    QCOMPARE(scrollBarOf(fixture.number)->value(), 0);
    scrollBarOf(fixture.number)->setValue(500);
    OptionsFixture::clickTab(widget, fixture.text);
    QCOMPARE(text->value(), 0);
}

// With the horizontal bar off, tabs wider than the list would be cut without a way to reach the
// rest. The minimum width therefore has to cover the tab bar's own minimum.
void tst_OptionsWidgetChrome::tabListNeverScrollsSideways()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    auto* tabList = widget->impl()->tabList();
    QCOMPARE(tabList->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(tabList->minimumWidth() >= tabList->tabBar()->minimumSizeHint().width());
    QCOMPARE(tabList->width(), tabList->sizeHint().width());
}

// Covers a list too short for its tabs: choosing a page by name must scroll its tab fully into
// view, and an unknown name must leave the mark on the page that is still shown.
void tst_OptionsWidgetChrome::tabOfThePageShownIsInView()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    auto* tabList = widget->impl()->tabList();
    // A list shorter than its tabs.
    widget->window()->resize(widget->window()->width(), OptionsFixture::tab(widget, fixture.text)->height() * 2);
    QCoreApplication::processEvents();
    // Confirms the starting point: the list can scroll and the last tab is out of view, so its
    // being visible later is due to the choice.
    QVERIFY(tabList->verticalScrollBar()->maximum() > 0);
    QVERIFY(!tabIsInView(widget, fixture.switches));

    widget->setCurrentOptionsPage(fixture.switches->name());
    QVERIFY(tabIsInView(widget, fixture.switches));
    QVERIFY(OptionsFixture::tab(widget, fixture.switches)->isDrawnHighlighted());
    // An unknown name selects no tab; the page in view keeps its mark.
    widget->setCurrentOptionsPage(QStringLiteral("nothing"));
    QVERIFY(OptionsFixture::tabBar(widget)->currentOptionsPageTab() == nullptr);
    QVERIFY(OptionsFixture::tab(widget, fixture.switches)->isDrawnHighlighted());
    QVERIFY(!OptionsFixture::tab(widget, fixture.text)->isDrawnHighlighted());
}

// Scrolling at the time of the choice cannot work, since a hidden list has no final geometry. The
// chosen tab has to come into view once the list is shown and laid out.
void tst_OptionsWidgetChrome::pageChosenBeforeShowingIsInView()
{
    // As a window opened on a page does: the page is chosen while the list is hidden.
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.emptyWidget();
    auto* last = new SwitchPage(widget, OptionsPage::SaveEachChange);
    for (OptionsPage* page : std::initializer_list<OptionsPage*> {
             new TextPage(widget, OptionsPage::SaveOnApply), new NumberPage(widget, OptionsPage::SaveEachChange), last })
        widget->addOptionsPage(page);
    widget->setCurrentOptionsPage(last->name());
    // Uses the size hint because the tab has not been laid out yet and its height() would say
    // nothing useful. Room for two of the three tabs at most forces the list to scroll.
    widget->resize(900, OptionsFixture::tab(widget, last)->sizeHint().height() * 2);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QCoreApplication::processEvents();
    // Without this the test would pass trivially in a list that has room for all its tabs.
    QVERIFY(widget->impl()->tabList()->verticalScrollBar()->maximum() > 0);
    QVERIFY(tabIsInView(widget, last));
}

// The label lies over the page's top right corner, and the page makes room by adding the label's
// height to its top margin. With a scale of 1 and a label 20 high, the margins 10, 6, 6, 6 become
// 10, 26, 6, 6.
void tst_OptionsWidgetChrome::defaultLabelSitsTopRight()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    const DpiInfo dpi(fixture.text);
    RestoreDefaultsLabel* label = fixture.text->restoreDefaultsLabel();
    const int labelHeight = label->minimumSizeHint().height();
    QCOMPARE(fixture.text->contentsMargins(), dpi.dipToLogicalMargins(10, 6, 6, 6) + QMargins(0, labelHeight, 0, 0));
    // The page's content starts below the label.
    QVERIFY(fixture.text->edit->geometry().top() >= label->geometry().bottom());
    // Two widths, so that a label placed just once, and not moved along when the page grows, would
    // fail on the second.
    for (int width : { 900, 1200 }) {
        widget->window()->resize(width, 600);
        QCoreApplication::processEvents();
        const int offset = dpi.dipToLogicalX(4);
        QCOMPARE(label->geometry().top(), offset);
        // QRect::right() is left + width - 1, hence the + 1 for the outer edge. On a page 800 wide
        // with an offset of 4 and no right margin in the label, the edge lies at 796.
        QCOMPARE(label->geometry().right() + 1, fixture.text->width() - offset - label->contentsMargins().right());
        QCOMPARE(label->size(), label->minimumSizeHint());
    }
    // A label that goes gives its room back.
    delete label;
    QCOMPARE(fixture.text->contentsMargins(), dpi.dipToLogicalMargins(10, 6, 6, 6));
}

// Three pages occupy the indexes 0 to 2, so -1 and 3 lie just outside either end. Each gives a
// null result and one critical message in call order, while 2 still finds the last page.
void tst_OptionsWidgetChrome::stackLookupOutOfRangeIsLogged()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    LogCapture log;
    for (int index : { -1, 3 })
        QCOMPARE(widget->impl()->pageView()->stack()->findOptionsPageByIndex(index), nullptr);
    QCOMPARE(log.texts(QtCriticalMsg),
        QStringList({ QStringLiteral("Invalid options page index: -1"), QStringLiteral("Invalid options page index: 3") }));
    QCOMPARE(widget->impl()->pageView()->stack()->findOptionsPageByIndex(2), fixture.switches);
}

// Follows the layout across its limit and back: 480 dip is still side by side, 479 is a carousel.
// The tab list and the page view are moved between the two layouts rather than rebuilt, so the
// selected page survives both changes.
void tst_OptionsWidgetChrome::narrowWidgetBecomesACarousel()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    OptionsFixture::clickTab(widget, fixture.number);
    auto* impl = widget->impl();
    resizeToDip(widget, 480);
    QVERIFY(impl->carousel() == nullptr);

    resizeToDip(widget, 479);
    CarouselWidget* carousel = impl->carousel();
    QVERIFY(carousel != nullptr);
    // The two slides are the tab list and the page view. The carousel starts on the list even
    // though a page was chosen before, so the title names no page and reads "Options".
    QCOMPARE(carousel->count(), 2);
    QCOMPARE(carousel->currentWidget(), impl->tabList());
    // As a slide the list fills the whole carousel instead of keeping to its size hint; going wide
    // again must undo this, which is checked at the end.
    QCOMPARE(impl->tabList()->width(), carousel->width());
    QCOMPARE(widget->windowTitle(), appTitle(QStringLiteral("Options")));
    QCOMPARE(carousel->windowTitle(), widget->windowTitle());
    auto* titleBar = dynamic_cast<CarouselWidgetTitleBar*>(carousel->titleBar());
    QVERIFY(titleBar != nullptr);
    QVERIFY(titleBar->forwardButton()->isHidden());
    QCOMPARE(titleBar->titleLabel()->text(), widget->windowTitle());
    // The highlight points at the page standing beside the list; in the carousel no page is beside
    // it, so the selected tab is drawn plain.
    QVERIFY(!OptionsFixture::tab(widget, fixture.number)->isDrawnHighlighted());

    // Choosing a tab, also the one already selected, slides to its page.
    OptionsFixture::clickTab(widget, fixture.number);
    QCOMPARE(carousel->currentWidget(), impl->pageView());
    QCOMPARE(widget->windowTitle(), appTitle(QStringLiteral("Numbers")));
    QCOMPARE(carousel->windowTitle(), widget->windowTitle());
    titleBar->backButton()->click();
    QCOMPARE(carousel->currentWidget(), impl->tabList());

    resizeToDip(widget, 480);
    QVERIFY(impl->carousel() == nullptr);
    QVERIFY(impl->tabList()->isVisible());
    QVERIFY(impl->pageView()->isVisible());
    // Both parts must be taken back out of the carousel before it goes, or they would be destroyed
    // with it as its children.
    QCOMPARE(impl->tabList()->parentWidget(), impl);
    QVERIFY(OptionsFixture::tab(widget, fixture.number)->isDrawnHighlighted());
    QCOMPARE(impl->tabList()->width(), impl->tabList()->sizeHint().width());
    QCOMPARE(widget->windowTitle(), appTitle(QStringLiteral("Numbers")));
}

// Leaving the page slide is refused while the page has edits, in the same way as a tab click in
// the wide layout. Here, however, the move is carried out once the question is answered.
void tst_OptionsWidgetChrome::carouselAsksBeforeLeavingAnEditedPage()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    resizeToDip(widget, 400);
    CarouselWidget* carousel = widget->impl()->carousel();
    OptionsFixture::clickTab(widget, fixture.text);
    QCOMPARE(carousel->currentWidget(), widget->impl()->pageView());
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    QCOMPARE(widget->windowTitle(), QStringLiteral("* ") + appTitle(QStringLiteral("Test")));

    // Returns with the page slide still current; the box is already open at this point, so no turn
    // of the event loop is needed before looking for it.
    carousel->slideBackward();
    QCOMPARE(carousel->currentWidget(), widget->impl()->pageView());
    const QList<UnsavedChangesBox*> boxes = OptionsFixture::boxes(widget);
    QCOMPARE(boxes.size(), 1);
    // After the answer the carousel goes back to the tab list by itself.
    boxes.first()->dontSaveAction()->trigger();
    QCOMPARE(carousel->currentWidget(), widget->impl()->tabList());
    // Not saving has read the stored text back, so the page is clean when the operator opens it
    // again.
    QCOMPARE(fixture.text->edit->text(), QStringLiteral("hello"));
    QCOMPARE(widget->windowTitle(), appTitle(QStringLiteral("Options")));
}

// The flag decides both whether a box is expected and whether the widget survives the click.
void tst_OptionsWidgetChrome::carouselCloseButton_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("edited") << true;
    QTest::newRow("untouched") << false;
}

// The carousel's close button has to ask the same question as closing the host window: with edits
// the widget stays open behind the box, without edits it is closed and deleted.
void tst_OptionsWidgetChrome::carouselCloseButton()
{
    QFETCH(bool, edit);
    OptionsFixture fixture;
    QPointer<OptionsWidget> widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    resizeToDip(widget, 400);
    OptionsFixture::clickTab(widget, fixture.text);
    if (edit)
        QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    auto* titleBar = static_cast<CarouselWidgetTitleBar*>(widget->impl()->carousel()->titleBar());
    titleBar->closeButton()->click();
    // Checked right after the click; in the untouched row the widget still exists here and is
    // deleted in a later turn.
    QCOMPARE(OptionsFixture::boxes(widget).size(), edit ? 1 : 0);
    if (edit) {
        // Runs the loop once so that a close wrongly queued behind the box would show before the
        // widget is checked.
        QCoreApplication::processEvents();
        QVERIFY(!widget.isNull());
        QVERIFY(widget->impl()->carousel()->isVisible());
        QVERIFY(fixture.text->hasUnsavedChanges());
    } else {
        QTRY_VERIFY(widget.isNull());
    }
}

// A carousel brings its own title bar, so the title bar of the surrounding tool panel must give
// way while it exists and come back, with the page's title, once the layout is wide again.
void tst_OptionsWidgetChrome::carouselHidesThePanelTitleBar()
{
    OptionsFixture fixture;
    auto* main = new QWidget;
    OptionsWidget* widget = fixture.emptyWidget(main);
    // Detached from the main widget, so that the panel can take it in as its content.
    widget->setParent(nullptr);
    auto* text = new TextPage(widget, OptionsPage::SaveOnApply);
    // Wide enough that the panel, at its size hint, is wider than the carousel's limit.
    text->edit->setMinimumWidth(DpiInfo(main).dipToLogicalX(400));
    widget->addOptionsPage(text);
    // Has to fit two limits: wide enough for the widget's minimum plus 20, and still below the 480
    // dip at which the carousel would give way. The check below reports it if growing page content
    // closes that gap.
    const int narrow = widget->minimumSizeHint().width() + 20;
    QVERIFY(narrow < DpiInfo(main).dipToLogicalX(480));
    main->resize(narrow, 600);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));

    // The function given to popup() hands over the widget prepared above instead of creating one,
    // so the test keeps a pointer to the panel's content.
    ToolWidget* panel = ToolWidget::popup([widget] { return widget; }, main, ToolWidgetKey(QStringLiteral("options")));
    QCoreApplication::processEvents();
    // The frame with the outer title bar is the panel's parent, not the panel itself.
    auto* frame = qobject_cast<ToolWidgetFrame*>(panel->parentWidget());
    QVERIFY(frame != nullptr);
    QVERIFY(widget->impl()->carousel() != nullptr);
    QVERIFY(frame->titleBar()->isHidden());

    // 1200 dip leaves the panel room for tab list and page side by side. The new width reaches the
    // widget through the panel, so the end of the carousel is polled for.
    main->resize(DpiInfo(main).dipToLogicalX(1200), 800);
    QTRY_VERIFY(widget->impl()->carousel() == nullptr);
    QVERIFY(frame->titleBar()->isVisible());
    QCOMPARE(frame->titleBar()->titleLabel()->text(), appTitle(QStringLiteral("Test")));
}

// The moc output included below belongs to the Q_OBJECT class above and has to follow its
// declaration.
TALVORA_TEST_CLASS(tst_OptionsWidgetChrome)
#include "tst_optionswidgetchrome.moc"
