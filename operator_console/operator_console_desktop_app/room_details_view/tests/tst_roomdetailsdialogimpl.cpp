/*
 * Drives a real page over the fixture's model and observes it through its browser, its html(), the
 * clipboard and a saved file. A test builds its Fixture first and the page after it, then changes
 * the model or triggers an action and reads the result at once, so an update has to reach the page
 * without a pass of the event loop. ChosenPath takes the place of the save dialog by way of a
 * static chooser in Actions, which outlasts a single page and therefore has to be reset.
 */
#include "roomfixture.h"

#include "room_details_view/roomdetailsview.h"
#include "room_details_view/src/impl/roomdetailsdialogimpl.h"

#include "test_support/htmlpayloads.h"
#include "test_support/openedlinks.h"
#include "test_support/testrunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace room_test;
using room_details_dialog::Actions;
using room_details_dialog::RoomDetailsDialogContextMenu;
using room_details_dialog::RoomDetailsDialogImpl;
using room_details_dialog::RoomDetailsHtmlGenerator;

namespace {

/// The page of the fixture's profile, shown.
std::unique_ptr<RoomDetailsDialogImpl> makePage(Fixture& f)
{
    // The test owns the page through this pointer. The tests declare it after the fixture, so the
    // page is destroyed before the host, palette and context it was made with.
    std::unique_ptr<RoomDetailsDialogImpl> page(
        static_cast<RoomDetailsDialogImpl*>(RoomDetailsView::createImpl(f.context.get(), RoomDetailsView::VisibleAreaAll, &f.host)));
    f.host.resize(600, 500);
    page->resize(600, 500);
    f.host.show();
    return page;
}

QString today()
{
    // The form in which the suggested file name holds the date: 5 March 2026 gives 05-03-2026.
    return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
}

/// Answers the save dialog with a path while it lives.
struct ChosenPath
{
    explicit ChosenPath(const QString& path)
    {
        // The chooser captures this object to record the suggestion, so it may be called only
        // while the object lives.
        Actions::setSaveFileNameChooser([this, path](QWidget*, const QString&, const QString& suggested, const QString&) {
            suggestedPath = suggested;
            return path;
        });
    }
    // Without the reset a later save would write through a pointer to a destroyed object.
    ~ChosenPath() { Actions::setSaveFileNameChooser({}); }
    // Stays null until a save has asked for a path.
    QString suggestedPath;
};

} // namespace

// The room details page: it follows the current room, keeps the last
// document once the visitor has left, copies and saves plain text, and
// opens only web and mail links.
class tst_RoomDetailsDialogImpl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noRoomShowsAnEmptyTable();
    void followsTheCurrentRoom();
    void keepsTheDocumentAfterTheVisitorLeft();
    void paletteChangeRegenerates();
    void suggestedFileName_data();
    void suggestedFileName();
    void savedFileIsCrlfText();
    void unwritableFileIsReported();
    void contextMenuOffersCopyOnlyWithSelection();
    void linksOpenOnlyWebAndMail_data();
    void linksOpenOnlyWebAndMail();
    void outsideTextIsCopiedLiterally_data();
    void outsideTextIsCopiedLiterally();
};

void tst_RoomDetailsDialogImpl::noRoomShowsAnEmptyTable()
{
    Fixture f(QStringLiteral("page-no-room"));
    auto page = makePage(f);
    QCOMPARE(page->html(), RoomDetailsHtmlGenerator::DocumentStart + RoomDetailsHtmlGenerator::DocumentEnd);
    // Other text is put on the clipboard first, so the comparison cannot pass on what an earlier
    // test left there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    page->findChild<QAbstractButton*>(QStringLiteral("copyButton"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), page->browser()->toPlainText());
    // Without a room the name consists of the date alone, with no visitor or operator part.
    QCOMPARE(page->actions()->getDefaultNameForFile(nullptr), QStringLiteral("Room details of %1.").arg(today()));
}

void tst_RoomDetailsDialogImpl::followsTheCurrentRoom()
{
    Fixture f(QStringLiteral("page-follows"));
    f.addVisitor();
    f.addRoomWithTalkers({}, { view_context_test::MySessionId });
    auto page = makePage(f);
    // The room already exists in the pool, but the page shows nothing of it until it becomes the
    // current one.
    QVERIFY(!page->browser()->toPlainText().contains(QStringLiteral("Visitor - Anna")));
    f.context->setCurrentRoom(RoomId);
    QVERIFY(page->browser()->toPlainText().startsWith(QStringLiteral("\nVisitor - Anna\n")));
    QVERIFY(page->browser()->toPlainText().contains(QStringLiteral("Operator - Me\n")));
    // A colleague joins: the talkers' update brings a section.
    f.addColleague(800, QStringLiteral("ann"));
    // The colleague is in the pool before the talkers name session 800, because the section is
    // written from the operator's record. This list replaces the former talkers.
    f.model->roomPool->findRoomByRoomId(RoomId)->setOnlineTalkers(
        { RoomTalker(VisitorSessionId, QStringLiteral("Anna"), {}, true), RoomTalker(800, QStringLiteral("ann"), {}, true) });
    QVERIFY(page->browser()->toPlainText().contains(QStringLiteral("Operator - ann\n")));
}

void tst_RoomDetailsDialogImpl::keepsTheDocumentAfterTheVisitorLeft()
{
    Fixture f(QStringLiteral("page-kept"));
    f.addVisitor();
    Room* room = f.addRoomWithTalkers({}, { view_context_test::MySessionId });
    // A second room is needed to leave the first one and come back to it below.
    f.addRoom(2);
    f.context->setCurrentRoom(RoomId);
    auto page = makePage(f);
    const QString shown = page->html();
    QVERIFY(shown.contains(QStringLiteral("Anna")));

    // The visitor leaves the room, then the site: the page keeps what it showed.
    room->setOnlineTalkers({ RoomTalker(view_context_test::MySessionId, QStringLiteral("Me"), {}, true) });
    // take() hands the pointer over, so the visitor has to be deleted here.
    delete f.model->visitorPool->m_visitors.take(VisitorId);
    // Changes the model once more after the departure, so the comparison also covers an update
    // that comes while the visitor is gone.
    f.addColleague(800, QStringLiteral("ann"));
    QCOMPARE(page->html(), shown);

    // Another room and back: a fresh document without the departed visitor.
    f.context->setCurrentRoom(2);
    f.context->setCurrentRoom(RoomId);
    QVERIFY(!page->html().contains(QStringLiteral("Anna")));
    QVERIFY(page->browser()->toPlainText().startsWith(QStringLiteral("\nOperator - Me\n")));
}

void tst_RoomDetailsDialogImpl::paletteChangeRegenerates()
{
    Fixture f(QStringLiteral("page-palette"));
    f.addRoomWithTalkers({}, { view_context_test::MySessionId });
    f.context->setCurrentRoom(RoomId);
    auto page = makePage(f);
    const QString light = page->html();
    // The gray is the same as the fixture's light one, so the change of the document comes from
    // the switch to dark colors alone.
    f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QVERIFY(page->html() != light);
    // The palette is asked after the switch, so this is the new text color and not the one in the
    // earlier document.
    QVERIFY(page->html().contains(f.palette.text(1).name(QColor::HexArgb)));
}

// The expected names keep their %1 for the date, which the test fills in when it runs.
void tst_RoomDetailsDialogImpl::suggestedFileName_data()
{
    QTest::addColumn<QString>("roomName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two operators") << "R"
                                   << "Room details of %1. Visitor - R. Operators - A (a), B (b)";
    QTest::newRow("slash in the name") << "a/b"
                                       << "Room details of %1. Visitor - a_b. Operators - A (a), B (b)";
    // The backslash and the line end each become one underscore while the dots stay, so the name
    // turns into ".._x_".
    QTest::newRow("backslash and line end") << "..\\x\n"
                                            << "Room details of %1. Visitor - .._x_. Operators - A (a), B (b)";
}

void tst_RoomDetailsDialogImpl::suggestedFileName()
{
    QFETCH(QString, roomName);
    QFETCH(QString, expected);
    Fixture f(QStringLiteral("page-file-name"));
    // An operator is written as the full name with the nickname in parentheses, here "A (a)".
    f.addColleague(801, QStringLiteral("a"), QStringLiteral("A"));
    f.addColleague(802, QStringLiteral("b"), QStringLiteral("B"));
    Room* room = f.addRoomWithTalkers({}, { 801, 802 });
    // The visitor part of the file name comes from the room's name; the talker's nickname Anna
    // does not appear in it.
    room->setName(roomName);
    auto page = makePage(f);
    // The room is passed in and was never made the current one, so the name depends on the
    // argument.
    QCOMPARE(page->actions()->getDefaultNameForFile(room), expected.arg(today()));
}

void tst_RoomDetailsDialogImpl::savedFileIsCrlfText()
{
    Fixture f(QStringLiteral("page-save"));
    f.addVisitor();
    f.addRoomWithTalkers({}, { view_context_test::MySessionId });
    f.context->setCurrentRoom(RoomId);
    auto page = makePage(f);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("details.txt"));
    ChosenPath chosen(path);
    page->findChild<QAbstractButton*>(QStringLiteral("saveAsButton"))->click();
    // The dialog is offered the home folder joined with the default name of the current room.
    QCOMPARE(chosen.suggestedPath,
        QStringLiteral("%1/%2").arg(QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
            page->actions()->getDefaultNameForFile(f.model->roomPool->findRoomByRoomId(RoomId))));
    QFile file(path);
    // Opened without QIODevice::Text, which would turn "\r\n" into "\n" on reading and hide the
    // line ends under test.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\r\nVisitor - Anna\r\n"));
    // The flag stands as the object replacement character.
    QVERIFY(bytes.contains("Location:\r\n\xEF\xBF\xBC Germany"));
    // Equal counts mean that no line feed stands without a carriage return before it.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    // The text is UTF-8, as the bytes of the flag's character show, but has no byte order mark in
    // front.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
}

void tst_RoomDetailsDialogImpl::unwritableFileIsReported()
{
    Fixture f(QStringLiteral("page-unwritable"));
    auto page = makePage(f);
    // The folder does not exist, so the file cannot be created.
    ChosenPath chosen(QStringLiteral("/nonexistent-folder-of-the-test/details.txt"));
    page->actions()->saveAsAction->trigger();
    QMessageBox* box = nullptr;
    // The trigger returns while the box is still open, so the box can be looked up by its object
    // name among the top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("roomDetailsNotSavedBox") && widget->isVisible())
            box = qobject_cast<QMessageBox*>(widget);
    }
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Talvora"));
    QCOMPARE(box->text(), QStringLiteral("File cannot be saved!"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    // Closed here so that the box does not stay open into the next test.
    box->close();
}

void tst_RoomDetailsDialogImpl::contextMenuOffersCopyOnlyWithSelection()
{
    Fixture f(QStringLiteral("page-menu"));
    f.addRoomWithTalkers({}, { view_context_test::MySessionId });
    f.context->setCurrentRoom(RoomId);
    auto page = makePage(f);
    Actions* actions = page->actions();
    // A new menu is built for each call, since its entries are chosen from the selection at that
    // moment. The actions belong to the page's Actions, not to the menu, so the pointers stay
    // valid after the menu is deleted.
    const auto entries = [&] {
        std::unique_ptr<RoomDetailsDialogContextMenu> menu(new RoomDetailsDialogContextMenu(actions, page->browser()));
        QList<QAction*> list;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                list.append(action);
        }
        return list;
    };
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(entries(), (QList<QAction*> { actions->selectAllAction, actions->copyRoomDetailsAction, actions->saveAsAction }));
    actions->selectAllAction->trigger();
    QCOMPARE(entries(),
        (QList<QAction*> {
            actions->selectAllAction, actions->copySelectedTextAction, actions->copyRoomDetailsAction, actions->saveAsAction }));
    actions->copySelectedTextAction->trigger();
    // selectedText() separates paragraphs with U+2029 instead of a line feed, and the clipboard is
    // compared with it as it stands.
    QCOMPARE(QGuiApplication::clipboard()->text(), page->browser()->textCursor().selectedText());
}

void tst_RoomDetailsDialogImpl::linksOpenOnlyWebAndMail_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web") << "https://shop.example/" << true;
    QTest::newRow("mail") << "mailto:ann@example.com" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
}

void tst_RoomDetailsDialogImpl::linksOpenOnlyWebAndMail()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    Fixture f(QStringLiteral("page-links"));
    auto page = makePage(f);
    OpenedLinks links;
    const QString before = page->browser()->toHtml();
    // The signal is emitted directly, so the handler is tested with addresses that the page itself
    // would not turn into links.
    Q_EMIT page->browser()->anchorClicked(QUrl(url));
    QCOMPARE(links.m_urls.size(), opened ? 1 : 0);
    // With openLinks on, the browser would follow a clicked link by itself, past the page's choice
    // of schemes.
    QVERIFY(!page->browser()->openLinks());
    // A refused address must not replace the shown document either.
    QCOMPARE(page->browser()->toHtml(), before);
}

void tst_RoomDetailsDialogImpl::outsideTextIsCopiedLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& payload : html_payloads::all())
        QTest::newRow(payload.first) << payload.second;
}

void tst_RoomDetailsDialogImpl::outsideTextIsCopiedLiterally()
{
    QFETCH(QString, payload);
    Fixture f(QStringLiteral("page-payloads"));
    // The same payload stands as nickname and full name here, then as a detail value and as the
    // visitor's nickname, so one copy covers these fields together.
    f.addColleague(800, payload, payload);
    RoomTalkerDetails details;
    details.append(QStringLiteral("Name"), payload);
    f.addRoomWithTalkers(details, { 800 }, payload);
    f.context->setCurrentRoom(RoomId);
    auto page = makePage(f);
    page->actions()->copyRoomDetailsAction->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    // The nickname is expected letter for letter, while the detail value goes through prepareHtml,
    // which decodes entities and replaces images. A payload such as "&amp;" therefore differs
    // between the two places.
    QVERIFY(copied.startsWith(
        QStringLiteral("\nVisitor - ") + payload + QStringLiteral("\nName:\n") + RoomDetailsHtmlGenerator::prepareHtml(payload)));
    // The operator's fields are not decoded: both must come back exactly as given.
    QVERIFY(copied.contains(QStringLiteral("Operator - ") + payload + QStringLiteral("\nFull name:\n") + payload + QStringLiteral("\n")));
}

TALVORA_TEST_CLASS(tst_RoomDetailsDialogImpl)
#include "tst_roomdetailsdialogimpl.moc"
