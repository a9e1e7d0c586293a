/*
 * Drives the Team page through a model filled by the fixture and reads back what a user would see
 * or what would be sent. A typical test reports colleagues, makes the view, selects a row and then
 * compares actions, menus, tool bar, stored config or network commands with the expected ones.
 * Tool tips are compared in their shown form, since nicknames and addresses come from outside and
 * may hold markup. Helper objects that record resource loads, opened links or log lines are made
 * before the step they watch.
 */
#include "operator_list_view/tests/operatorlistfixture.h"

#include "operator_list_view/operatorlistview.h"
#include "operator_list_view/src/impl/actions.h"
#include "operator_list_view/src/impl/msg.h"
#include "operator_list_view/src/impl/operatorlistviewimpl.h"
#include "operator_list_view/src/impl/operatorlistviewoptionspage.h"
#include "operator_list_view/src/impl/operatortablemodel.h"
#include "operator_list_view/src/impl/operatortableview.h"
#include "operator_list_view/src/impl/resources.h"
#include "operator_list_view/src/impl/toolbar.h"

#include "options_gui_kit/optionswidget.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "test_support/cputime.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/openedlinks.h"
#include "test_support/resourcerequests.h"
#include "test_support/showntooltip.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"
#include "view_commons/tests/shownitemtext.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace operator_list_view_impl;
using namespace operator_list_test;

namespace {

const QString ProfileName = QStringLiteral("operator-list");

// Nicknames that a tool tip would take for markup.
QList<QPair<const char*, QString>> markupNickNames()
{
    // Taken as markup, the first would show a bold Bob, the second would load a file, and the
    // third would show as "<". Each must come out as it is written.
    return {
        { "nickname with a tag", QStringLiteral("<b>Bob</b>") },
        { "nickname with a local image",
            QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(html_payloads::fifoPath()).toString()) },
        { "nickname with an escaped less-than", QStringLiteral("&lt;") },
    };
}

struct ViewFixture : Fixture
{
    ViewFixture()
        : Fixture(ProfileName)
    { }

    // To be called before select(), call(), mail() and menuTexts(): view is null until then. The
    // host, not the fixture's pointer, keeps the view.
    OperatorListViewImpl* makeView()
    {
        view = static_cast<OperatorListViewImpl*>(OperatorListView::createImpl(context.get(), &host));
        host.resize(900, 400);
        view->resize(900, 400);
        return view;
    }

    void select(qint64 operatorNumber)
    {
        OperatorTableView* table = view->tableView();
        // The row is looked up each time, as sorting, hidden colleagues and new reports change it.
        table->selectRow(table->tableModel()->rowByOperatorNumber(operatorNumber));
    }

    CallToOperatorAction* call() const { return view->actions()->callAction; }
    MailToOperatorAction* mail() const { return view->actions()->mailAction; }

    QStringList menuTexts(ContextMenu::ContextMenuAreaType area) const
    {
        // The menu is only built, not opened, so the test does not wait for a user; separators
        // become "|" to make the grouping part of the comparison.
        ContextMenu menu(context.get(), view->actions(), view->tableView(), area);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
        return texts;
    }

    OperatorListViewImpl* view = nullptr;
};

} // namespace

// The Team page: the call and mail actions with their reasons, the invite
// button, the menus, the tool bar and the "Operators" options page.
class tst_OperatorListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each data row too, so the English texts below hold whatever
    // language an earlier test has set.
    void init() { Tr::setDisplayLanguage(Tr::English); }
    void callStates_data();
    void callStates();
    void callingSendsOneCommand();
    void privateRoomSwitchesAndBecomesCurrent();
    void mailStates_data();
    void mailStates();
    void mailOpensOnlyTheAddress_data();
    void mailOpensOnlyTheAddress();
    void menus();
    void sortEntryFollowsTheHeader();
    void inviteButtonFollowsSelectionAndRoom();
    void selectedColleagueLeaves_data();
    void selectedColleagueLeaves();
    void toolBarHidesFromItsMenu();
    void toolBarShowsOnlyIconsWhenNarrow();
    void optionsAction();
    void optionsPage();
    void hostileTextShowsWithinAFrame_data();
    void hostileTextShowsWithinAFrame();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
    void translations_data();
    void translations();
};

void tst_OperatorListView::callStates_data()
{
    QTest::addColumn<QList<Colleague>>("colleagues");
    QTest::addColumn<qint64>("selected");
    // 0: no private room. Above 0: the room's id and also the colleague's session id, so 100 fits
    // Bob, whose number 1 gives session 100, and 200 fits Ann. Below 0: a chat with a visitor
    // instead.
    QTest::addColumn<int>("privateRoom");
    QTest::addColumn<bool>("privateRoomCurrent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");

    const QList<Colleague> team { { 1, "Bob", OperatorPresenceStatus::Online }, { 2, "Ann", OperatorPresenceStatus::Offline } };
    // The nicknames are isolated from the sentences around them.
    const QString bob = OutsideText::isolated(QStringLiteral("Bob"));
    const QString ann = OutsideText::isolated(QStringLiteral("Ann"));
    const QString me = OutsideText::isolated(QStringLiteral("Me"));
    QTest::newRow("nothing selected") << team << qint64(-1) << 0 << false << "Call" << false
                                      << "Cannot call to operator because no operator selected";
    QTest::newRow("online colleague") << team << qint64(1) << 0 << false << "Call" << true << "Call to operator " + bob;
    QTest::newRow("offline colleague") << team << qint64(2) << 0 << false << "Call" << false
                                       << "Cannot call to " + ann + " because " + ann + " is Offline";
    QTest::newRow("private room elsewhere") << team << qint64(1) << 100 << false << "Room" << true
                                            << "Switch to private room with operator " + bob;
    QTest::newRow("private room current") << team << qint64(1) << 100 << true << "Call" << false
                                          << "Cannot call to operator " + bob
            + " because you are already in current room with this operator.";
    // The private room is considered before the presence: Ann is offline, yet her room can be
    // switched to.
    QTest::newRow("offline colleague with a private room")
        << team << qint64(2) << 200 << false << "Room" << true << "Switch to private room with operator " + ann;
    // A chat with one visitor is a room of exactly two talkers that holds me.
    QTest::newRow("me, in a visitor chat") << team << view_context_test::MyOperatorNumber << -1 << false << "Call" << false
                                           << "Cannot call to operator " + me + " because " + me + " is you";
    // The toolbar's button shows the tip: a nickname shows as it is written.
    for (const auto& [name, nickName] : markupNickNames()) {
        QTest::newRow(name) << QList<Colleague> { { 1, nickName, OperatorPresenceStatus::Online } } << qint64(1) << 0 << false << "Call"
                            << true << "Call to operator " + OutsideText::isolated(nickName);
    }
}

// Sets up pool and rooms before the view, so the action has to read its state from the model;
// privateRoomSwitchesAndBecomesCurrent() covers a room that arrives later.
void tst_OperatorListView::callStates()
{
    QFETCH(QList<Colleague>, colleagues);
    QFETCH(qint64, selected);
    QFETCH(int, privateRoom);
    QFETCH(bool, privateRoomCurrent);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);

    ViewFixture f;
    f.report(colleagues);
    if (privateRoom > 0) {
        f.addPrivateRoom(privateRoom, privateRoom);
        if (privateRoomCurrent)
            f.context->setCurrentRoom(privateRoom);
    } else if (privateRoom < 0) {
        // No reported colleague has session 999999, so the room holds me and a stranger. It must
        // not count as a private room with myself, which would replace the "is you" reason.
        f.addPrivateRoom(300, 999999);
        f.context->setCurrentRoom(300);
    }
    f.makeView();
    if (selected != -1)
        f.select(selected);
    QCOMPARE(f.call()->text(), text);
    QCOMPARE(f.call()->isEnabled(), enabled);
    // From here on loads are recorded: rendering a nickname with an image must not ask for the
    // file.
    ResourceRequests requests;
    QCOMPARE(shownToolTip(f.call()->toolTip()), toolTip);
    QCOMPARE(shownToolTip(f.view->toolBar()->callButton->toolTip()), toolTip);
    QCOMPARE(requests.all(), QStringList());
    // The icon goes with the text, not with the enabled state: a disabled "Call" keeps the call
    // icon.
    QCOMPARE(f.view->toolBar()->callButton->displayedIcon(),
        text == QLatin1String("Room") ? Resources::global().switchToRoom : Resources::global().call);
}

void tst_OperatorListView::callingSendsOneCommand()
{
    ViewFixture f;
    f.report({ { 1, "Bob", OperatorPresenceStatus::Online, 4242 } });
    f.makeView();
    f.select(1);
    // Drops what was sent while the fixture and the view were set up, so the next takeSent() holds
    // the call alone.
    f.network->takeSent();
    f.call()->trigger();
    QCOMPARE(f.network->takeSent(), QStringList { "CALLOP 4242" });
    // The call itself adds no room; that is left to the server's events.
    QCOMPARE(f.model->roomPool->rooms().size(), 0);

    LogCapture log;
    f.view->tableView()->clearSelection();
    // The slot is called directly to reach its own check for a missing selection, whatever the
    // disabled action would let through.
    f.call()->onTriggered();
    QVERIFY(log.anyLineContains(QStringLiteral("No selected operator")));
    QVERIFY(f.network->takeSent().isEmpty());
}

void tst_OperatorListView::privateRoomSwitchesAndBecomesCurrent()
{
    ViewFixture f;
    f.report({ { 1, "Bob", OperatorPresenceStatus::Online } });
    f.makeView();
    f.select(1);
    QCOMPARE(f.call()->text(), QStringLiteral("Call"));
    // The server opens the room; the action follows the room and talker events.
    f.addPrivateRoom(50, 100);
    QCOMPARE(f.call()->text(), QStringLiteral("Room"));
    QCOMPARE(f.view->toolBar()->callButton->displayedIcon(), Resources::global().switchToRoom);
    f.view->toolBar()->callButton->click();
    QCOMPARE(f.context->currentRoomId(), qint64(50));
    // The private room is now the current one, so there is nothing left to switch to and nobody to
    // call: "Call" comes back, disabled.
    QCOMPARE(f.call()->text(), QStringLiteral("Call"));
    QVERIFY(!f.call()->isEnabled());
    QCOMPARE(f.view->toolBar()->callButton->displayedIcon(), Resources::global().call);
    QVERIFY(f.network->takeSent().filter(QStringLiteral("CALLOP")).isEmpty());
}

void tst_OperatorListView::mailStates_data()
{
    const QString bob = OutsideText::isolated(QStringLiteral("Bob"));
    QTest::addColumn<QString>("nickName");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    const QString plain = QStringLiteral("Bob");
    QTest::newRow("nothing selected") << plain << "bob@x.test" << false << false << "Select an operator first";
    QTest::newRow("an address") << plain << "bob@x.test" << true << true << "Write E-Mail to " + bob;
    // Blanks and a tab are no address: the action treats them like the empty string in the next
    // row.
    QTest::newRow("blanks") << plain << "  \t " << true << false << "Operator " + bob + " doesn't have email address";
    QTest::newRow("empty") << plain << "" << true << false << "Operator " + bob + " doesn't have email address";
    for (const auto& [name, nickName] : markupNickNames()) {
        QTest::newRow(name) << nickName << "bob@x.test" << true << true << "Write E-Mail to " + OutsideText::isolated(nickName);
        // newRow() copies the name, so the temporary that qPrintable() points into needs to live
        // only to the end of the statement.
        QTest::newRow(qPrintable(QString::fromLatin1(name) + QStringLiteral(", no address")))
            << nickName << "" << true << false << "Operator " + OutsideText::isolated(nickName) + " doesn't have email address";
    }
}

void tst_OperatorListView::mailStates()
{
    QFETCH(QString, nickName);
    QFETCH(QString, email);
    QFETCH(bool, select);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);
    ViewFixture f;
    // {} gives null strings here: the full name becomes the nickname and " Full", the departments
    // stay empty. 0 leaves the session id at its default.
    f.report({ { 1, nickName, OperatorPresenceStatus::Online, 0, {}, {}, email } });
    f.makeView();
    if (select)
        f.select(1);
    QCOMPARE(f.mail()->text(), QStringLiteral("Mail to"));
    QCOMPARE(f.mail()->isEnabled(), enabled);
    ResourceRequests requests;
    QCOMPARE(shownToolTip(f.mail()->toolTip()), toolTip);
    QCOMPARE(shownToolTip(f.view->toolBar()->mailButton->toolTip()), toolTip);
    QCOMPARE(requests.all(), QStringList());
}

void tst_OperatorListView::mailOpensOnlyTheAddress_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::newRow("plain") << "bob@x.test" << QList<QUrl> { QUrl(QStringLiteral("mailto:bob@x.test")) };
    QTest::newRow("blanks around") << " bob@x.test " << QList<QUrl> { QUrl(QStringLiteral("mailto:bob@x.test")) };
    QTest::newRow("blanks only") << "   " << QList<QUrl> {};
}

// A click on the e-mail cell and the mail action open the same link; an
// address with a "?" is no mail address and opens nothing.
void tst_OperatorListView::mailOpensOnlyTheAddress()
{
    QFETCH(QString, email);
    QFETCH(QList<QUrl>, opened);
    ViewFixture f;
    f.report({ { 1, "Bob", OperatorPresenceStatus::Online, 0, {}, {}, email } });
    f.makeView();
    OpenedLinks links;
    OperatorTableView* table = f.view->tableView();
    const QModelIndex cell = table->model()->index(table->tableModel()->rowByOperatorNumber(1), OperatorTableModel::EmailAddressColumn);
    // The click goes to the cell's own place in the viewport, which is the widget that receives an
    // item view's mouse events.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    QCOMPARE(links.m_urls, opened);
    links.m_urls.clear();
    f.mail()->trigger();
    QCOMPARE(links.m_urls, opened);

    links.m_urls.clear();
    // These operators are not in the pool: writeMailTo() is called with the object itself, without
    // a selection, which tests its own check of the address.
    Operator withQuery = operatorOf({ 2, "Eve", OperatorPresenceStatus::Online, 0, {}, {}, QStringLiteral("a@b.test?attach=x") });
    // Encoded, the "?" would reach a mail program that decodes it as the start of fields.
    MailToOperatorAction::writeMailTo(&withQuery);
    QCOMPARE(links.m_urls, QList<QUrl> {});
    // In a mailto link the part after "?" sets header fields, here a subject and an attachment. An
    // address may not bring them along, so nothing opens.
    Operator withFields
        = operatorOf({ 3, "Mal", OperatorPresenceStatus::Online, 0, {}, {}, QStringLiteral("a@b.test?subject=x&attach=/etc/passwd") });
    MailToOperatorAction::writeMailTo(&withFields);
    QCOMPARE(links.m_urls, QList<QUrl> {});
}

void tst_OperatorListView::menus()
{
    ViewFixture f;
    f.report({ { 1, "Bob" } });
    f.makeView();
    f.select(1);
    QCOMPARE(f.menuTexts(ContextMenu::TableHeader),
        (QStringList { "Descending Order", "Resize Column to Contents", "Hide Column", "|", "Options" }));
    // The header's menu comes back unchanged, behind three entries for the colleague and a
    // separator.
    QCOMPARE(f.menuTexts(ContextMenu::Table),
        (QStringList { "Call", "Invite", "Mail to", "|", "Descending Order", "Resize Column to Contents", "Hide Column", "|", "Options" }));
}

// Right-click on a Rooms cell while sorted by Status: "Descending Order" sorts by Rooms.
void tst_OperatorListView::sortEntryFollowsTheHeader()
{
    ViewFixture f;
    Colleague few { 1, "few" };
    Colleague many { 2, "many" };
    // 10 and 2 tell number order from text order: as text, "10" comes before "2", and descending
    // would then put few above many.
    many.rooms = 10;
    few.rooms = 2;
    f.report({ few, many });
    f.makeView();
    OperatorTableView* table = f.view->tableView();
    table->m_contextMenuColumn = OperatorTableModel::RoomsColumn;
    ContextMenu menu(f.context.get(), f.view->actions(), table, ContextMenu::Table);
    QVERIFY(menu.actions().contains(f.view->actions()->descendingOrder));
    f.view->actions()->descendingOrder->trigger();
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), int(OperatorTableModel::RoomsColumn));
    QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("many"));

    // Hiding uses the same remembered column, and is stored in the profile, not only applied to
    // the table.
    f.view->actions()->hideColumn->trigger();
    QVERIFY(table->isColumnHidden(OperatorTableModel::RoomsColumn));
    QVERIFY(!OperatorListViewConfig::getFrom(f.profile).m_showRoomsColumn);
}

void tst_OperatorListView::inviteButtonFollowsSelectionAndRoom()
{
    ViewFixture f;
    f.report({ { 1, "Bob" } });
    // Room 40 is in the pool but not current, so the button still has -1 for it.
    f.addRoom(40);
    f.makeView();
    InviteOperatorButton* button = f.view->toolBar()->inviteButton;
    QCOMPARE(button->roomId(), qint64(-1));
    QVERIFY(!button->isEnabled());
    f.select(1);
    QCOMPARE(button->operatorNumber(), qint64(1));
    QVERIFY(!button->isEnabled());
    f.context->setCurrentRoom(40);
    QCOMPARE(button->roomId(), qint64(40));
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Invite"));
    f.network->takeSent();
    button->click();
    // Bob's session id, then the room's id: the operator number 1 does not appear in the command.
    QCOMPARE(f.network->takeSent(), QStringList { "INVOP 100|40" });
}

void tst_OperatorListView::selectedColleagueLeaves_data()
{
    QTest::addColumn<bool>("hideOffline");
    QTest::addColumn<QList<Colleague>>("after");
    // The pool frees a colleague it drops before the table hears of it.
    QTest::newRow("dropped from the pool") << false << QList<Colleague> { { 2, "Ann" } };
    // Bob stays in the pool here, but the config takes his row away once he is offline.
    QTest::newRow("offline and hidden") << true << QList<Colleague> { { 1, "Bob", OperatorPresenceStatus::Offline }, { 2, "Ann" } };
}

void tst_OperatorListView::selectedColleagueLeaves()
{
    QFETCH(bool, hideOffline);
    QFETCH(QList<Colleague>, after);
    ViewFixture f;
    f.saveConfig([hideOffline](OperatorListViewConfig& config) { config.m_hideOfflineOperators = hideOffline; });
    f.report({ { 1, "Bob", OperatorPresenceStatus::Online, 0, {}, {}, "bob@x.test" }, { 2, "Ann" } });
    f.makeView();
    f.select(1);
    QVERIFY(f.mail()->isEnabled());
    QCOMPARE(f.view->toolBar()->inviteButton->operatorNumber(), qint64(1));

    f.report(after);
    OperatorTableView* table = f.view->tableView();
    // In the first row Bob's Operator no longer exists by now, so nothing may still use its
    // pointer. The selection, both actions and the invite button have to fall back to their state
    // without a colleague.
    QCOMPARE(table->selectedOperator(), nullptr);
    QVERIFY(table->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(shownToolTip(f.call()->toolTip()), QStringLiteral("Cannot call to operator because no operator selected"));
    QVERIFY(!f.mail()->isEnabled());
    QCOMPARE(shownToolTip(f.mail()->toolTip()), QStringLiteral("Select an operator first"));
    QCOMPARE(f.view->toolBar()->inviteButton->operatorNumber(), qint64(-1));

    f.select(2);
    QCOMPARE(table->selectedOperator()->m_nickName, QStringLiteral("Ann"));
}

void tst_OperatorListView::toolBarHidesFromItsMenu()
{
    ViewFixture f;
    f.makeView();
    // isVisible() is true only when all parents are shown as well.
    f.host.show();
    ToolBar* toolBar = f.view->toolBar();
    QVERIFY(toolBar->isVisible());
    ToolBarContextMenu menu(f.profile, f.view->actions(), toolBar);
    QVERIFY(menu.toolBarAction->isChecked());
    menu.toolBarAction->trigger();
    // The view may learn of the changed config a turn later, hence the wait; saveConfig() below
    // processes the events itself, so a plain check is enough there.
    QTRY_VERIFY(!toolBar->isVisible());
    QVERIFY(!OperatorListViewConfig::getFrom(f.profile).m_showToolBar);
    f.saveConfig([](OperatorListViewConfig& config) { config.m_showToolBar = true; });
    QVERIFY(toolBar->isVisible());
}

void tst_OperatorListView::toolBarShowsOnlyIconsWhenNarrow()
{
    ViewFixture f;
    f.makeView();
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    ToolBar* toolBar = f.view->toolBar();
    const QList<MButton*> buttons { toolBar->callButton, toolBar->inviteButton, toolBar->mailButton, toolBar->optionsButton };
    const auto labels = [&] {
        QStringList texts;
        for (MButton* button : buttons)
            texts.append(button->text());
        return texts;
    };
    const QStringList wide = labels();
    // One empty label would mean the bar was narrow from the start, and the later comparisons
    // would prove nothing.
    QVERIFY(!wide.contains(QString()));
    // The narrow pane of split mode: every button in view, by its icon.
    f.view->resize(260, 400);
    QCoreApplication::processEvents();
    QCOMPARE(labels(), QStringList(buttons.size(), QString()));
    // A larger minimum would push the bar beyond its pane, with buttons out of sight.
    QVERIFY(toolBar->minimumSizeHint().width() <= f.view->width());
    for (MButton* button : buttons) {
        QVERIFY(!button->displayedIcon().isNull());
        // Without the label the tip is the only text that says what the button does.
        QVERIFY(!button->toolTip().isEmpty());
    }
    f.view->resize(900, 400);
    QCoreApplication::processEvents();
    // The labels come back as they were, so narrowing must not lose them.
    QCOMPARE(labels(), wide);
}

void tst_OperatorListView::optionsAction()
{
    ViewFixture f;
    f.makeView();
    QSignalSpy requests(f.profile, &Profile::showOptionsWidgetRequested);
    f.view->toolBar()->optionsButton->click();
    QCOMPARE(requests.count(), 1);
    // The signal's second argument names the page to open and has to equal the page's name(),
    // which optionsPage() checks.
    QCOMPARE(requests.first().at(1).toString(), QStringLiteral("operator_list_view_impl::OperatorListViewOptionsPage"));
}

void tst_OperatorListView::optionsPage()
{
    ViewFixture f;
    // Both settings differ from their defaults, so that stored and default values can be told
    // apart in boxes 1 and 4.
    f.saveConfig([](OperatorListViewConfig& config) {
        config.m_hideOfflineOperators = true;
        config.m_showFullNameColumn = false;
    });
    OptionsWidget widget(f.profile, nullptr);
    auto* page = static_cast<OperatorListViewOptionsPage*>(OperatorListView::createOptionsPage(&widget));
    QCOMPARE(page->name(), QStringLiteral("operator_list_view_impl::OperatorListViewOptionsPage"));
    QCOMPARE(page->title(), QStringLiteral("Operators"));
    QCOMPARE(page->findChildren<MCheckBox*>().size(), 8);
    page->load(false);
    QList<bool> states;
    for (MCheckBox* box : page->checkBoxes)
        states.append(box->isChecked());
    // Box 0 is the tool bar, 1 hides offline colleagues, 4 is the full name column; 1 and 4 show
    // the stored values.
    QCOMPARE(states, (QList<bool> { true, true, true, true, false, true, true, true }));
    // true fills the boxes with the defaults instead of the stored config.
    page->load(true);
    QVERIFY(!page->checkBoxes[1]->isChecked());
    QVERIFY(page->checkBoxes[4]->isChecked());
    // One change on top of the defaults shows that save() writes what the boxes hold: the defaults
    // for 1 and 4, the change for 0.
    page->checkBoxes[0]->setChecked(false);
    page->save();
    QCoreApplication::processEvents();
    const OperatorListViewConfig& saved = OperatorListViewConfig::getFrom(f.profile);
    QVERIFY(!saved.m_showToolBar);
    QVERIFY(!saved.m_hideOfflineOperators);
    QVERIFY(saved.m_showFullNameColumn);
    delete page;
}

void tst_OperatorListView::hostileTextShowsWithinAFrame_data()
{
    html_payloads::addLayoutFloodRows();
}

void tst_OperatorListView::hostileTextShowsWithinAFrame()
{
    QFETCH(QString, payload);
    cpu_time::keepFreedMemory();
    // The payload stands in the nickname, the full name, the departments and the address at once,
    // so one row draws it in four cells.
    const Colleague hostile { 1, payload, OperatorPresenceStatus::Online, 0, payload, payload, payload };
    {
        // The first table of such values pays once for what later ones find
        // ready: the fonts of their characters, the memory of their lines.
        ViewFixture warm;
        // This fixture is gone before f is made, so only what the process keeps is shared with the
        // measured one.
        warm.report({ hostile });
        warm.makeView();
        warm.host.show();
        QCoreApplication::processEvents();
        warm.host.grab();
    }
    // The table with a first colleague, which loads the fonts and icons.
    ViewFixture f;
    f.report({ { 2, QStringLiteral("Anna") } });
    f.makeView();
    f.host.show();
    QCoreApplication::processEvents();
    f.host.grab();
    // Measured is the whole way of a new colleague: the report, the events it queues, and painting
    // the cells, which grab() forces. CPU time leaves out waiting, so a busy machine disturbs it
    // less.
    const double cpuMs = cpu_time::of([&] {
        f.report({ { 2, QStringLiteral("Anna") }, hostile });
        QCoreApplication::processEvents();
        f.view->tableView()->viewport()->grab();
    });
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);
    OperatorTableView* table = f.view->tableView();
    const int row = table->tableModel()->rowByOperatorNumber(1);
    ShownItemText shown;
    for (int column : { 1, 2, 3, 4 }) {
        const QString text = shown.of(table->model()->index(row, column));
        // U+202E reverses the characters after it: a raw "setup", U+202E, "gnp.exe" would read as
        // "setupexe.png". It has to show as its code.
        QVERIFY(!text.contains(QChar(0x202E)));
        // One character more than the longest line, for a mark such as the ellipsis at the end of
        // a cut text.
        QVERIFY(text.size() <= OutsideText::LongestLine + 1);
        if (payload.contains(QChar(0x202E)) && column != 3)
            QCOMPARE(text, QStringLiteral("setup<U+202E>gnp.exe"));
    }
}

void tst_OperatorListView::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

// Nicknames, names, departments and addresses are the service's text: the
// cells and their tool tips show them as they are.
void tst_OperatorListView::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);
    ViewFixture f;
    f.report({ { 1, payload, OperatorPresenceStatus::Online, 0, payload, payload, payload } });
    f.makeView();
    OpenedLinks links;
    OperatorTableView* table = f.view->tableView();
    const int row = table->tableModel()->rowByOperatorNumber(1);
    for (int column : { 1, 2, 4 }) {
        const QModelIndex cell = table->model()->index(row, column);
        // The model hands out the text unchanged; cutting it and showing an override as its code
        // come later, in what is shown.
        QCOMPARE(cell.data().toString(), payload);
        const QString tip = StyledTableView::plainTextToolTip(cell.data(Qt::ToolTipRole).toString());
        QTextDocument document;
        // Laid out as rich text, as a tool tip does with markup: only if the tip has escaped the
        // payload does the plain text give it back with its tags.
        document.setHtml(tip);
        // An override shows as its code.
        QString expected = payload.size() > 1000 ? payload.left(1000) + QChar(0x2026) : payload;
        // The cut comes first, so the eight characters of "<U+202E>" do not count towards the
        // 1000: a payload of 1200 gives 1000 characters and an ellipsis.
        QCOMPARE(document.toPlainText(), expected.replace(QChar(0x202E), QStringLiteral("<U+202E>")));
    }
    f.select(1);
    // The sentence around the nickname is cut where a tip's line ends.
    QVERIFY(shownToolTip(f.call()->toolTip()).contains(OutsideText::isolated(payload).left(500)));
    // Showing the texts, in cells or tips, must not open a link found in them.
    QVERIFY(links.m_urls.isEmpty());
}

namespace {

// translations_data() and translations() share this one list: a message that is not entered here
// is not checked by them.
const QList<translation_check::Entry>& entries()
{
    static const QList<translation_check::Entry> list {
        { "status", &Msg::status, { Tr::German } },
        { "nick_name", &Msg::nick_name },
        { "full_name", &Msg::full_name },
        { "departments", &Msg::departments },
        { "email_address", &Msg::email_address },
        { "rooms", &Msg::rooms },
        { "ascending_order", &Msg::ascending_order },
        { "descending_order", &Msg::descending_order },
        { "resize_column_to_contents", &Msg::resize_column_to_contents },
        { "hide_column", &Msg::hide_column },
        { "mail_to", &Msg::mail_to },
        { "select_an_operator_first", &Msg::select_an_operator_first },
        { "operator_placeholder_has_not_email_address", &Msg::operator_placeholder_has_not_email_address },
        { "write_email_to_placeholder", &Msg::write_email_to_placeholder },
        { "operators", &Msg::operators },
        { "show_tool_bar", &Msg::show_tool_bar },
        { "hide_operators_who_are_offline", &Msg::hide_operators_who_are_offline },
        { "show_status_column", &Msg::show_status_column },
        { "show_nick_name_column", &Msg::show_nick_name_column },
        { "show_full_name_column", &Msg::show_full_name_column },
        { "show_department_column", &Msg::show_department_column },
        { "show_email_address_column", &Msg::show_email_address_column },
        { "show_rooms_column", &Msg::show_rooms_column },
        { "general", &Msg::general },
        { "operator_list_columns_visibility", &Msg::operator_list_columns_visibility },
        { "tool_bar", &Msg::tool_bar },
        { "cannotCallnoOperatorSelected", &Msg::cannotCallnoOperatorSelected },
        { "callToOperatorN", &Msg::callToOperatorN },
        { "switchToPriviteRoomWithOperatorN", &Msg::switchToPriviteRoomWithOperatorN },
        { "alreadyInRoomWithCurrentOperator", &Msg::alreadyInRoomWithCurrentOperator },
        { "cannotCallOffline", &Msg::cannotCallOffline },
        { "cannotCallBecauseItsYou", &Msg::cannotCallBecauseItsYou },
        { "call", &Msg::call },
        { "room", &Msg::room },
    };
    return list;
}

} // namespace

void tst_OperatorListView::translations_data()
{
    translation_check::addRows(entries());
}

void tst_OperatorListView::translations()
{
    translation_check::verifyOwnText(entries());
}

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
TALVORA_TEST_CLASS(tst_OperatorListView)
#include "tst_operatorlistview.moc"
