/*
 * Exercises MMenu and ContextMenuBase in real windows: menus are filled, opened and clicked by
 * simulated input, then judged by signals, widget state, geometry and grabbed pixels. For MMenu,
 * each test starts with a fresh window and palette, shownMenu() opens the menu in that window and
 * waits for its rows, and rowOf() leads from an action to the row that shows it. Menus and rows
 * can be deleted through deferred deletes, so tests hold them in a QPointer and call
 * deliverDeferredDeletes() before checking what is left.
 */
#include "qtaux_widgets_middle/mmenu/mmenu.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mcheckboxicondrawer.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/popupbox.h"
#include "qtaux_widgets_middle/mmenu/actionwidget.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"
#include "qtaux_widgets_middle/mmenu/impl/actionwidgetimpl.h"
#include "qtaux_widgets_middle/mmenu/impl/mmenuimpl.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using action_widget_impl::ActionWidgetIcon;
using action_widget_impl::ActionWidgetLabel;
using mmenu_impl::MMenuActionBar;
using mmenu_impl::MMenuSection;

namespace {

// Searches the whole child tree, so rows inside sections and action bars are found as well.
QList<ActionWidget*> rowsOf(const QWidget* parent)
{
    return parent->findChildren<ActionWidget*>();
}

// Null when no row shows the action. Passing an action bar instead of a menu limits the search to
// that bar's rows.
ActionWidget* rowOf(const QWidget* menu, const QAction* action)
{
    for (ActionWidget* row : rowsOf(menu)) {
        if (row->action() == action)
            return row;
    }
    return nullptr;
}

QList<MMenuSection*> sectionsOf(const MMenu* menu)
{
    // Direct children only: a submenu can itself be a child of the menu, and its sections must not
    // be counted.
    return menu->findChildren<MMenuSection*>(QString(), Qt::FindDirectChildrenOnly);
}

/// How many pixels of the widget's picture have exactly this colour.
int pixelsOfColor(QWidget* widget, const QColor& color)
{
    // The comparison leaves out alpha and allows no tolerance. Antialiased edges of letters are
    // blends and do not match, so text counts only where a pixel is fully covered.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                ++count;
        }
    }
    return count;
}

} // namespace

// Tests of MMenu, run against a window and a palette that are made anew for each test function and
// each data row.
class tst_MMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void actionBarPutsDestructiveActionsLastInRed_data();
    void actionBarPutsDestructiveActionsLastInRed();
    void clickHidesTheMenuThenTriggersAndDeletesIt();
    void cancelledClickKeepsTheMenuOpen();
    void separatorIsAThinHairlineRowThatCannotBeClicked();
    void iconPlaceKeptInLeftAlignedRowsOnly();
    void checkableActionShowsTheRadioFigure();
    void rowsFollowTheirActions();
    void rowShowsTheTextAsAMenuShowsIt_data();
    void rowShowsTheTextAsAMenuShowsIt();
    void deletedActionsRowGoesOnTheNextTurn();
    void sectionsStandInCreationOrder();
    void clearThenTitleMakesAFreshSection();
    void textFollowsThePaletteAndNeverWidensTheMenu();
    void subMenuOpensInTheParentMenusWindow();
    void subMenuWithoutOverlayLogsAndPopsUp();

private:
    MMenu* shownMenu(MMenu* menu);

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<MPalette> m_palette;
};

void tst_MMenu::init()
{
    m_window = std::make_unique<QWidget>();
    m_palette = std::make_unique<MPalette>();
    // Installed before the window is shown and before a test creates its menu, so the test can
    // compare colours with this very palette.
    m_palette->setInstanceOn(m_window.get());
    m_window->resize(640, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_MMenu::cleanup()
{
    // The window goes first and takes the menus in it along; then pending deletes are delivered,
    // and the palette is released last, when no widget of the test should still need it.
    m_window.reset();
    widget_input::deliverDeferredDeletes();
    m_palette.reset();
}

// Opens the filled menu in the window and waits until its rows can be clicked.
MMenu* tst_MMenu::shownMenu(MMenu* menu)
{
    menu->setCenterAligned(true);
    menu->popupIn(m_window.get());
    // Hidden rows are skipped below because they would never get a visible region. Waiting for a
    // visible region is stricter than isVisible(), which is also true for a row that its parents
    // clip away entirely.
    const QList<ActionWidget*> rows = rowsOf(menu);
    for (ActionWidget* row : rows) {
        if (!row->isHidden())
            [&] { QTRY_VERIFY(!row->visibleRegion().isEmpty()); }();
    }
    return menu;
}

void tst_MMenu::actionBarPutsDestructiveActionsLastInRed_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_MMenu::actionBarPutsDestructiveActionsLastInRed()
{
    QFETCH(bool, dark);
    if (dark)
        m_palette->setDarkColors(QColor(0x80, 0x80, 0x80));
    // Red that reads on the menu: #D00000 in light mode, pure red lightened in dark mode.
    const QColor red = ActionWidgetLabel::destructiveColor(m_palette.get());
    // Hue 0 is red at whatever lightness, so this holds for the light and the dark variant alike.
    QCOMPARE(red.hslHue(), 0);
    // 4.5 to 1 is the common minimum contrast for body text. It is measured against the surface
    // that the menu's sections are painted with.
    QVERIFY(ColorUtil::contrastRatio(red, PopupBoxSection::surface(m_palette.get())) >= 4.5);
    if (!dark)
        QCOMPARE(red, QColor(0xD0, 0, 0));
    auto* menu = new MMenu(m_window.get());
    auto* keep = new MAction(QStringLiteral("Keep"), menu);
    auto* remove = new MAction(QStringLiteral("Delete"), menu);
    remove->setDestructive(true);
    auto* later = new MAction(QStringLiteral("Later"), menu);
    // The destructive action is passed first, so plain insertion order would fail the test. The
    // other two must keep their order between them.
    menu->addActions({ remove, keep, later }, Qt::Horizontal);
    shownMenu(menu);

    auto* bar = menu->findChild<MMenuActionBar*>();
    QVERIFY(bar != nullptr);
    QList<QAction*> order;
    for (ActionWidget* row : bar->rows())
        order.append(row->action());
    QCOMPARE(order, (QList<QAction*> { keep, later, remove }));
    // The order of rows() alone does not prove where the rows stand, so their positions are
    // compared too.
    QVERIFY(bar->rows().at(0)->x() < bar->rows().at(1)->x());
    QVERIFY(bar->rows().at(1)->x() < bar->rows().at(2)->x());
    // A bar's actions stay out of the widget's action list.
    QVERIFY(menu->actions().isEmpty());

    // One row must contain the red and another must not; a colour applied to the whole bar would
    // fail the second check.
    QVERIFY(pixelsOfColor(bar->rows().at(2)->labelWidget(), red) > 0);
    QCOMPARE(pixelsOfColor(bar->rows().at(0)->labelWidget(), red), 0);
}

void tst_MMenu::clickHidesTheMenuThenTriggersAndDeletesIt()
{
    QPointer<MMenu> menu = new MMenu(QStringLiteral("Chat"), m_window.get());
    MAction* accept = menu->addAction(QStringLiteral("Accept"));
    menu->addAction(QStringLiteral("Decline"));
    // Actions added one by one do join the widget's action list, unlike those of a horizontal bar.
    QCOMPARE(menu->actions().size(), 2);
    shownMenu(menu);

    bool hiddenWhenTriggered = false;
    QSignalSpy triggered(accept, &QAction::triggered);
    // The state is recorded inside the slot, because after the click it could no longer be told
    // whether hiding came before or after the trigger.
    connect(accept, &QAction::triggered, this, [&] { hiddenWhenTriggered = menu->isHidden(); });
    widget_input::click(rowOf(menu, accept));
    QCOMPARE(triggered.size(), 1);
    QVERIFY(hiddenWhenTriggered);
    // The menu must outlive its own click, so that slots of triggered can still use it; only the
    // deferred delete removes it.
    QVERIFY(!menu.isNull());
    widget_input::deliverDeferredDeletes();
    QVERIFY(menu.isNull());
    // The overlay goes with the menu.
    widget_input::deliverDeferredDeletes();
    QVERIFY(m_window->findChildren<OverlayWidget*>().isEmpty());
}

void tst_MMenu::cancelledClickKeepsTheMenuOpen()
{
    QPointer<MMenu> menu = new MMenu(m_window.get());
    MAction* remove = menu->addAction(QStringLiteral("Delete the profile"));
    // The clicked signal hands its receivers a pointer to a flag; setting it to true vetoes the
    // trigger.
    connect(remove, &MAction::clicked, this, [](bool* cancelTrigger) { *cancelTrigger = true; });
    QSignalSpy triggered(remove, &QAction::triggered);
    shownMenu(menu);
    widget_input::click(rowOf(menu, remove));
    // Delivered before the checks, so a deletion scheduled in spite of the veto would show up as a
    // null pointer.
    widget_input::deliverDeferredDeletes();
    QCOMPARE(triggered.size(), 0);
    QVERIFY(!menu.isNull());
    QVERIFY(menu->isVisible());
}

void tst_MMenu::separatorIsAThinHairlineRowThatCannotBeClicked()
{
    auto* menu = new MMenu(m_window.get());
    menu->addAction(QStringLiteral("Copy"));
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    menu->addAction(separator);
    menu->addAction(QStringLiteral("Paste"));
    shownMenu(menu);
    ActionWidget* row = rowOf(menu, separator);

    // The row's full height is 4 dip, converted with the row's own DPI, so the expected number of
    // pixels follows the screen.
    QCOMPARE(row->height(), DpiInfo(row).dipToLogicalY(4));
    QVERIFY(!row->isEnabled());
    QVERIFY(row->iconWidget()->isHidden());
    QVERIFY(row->labelWidget()->isHidden());
    QSignalSpy triggered(separator, &QAction::triggered);
    // The click goes to the row itself, yet the separator's action must stay silent because the
    // row is disabled.
    widget_input::click(row);
    QCOMPARE(triggered.size(), 0);

    // Filled with the hairline over the section's background.
    auto* section = sectionsOf(menu).first();
    // The section is grabbed, not the row, since the row's geometry is relative to the section and
    // the picture must include the background around it.
    const QImage image = section->grab().toImage();
    const QPoint middle = row->geometry().center();
    const QColor background = image.pixelColor(middle.x(), row->geometry().bottom() + 4);
    const QColor hairline = mmenu_impl::hairlineColor(section);
    const double a = hairline.alphaF();
    // Blending black with opacity a over a background leaves background * (1 - a) in each channel.
    // With a of 0.1 and a channel of 250, the expected value is 225. The formula has no term for
    // the hairline's own colour, so it holds for a black hairline only.
    const QColor expected = QColor::fromRgbF(background.redF() * (1 - a), background.greenF() * (1 - a), background.blueF() * (1 - a));
    const QColor actual = image.pixelColor(middle);
    // Two levels of tolerance cover the rounding to 8 bits when the colour is painted and when it
    // is computed here.
    QVERIFY2(qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.blue() - expected.blue()) <= 2,
        qPrintable(actual.name() + QStringLiteral(" instead of ") + expected.name()));
}

void tst_MMenu::iconPlaceKeptInLeftAlignedRowsOnly()
{
    auto* menu = new MMenu(m_window.get());
    // The same pair, one action with an icon and one without, is placed both in the column and in
    // a horizontal bar, because the two treat a missing icon differently.
    auto* withIcon = new MAction(Glyphs::trashCan(), QStringLiteral("Delete"), menu);
    menu->addAction(withIcon);
    MAction* plain = menu->addAction(QStringLiteral("Rename"));
    auto* barPlain = new MAction(QStringLiteral("Cancel"), menu);
    auto* barIcon = new MAction(Glyphs::trashCan(), QStringLiteral("Delete"), menu);
    menu->addActions({ barPlain, barIcon }, Qt::Horizontal);
    shownMenu(menu);

    ActionWidget* iconRow = rowOf(menu, withIcon);
    ActionWidget* plainRow = rowOf(menu, plain);
    // In the column the icon widget stays shown but blank and keeps its 16 dip, which makes the
    // labels of both rows start at the same x.
    QVERIFY(!plainRow->iconWidget()->isHidden());
    QVERIFY(plainRow->iconWidget()->isBlank());
    QCOMPARE(plainRow->iconWidget()->size(), DpiInfo(plainRow).dipToLogicalSize(16));
    QCOMPARE(plainRow->labelWidget()->x(), iconRow->labelWidget()->x());

    ActionWidget* centredPlain = rowOf(menu->findChild<MMenuActionBar*>(), barPlain);
    ActionWidget* centredIcon = rowOf(menu->findChild<MMenuActionBar*>(), barIcon);
    // In the bar the missing icon is hidden and takes no room, otherwise it would push the label
    // off centre.
    QVERIFY(centredPlain->iconWidget()->isHidden());
    QVERIFY(!centredIcon->iconWidget()->isHidden());
    const QRect label = centredPlain->labelWidget()->geometry();
    // One pixel is allowed because QRect::center() works in whole pixels, so an even and an odd
    // width cannot share an exact centre.
    QVERIFY(qAbs(label.center().x() - centredPlain->layout()->contentsRect().center().x()) <= 1);
}

void tst_MMenu::checkableActionShowsTheRadioFigure()
{
    auto* menu = new MMenu(m_window.get());
    MAction* speaker = menu->addAction(QStringLiteral("Built-in speaker"));
    speaker->setCheckable(true);
    speaker->setChecked(true);
    shownMenu(menu);
    ActionWidgetIcon* icon = rowOf(menu, speaker)->iconWidget();

    // The expected picture comes from the drawer itself, given the icon's size, pixel ratio and
    // palette. With equal inputs the images can be compared exactly, pixel for pixel.
    MCheckBoxIconDrawer drawer;
    drawer.size = icon->size();
    drawer.devicePixelRatio = icon->devicePixelRatioF();
    drawer.palette = MPalette::instance(icon);
    drawer.checked = true;
    QCOMPARE(icon->image(), drawer.drawRadioButton());
    // Changed while the menu is open, so the row has to redraw its icon in response to the action.
    speaker->setChecked(false);
    drawer.checked = false;
    QCOMPARE(icon->image(), drawer.drawRadioButton());
}

void tst_MMenu::rowsFollowTheirActions()
{
    auto* menu = new MMenu(m_window.get());
    MAction* invite = menu->addAction(QStringLiteral("Invite"));
    invite->setToolTip(QStringLiteral("Invite a colleague into the chat"));
    shownMenu(menu);
    ActionWidget* row = rowOf(menu, invite);
    QCOMPARE(row->toolTip(), QStringLiteral("Invite a colleague into the chat"));

    // From here on each change is made to the action while its row already exists, and the row is
    // expected to follow at once, without waiting for an event-loop turn.
    invite->setEnabled(false);
    QVERIFY(!row->isEnabled());
    QSignalSpy triggered(invite, &QAction::triggered);
    widget_input::click(row);
    QCOMPARE(triggered.size(), 0);

    invite->setEnabled(true);
    invite->setText(QStringLiteral("Invite again"));
    QCOMPARE(row->labelWidget()->text(), QStringLiteral("Invite again"));
    invite->setVisible(false);
    // isHidden() tells that the row itself was hidden, not merely a parent. The reverse check uses
    // isVisible(), which also needs the menu around it to be showing.
    QVERIFY(row->isHidden());
    invite->setVisible(true);
    QVERIFY(row->isVisible());
}

void tst_MMenu::rowShowsTheTextAsAMenuShowsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("plain") << "Invite" << "Invite";
    // A name that holds one comes with it doubled, as a native menu needs it.
    QTest::newRow("ampersand doubled") << "R&&D Speakers" << "R&D Speakers";
    // A single ampersand marks the letter after it as the mnemonic and is dropped from the label,
    // while a doubled one stands for a literal ampersand.
    QTest::newRow("mnemonic") << "&Copy" << "Copy";
    // clang-format on
}

void tst_MMenu::rowShowsTheTextAsAMenuShowsIt()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    auto* menu = new MMenu(m_window.get());
    MAction* action = menu->addAction(text);
    // The menu is never opened here: the row and its label text must exist as soon as the action
    // is added.
    QCOMPARE(rowOf(menu, action)->labelWidget()->text(), shown);
}

void tst_MMenu::deletedActionsRowGoesOnTheNextTurn()
{
    auto* menu = new MMenu(m_window.get());
    // Owned by the test object and not by the menu, so it can be deleted on its own while the menu
    // stays open.
    auto* action = new QAction(QStringLiteral("Send file"), this);
    menu->addAction(action);
    shownMenu(menu);
    QPointer<ActionWidget> row = rowOf(menu, action);
    delete action;
    // The row outlives its action until deferred deletes are delivered. In between it has no
    // action to trigger, and the click must cope with that.
    QVERIFY(!row.isNull());
    // A click before the row goes is ignored.
    widget_input::click(row);
    widget_input::deliverDeferredDeletes();
    QVERIFY(row.isNull());
}

void tst_MMenu::sectionsStandInCreationOrder()
{
    auto* menu = new MMenu(m_window.get());
    menu->addTitle(QStringLiteral("Profile"));
    MAction* first = menu->addAction(QStringLiteral("Rename"));
    // The title and the first action need no call of their own to open a section; this one closes
    // theirs and directs the next action into a new one.
    menu->beginSection();
    MAction* second = menu->addAction(QStringLiteral("Delete"));
    shownMenu(menu);
    const QList<MMenuSection*> sections = sectionsOf(menu);
    QCOMPARE(sections.size(), 2);
    QCOMPARE(rowOf(menu, first)->parentWidget(), sections.at(0));
    QCOMPARE(rowOf(menu, second)->parentWidget(), sections.at(1));
    // Positions are read only once the second section is visible, when the layout has placed both.
    QTRY_VERIFY(sections.at(1)->isVisible());
    // QRect::bottom() is the last row inside the rectangle, hence the extra -1. A first section at
    // y 0 with a height of 40 has its bottom at 39; a second at 46 then leaves 46 - 39 - 1 = 6
    // pixels free.
    QCOMPARE(sections.at(1)->y() - sections.at(0)->geometry().bottom() - 1, DpiInfo(menu).dipToLogicalX(6));
    // The short labels need less room than this, so the check is on the minimum width of 140 dip.
    QVERIFY(sections.at(0)->width() >= DpiInfo(menu).dipToLogicalX(140));
}

void tst_MMenu::clearThenTitleMakesAFreshSection()
{
    auto* menu = new MMenu(m_window.get());
    // Opened while still empty, so everything below is added to, or cleared from, a menu that is
    // already showing.
    shownMenu(menu);
    menu->addTitle(QStringLiteral("Old"));
    menu->addAction(QStringLiteral("Old action"));
    QPointer<MMenuSection> old = sectionsOf(menu).first();
    menu->clear();
    // Checked without delivering deferred deletes: clear() must delete the section at once. The
    // title added next must therefore create a new section.
    QVERIFY(old.isNull());
    menu->addTitle(QStringLiteral("New"));
    const QList<MMenuSection*> sections = sectionsOf(menu);
    QCOMPARE(sections.size(), 1);
    // Looked up by object name as a plain QWidget and then cast without a check, so the name must
    // belong to MMenuTitleWidget alone.
    auto* title = static_cast<mmenu_impl::MMenuTitleWidget*>(sections.first()->findChild<QWidget*>(QStringLiteral("MMenuTitleWidget")));
    QVERIFY(title != nullptr);
    QCOMPARE(title->label()->text(), QStringLiteral("New"));
    QTRY_VERIFY(title->isVisible());
}

void tst_MMenu::textFollowsThePaletteAndNeverWidensTheMenu()
{
    auto* menu = new MMenu(m_window.get());
    menu->addAction(QStringLiteral("Leave"));
    // Four repeats give more than 300 characters, which on a single line would be far wider than
    // the 400 pixels allowed below.
    menu->addText(QStringLiteral("The visitor will see that you have left the chat and can no longer write to you. ").repeated(4));
    shownMenu(menu);
    auto* text = menu->findChild<mmenu_impl::MMenuTextWidget*>();
    // When the preferred size equals the minimum, the text asks for no extra width and has to wrap
    // in the width that the other rows give the menu.
    QCOMPARE(text->sizeHint(), text->minimumSizeHint());
    QTRY_VERIFY(text->isVisible());
    QVERIFY(menu->width() < 400);
    // The style sheet holds the colour in its alpha-first hex form. The palette is asked again
    // after the switch to dark colours, so the second check fails if the sheet was not rewritten.
    QVERIFY(text->label()->styleSheet().contains(m_palette->text(0).name(QColor::HexArgb)));
    m_palette->setDarkColors(QColor(0x80, 0x80, 0x80));
    QVERIFY(text->label()->styleSheet().contains(m_palette->text(0).name(QColor::HexArgb)));
}

void tst_MMenu::subMenuOpensInTheParentMenusWindow()
{
    QPointer<MMenu> parentMenu = new MMenu(m_window.get());
    // The submenu is a child of the parent menu, which would normally take it along when it is
    // deleted. The test requires it to survive, so opening it must first move it elsewhere.
    auto* subMenu = new MMenu(QStringLiteral("More"), parentMenu);
    subMenu->addAction(QStringLiteral("Block the address"));
    parentMenu->addAction(subMenu->menuAction());
    shownMenu(parentMenu);
    ActionWidget* row = rowOf(parentMenu, subMenu->menuAction());
    QCOMPARE(row->labelWidget()->text(), QStringLiteral("More"));

    QPointer<MMenu> guard = subMenu;
    widget_input::click(row);
    widget_input::deliverDeferredDeletes();
    // Once deferred deletes are delivered, the clicked menu is gone while the submenu it opened
    // lives on.
    QVERIFY(parentMenu.isNull());
    QVERIFY(!guard.isNull());
    // The submenu must be embedded in the same window, not opened as a top-level window of its
    // own.
    QCOMPARE(subMenu->window(), m_window.get());
    QTRY_VERIFY(subMenu->isVisible());
}

void tst_MMenu::subMenuWithoutOverlayLogsAndPopsUp()
{
    // This menu is never opened, so no overlay stands above the submenu in the parent chain.
    auto* parentMenu = new MMenu(m_window.get());
    auto* subMenu = new MMenu(QStringLiteral("More"), parentMenu);
    // Created before the trigger, so it is in place when the message is written.
    LogCapture log;
    // Triggered directly on the action, as there is no shown row to click.
    subMenu->menuAction()->trigger();
    QVERIFY(log.anyLineContains(QStringLiteral("OverlayWidget not found in parent chain")));
    QVERIFY(subMenu->scrollArea() != nullptr);
}

// Tests of ContextMenuBase. Each function builds its own window on the stack, and no MPalette is
// installed on it.
class tst_ContextMenuBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheNextTurnAndIsDeletedOnClose_data();
    void opensOnTheNextTurnAndIsDeletedOnClose();
    void staysInTheAvailableAreaAsItGrows_data();
    void staysInTheAvailableAreaAsItGrows();
};

void tst_ContextMenuBase::opensOnTheNextTurnAndIsDeletedOnClose_data()
{
    QTest::addColumn<bool>("chooseAnAction");
    QTest::newRow("action chosen") << true;
    QTest::newRow("dismissed") << false;
}

void tst_ContextMenuBase::opensOnTheNextTurnAndIsDeletedOnClose()
{
    QFETCH(bool, chooseAnAction);
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Made on the heap and not deleted by the test, because the menu has to delete itself once it
    // closes.
    QPointer<ContextMenuBase> menu = new ContextMenuBase(&window);
    QAction* copy = menu->addAction(QStringLiteral("Copy"));
    QSignalSpy triggered(copy, &QAction::triggered);

    const QPoint at = window.mapToGlobal(QPoint(40, 30));
    menu->popup(at);
    // popup() must return before the menu shows, so the caller can finish handling its own event
    // first; the next line waits for it to open.
    QVERIFY(!menu->isVisible());
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), at);

    // Both ways of closing are covered: a click on the action's rectangle must trigger it once,
    // and Escape must close the menu without a trigger. Either way the menu ends up deleted.
    if (chooseAnAction)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    else
        QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(menu.isNull());
    QCOMPARE(triggered.size(), chooseAnAction ? 1 : 0);
}

void tst_ContextMenuBase::staysInTheAvailableAreaAsItGrows_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("nearTheFarCorner");

    QTest::newRow("left to right, room") << false << false;
    QTest::newRow("left to right, bottom right corner") << false << true;
    QTest::newRow("right to left, room") << true << false;
    QTest::newRow("right to left, bottom left corner") << true << true;
}

void tst_ContextMenuBase::staysInTheAvailableAreaAsItGrows()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, nearTheFarCorner);

    QWidget window;
    window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The available area leaves out space reserved by the desktop, such as a task bar, so it can
    // be smaller than the screen.
    const QRect area = window.screen()->availableGeometry();
    QPointer<ContextMenuBase> menu = new ContextMenuBase(&window);
    menu->addAction(QStringLiteral("Copy"));
    // With room, the pointer sits near the top on the side where reading starts, which leaves
    // nearly the whole area ahead of it and below it. For the far corner it is 4 pixels from both
    // edges: an area of 1920 by 1080 starting at 0, 0 gives 1915, 1075 from left to right.
    QPoint pointer = rightToLeft ? QPoint(area.right() - 40, area.top() + 40) : QPoint(area.left() + 40, area.top() + 40);
    if (nearTheFarCorner)
        pointer = rightToLeft ? QPoint(area.left() + 4, area.bottom() - 4) : QPoint(area.right() - 4, area.bottom() - 4);
    menu->popup(pointer);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(area.contains(menu->geometry()));

    // Rows that come while it is open: far more than the room below the
    // pointer, or above it when it is near the far corner.
    for (int i = 0; i < 12; ++i)
        menu->addAction(QStringLiteral("Arrived %1").arg(i));
    // Read right after the last action is added, with no waiting, so the menu must resize and move
    // itself as each row arrives.
    const QRect grown = menu->geometry();
    // There are 13 rows now, the first one and 12 more. Being taller than 12 rows shows that the
    // menu has really grown, and was not kept in the area by staying small.
    QVERIFY(grown.height() > 12 * menu->actionGeometry(menu->actions().constFirst()).height());
    QVERIFY(area.contains(grown));
    // From the pointer towards the reading direction where there is room,
    // else above it, its lower edge at the pointer.
    if (nearTheFarCorner)
        QCOMPARE(grown.bottom(), pointer.y() - 1);
    else
        QCOMPARE(rightToLeft ? grown.topRight() : grown.topLeft(), pointer);
    // It is still open, so nothing has made it delete itself yet.
    delete menu;
}

// Both classes are registered with the test runner. They use Q_OBJECT in a source file, so the
// generated moc code has to be included after their definitions.
TALVORA_TEST_CLASS(tst_MMenu)
TALVORA_TEST_CLASS(tst_ContextMenuBase)

#include "tst_mmenu.moc"
