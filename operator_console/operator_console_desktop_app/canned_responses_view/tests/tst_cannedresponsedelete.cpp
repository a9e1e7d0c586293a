/*
 * Tests the deletion of a canned response from the click on Delete to the final state of the
 * account on the local test service. DeleteFixture builds a signed-in context and a window with
 * the view, and finds the boxes that the view opens. Most checks go through real requests: the
 * confirmation leads to the progress box, which vanishes on success and shows the error on
 * failure. The last test drives the progress box alone with a FakeJob. The fixture's tree and the
 * service's account are filled separately, so a test can make them differ.
 */
#include "cannedresponsestestsupport.h"
#include "webapitestsupport.h"

#include "canned_responses_view/cannedresponsesview.h"
#include "canned_responses_view/src/impl/cannedresponsedeletedialogs.h"
#include "canned_responses_view/src/impl/cannedresponsestreeview.h"
#include "canned_responses_view/src/impl/cannedresponsesviewimpl.h"
#include "canned_responses_view/src/impl/contenttreeitemwidget.h"
#include "canned_responses_view/src/impl/treeitems.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace canned_responses_test;
using namespace canned_responses_view_impl;

namespace {

/// The window of the view, the account's own response "o1" in its tree, the
/// profile signed in to the local test service's account.
struct DeleteFixture
{
    DeleteFixture()
        : context(signedInViewContext(view_context_test::freshProfile(QStringLiteral("canned-delete"))))
    {
        web_api_test::useAccountLogins(context->profile);
        context->model->cannedResponsePool->setCannedResponses(sampleResponses());
        window.resize(500, 700);
        view = CannedResponsesView::createImpl(context.get(), &window);
        view->resize(window.size());
        window.show();
    }

    /// Clicks Delete of the response's content row.
    void clickDelete(const QString& id)
    {
        auto* impl = static_cast<CannedResponsesViewImpl*>(view);
        // Opened first, because the content row's widget() is null until its init() has run.
        impl->openCannedResponse(id);
        auto* title = static_cast<TitleTreeItem*>(impl->tree()->findTitleItemByCannedResponseId(id));
        title->contentTreeItem->widget()->deleteButton()->click();
    }
    // The boxes have no meta-object of their own: found by name.
    QWidget* confirmation() const { return window.findChild<QWidget*>(QStringLiteral("CannedResponseDeleteConfirmDialog")); }
    QWidget* progress() const { return window.findChild<QWidget*>(QStringLiteral("CannedResponseDeleteProcessWidget")); }
    static QString textOf(QWidget* box) { return box->findChild<QTextBrowser*>()->toPlainText(); }
    // Takes direct children only, so buttons nested deeper in the box are not counted.
    static QStringList buttonsOf(QWidget* box)
    {
        QStringList names;
        for (MButton* button : box->findChildren<MButton*>(QString(), Qt::FindDirectChildrenOnly))
            names.append(button->text());
        return names;
    }
    static OverlayWidget* overlayOf(QWidget* box) { return qobject_cast<OverlayWidget*>(box->parentWidget()); }
    static bool closeButtonShown(QWidget* box)
    {
        // isVisibleTo() asks whether the button would show along with its overlay, so the answer
        // doesn't depend on the window being on screen.
        auto* button = overlayOf(box)->findChild<OverlayWidgetCloseButton*>();
        return button != nullptr && button->isVisibleTo(overlayOf(box));
    }

    // Declared before the window and therefore destroyed after it, so the context outlives the
    // widgets that were given a pointer to it.
    std::unique_ptr<ViewContext> context;
    QWidget window;
    CannedResponsesView* view;
};

// Asks the service's account, not the local pool. An account without the "canned_responses" array
// reads as an empty one and gives false.
bool accountHolds(const QString& id)
{
    for (const QJsonValue& entry : web_api_test::account().value(QStringLiteral("canned_responses")).toArray()) {
        if (entry.toObject().value(QStringLiteral("id_hash")).toString() == id)
            return true;
    }
    return false;
}

} // namespace

// Deleting one of the operator's own responses: the confirmation, the request
// to the local test service's account web API and its progress box.
class tst_CannedResponseDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase() once at the start, and init() and cleanup() around every test
    // function and every data row. A function ending in _data supplies the rows of its namesake.
    void initTestCase();
    void init();
    void cleanup();
    void cancelSendsNothing();
    void deletion_data();
    void deletion();
    void escapeWhileRunningKeepsTheBox();
    void failureTextShowsLiterally_data();
    void failureTextShowsLiterally();
};

void tst_CannedResponseDelete::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which all rely on init() creating an
    // account.
    QVERIFY2(TestService::shared() != nullptr, "the local test service did not start");
}

void tst_CannedResponseDelete::init()
{
    Tr::setDisplayLanguage(Tr::English);
    // A new account for each run, holding just "o1", since an earlier run may have deleted it.
    QVERIFY(web_api_test::createAccount({ web_api_test::ownResponse("o1", "[Greetings]Morning", "Good morning! I am here to help.") }));
}

void tst_CannedResponseDelete::cleanup()
{
    // Runs after a failed check too, so the Chinese row can't leave its language behind.
    Tr::setDisplayLanguage(Tr::English);
    QVERIFY(TestService::shared()->control().clearFaults());
}

void tst_CannedResponseDelete::cancelSendsNothing()
{
    DeleteFixture f;
    // Counted after the fixture is built, so only requests caused by the clicks can change the
    // number.
    const int requestsBefore = int(web_api_test::webApiRequests().size());
    f.clickDelete("o1");
    QWidget* box = f.confirmation();
    QVERIFY(box != nullptr);
    QCOMPARE(DeleteFixture::textOf(box), QStringLiteral("Do you really want to delete this canned response?"));
    QCOMPARE(DeleteFixture::buttonsOf(box), (QStringList { "Delete", "Cancel" }));
    // Turns null when the overlay is deleted, which is how the tests notice that a box has closed.
    QPointer<OverlayWidget> overlay = DeleteFixture::overlayOf(box);
    // Deleting is never the answer Return gives by itself.
    auto* remove = box->findChild<MButton*>(QStringLiteral("DeleteButton"));
    QVERIFY(remove->isDestructive());
    QVERIFY(!remove->isDefault());
    QTest::keyClick(box, Qt::Key_Return);
    // Leaves time for a delayed reaction to Return before checking that the same box is still
    // there.
    QTest::qWait(100);
    QCOMPARE(f.confirmation(), box);
    box->findChild<MButton*>(QStringLiteral("CancelButton"))->click();
    QTRY_VERIFY(overlay.isNull());
    // A request sent late, after the box has closed, would still be counted.
    QTest::qWait(100);
    QCOMPARE(int(web_api_test::webApiRequests().size()), requestsBefore);
    QVERIFY(accountHolds("o1"));
}

void tst_CannedResponseDelete::deletion_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("language");
    // An empty error marks a row whose deletion must succeed.
    QTest::addColumn<QString>("error");

    QTest::newRow("own response") << "o1" << int(Tr::English) << "";
    QTest::newRow("unknown id") << "gone" << int(Tr::English) << "Error: Canned response not found.";
    // Only the prefix is translated; the service's own message follows as it came.
    QTest::newRow("unknown id, Chinese") << "gone" << int(Tr::Chinese) << QStringLiteral("错误：Canned response not found.");
}

void tst_CannedResponseDelete::deletion()
{
    QFETCH(QString, id);
    QFETCH(int, language);
    QFETCH(QString, error);

    // Set before the fixture is built, so that its widgets are created in this language.
    Tr::setDisplayLanguage(Tr::LanguageId(language));
    DeleteFixture f;
    if (id == QLatin1String("gone")) {
        // The tree still shows it, the service no longer has it.
        f.context->model->cannedResponsePool->setCannedResponses(
            { CannedResponse(id, CannedResponseOwnerType::OperatorOwner, QStringLiteral("Gone"), QStringLiteral("t")) });
    }
    f.clickDelete(id);
    f.confirmation()->findChild<MButton*>(QStringLiteral("DeleteButton"))->click();
    // The confirmation goes through the event loop, so this polls; the progress box is looked up
    // only afterwards.
    QTRY_VERIFY(f.confirmation() == nullptr);
    QWidget* progress = f.progress();
    QVERIFY(progress != nullptr);
    QVERIFY(!DeleteFixture::closeButtonShown(progress));
    QPointer<OverlayWidget> overlay = DeleteFixture::overlayOf(progress);
    if (error.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(overlay.isNull(), 10000);
        QVERIFY(!accountHolds(id));
        return;
    }
    // The progress box has no buttons while the request runs, so the first one to appear signals
    // the failure.
    QTRY_VERIFY_WITH_TIMEOUT(!DeleteFixture::buttonsOf(progress).isEmpty(), 10000);
    QCOMPARE(DeleteFixture::textOf(progress), error);
    QCOMPARE(DeleteFixture::buttonsOf(progress).size(), 1);
    // After the failure Escape closes the box, as Close does.
    QTest::keyClick(overlay, Qt::Key_Escape);
    QTRY_VERIFY(overlay.isNull());
}

void tst_CannedResponseDelete::escapeWhileRunningKeepsTheBox()
{
    // Holds the answer back for 700 ms, so the key presses below arrive while the request is still
    // running.
    QVERIFY(web_api_test::delayWebApi(700));
    DeleteFixture f;
    f.clickDelete("o1");
    f.confirmation()->findChild<MButton*>(QStringLiteral("DeleteButton"))->click();
    QTRY_VERIFY(f.progress() != nullptr);
    QWidget* progress = f.progress();
    QCOMPARE(DeleteFixture::textOf(progress), QStringLiteral("Deleting canned response..."));
    QVERIFY(DeleteFixture::buttonsOf(progress).isEmpty());
    QPointer<OverlayWidget> overlay = DeleteFixture::overlayOf(progress);
    QTest::keyClick(overlay, Qt::Key_Escape);
    QTest::keyClick(overlay, Qt::Key_Back);
    // Lets a deferred close take effect before the check, yet is short enough to stay well within
    // the delay.
    QTest::qWait(50);
    QVERIFY(!overlay.isNull());
    // The request went on: the service deleted the response and the box went.
    QTRY_VERIFY_WITH_TIMEOUT(overlay.isNull(), 10000);
    QVERIFY(!accountHolds("o1"));
}

void tst_CannedResponseDelete::failureTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, text] : html_payloads::all())
        QTest::newRow(name) << text;
}

void tst_CannedResponseDelete::failureTextShowsLiterally()
{
    QFETCH(QString, payload);

    QWidget window;
    window.resize(400, 300);
    // Starts in the Running state and needs no service; the test decides when it ends.
    auto* job = new FakeJob;
    auto* box = new CannedResponseDeleteProcessWidget(job, &window);
    box->showOver(&window);
    window.show();
    // The geometry check below needs a window that is really shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    job->finish(ControllerAsyncJob::Failed, payload);
    // No wait after finish(), so the box must update while the signal is emitted. Payloads must
    // come back unchanged: "<b>x</b>" read as markup would yield just "x".
    QCOMPARE(DeleteFixture::textOf(box), QStringLiteral("Error: ") + payload);
    // The box's geometry is relative to the overlay, so the overlay's position is added: a box at
    // (50, 40) in an overlay at (10, 20) starts at (60, 60) in the window. A long error must not
    // push the box past the window's edges.
    QVERIFY(window.rect().contains(box->geometry().translated(box->parentWidget()->pos())));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not a header.
TALVORA_TEST_CLASS(tst_CannedResponseDelete)
#include "tst_cannedresponsedelete.moc"
