/*
 * Runs the visitor list's tool bar against a table view, its actions and a profile. ToolBarFixture
 * builds the parts in the order they depend on each other, and the tests then act at one end and
 * look at the other. They change the current visitor or its room and read the buttons, click a
 * button and read the signals of the view or profile, or trigger a menu action and read the saved
 * section. Tests that need visitors or rooms add them before make().
 */
#include "visitor_list_view/src/impl/actions.h"
#include "visitor_list_view/src/impl/toolbar.h"
#include "visitor_list_view/tests/visitortablefixture.h"

#include "qtaux_widgets_base/mbutton.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>

using namespace visitor_table_test;
using visitor_list_view_impl::Actions;
using visitor_list_view_impl::ToolBar;
using visitor_list_view_impl::ToolBarContextMenu;

namespace {

/// The table with its actions and tool bar, as the visitor list puts them together.
struct ToolBarFixture : Fixture
{
    explicit ToolBarFixture(const QString& profileName)
        : Fixture(profileName)
    { }

    // The order matters: the actions take the view, and the tool bar takes both. Until this has
    // run, actions and toolBar are null, so enabled() and the tests may use them only afterwards.
    // The host widget is passed to both as the last argument, and the fixture itself deletes
    // neither.
    ToolBar* make()
    {
        makeView();
        actions = new Actions(context.get(), view, &host);
        toolBar = new ToolBar(view, context.get(), actions, &host);
        return toolBar;
    }

    /// Whether General Info, Navigations, Go to Chat, Proactive Chat, Find, Freeze and Options are enabled.
    QList<bool> enabled() const
    {
        QList<bool> states;
        for (const MButton* button : { toolBar->generalInfoButton(), toolBar->navigationsButton(), toolBar->goToChatButton(),
                 toolBar->proactiveChatButton(), toolBar->findButton(), toolBar->freezeButton(), toolBar->optionsButton() })
            states.append(button->isEnabled());
        return states;
    }

    Actions* actions = nullptr;
    ToolBar* toolBar = nullptr;
};

} // namespace

// The tool bar above the visitor table: which commands it offers for the
// current visitor, its freeze button, and hiding it.
class tst_ToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsFollowTheCurrentVisitor_data();
    void buttonsFollowTheCurrentVisitor();
    void buttonsTriggerTheListsActions();
    void freezeButtonNamesWhatItDoes();
    void freezingFromTheMenuOnlyChecksTheButton();
    void menuHidesTheToolBarForTheProfile();
    void menuOpensTheVisitorsOptions();
};

void tst_ToolBar::buttonsFollowTheCurrentVisitor_data()
{
    QTest::addColumn<qint64>("current");
    QTest::addColumn<bool>("inRoom");
    QTest::addColumn<QList<bool>>("enabled");
    // The first four states depend on a current visitor; Find, Freeze and Options stay enabled in
    // all three rows.
    QTest::newRow("no current visitor") << qint64(0) << false << QList<bool> { false, false, false, false, true, true, true };
    QTest::newRow("visitor in no room") << qint64(1) << false << QList<bool> { true, true, false, true, true, true, true };
    // Being in a room swaps two states compared with the row above: Go to Chat turns true and
    // Proactive Chat turns false.
    QTest::newRow("visitor in a room") << qint64(1) << true << QList<bool> { true, true, true, false, true, true, true };
}

void tst_ToolBar::buttonsFollowTheCurrentVisitor()
{
    QFETCH(qint64, current);
    QFETCH(bool, inRoom);
    QFETCH(QList<bool>, enabled);
    ToolBarFixture f(QStringLiteral("toolbar-enabled"));
    f.addVisitors({ 1, 2 });
    f.addRoom(10);
    f.make();
    if (current != 0)
        f.view->setCurrentVisitor(current);
    // The relation is set after the visitor became current, so the buttons have to follow a change
    // of room without a new selection.
    if (inRoom)
        f.setRelations({ { 1, 10 } });
    QCOMPARE(f.enabled(), enabled);
}

void tst_ToolBar::buttonsTriggerTheListsActions()
{
    ToolBarFixture f(QStringLiteral("toolbar-actions"));
    f.addVisitors({ 1 });
    f.make();
    f.view->setCurrentVisitor(1);
    QSignalSpy find(f.view, &visitor_list_view_impl::VisitorTableView::showPopupFindDialog);
    QSignalSpy details(f.view, &visitor_list_view_impl::VisitorTableView::showDetailsDialog);
    QSignalSpy options(f.profile, &Profile::showOptionsWidgetRequested);
    f.toolBar->findButton()->click();
    // Navigations is clicked before General Info, which is why details.at(0) below holds
    // Navigations and details.at(1) GeneralInfo.
    f.toolBar->navigationsButton()->click();
    f.toolBar->generalInfoButton()->click();
    f.toolBar->optionsButton()->click();
    QCOMPARE(find.count(), 1);
    QCOMPARE(details.count(), 2);
    QCOMPARE(details.at(0).at(0).toInt(), int(VisitorDetailsView::Navigations));
    QCOMPARE(details.at(1).at(0).toInt(), int(VisitorDetailsView::GeneralInfo));
    QCOMPARE(options.count(), 1);
    // The page is asked for by its name(), so this text must stay equal to the one the options
    // page returns.
    QCOMPARE(options.at(0).at(1).toString(), QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage"));
}

void tst_ToolBar::freezeButtonNamesWhatItDoes()
{
    ToolBarFixture f(QStringLiteral("toolbar-freeze"));
    f.make();
    MButton* freeze = f.toolBar->freezeButton();
    freeze->click();
    QVERIFY(freeze->isChecked());
    QCOMPARE(freeze->text(), QStringLiteral("Unfreeze the list"));
    QVERIFY(f.view->isFreezeVisitorList());
    // The caption changes with the state but the tooltip does not, so it reads the same while the
    // list is frozen.
    QCOMPARE(freeze->toolTip(), QStringLiteral("Freeze the list"));
    freeze->click();
    QVERIFY(!freeze->isChecked());
    QCOMPARE(freeze->text(), QStringLiteral("Freeze the list"));
    QVERIFY(!f.view->isFreezeVisitorList());
}

void tst_ToolBar::freezingFromTheMenuOnlyChecksTheButton()
{
    ToolBarFixture f(QStringLiteral("toolbar-freeze-menu"));
    f.make();
    f.actions->freezeTheList->trigger();
    QVERIFY(f.toolBar->freezeButton()->isChecked());
    // The caption stays as it was: a click on the button changes it, but the action sets just the
    // checked state.
    QCOMPARE(f.toolBar->freezeButton()->text(), QStringLiteral("Freeze the list"));
    f.actions->unfreezeTheList->trigger();
    QVERIFY(!f.toolBar->freezeButton()->isChecked());
}

void tst_ToolBar::menuHidesTheToolBarForTheProfile()
{
    ToolBarFixture f(QStringLiteral("toolbar-hide"));
    f.make();
    // isVisible() is true only when the parents are shown too, so the host has to be shown first.
    f.host.show();
    QVERIFY(f.toolBar->isVisible());
    ToolBarContextMenu menu(f.context.get(), f.toolBar);
    QVERIFY(menu.toolBarAction()->isChecked());
    menu.toolBarAction()->trigger();
    // Lets handling queued by the trigger run before the results are read.
    QCoreApplication::processEvents();
    QVERIFY(!VisitorTableConfig::getFrom(f.profile).m_showToolBar);
    QVERIFY(f.toolBar->isHidden());
    // The options page brings it back.
    f.saveConfig([](VisitorTableConfig& config) { config.m_showToolBar = true; });
    QVERIFY(f.toolBar->isVisible());
}

void tst_ToolBar::menuOpensTheVisitorsOptions()
{
    ToolBarFixture f(QStringLiteral("toolbar-options"));
    f.make();
    ToolBarContextMenu menu(f.context.get(), f.toolBar);
    QSignalSpy options(f.profile, &Profile::showOptionsWidgetRequested);
    menu.optionsAction()->trigger();
    QCOMPARE(options.count(), 1);
    QCOMPARE(options.at(0).at(1).toString(), QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage"));
    QCOMPARE(menu.optionsAction()->text(), QStringLiteral("Options..."));
}

TALVORA_TEST_CLASS(tst_ToolBar)
#include "tst_toolbar.moc"
