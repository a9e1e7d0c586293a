/*
 * Tests the tool bar inside a real input pane, which a fixture opens for a room, and a single tool
 * bar button on a bare host for the colours. Buttons are reached by their place in the row,
 * through rowOf and buttonsOf, so the order test also underpins the fixed indexes used in the
 * others. Clicks and key presses go to the widgets, and the outcome is read from the editor, the
 * room's actions or the room's preview flag. Picker tests deliver deferred deletes before they
 * check that a picker is gone.
 */
#include "emoticon.h"
#include "emoticonlist.h"
#include "input_pane/src/impl/resources.h"
#include "input_pane/src/impl/selectemoticondialog.h"
#include "inputpanefixture.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_middle/misc/overflowtoolbarlayout.h"
#include "qtaux_widgets_middle/misc/toolbarseparatorwidget.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "view_context/roomactions.h"
#include "view_context/roomtoimagepreviewrelations.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

using namespace input_pane_impl;
using namespace input_pane_test;

// The row of buttons over the editor: its order, which buttons the room's
// state leaves usable, the emoticon picker and the buttons' looks.
class tst_ToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsAndSeparatorsInTheirOrder();
    void narrowPaneMovesTheLastButtonsToTheMenu_data();
    void narrowPaneMovesTheLastButtonsToTheMenu();
    void buttonsMirrorTheirActions();
    void monitoredRoomLeavesTheRoomActionsToDecide();
    void previewIconFollowsTheRoomsFlag();
    void cannedResponsesButtonOpensTheWindow();
    void smileyButtonInsertsTheChosenEmoticon();
    void pickerClosedWithoutAChoiceIsDeleted();
    void buttonBackground_data();
    void buttonBackground();
};

namespace {

/// The tool bar's widgets left to right, the stretch left out.
QList<QWidget*> rowOf(ToolBar* toolBar)
{
    QList<QWidget*> widgets;
    QLayout* layout = toolBar->layout();
    for (int i = 0; i < layout->count(); ++i) {
        // A stretch is a layout item without a widget, for which widget() returns null.
        if (QWidget* widget = layout->itemAt(i)->widget())
            widgets.append(widget);
    }
    return widgets;
}

// Leaves out the separators, so an index here is not an index in rowOf: button 13 is the last of
// 14 buttons, but item 17 of the row.
QList<MButton*> buttonsOf(ToolBar* toolBar)
{
    QList<MButton*> buttons;
    for (QWidget* widget : rowOf(toolBar)) {
        if (auto* button = qobject_cast<MButton*>(widget))
            buttons.append(button);
    }
    return buttons;
}

} // namespace

void tst_ToolBar::buttonsAndSeparatorsInTheirOrder()
{
    InputPaneFixture f(QStringLiteral("input-tool-bar-order"));
    InputPaneImpl* pane = f.openPane();
    const QList<QWidget*> row = rowOf(pane->toolBar());
    QCOMPARE(row.size(), 18);
    // Positions in the whole row, where earlier separators count too: 7 is six buttons plus one
    // separator, and 15 is twelve buttons plus three.
    QList<int> separators;
    for (int i = 0; i < row.size(); ++i) {
        // dynamic_cast works whether or not the class declares Q_OBJECT.
        if (auto* separator = dynamic_cast<ToolBarSeparatorWidget*>(row.at(i))) {
            QCOMPARE(separator->orientation(), Qt::Vertical);
            separators.append(i);
        }
    }
    // After the 2nd, 6th, 10th and 12th button.
    QCOMPARE(separators, (QList<int> { 2, 7, 12, 15 }));

    const Resources& icons = Resources::global();
    // Listed in button order. The entry for the preview button expects the room's flag to start as
    // shown; with the flag off the button displays hideImagePreviewsIcon.
    const QList<SvgIcon> expected { icons.cannedResponsesIcon, icons.inviteOperatorIcon, icons.sendFileIcon,
        icons.sendImageFromClipboardIcon, Glyphs::snippingTool(), icons.selectSmileyIcon, icons.selectAllIcon, icons.cutIcon,
        icons.copyIcon, icons.pasteIcon, Glyphs::undo(), Glyphs::redo(), icons.showImagePreviewsIcon, icons.blockIcon };
    const QList<MButton*> buttons = buttonsOf(pane->toolBar());
    QCOMPARE(buttons.size(), expected.size());
    for (int i = 0; i < buttons.size(); ++i)
        QVERIFY2(buttons.at(i)->displayedIcon() == expected.at(i), qPrintable(QString::number(i + 1)));
    // Neither icon appears in the row just compared, so this merely checks that they were loaded.
    QVERIFY(!icons.sendIcon.isNull() && !icons.hideImagePreviewsIcon.isNull());

    RoomActions* actions = f.context->roomActions(RoomId);
    // Compared by pointer: these buttons hold the room's own QAction objects, so a change to an
    // action reaches its button without any copying of state.
    QCOMPARE(buttons.at(1)->action(), actions->showOperatorsInvitationList());
    QCOMPARE(buttons.at(2)->action(), actions->sendFilesAction());
    QCOMPARE(buttons.at(3)->action(), actions->sendImageFromClipboardAction());
    QCOMPARE(buttons.at(4)->action(), actions->snippingToolAction());
    QCOMPARE(buttons.at(12)->action(), actions->toggleRoomImagePreviewAction());
    QCOMPARE(buttons.at(13)->action(), actions->blockVisitorByIPAction());
    // The edit actions belong to their buttons.
    for (int i = 6; i < 12; ++i)
        QCOMPARE(buttons.at(i)->action()->parent(), buttons.at(i));
}

void tst_ToolBar::narrowPaneMovesTheLastButtonsToTheMenu_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("overflows");
    QTest::newRow("wide: every button in the row") << 900 << false;
    // Narrow enough that the row cannot hold the 14 buttons; the overflow button has to appear.
    QTest::newRow("split mode: the last buttons in the menu") << 266 << true;
}

void tst_ToolBar::narrowPaneMovesTheLastButtonsToTheMenu()
{
    QFETCH(int, width);
    QFETCH(bool, overflows);
    InputPaneFixture f(QStringLiteral("input-tool-bar-narrow"));
    InputPaneImpl* pane = f.openPane();
    // As the splitter of split mode squeezes the pane below its minimum.
    pane->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // resize() does not go below the minimum size, so 266 would be widened without this. The
    // layout's constraint is lifted first, or the layout could impose its own minimum again.
    pane->setMinimumSize(0, 0);
    pane->resize(width, 200);
    // Layout work may be waiting as posted events; it has to run before any geometry is read.
    QCoreApplication::processEvents();
    QCOMPARE(pane->width(), width);
    ToolBar* toolBar = pane->toolBar();
    auto* overflowButton = toolBar->findChild<MButton*>(QStringLiteral("overflowButton"));
    QVERIFY(overflowButton != nullptr);
    QCOMPARE(overflowButton->isVisible(), overflows);

    // One row of whole buttons, the first ones kept, each inside the tool bar.
    const int rowHeight = toolBar->height();
    // Buttons are sorted by geometry, not by visibility: one that lies wholly outside the tool
    // bar's rectangle counts as moved to the menu.
    QList<MButton*> inMenu;
    for (MButton* button : buttonsOf(toolBar)) {
        if (!button->geometry().intersects(toolBar->rect())) {
            inMenu.append(button);
            continue;
        }
        // Once one button has left the row, no later one may still be in it, so the menu receives
        // an unbroken run from the end.
        QVERIFY2(inMenu.isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(button->size(), button->sizeHint());
        QVERIFY2(toolBar->rect().contains(button->geometry()), qPrintable(button->objectName()));
        // Checked only with overflow: the buttons that stay must end to the left of the overflow
        // button.
        QVERIFY(!overflows || button->geometry().right() < overflowButton->x());
    }
    QCOMPARE(!inMenu.isEmpty(), overflows);
    // The height equals the hint, so the buttons have not wrapped into a second row.
    QCOMPARE(rowHeight, toolBar->sizeHint().height());
    // mapTo gives the editor's top in the pane's coordinates, however deeply the editor is nested.
    QVERIFY(toolBar->geometry().bottom() < pane->editor()->mapTo(pane, QPoint(0, 0)).y());
    if (!overflows)
        return;

    // The menu names each button out of the row; the emoticon picker chosen
    // there opens under the overflow button.
    auto* layout = static_cast<OverflowToolBarLayout*>(toolBar->layout());
    // The menu is deleted when the test returns, before the fixture, since locals are destroyed in
    // reverse order.
    std::unique_ptr<QMenu> menu(layout->createOverflowMenu(toolBar));
    // QMenu counts a separator as an action too, so equal sizes also mean that no separators were
    // added.
    QCOMPARE(menu->actions().size(), inMenu.size());
    QAction* smiley = nullptr;
    for (QAction* entry : menu->actions()) {
        QVERIFY2(!entry->text().isEmpty(), qPrintable(entry->objectName()));
        // The entry carries the object name of its button, which identifies it in any display
        // language.
        if (entry->objectName() == QLatin1String("selectSmileyButton"))
            smiley = entry;
    }
    QVERIFY(smiley != nullptr);
    smiley->trigger();
    SelectSmileyButton* button = toolBar->selectSmileyButton();
    // Runs the event loop while it waits, so the picker may open some time after trigger() has
    // returned.
    QTRY_VERIFY(button->picker() != nullptr);
    QVERIFY((button->picker()->pos() - overflowButton->mapToGlobal(QPoint(0, overflowButton->height()))).manhattanLength() <= 4);
    button->picker()->close();
}

void tst_ToolBar::buttonsMirrorTheirActions()
{
    InputPaneFixture f(QStringLiteral("input-tool-bar-mirror"));
    InputPaneImpl* pane = f.openPane();
    const QList<MButton*> buttons = buttonsOf(pane->toolBar());
    // Buttons 6 to 11 are select all, cut, copy, paste, undo and redo, in the order that the first
    // test fixes.
    MButton* undo = buttons.at(10);
    MButton* selectAll = buttons.at(6);
    QVERIFY(!undo->isEnabled());
    QTest::keyClicks(InputPaneFixture::textEdit(pane), QStringLiteral("abc"));
    QVERIFY(undo->isEnabled());

    // A single undo empties the editor, because the three letters typed in a row form one undo
    // step.
    widget_input::click(undo);
    QVERIFY(pane->editor()->isEmpty());
    QVERIFY(!undo->isEnabled());

    QTest::keyClicks(InputPaneFixture::textEdit(pane), QStringLiteral("xyz"));
    widget_input::click(selectAll);
    QCOMPARE(pane->editor()->selectedText(), QStringLiteral("xyz"));

    QAction* block = f.context->roomActions(RoomId)->blockVisitorByIPAction();
    // Inverts whatever state the action starts in, so there is a real change for the button to
    // follow.
    block->setEnabled(!block->isEnabled());
    QCOMPARE(buttons.at(13)->isEnabled(), block->isEnabled());
    block->setToolTip(QStringLiteral("<b>tip</b>"));
    QCOMPARE(buttons.at(13)->toolTip(), QStringLiteral("<b>tip</b>"));
    // The action's text must not show up on the button, which displays an icon alone.
    QVERIFY(buttons.at(13)->text().isEmpty());
}

void tst_ToolBar::monitoredRoomLeavesTheRoomActionsToDecide()
{
    InputPaneFixture f(QStringLiteral("input-tool-bar-monitored"), RoomRelationType::Monitor);
    InputPaneImpl* pane = f.openPane();
    // Disabling a parent disables its children in Qt, so the tool bar itself has to stay enabled
    // for single buttons to differ.
    QVERIFY(pane->toolBar()->isEnabled());
    QVERIFY(!pane->toolBar()->cannedResponsesButton()->isEnabled());
    QVERIFY(!pane->toolBar()->selectSmileyButton()->isEnabled());
    const QList<MButton*> buttons = buttonsOf(pane->toolBar());
    RoomActions* actions = f.context->roomActions(RoomId);
    // Compared with the action instead of a fixed value: in a monitored room the action still
    // decides whether the button is usable.
    QCOMPARE(buttons.at(12)->isEnabled(), actions->toggleRoomImagePreviewAction()->isEnabled());
    QCOMPARE(buttons.at(2)->isEnabled(), actions->sendFilesAction()->isEnabled());
}

void tst_ToolBar::previewIconFollowsTheRoomsFlag()
{
    InputPaneFixture f(QStringLiteral("input-tool-bar-preview"));
    f.addRoom(OtherRoomId);
    InputPaneImpl* pane = f.openPane();
    ToggleImagePreviewButton* button = pane->toolBar()->toggleImagePreviewButton();
    RoomToImagePreviewRelations* relations = f.context->roomToImagePreviewRelations;
    // The starting value is read, not assumed, and the expectations below are written relative to
    // it. If it is true, the icons run show, hide, show, hide, show.
    const bool shown = relations->showImagePreviewByRoomId(RoomId);
    const Resources& icons = Resources::global();
    QCOMPARE(button->displayedIcon(), shown ? icons.showImagePreviewsIcon : icons.hideImagePreviewsIcon);

    relations->setShowImagePreviewByRoomId(RoomId, !shown);
    QCOMPARE(button->displayedIcon(), shown ? icons.hideImagePreviewsIcon : icons.showImagePreviewsIcon);
    // Another room's flag is not this button's.
    relations->setShowImagePreviewByRoomId(OtherRoomId, shown);
    // Setting both values in turn guarantees at least one real change in the other room, whatever
    // its flag was before.
    relations->setShowImagePreviewByRoomId(OtherRoomId, !shown);
    QCOMPARE(button->displayedIcon(), shown ? icons.hideImagePreviewsIcon : icons.showImagePreviewsIcon);
    relations->setShowImagePreviewByRoomId(RoomId, shown);
    QCOMPARE(button->displayedIcon(), shown ? icons.showImagePreviewsIcon : icons.hideImagePreviewsIcon);

    // The button triggers the room's toggle; the room's menu triggers the same action.
    widget_input::click(button);
    // The flag was put back to its starting value above, so one click has to leave it inverted.
    QCOMPARE(relations->showImagePreviewByRoomId(RoomId), !shown);
    QCOMPARE(button->displayedIcon(), shown ? icons.hideImagePreviewsIcon : icons.showImagePreviewsIcon);
    f.context->roomActions(RoomId)->toggleRoomImagePreviewAction()->trigger();
    QCOMPARE(relations->showImagePreviewByRoomId(RoomId), shown);
    QCOMPARE(button->displayedIcon(), shown ? icons.showImagePreviewsIcon : icons.hideImagePreviewsIcon);
}

void tst_ToolBar::cannedResponsesButtonOpensTheWindow()
{
    InputPaneFixture f(QStringLiteral("input-tool-bar-canned"));
    InputPaneImpl* pane = f.openPane();
    // The spy sits on the main window's action, so it also proves that the button is wired to that
    // action.
    QSignalSpy triggered(f.mainWindowActions->m_cannedResponses, &QAction::triggered);
    QVERIFY(pane->toolBar()->cannedResponsesButton()->toolTip().isEmpty());
    widget_input::click(pane->toolBar()->cannedResponsesButton());
    QCOMPARE(triggered.size(), 1);
}

void tst_ToolBar::smileyButtonInsertsTheChosenEmoticon()
{
    InputPaneFixture f(QStringLiteral("input-tool-bar-smiley"));
    InputPaneImpl* pane = f.openPane();
    // Text typed beforehand shows that the emoticon is added after it and does not replace it.
    QTest::keyClicks(InputPaneFixture::textEdit(pane), QStringLiteral("hi "));
    SelectSmileyButton* button = pane->toolBar()->selectSmileyButton();

    widget_input::click(button);
    // A QPointer turns null when the dialog is deleted, which a plain pointer could not show.
    QPointer<SelectEmoticonDialog> picker = button->picker();
    QVERIFY(picker != nullptr);
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->parentWidget(), button);
    // Just below the button's bottom-left corner; the test platform may add a frame of a few pixels.
    QVERIFY((picker->pos() - button->mapToGlobal(QPoint(0, button->height()))).manhattanLength() <= 4);

    // Centre of the first cell: half of a tenth of the width and half of a sixth of the height.
    // For 305 by 205 that is (15, 17).
    const QPoint first(picker->width() / 20, picker->height() / 12);
    widget_input::sendMouse(picker, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, first);
    widget_input::sendMouse(picker, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, first);
    widget_input::deliverDeferredDeletes();

    QVERIFY(picker.isNull());
    const Emoticon* emoticon = EmoticonList::instance()->emoticonsWithSigns().first();
    // What lands in the editor is the emoticon's first sign as text; an emoticon may have several
    // signs.
    QCOMPARE(pane->editor()->text(), QStringLiteral("hi ") + emoticon->signInfo().signs().first());
}

void tst_ToolBar::pickerClosedWithoutAChoiceIsDeleted()
{
    InputPaneFixture f(QStringLiteral("input-tool-bar-picker-closed"));
    InputPaneImpl* pane = f.openPane();
    SelectSmileyButton* button = pane->toolBar()->selectSmileyButton();
    // Three rounds, each with its own guard, so a picker that survives one opening would still be
    // found at the end.
    QList<QPointer<SelectEmoticonDialog>> pickers;
    for (int i = 0; i < 3; ++i) {
        widget_input::click(button);
        pickers.append(button->picker());
        pickers.last()->close();
        widget_input::deliverDeferredDeletes();
    }
    for (const QPointer<SelectEmoticonDialog>& picker : pickers)
        QVERIFY(picker.isNull());
    // The pickers are children of the button, so a leftover one would be found here even if it had
    // not been recorded above.
    QVERIFY(button->findChildren<SelectEmoticonDialog*>().isEmpty());
}

void tst_ToolBar::buttonBackground_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pressed");
    // How many times the overlay is laid over the base colour; -1 stands for no background at all,
    // not even the base.
    QTest::addColumn<int>("overlays");

    for (bool dark : { false, true }) {
        const char* mode = dark ? "dark" : "light";
        QTest::addRow("%s at rest", mode) << dark << false << false << -1;
        // Pressed but no longer under the mouse, the button looks as it does at rest.
        QTest::addRow("%s pressed without the mouse", mode) << dark << false << true << -1;
        QTest::addRow("%s hovered", mode) << dark << true << false << 1;
        QTest::addRow("%s hovered and pressed", mode) << dark << true << true << 2;
    }
}

void tst_ToolBar::buttonBackground()
{
    QFETCH(bool, dark);
    QFETCH(bool, hovered);
    QFETCH(bool, pressed);
    QFETCH(int, overlays);

    // Declared before the button, which is its child: the button is then destroyed first, and the
    // host does not try to delete an object on the stack.
    QWidget host;
    MPalette palette;
    if (dark)
        palette.setDarkColors(MPalette::global()->tone());
    // Set on the host before the button is created, so the button is in the chosen palette from
    // the start.
    palette.setInstanceOn(&host);
    ToolBarButton button(&host);
    // underMouse() reads this attribute, so setting it by hand simulates hovering without moving a
    // pointer.
    button.setAttribute(Qt::WA_UnderMouse, hovered);
    button.setDown(pressed);

    QColor expected(Qt::transparent);
    if (overlays > 0) {
        // White over dark colours and black over light ones, each with alpha 16 of 255, or about 6
        // percent.
        const QColor overlay = dark ? QColor(255, 255, 255, 0x10) : QColor(0, 0, 0, 0x10);
        expected = dark ? palette.bg(3) : palette.bg(2);
        for (int i = 0; i < overlays; ++i)
            expected = ColorUtil::combineColors(expected, overlay);
    }
    // The style is asked directly, so nothing has to be painted or shown.
    QCOMPARE(ToolBarButtonStyle::global()->bgColor(&button), expected);

    // Disabled, it shows no background under the mouse, and its icon, coloured or not, greys out to the
    // disabled text colour, which still reads.
    QVERIFY(!ToolBarButtonStyle::global()->iconColor(&button).isValid());
    button.setEnabled(false);
    // In the hovered rows this is a change from a visible colour; in the others the background was
    // transparent already.
    QCOMPARE(ToolBarButtonStyle::global()->bgColor(&button), QColor(Qt::transparent));
    QCOMPARE(ToolBarButtonStyle::global()->iconColor(&button), palette.qpalette().color(QPalette::Disabled, QPalette::ButtonText));
}

TALVORA_TEST_CLASS(tst_ToolBar)
#include "tst_toolbar.moc"
