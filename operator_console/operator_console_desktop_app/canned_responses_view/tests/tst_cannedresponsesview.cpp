/*
 * Checks the tree that the view builds from the response pool by writing it out as text and
 * comparing whole trees, then what the view does with searches, pool updates and requests.
 * ViewFixture joins a signed-in context, a fake network that records commands, the view and a
 * model tester. Tests change the pool, the search field or the current room, or emit the tree's
 * signals, and read the result from the tree, the view's signals, the clipboard or the recorded
 * commands. init() sets the language first, because the expected trees contain English group
 * names.
 */
#include "cannedresponsestestsupport.h"

#include "canned_responses_view/cannedresponsesview.h"
#include "canned_responses_view/src/impl/cannedresponsessearch.h"
#include "canned_responses_view/src/impl/cannedresponsestreeview.h"
#include "canned_responses_view/src/impl/cannedresponsesviewimpl.h"
#include "canned_responses_view/src/impl/contenttreeitemwidget.h"
#include "canned_responses_view/src/impl/msg.h"
#include "canned_responses_view/src/impl/treeitems.h"
#include "model_core/room.h"
#include "qtaux_core_base/outsidetext.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace canned_responses_test;
using namespace canned_responses_view_impl;

namespace {

using Responses = QList<CannedResponse>;

/// The tree as text: one line per row, indented two blanks a level, titles
/// prefixed with "- ", expanded rows marked with " +", the current row with " *".
QString dump(CannedResponsesTreeView* tree)
{
    QStringList lines;
    for (QTreeWidgetItem* item : tree->allItems()) {
        const AbstractTreeItemType kind = AbstractTreeItemType::fromItem(item);
        // Content rows are left out, so an open title shows as " +" with no line below it.
        if (kind == AbstractTreeItemType::Content)
            continue;
        // The number of parents gives the depth: a group has 0, and a title in Operator/Greetings
        // has 2 and is indented by four blanks. The cast relies on the tree holding
        // AbstractTreeItem rows.
        QString line = QString(2 * static_cast<AbstractTreeItem*>(item)->parentCount(), QLatin1Char(' '));
        line += (kind == AbstractTreeItemType::Title ? QStringLiteral("- ") : QString()) + item->data(0, Qt::DisplayRole).toString();
        // The order of the marks is fixed, as the expected strings are compared literally: an open
        // current row ends in " + *".
        if (item->isExpanded())
            line += QStringLiteral(" +");
        if (item == tree->currentItem())
            line += QStringLiteral(" *");
        lines.append(line);
    }
    // A tree without rows gives an empty string, which is what the tests expect for an empty pool
    // or a search without a hit.
    return lines.join(QLatin1Char('\n'));
}

struct ViewFixture
{
    // The responses are in the pool before the view is created, so the first tree is complete when
    // the constructor ends. The address of network is passed along so that the test can reach the
    // fake behind the context.
    explicit ViewFixture(const Responses& responses = sampleResponses())
        : context(signedInViewContext(view_context_test::freshProfile(QStringLiteral("canned-view")), &network))
    {
        context->model->cannedResponsePool->setCannedResponses(responses);
        view.reset(static_cast<CannedResponsesViewImpl*>(CannedResponsesView::createImpl(context.get(), nullptr)));
        view->resize(400, 600);
        // Watches the tree's model from here on and reports a broken model rule, such as a wrong
        // row insertion during a rebuild, as a failure of the running test.
        tester = std::make_unique<QAbstractItemModelTester>(tree()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    CannedResponsesTreeView* tree() const { return view->tree(); }
    // Searches closed branches too, as allItems() does not depend on what is expanded. Look a row
    // up again after the pool or the search has changed instead of keeping the pointer.
    QTreeWidgetItem* find(const QString& text) const
    {
        for (QTreeWidgetItem* item : tree()->allItems()) {
            if (item->data(0, Qt::DisplayRole).toString() == text)
                return item;
        }
        return nullptr;
    }
    // Adds the room to the model and then makes it current, in that order, so the change of room
    // finds it there. The returned room lets a test change its name afterwards.
    Room* enterRoom(qint64 roomId, RoomRelationType::Value relation = RoomRelationType::Talker)
    {
        Room* room = model_fixtures::addRoom(context->model, roomId, relation);
        context->setCurrentRoom(roomId);
        return room;
    }

    // Must stay above the context: members are initialised in this order, and a later place would
    // let the nullptr overwrite the pointer stored while the context is created.
    FakeNetwork* network = nullptr;
    std::unique_ptr<ViewContext> context;
    // Goes before the context: it listens to the model.
    std::unique_ptr<CannedResponsesViewImpl> view;
    // Declared last and so destroyed first, before the view takes the watched model with it.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The path stands in brackets before the title: "[Sales/Greetings]Hello" puts Hello into two
// nested folders, while plain "Hello" goes straight under the operator's group.
CannedResponse own(const QString& id, const QString& pathAndTitle, const QString& text = QStringLiteral("text"))
{
    return CannedResponse(id, CannedResponseOwnerType::OperatorOwner, pathAndTitle, text);
}

CannedResponse company(const QString& id, const QString& pathAndTitle, const QString& text = QStringLiteral("text"))
{
    return CannedResponse(id, CannedResponseOwnerType::CompanyOwner, pathAndTitle, text);
}

} // namespace

// The tree that the view builds from the pool, its search, the state it keeps
// across rebuilds, and the requests it turns into signals and commands.
class tst_CannedResponsesView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void treeFollowsThePool_data();
    void treeFollowsThePool();
    void search_data();
    void search();
    void clearingTheSearchCollapsesEverything();
    void poolUpdateKeepsExpandedAndCurrentRows();
    void poolUpdateDuringASearchKeepsTheResult();
    void currentPath_data();
    void currentPath();
    void openCannedResponse();
    void windowTitleNamesTheCurrentRoom();
    void requests_data();
    void requests();
    void keyboardActionsInsertAndSendTheCurrentTitle();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
    void unknownRowTypeIsLogged();
    void translations_data();
    void translations();
};

void tst_CannedResponsesView::init()
{
    // Runs before each test function and each of its data rows, so a language set by one cannot
    // reach the next.
    Tr::setDisplayLanguage(Tr::English);
}

void tst_CannedResponsesView::treeFollowsThePool_data()
{
    QTest::addColumn<Responses>("responses");
    QTest::addColumn<QString>("tree");

    QTest::newRow("empty pool") << Responses() << "";
    QTest::newRow("own response without a path") << Responses { own("1", "Hello") } << "Operator\n  - Hello";
    // The two slashes enclose an empty part, which makes no folder: Greetings lies directly in
    // Sales.
    QTest::newRow("empty parts are dropped") << Responses { own("1", "[Sales//Greetings]Hello") }
                                             << "Operator\n  Sales\n    Greetings\n      - Hello";
    QTest::newRow("blanks around the parts") << Responses { own("1", "[ Sales / Greetings ]Hello") }
                                             << "Operator\n  Sales\n    Greetings\n      - Hello";
    // Trimming leaves nothing of the middle part, so it is dropped in the same way as an empty
    // one.
    QTest::newRow("a part of blanks names no folder")
        << Responses { own("1", "[Sales/ /Greetings]Hello") } << "Operator\n  Sales\n    Greetings\n      - Hello";
    // Nothing is sorted: Company comes first because response 1 names it, and B stands before A
    // for the same reason. Response 4 joins the existing folder B, although others came in
    // between.
    QTest::newRow("order of first mention, shared folders")
        << Responses { company("1", "[B]One"), own("2", "Two"), company("3", "[A]Three"), company("4", "[B]Four"), company("5", "Five") }
        << "Company\n  B\n    - One\n    - Four\n  A\n    - Three\n  - Five\nOperator\n  - Two";
    // The groups have no fixed order either; they follow the pool, here with Department first.
    QTest::newRow("every owner") << Responses { CannedResponse("1", CannedResponseOwnerType::DepartmentOwner, "[Support]Reset", "t"),
        company("2", "Hi"), own("3", "Mine") }
                                 << "Department\n  Support\n    - Reset\nCompany\n  - Hi\nOperator\n  - Mine";
}

void tst_CannedResponsesView::treeFollowsThePool()
{
    QFETCH(Responses, responses);
    QFETCH(QString, tree);

    // Starts with another response, so that the expected tree comes from an update of a filled
    // view. "Old" must be gone afterwards.
    ViewFixture f(Responses { company("0", "Old") });
    f.context->model->cannedResponsePool->setCannedResponses(responses);
    QCOMPARE(dump(f.tree()), tree);
}

void tst_CannedResponsesView::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    // Sample: Company/Sales (Welcome, Discounts), Company (Goodbye), Department/Support/Accounts
    // (Password reset), Operator/Greetings (Morning, Evening), Operator (Short answer).
    QTest::newRow("path, any case") << "sALes"
                                    << "Company +\n  Sales +\n    - Welcome\n    - Discounts";
    QTest::newRow("title") << "evening"
                           << "Operator +\n  Greetings +\n    - Evening";
    // The word is in neither the path nor the title of "Password reset", so the hit has to come
    // from the response's text.
    QTest::newRow("text") << "FORGOT"
                          << "Department +\n  Support +\n    Accounts +\n      - Password reset";
    // A hit on the group's label brings in its whole content, also "Goodbye", which lies in no
    // folder.
    QTest::newRow("group label") << "Company"
                                 << "Company +\n  Sales +\n    - Welcome\n    - Discounts\n  - Goodbye";
    // The blank at the end counts as part of the search text, so the title "Short answer" does not
    // match.
    QTest::newRow("not trimmed") << "Short answer "
                                 << "";
    QTest::newRow("nothing") << "zzz"
                             << "";
}

void tst_CannedResponsesView::search()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);

    ViewFixture f;
    // The tree is filtered within this call; it can be compared directly. Folders leading to a hit
    // come out expanded, while the titles themselves stay closed.
    f.view->searchField()->setText(text);
    QCOMPARE(dump(f.tree()), tree);
}

void tst_CannedResponsesView::clearingTheSearchCollapsesEverything()
{
    ViewFixture f;
    // This state from before the search must not return when the field is cleared, nor must the
    // rows that the search opened or the row chosen in its result.
    f.find("Operator")->setExpanded(true);
    f.tree()->setCurrentItem(f.find("Operator"));
    f.view->searchField()->setText(QStringLiteral("sales"));
    f.tree()->setCurrentItem(f.find("Welcome"));
    f.view->searchField()->clear();
    QCOMPARE(dump(f.tree()),
        QStringLiteral(
            "Company\n  Sales\n    - Welcome\n    - Discounts\n  - Goodbye\nDepartment\n  Support\n    Accounts\n      - Password reset\n"
            "Operator\n  Greetings\n    - Morning\n    - Evening\n  - Short answer"));
    QCOMPARE(f.tree()->currentItem(), nullptr);
}

void tst_CannedResponsesView::poolUpdateKeepsExpandedAndCurrentRows()
{
    ViewFixture f;
    f.find("Operator")->setExpanded(true);
    f.find("Greetings")->setExpanded(true);
    f.tree()->setCurrentItem(f.find("Evening"));
    Responses changed = sampleResponses();
    // Placed first, the new response moves the Operator group to the top. The open and current
    // rows must therefore be recognised by what they are and not by their position.
    changed.prepend(own("new", "[Greetings]Afternoon"));
    f.context->model->cannedResponsePool->setCannedResponses(changed);
    QCOMPARE(dump(f.tree()),
        QStringLiteral("Operator +\n  Greetings +\n    - Afternoon\n    - Morning\n    - Evening *\n  - Short answer\nCompany\n  Sales\n"
                       "    - Welcome\n    - Discounts\n  - Goodbye\nDepartment\n  Support\n    Accounts\n      - Password reset"));
    // A pool emptied and filled again restores nothing from the empty tree.
    f.context->model->cannedResponsePool->clear();
    QCOMPARE(dump(f.tree()), QString());
    f.context->model->cannedResponsePool->setCannedResponses(changed);
    // Two marks stand for two open rows, as many as before the pool was emptied, when Operator and
    // Greetings were open.
    QCOMPARE(dump(f.tree()).count(QLatin1Char('+')), 2);
}

void tst_CannedResponsesView::poolUpdateDuringASearchKeepsTheResult()
{
    ViewFixture f;
    f.view->searchField()->setText(QStringLiteral("greetings"));
    const QString before = dump(f.tree());
    // The same responses arrive again while the search is active. The refilled tree has to stay
    // filtered and not show the whole pool.
    f.context->model->cannedResponsePool->setCannedResponses(sampleResponses());
    QCOMPARE(dump(f.tree()), before);
    // Makes sure that the comparison above was not between two empty trees.
    QVERIFY(before.startsWith(QStringLiteral("Operator +\n  Greetings +")));
}

void tst_CannedResponsesView::currentPath_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("path");

    QTest::newRow("nothing selected") << ""
                                      << "";
    QTest::newRow("the operator's group") << "Operator"
                                          << "Operator";
    // A title stands for the folder that holds it. Directly in the group that folder is empty,
    // which leaves the slash at the end and tells it apart from the group row.
    QTest::newRow("title without a path") << "Short answer"
                                          << "Operator/";
    QTest::newRow("folder") << "Greetings"
                            << "Operator/Greetings";
    QTest::newRow("title in a folder") << "Morning"
                                       << "Operator/Greetings";
    QTest::newRow("nested folder") << "Accounts"
                                   << "Department/Support/Accounts";
    // The prefix is a marker for the test, which then makes the content row of "Morning" current.
    // Such a row has no path.
    QTest::newRow("content row") << "content of Morning"
                                 << "";
}

void tst_CannedResponsesView::currentPath()
{
    QFETCH(QString, row);
    QFETCH(QString, path);

    ViewFixture f;
    QSignalSpy changed(f.view.get(), &CannedResponsesView::currentPathChanged);
    if (row.startsWith(QLatin1String("content of "))) {
        // The prefix has 11 characters, so mid(11) leaves the title's text.
        auto* title = static_cast<TitleTreeItem*>(f.find(row.mid(11)));
        f.tree()->expandAll();
        f.tree()->setCurrentItem(title->contentTreeItem);
    } else if (!row.isEmpty()) {
        f.tree()->expandAll();
        f.tree()->setCurrentItem(f.find(row));
    }
    QCOMPARE(f.view->currrentPath(), path);
    // The signal is expected whenever a row was made current, also for the content row, whose path
    // is empty like that of no selection.
    QCOMPARE(changed.isEmpty(), row.isEmpty());
}

void tst_CannedResponsesView::openCannedResponse()
{
    ViewFixture f;
    f.view->show();
    // The visibility check further down needs a laid-out window.
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.view->openCannedResponse(QStringLiteral("unknown"));
    QCOMPARE(f.tree()->currentItem(), nullptr);

    f.view->openCannedResponse(QStringLiteral("d1"));
    auto* title = static_cast<TitleTreeItem*>(f.tree()->currentItem());
    QVERIFY(title != nullptr);
    // The identifier decides which row is opened, and not the title's text.
    QCOMPARE(title->cannedResponse.m_idHash, QStringLiteral("d1"));
    QVERIFY(title->isExpanded());
    QVERIFY(title->contentTreeItem->widget() != nullptr);
    // An overlap is enough here: the content has to be partly in view, not completely.
    QVERIFY(f.tree()->viewport()->rect().intersects(f.tree()->visualItemRect(title->contentTreeItem)));

    // Hidden by the search: not found, nothing changes.
    f.view->searchField()->setText(QStringLiteral("Welcome"));
    f.view->openCannedResponse(QStringLiteral("o1"));
    // After the search no row is current, and the request for the hidden response must not change
    // that.
    QCOMPARE(f.tree()->currentItem(), nullptr);
}

void tst_CannedResponsesView::windowTitleNamesTheCurrentRoom()
{
    ViewFixture f;
    QCOMPARE(f.view->windowTitle(), QStringLiteral("Canned responses"));
    Room* room = f.enterRoom(5);
    room->displayName = QStringLiteral("Guest");
    // The name was set after the room had been entered. Leaving and entering again makes the view
    // compose its title from the new name.
    f.context->setCurrentRoom(-1);
    f.context->setCurrentRoom(5);
    // The name comes from outside and is wrapped before it joins the title, so the expected string
    // goes through the same helper.
    QCOMPARE(f.view->windowTitle(), OutsideText::isolated(QStringLiteral("Guest")) + QStringLiteral(" - Canned responses"));
    // A new display name shows at the next change of the current room only.
    room->displayName = QStringLiteral("Anna");
    QCOMPARE(f.view->windowTitle(), OutsideText::isolated(QStringLiteral("Guest")) + QStringLiteral(" - Canned responses"));
    f.context->setCurrentRoom(-1);
    QCOMPARE(f.view->windowTitle(), QStringLiteral("Canned responses"));
}

void tst_CannedResponsesView::requests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRoom");
    // An empty string means that no insert signal is expected at all, not one with an empty text.
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("performed");

    QTest::newRow("insert") << "insert"
                            << "Hi" << true << "Hi" << false << true;
    QTest::newRow("insert without a room") << "insert"
                                           << "Hi" << false << "" << false << false;
    // An empty text is refused even in a room, and a refused request does not count as performed.
    QTest::newRow("insert of nothing") << "insert"
                                       << "" << true << "" << false << false;
    QTest::newRow("send") << "send"
                          << "Hi there" << true << "" << true << true;
    QTest::newRow("send without a room") << "send"
                                         << "Hi" << false << "" << false << false;
    QTest::newRow("send of nothing") << "send"
                                     << "" << true << "" << false << false;
    QTest::newRow("copy") << "copy"
                          << "Copied" << true << "" << false << true;
    // Copying works without a room, as nothing is inserted or sent.
    QTest::newRow("copy without a room") << "copy"
                                         << "Copied" << false << "" << false << true;
}

void tst_CannedResponsesView::requests()
{
    QFETCH(QString, request);
    QFETCH(QString, text);
    QFETCH(bool, inRoom);
    QFETCH(QString, inserted);
    QFETCH(bool, sent);
    QFETCH(bool, performed);

    ViewFixture f;
    if (inRoom)
        f.enterRoom(3);
    // Gives the clipboard a known content, so that the last check can tell an untouched clipboard
    // from a written one.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy insertSpy(f.view.get(), &CannedResponsesView::insertCannedResponseTextRequested);
    QSignalSpy performedSpy(f.view.get(), &CannedResponsesView::cannedResponseItemActionPerformed);
    // Signing in and entering the room may already have recorded commands; what follows looks at
    // the later ones alone.
    const int commandsBefore = f.network->commands.size();
    if (request == QLatin1String("insert"))
        Q_EMIT f.tree()->insertCannedResponseTextRequested(text);
    else if (request == QLatin1String("send"))
        Q_EMIT f.tree()->sendCannedResponseTextRequested(text);
    else
        Q_EMIT f.tree()->copyCannedResponseTextRequested(text);

    QCOMPARE(insertSpy.size(), inserted.isEmpty() ? 0 : 1);
    if (!inserted.isEmpty())
        QCOMPARE(insertSpy.first().first().toString(), inserted);
    // Skips the earlier commands by their number, so a send must leave exactly one entry, and an
    // insert, a copy or a refused request none.
    const QStringList commands = f.network->sent().mid(commandsBefore);
    QCOMPARE(commands.size(), sent ? 1 : 0);
    if (sent)
        QVERIFY2(commands.first().contains(text), qPrintable(commands.first()));
    QCOMPARE(performedSpy.size(), performed ? 1 : 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), request == QLatin1String("copy") ? text : QStringLiteral("before"));
}

void tst_CannedResponsesView::keyboardActionsInsertAndSendTheCurrentTitle()
{
    ViewFixture f;
    f.enterRoom(3);
    QSignalSpy insertSpy(f.view.get(), &CannedResponsesView::insertCannedResponseTextRequested);
    Actions* actions = f.view->actions();
    // Taken once for the whole test: the later checks expect one command more than this, so a send
    // from the folder row would show up in the first of them as well.
    const int commandsBefore = f.network->commands.size();

    // A folder row is current: nothing.
    f.tree()->setCurrentItem(f.find("Operator"));
    actions->pasteCannedResponseAction->trigger();
    actions->sendCannedResponseAction->trigger();
    QCOMPARE(insertSpy.size(), 0);

    f.tree()->expandAll();
    auto* title = static_cast<TitleTreeItem*>(f.find("Morning"));
    f.tree()->setCurrentItem(title);
    actions->pasteCannedResponseAction->trigger();
    // Nothing came from the folder row, so this is the first signal, and it carries the title's
    // response text.
    QCOMPARE(insertSpy.size(), 1);
    QCOMPARE(insertSpy.first().first().toString(), QStringLiteral("Good morning! I am here to help."));
    actions->sendCannedResponseAction->trigger();
    QCOMPARE(f.network->commands.size(), commandsBefore + 1);

    // The content row is current: nothing.
    f.tree()->setCurrentItem(title->contentTreeItem);
    actions->pasteCannedResponseAction->trigger();
    QCOMPARE(insertSpy.size(), 1);

    // Without a room the send is dropped.
    f.tree()->setCurrentItem(title);
    f.context->setCurrentRoom(-1);
    actions->sendCannedResponseAction->trigger();
    // Still the single command from before: the title is current again, but the send had no room
    // to go to.
    QCOMPARE(f.network->commands.size(), commandsBefore + 1);

    // toString() gives the portable form by default, so the expected texts hold on each platform.
    const QStringList shortcuts { actions->focusCannedResponsesViewAction->shortcut().toString(),
        actions->focusCannedResponsesSearchAction->shortcut().toString(), actions->pasteCannedResponseAction->shortcut().toString(),
        actions->sendCannedResponseAction->shortcut().toString() };
    QCOMPARE(shortcuts, (QStringList { "Ctrl+R", "Ctrl+Shift+R", "Ctrl+Shift+I", "Ctrl+Shift+M" }));
}

void tst_CannedResponsesView::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, text] : html_payloads::all())
        QTest::newRow(name) << text;
}

void tst_CannedResponsesView::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);

    // A path is split at "/": the payload names a folder only where it holds none.
    const QString path = payload.contains(QLatin1Char('/')) || payload.contains(QLatin1Char(']')) ? QStringLiteral("Sales") : payload;
    // The same payload serves as folder name, where possible, as title and as first line of the
    // text, so one tree covers the places where it can show.
    ViewFixture f(Responses { own("1", QStringLiteral("[") + path + QStringLiteral("]") + payload, payload + QStringLiteral("\nline 2")) });
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.tree()->expandAll();
    // Reached by position: folder and title can show the same payload, and find() would return the
    // first of them.
    QTreeWidgetItem* folder = f.find(QStringLiteral("Operator"))->child(0);
    QVERIFY(folder != nullptr);
    auto* title = static_cast<TitleTreeItem*>(folder->child(0));
    QCOMPARE(title->data(0, Qt::DisplayRole).toString(), payload);
    // A tip shows the text with an override as its code; the break chances
    // it gives a long word are not seen.
    const auto shownToolTip = [](const QString& toolTip) {
        // Reads the tip as rich text and takes what a user would see. A payload that got through
        // as markup would lose its tags here and no longer equal the original.
        QTextDocument document;
        document.setHtml(toolTip);
        // U+200B is the zero-width space, the invisible break chance.
        return document.toPlainText().remove(QChar(0x200B));
    };
    // U+202E is the right-to-left override; the tip writes it out as "<U+202E>", and the expected
    // text gets the same replacement.
    const auto shown = [](QString text) { return text.replace(QChar(0x202E), QStringLiteral("<U+202E>")); };
    // Blanks around a folder name are trimmed when the path is split, so the expected name is
    // trimmed too. The title keeps its own.
    QCOMPARE(shownToolTip(folder->toolTip(0)), shown(path.trimmed()));
    QCOMPARE(shownToolTip(title->toolTip(0)), shown(payload));
    ContentTreeItemWidget* content = title->contentTreeItem->widget();
    QVERIFY(content != nullptr);
    auto* preview = content->findChild<ContentTreeItemWidgetText*>();
    // The preview joins the lines without a separator, while its tip keeps the line break.
    QCOMPARE(preview->text(), payload + QStringLiteral("line 2"));
    QCOMPARE(shownToolTip(preview->toolTip()), shown(payload) + QStringLiteral("\nline 2"));
    // The widget's geometry is relative to the viewport and is mapped to the view first. Just the
    // top left corner has to be inside, so a tall row may reach past the lower edge.
    QVERIFY(f.view->rect().contains(content->geometry().translated(f.tree()->viewport()->mapTo(f.view.get(), QPoint())).topLeft()));
    // A long payload without break chances must not widen the preview beyond the tree.
    QVERIFY(preview->width() <= f.tree()->viewport()->width());
}

void tst_CannedResponsesView::unknownRowTypeIsLogged()
{
    // The null pointer is cast to choose the constructor that takes a tree, which leaves the row
    // without one. The type 2000 is not a known row type.
    QTreeWidgetItem row(static_cast<QTreeWidget*>(nullptr), 2000);
    // Stands before the call, so that the message is caught; the comparison then demands exactly
    // one critical entry, with the number in it.
    LogCapture log;
    QCOMPARE(AbstractTreeItemType::fromItem(&row).m_value, int(AbstractTreeItemType::None));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Unhandled AbstractTreeItemType: 2000") });
    // A null item is accepted and gives None as well, so callers may pass currentItem() unchecked.
    QCOMPARE(AbstractTreeItemType::fromItem(nullptr).m_value, int(AbstractTreeItemType::None));
}

namespace {

// One list feeds both the data rows and the check, so the two cannot drift apart. It is static
// because callers get a reference to it.
const QList<translation_check::Entry>& entries()
{
    // Pairs a name with the function that returns the text; a message missing here is not covered
    // by the translation test.
    static const QList<translation_check::Entry> list {
        { "company", &Msg::company },
        { "department", &Msg::department },
        { "consoleOperator", &Msg::consoleOperator },
        { "canned_responses", &Msg::canned_responses },
        { "deleting_canned_response", &Msg::deleting_canned_response },
        { "deleting_canned_response_confirmation", &Msg::deleting_canned_response_confirmation },
        { "error_xxx", &Msg::error_xxx },
    };
    return list;
}

} // namespace

void tst_CannedResponsesView::translations_data()
{
    translation_check::addRows(entries());
}

void tst_CannedResponsesView::translations()
{
    translation_check::verifyOwnText(entries());
}

TALVORA_TEST_CLASS(tst_CannedResponsesView)
#include "tst_cannedresponsesview.moc"
