/*
 * Drives a shown canned responses view with mouse clicks, key presses and hand-emitted tree
 * signals, then checks which rows open, which row is current, where the focus lands and what is
 * asked to be sent. A test builds its own InputFixture, waits for ready() where focus or placement
 * counts, looks rows up by their shown text, and sends events to the viewport, the tree or a
 * button. The click delay is shared static state: initTestCase() shortens it,
 * doubleClickOnATitle() changes it for a moment, and cleanupTestCase() puts the default back.
 */
#include "cannedresponsestestsupport.h"

#include "canned_responses_view/cannedresponsesview.h"
#include "canned_responses_view/src/impl/cannedresponsessearch.h"
#include "canned_responses_view/src/impl/cannedresponsestreeview.h"
#include "canned_responses_view/src/impl/cannedresponsesviewimpl.h"
#include "canned_responses_view/src/impl/contenttreeitemwidget.h"
#include "canned_responses_view/src/impl/treeitems.h"
#include "model_core/room.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace canned_responses_test;
using namespace canned_responses_view_impl;

namespace {

// Milliseconds between a click and its toggle during these tests. Waits for something that must
// not happen are multiples of it: 3 * 100 gives a late toggle 300 ms to show itself.
constexpr int ShortDelayMillis = 100;

/// A shown, active view of the sample responses with everything expanded.
struct InputFixture
{
    // The pool is filled and room 4 entered before the view is created, so the view starts from a
    // finished model. With inRoom false no room is added and the relation has no effect.
    explicit InputFixture(RoomRelationType::Value relation = RoomRelationType::Talker, bool inRoom = true)
        : context(signedInViewContext(view_context_test::freshProfile(QStringLiteral("canned-input"))))
    {
        context->model->cannedResponsePool->setCannedResponses(sampleResponses());
        if (inRoom) {
            model_fixtures::addRoom(context->model, 4, relation);
            context->setCurrentRoom(4);
        }
        // The cast gives the tests tree() and searchField() of the implementation. The parent is
        // null, so the unique_ptr is the sole owner.
        view.reset(static_cast<CannedResponsesViewImpl*>(CannedResponsesView::createImpl(context.get(), nullptr)));
        // Clicks aim at the centre of a row and reach it only while it lies inside the viewport;
        // the height leaves space for the sample with several rows open.
        view->resize(400, 900);
        view->show();
        view->activateWindow();
    }

    // Waits for the window to become active, since QApplication::focusWidget() and key handling
    // depend on that. It returns false on a timeout, so callers wrap it in QVERIFY.
    bool ready() { return QTest::qWaitForWindowActive(view.get()); }
    CannedResponsesTreeView* tree() const { return view->tree(); }
    // Returns the first row in tree order that shows this text, or nullptr. Groups, folders and
    // titles share the lookup, so a text used twice reaches the upper row.
    QTreeWidgetItem* find(const QString& text) const
    {
        for (QTreeWidgetItem* item : tree()->allItems()) {
            if (item->data(0, Qt::DisplayRole).toString() == text)
                return item;
        }
        return nullptr;
    }
    // The cast is unchecked: the text must belong to a title row, not to a folder.
    TitleTreeItem* title(const QString& text) const { return static_cast<TitleTreeItem*>(find(text)); }
    // The point is in viewport coordinates, so mouse events with it go to tree()->viewport() and
    // not to the tree itself. A row under a closed parent has an empty rectangle and gives no
    // usable point.
    QPoint centreOf(QTreeWidgetItem* item) const { return tree()->visualItemRect(item).center(); }

    // Declared before the view: members are destroyed in reverse order, so the view goes while its
    // context still exists.
    std::unique_ptr<ViewContext> context;
    std::unique_ptr<CannedResponsesViewImpl> view;
};

} // namespace

// Mouse and keyboard in the tree: delayed toggles, double clicks that send,
// the cursor that skips content rows, and the content row's buttons.
class tst_CannedResponsesTreeInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void bulletReadsOnItsRow_data();
    void bulletReadsOnItsRow();
    void clickTogglesAFolderAfterTheDelay();
    void openedResponseScrollsIntoView_data();
    void openedResponseScrollsIntoView();
    void doubleClickOnATitle_data();
    void doubleClickOnATitle();
    void cursorSkipsContentRows();
    void endOnALastContentRowStays();
    void returnOpensATitleAndFocusesItsButtons_data();
    void returnOpensATitleAndFocusesItsButtons();
    void buttonsCycleAndHandBackTheFocus_data();
    void buttonsCycleAndHandBackTheFocus();
    void buttonsFollowOwnerAndRoom_data();
    void buttonsFollowOwnerAndRoom();
    void previewShowsTwoLinesAtMost();
    void shortcutsFocusTreeAndSearch();
};

void tst_CannedResponsesTreeInput::bulletReadsOnItsRow_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("selected");
    QTest::newRow("light row") << false << false;
    QTest::newRow("light, on the highlight") << false << true;
    QTest::newRow("dark row") << true << false;
    QTest::newRow("dark, on the highlight") << true << true;
}

// A title's bullet is white on the highlight in either mode; on a row it is
// the mark of a control, which reads on the row (3:1) without glaring.
void tst_CannedResponsesTreeInput::bulletReadsOnItsRow()
{
    QFETCH(bool, dark);
    QFETCH(bool, selected);
    InputFixture f;
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    // The view gets the palette before the icon is drawn, so the ink is measured against row
    // colours taken from the same palette.
    palette.setInstanceOn(f.view.get());
    f.find("Operator")->setExpanded(true);
    f.find("Greetings")->setExpanded(true);
    TitleTreeItem* title = f.title("Evening");
    // With the selection cleared first, the data row's flag alone decides whether the title is on
    // the highlight.
    f.tree()->clearSelection();
    title->setSelected(selected);
    const QImage icon = title->icon();
    QVERIFY(!icon.isNull());
    QColor ink;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            // Takes the lightest nearly opaque pixel as the ink. Blended edge pixels do not count:
            // one with alpha 120 is skipped, one with alpha 255 is compared.
            if (pixel.alpha() > 200 && (!ink.isValid() || pixel.lightness() > ink.lightness()))
                ink = pixel;
        }
    }
    QVERIFY(ink.isValid());
    // The accepted pixel may have an alpha as low as 201; contrast is computed for the solid
    // colour.
    ink.setAlpha(255);
    if (selected) {
        // Lightness runs from 0 to 255, so more than 240 means white or very near it. The row
        // checks below do not apply to the highlight.
        QVERIFY(ink.lightness() > 240);
        return;
    }
    for (QPalette::ColorRole row : { QPalette::Base, QPalette::Window }) {
        const QColor surface = palette.qpalette().color(row);
        // The limit sits a little under 3:1, so that rounding of the colour channels does not fail
        // an ink that is meant to meet it. On failure the message names both colours.
        QVERIFY2(ColorUtil::contrastRatio(ink, surface) >= 2.95, qPrintable(ink.name() + QLatin1Char(' ') + surface.name()));
    }
    // The upper bound is the "without glaring" half of the rule: a pure white bullet has lightness
    // 255 and would pass the contrast check on a dark row, but fails here.
    QVERIFY2(ink.lightness() < 200, qPrintable(ink.name()));
}

void tst_CannedResponsesTreeInput::initTestCase()
{
    // The delay is a static member, so one assignment before the first test covers the fixtures
    // built later.
    TreeItemClickWatcher::delayMillis = ShortDelayMillis;
}

void tst_CannedResponsesTreeInput::cleanupTestCase()
{
    // Leaves the normal delay in place for whatever runs later in the same process.
    TreeItemClickWatcher::delayMillis = TreeItemClickWatcher::DefaultDelayMillis;
}

void tst_CannedResponsesTreeInput::clickTogglesAFolderAfterTheDelay()
{
    InputFixture f;
    QVERIFY(f.ready());
    QTreeWidgetItem* folder = f.find("Company");
    QSignalSpy sent(f.tree(), &CannedResponsesTreeView::sendCannedResponseTextRequested);
    QTest::mouseClick(f.tree()->viewport(), Qt::LeftButton, {}, f.centreOf(folder));
    // Checked straight after the click: the toggle must still be pending here, and the next line
    // then polls until it has happened.
    QVERIFY(!folder->isExpanded());
    QTRY_VERIFY(folder->isExpanded());
    // A double click on a folder, as the window system reports it (a click,
    // then the double click; its last release is no click): toggled once, nothing sent.
    Q_EMIT f.tree()->itemClicked(folder, 0);
    Q_EMIT f.tree()->itemDoubleClicked(folder, 0);
    // The folder is open at this point, so one toggle closes it. A second toggle would open it
    // again, which the wait of 300 ms and the repeated check would catch.
    QTRY_VERIFY(!folder->isExpanded());
    QTest::qWait(3 * ShortDelayMillis);
    QVERIFY(!folder->isExpanded());
    QCOMPARE(sent.size(), 0);
}

void tst_CannedResponsesTreeInput::openedResponseScrollsIntoView_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("a click") << false;
    QTest::newRow("Return") << true;
}

// A response opened at the foot of a short list shows its text and buttons,
// and keeps its title in view above them.
void tst_CannedResponsesTreeInput::openedResponseScrollsIntoView()
{
    QFETCH(bool, byKey);

    InputFixture f;
    // Makes the view shorter than the expanded list, so a row can sit at its lower edge with no
    // space for content below.
    f.view->resize(400, 280);
    QVERIFY(f.ready());
    // Opens folder rows and leaves the titles closed, so that opening "Short answer" is left to
    // the step under test.
    for (QTreeWidgetItem* item : f.tree()->allItems()) {
        if (AbstractTreeItemType::fromItem(item) == AbstractTreeItemType::Path)
            item->setExpanded(true);
    }
    TitleTreeItem* title = f.title("Short answer");
    f.tree()->scrollToItem(title, QAbstractItemView::PositionAtBottom);
    const QRect viewport = f.tree()->viewport()->rect();
    QVERIFY(viewport.contains(f.tree()->visualItemRect(title)));
    // Proves the starting position: the title ends less than one row height above the viewport's
    // lower edge. With rows of 20 pixels and a bottom at 239, its own bottom must be past 219, so
    // the content cannot fit without scrolling.
    QVERIFY(f.tree()->visualItemRect(title).bottom() > viewport.bottom() - f.tree()->visualItemRect(title).height());

    // Return opens the title at once, so the check after the branch needs no wait. A click opens
    // it after the delay and has to be polled for.
    if (byKey) {
        f.tree()->setFocus();
        f.tree()->setCurrentItem(title);
        QTest::keyClick(f.tree(), Qt::Key_Return);
    } else {
        QTest::mouseClick(f.tree()->viewport(), Qt::LeftButton, {}, f.centreOf(title));
        QTRY_VERIFY(title->isExpanded());
    }
    QVERIFY(title->isExpanded());
    // Read after the opening, because scrolling moves the rows. The viewport rectangle taken
    // earlier still holds, as the view's size has not changed.
    const QRect content = f.tree()->visualItemRect(title->contentTreeItem);
    QVERIFY2(viewport.contains(content),
        qPrintable(
            QStringLiteral("content rows %1 to %2 in a view of %3").arg(content.top()).arg(content.bottom()).arg(viewport.height())));
    QVERIFY(viewport.contains(f.tree()->visualItemRect(title)));
    ContentTreeItemWidget* widget = title->contentTreeItem->widget();
    QVERIFY(widget != nullptr);
    // Polled, because the widget can be moved to its row later than the row itself takes its new
    // place.
    QTRY_VERIFY(viewport.contains(widget->geometry()));
    QVERIFY(widget->findChild<MButton*>(QStringLiteral("CopyButton"))->isVisible());
}

void tst_CannedResponsesTreeInput::doubleClickOnATitle_data()
{
    QTest::addColumn<bool>("quick");
    QTest::newRow("within the delay: sends") << true;
    QTest::newRow("slower: toggles twice") << false;
}

void tst_CannedResponsesTreeInput::doubleClickOnATitle()
{
    QFETCH(bool, quick);

    InputFixture f;
    QVERIFY(f.ready());
    f.find("Company")->setExpanded(true);
    TitleTreeItem* title = f.title("Goodbye");
    QSignalSpy sent(f.tree(), &CannedResponsesTreeView::sendCannedResponseTextRequested);
    // Both values keep the outcome apart from the machine's speed: at 5000 ms the double click
    // surely falls within the delay, while at 1 ms the click's toggle has run before the wait of
    // 50 ms is over.
    TreeItemClickWatcher::delayMillis = quick ? 5000 : 1;
    // A double click as the window system delivers it: a click, then the double click.
    Q_EMIT f.tree()->itemClicked(title, 0);
    if (!quick)
        QTest::qWait(50);
    Q_EMIT f.tree()->itemDoubleClicked(title, 0);
    // Restored before the checks: a failing QCOMPARE returns from the function at once and would
    // otherwise leave the shared delay at 5000 or 1 for the tests that follow.
    TreeItemClickWatcher::delayMillis = ShortDelayMillis;
    if (quick) {
        QCOMPARE(sent.size(), 1);
        // The first argument of the first emission is the whole text, with its line break kept.
        QCOMPARE(sent.first().first().toString(), QStringLiteral("Thank you for contacting us.\nHave a nice day!"));
        QTest::qWait(3 * ShortDelayMillis);
        QVERIFY(!title->isExpanded());
    } else {
        QTest::qWait(50);
        QCOMPARE(sent.size(), 0);
        // Toggled open by the click and closed by the double click.
        QVERIFY(!title->isExpanded());
    }
}

void tst_CannedResponsesTreeInput::cursorSkipsContentRows()
{
    InputFixture f;
    QVERIFY(f.ready());
    f.tree()->expandAll();
    f.tree()->setFocus();
    f.tree()->setCurrentItem(f.find("Morning"));
    // With everything expanded, the content row of "Morning" lies between the two titles; Down and
    // Up must both step over it.
    QTest::keyClick(f.tree(), Qt::Key_Down);
    QCOMPARE(f.tree()->currentItem(), f.find("Evening"));
    QTest::keyClick(f.tree(), Qt::Key_Up);
    QCOMPARE(f.tree()->currentItem(), f.find("Morning"));
    // Right on a collapsed title opens it.
    f.title("Morning")->setExpanded(false);
    QTest::keyClick(f.tree(), Qt::Key_Right);
    QVERIFY(f.title("Morning")->isExpanded());
}

void tst_CannedResponsesTreeInput::endOnALastContentRowStays()
{
    InputFixture f;
    QVERIFY(f.ready());
    f.tree()->expandAll();
    f.tree()->setFocus();
    // The sample's last row is the operator's "Short answer"; its content row ends the tree.
    TitleTreeItem* last = f.title("Short answer");
    // Guards the premise of the test. If the sample gets another last row, this fails first and
    // explains the failures that would follow.
    QCOMPARE(f.tree()->allItems().last(), last->contentTreeItem);
    f.tree()->setCurrentItem(f.find("Morning"));
    QTest::keyClick(f.tree(), Qt::Key_End);
    // End would land on the last row, which is a content row. The cursor stays where it was
    // instead of moving to the nearest title.
    QCOMPARE(f.tree()->currentItem(), f.find("Morning"));
    f.tree()->setCurrentItem(last);
    // Below the last title there is just its own content row, so Down has no title to move to.
    QTest::keyClick(f.tree(), Qt::Key_Down);
    QCOMPARE(f.tree()->currentItem(), last);
}

void tst_CannedResponsesTreeInput::returnOpensATitleAndFocusesItsButtons_data()
{
    // The relation travels as an int and is cast back in the test. A monitor cannot insert, so the
    // focus falls to Copy, the first button still enabled.
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("focused");
    QTest::newRow("talker: Insert") << int(RoomRelationType::Talker) << "InsertButton";
    QTest::newRow("monitor: Copy") << int(RoomRelationType::Monitor) << "CopyButton";
}

void tst_CannedResponsesTreeInput::returnOpensATitleAndFocusesItsButtons()
{
    QFETCH(int, relation);
    QFETCH(QString, focused);

    InputFixture f { RoomRelationType::Value(relation) };
    QVERIFY(f.ready());
    f.find("Operator")->setExpanded(true);
    f.find("Greetings")->setExpanded(true);
    f.tree()->setFocus();
    TitleTreeItem* title = f.title("Evening");
    f.tree()->setCurrentItem(title);
    QTest::keyClick(f.tree(), Qt::Key_Return);
    QVERIFY(title->isExpanded());
    // Return makes the content row current, a row the arrow keys skip, and hands the focus to a
    // button inside it.
    QCOMPARE(f.tree()->currentItem(), title->contentTreeItem);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // Return on a folder toggles it; with no current row nothing happens.
    f.tree()->setFocus();
    f.tree()->setCurrentItem(f.find("Greetings"));
    QTest::keyClick(f.tree(), Qt::Key_Return);
    QVERIFY(!f.find("Greetings")->isExpanded());
    // No check follows: the key press without a current row just has to come back.
    f.tree()->setCurrentItem(nullptr);
    QTest::keyClick(f.tree(), Qt::Key_Return);
}

void tst_CannedResponsesTreeInput::buttonsCycleAndHandBackTheFocus_data()
{
    QTest::addColumn<QString>("titleText");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from");
    // Holds a button's object name, or one of two markers: "title" for the row's own title and
    // "below" for the row after the content row.
    QTest::addColumn<QString>("to");

    QTest::newRow("own: Tab from Copy") << "Morning" << int(Qt::Key_Tab) << "CopyButton"
                                        << "UpdateButton";
    QTest::newRow("own: Tab from Delete wraps") << "Morning" << int(Qt::Key_Tab) << "DeleteButton"
                                                << "InsertButton";
    // The ring is Insert, Send, Copy, Update, Delete for an own response and ends at Copy for a
    // company one. Left from Insert therefore gives Delete here and Copy in the company row below.
    QTest::newRow("own: Left from Insert wraps") << "Morning" << int(Qt::Key_Left) << "InsertButton"
                                                 << "DeleteButton";
    QTest::newRow("company: Right from Copy wraps") << "Goodbye" << int(Qt::Key_Right) << "CopyButton"
                                                    << "InsertButton";
    QTest::newRow("company: Left from Insert wraps") << "Goodbye" << int(Qt::Key_Left) << "InsertButton"
                                                     << "CopyButton";
    QTest::newRow("Up: the own title") << "Goodbye" << int(Qt::Key_Up) << "SendButton"
                                       << "title";
    QTest::newRow("Down: the row below") << "Morning" << int(Qt::Key_Down) << "SendButton"
                                         << "below";
}

void tst_CannedResponsesTreeInput::buttonsCycleAndHandBackTheFocus()
{
    QFETCH(QString, titleText);
    QFETCH(int, key);
    QFETCH(QString, from);
    QFETCH(QString, to);

    InputFixture f;
    QVERIFY(f.ready());
    f.tree()->expandAll();
    TitleTreeItem* title = f.title(titleText);
    ContentTreeItemWidget* content = title->contentTreeItem->widget();
    QVERIFY(content != nullptr);
    // The name must be one that this owner's row has: "UpdateButton" exists for "Morning" but not
    // for "Goodbye", where the lookup would give null.
    auto* start = content->findChild<MButton*>(from);
    start->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(start, Qt::Key(key));
    if (to == QLatin1String("title") || to == QLatin1String("below")) {
        QCOMPARE(QApplication::focusWidget(), f.tree());
        // For "Morning" the row below its content is "Evening". The vertical keys leave the
        // buttons, so the tree itself must hold the focus again.
        QCOMPARE(f.tree()->currentItem(), to == QLatin1String("title") ? title : f.tree()->itemBelow(title->contentTreeItem));
    } else {
        QCOMPARE(QApplication::focusWidget(), content->findChild<MButton*>(to));
    }
}

void tst_CannedResponsesTreeInput::buttonsFollowOwnerAndRoom_data()
{
    QTest::addColumn<QString>("titleText");
    QTest::addColumn<bool>("inRoom");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("insertAndSendEnabled");

    const QStringList three { "InsertButton", "SendButton", "CopyButton" };
    const QStringList five = three + QStringList { "UpdateButton", "DeleteButton" };
    QTest::newRow("company, talker") << "Goodbye" << true << int(RoomRelationType::Talker) << three << true;
    // A monitor sees the same three buttons as a talker; Insert and Send are disabled, not
    // removed.
    QTest::newRow("department, monitor") << "Password reset" << true << int(RoomRelationType::Monitor) << three << false;
    QTest::newRow("own, talker") << "Morning" << true << int(RoomRelationType::Talker) << five << true;
    QTest::newRow("own, no room") << "Morning" << false << int(RoomRelationType::Talker) << five << false;
}

void tst_CannedResponsesTreeInput::buttonsFollowOwnerAndRoom()
{
    QFETCH(QString, titleText);
    QFETCH(bool, inRoom);
    QFETCH(int, relation);
    QFETCH(QStringList, buttons);
    QFETCH(bool, insertAndSendEnabled);

    InputFixture f { RoomRelationType::Value(relation), inRoom };
    f.tree()->expandAll();
    ContentTreeItemWidget* content = f.title(titleText)->contentTreeItem->widget();
    QStringList names;
    // findChildren lists the buttons in child order, so the comparison covers missing buttons,
    // extra ones and their order.
    for (MButton* button : content->findChildren<MButton*>())
        names.append(button->objectName());
    QCOMPARE(names, buttons);
    QCOMPARE(content->insertButton()->isEnabled(), insertAndSendEnabled);
    QCOMPARE(content->sendButton()->isEnabled(), insertAndSendEnabled);
    QVERIFY(content->copyButton()->isEnabled());
    // The proxy decides which button gets the focus when the content widget is given it, so it has
    // to point at an enabled one.
    QCOMPARE(content->focusProxy(), insertAndSendEnabled ? content->insertButton() : content->copyButton());
    // The state follows the current room.
    f.context->setCurrentRoom(inRoom ? -1 : 4);
    model_fixtures::addRoom(f.context->model, 4, RoomRelationType::Talker);
    // Room 4 may already be current here, as in the "no room" case. Passing through -1 makes the
    // next call a real change, after which Insert is enabled in each data row, also where it began
    // disabled.
    f.context->setCurrentRoom(-1);
    f.context->setCurrentRoom(4);
    QVERIFY(content->insertButton()->isEnabled());
}

void tst_CannedResponsesTreeInput::previewShowsTwoLinesAtMost()
{
    InputFixture f;
    QVERIFY(f.ready());
    ContentTreeItemWidgetText preview(nullptr);
    // A fixed size gives the text space for two lines, independent of the view's layout.
    preview.resize(200, 44);
    preview.setText(QStringLiteral("a\nb"));
    // Line breaks are dropped without a blank in their place, so "a\nb" reads "ab".
    QCOMPARE(preview.text(), QStringLiteral("ab"));
    QCOMPARE(preview.shownText(), QStringLiteral("ab"));
    preview.setText(QString());
    // An empty text must leave nothing behind of the "ab" shown before.
    QCOMPARE(preview.shownText(), QString());
    const QString longText = QStringLiteral("word ").repeated(100);
    preview.setText(longText);
    // shownText() separates the lines it lays out with a line break, so the parts of the split are
    // the visible lines. The 500 characters need far more than two.
    const QStringList lines = preview.shownText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // U+2026 is the ellipsis that marks the cut; the first line stays an unchanged beginning of
    // the text.
    QVERIFY(lines.at(1).endsWith(QChar(0x2026)));
    QVERIFY(longText.startsWith(lines.at(0)));
}

void tst_CannedResponsesTreeInput::shortcutsFocusTreeAndSearch()
{
    InputFixture f;
    QVERIFY(f.ready());
    // The focus starts in the search field, so Ctrl+R has to move it and cannot pass by chance.
    // Both keys go to the view and not to their target, since they must work from anywhere in it.
    f.view->searchField()->setFocus();
    QTest::keyClick(f.view.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), f.tree());
    QTest::keyClick(f.view.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), f.view->searchField());
}

TALVORA_TEST_CLASS(tst_CannedResponsesTreeInput)
#include "tst_cannedresponsestreeinput.moc"
