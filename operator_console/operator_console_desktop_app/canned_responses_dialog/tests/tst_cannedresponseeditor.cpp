/*
 * Tests the editor panel from the typed title to the response stored by the local test service.
 * Each widget test builds a fresh window around a fake network state, fills the form through its
 * named fields, clicks, and then follows the request box until it goes. Two stores are involved:
 * the account at the service, which the requests change, and the response pool of the model, which
 * the tests fill by hand to play the arrival of a new list. A successful request therefore does
 * not change the tree until a test calls setCannedResponses().
 */
#include "canned_responses_view/tests/cannedresponsestestsupport.h"
#include "canned_responses_view/tests/webapitestsupport.h"

#include "canned_responses_dialog/cannedresponsesdialog.h"
#include "canned_responses_dialog/src/impl/cannedresponseeditorwidget.h"
#include "canned_responses_dialog/src/impl/cannedresponseprocesswidgets.h"
#include "canned_responses_dialog/src/impl/cannedresponsessplitter.h"
#include "canned_responses_dialog/src/impl/msg.h"
#include "canned_responses_view/cannedresponsesview.h"
#include "canned_responses_view/src/impl/cannedresponsestreeview.h"
#include "canned_responses_view/src/impl/cannedresponsesviewimpl.h"
#include "canned_responses_view/src/impl/treeitems.h"
#include "model_events/isoperatorconsolestateloadedupdatedmodelevent.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <memory>

using namespace canned_responses_dialog_impl;
using namespace canned_responses_test;

namespace {

/// The canned responses window of a profile signed in to the local test
/// service's account, shown, its tree holding the sample responses.
struct EditorFixture
{
    // The context comes first, since it also fills in the network pointer; the pool is filled
    // before the window is built on top of it.
    EditorFixture()
        : context(signedInViewContext(view_context_test::freshProfile(QStringLiteral("canned-editor")), &network))
    {
        web_api_test::useAccountLogins(context->profile);
        context->model->cannedResponsePool->setCannedResponses(sampleResponses());
        dialog = std::make_unique<CannedResponsesDialog>(context.get(), nullptr);
        dialog->show();
    }

    CannedResponsesSplitter* splitter() const { return dialog->splitter(); }
    // Valid only while the panel is shown, because the editor is the splitter's second pane. The
    // helpers below go through it and need a shown panel too.
    CannedResponseEditorWidget* editor() const { return qobject_cast<CannedResponseEditorWidget*>(splitter()->secondWidget()); }
    // Null when the other form is current, which the tests use to tell which of the two forms is
    // open.
    CannedResponseCreateWidget* createForm() const { return dynamic_cast<CannedResponseCreateWidget*>(editor()->currentForm()); }
    CannedResponseUpdateWidget* updateForm() const { return dynamic_cast<CannedResponseUpdateWidget*>(editor()->currentForm()); }
    // Looked up anew at each call: the forms are replaced when the editor switches between create
    // and update, so a kept pointer would dangle.
    QLineEdit* titleEdit() const { return editor()->currentForm()->findChild<QLineEdit*>(QStringLiteral("TitleEdit")); }
    QTextEdit* textEdit() const { return editor()->currentForm()->findChild<QTextEdit*>(QStringLiteral("TextEdit")); }
    MButton* button(const char* name) const { return editor()->currentForm()->findChild<MButton*>(QLatin1String(name)); }
    auto* tree() const { return static_cast<canned_responses_view_impl::CannedResponsesViewImpl*>(splitter()->view())->tree(); }
    // Compares the displayed text exactly, without the folder path. If several items match, the
    // last one stays current; if none does, the selection is left as it was.
    void select(const QString& text) const
    {
        tree()->expandAll();
        for (QTreeWidgetItem* item : tree()->allItems()) {
            if (item->data(0, Qt::DisplayRole).toString() == text)
                tree()->setCurrentItem(item);
        }
    }
    // Null when no request box is open. Tests hold the result in a QPointer, because the box
    // deletes itself.
    CannedResponseProcessWidget* box() const { return dialog->findChild<CannedResponseProcessWidget*>(); }
    static QString textOf(QWidget* box) { return box->findChild<QTextBrowser*>()->toPlainText(); }

    // The order of these members matters. The network pointer must stand before the context, whose
    // initialiser fills it in; placed after it, the nullptr here would overwrite the value. The
    // dialog stands last so that it is destroyed first, while its context still exists.
    FakeNetwork* network = nullptr;
    std::unique_ptr<ViewContext> context;
    std::unique_ptr<CannedResponsesDialog> dialog;
};

// Finds a response in the service's account by its full title, folder brackets included. An
// unknown title gives an empty object, whose values read as empty strings, so that a comparison
// fails instead of crashing.
QJsonObject accountResponse(const QString& title)
{
    for (const QJsonValue& entry : web_api_test::account().value(QStringLiteral("canned_responses")).toArray()) {
        if (entry.toObject().value(QStringLiteral("title")).toString() == title)
            return entry.toObject();
    }
    return {};
}

} // namespace

// The editor panel: composing the title of a new response, the create and
// update forms and their requests to the local test service's account web API.
class tst_CannedResponseEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void composeTitle_data();
    void composeTitle();
    void createButtonText_data();
    void createButtonText();
    void nicknameIsUnknownUntilTheStateIsLoaded();
    void createButtonEnabled_data();
    void createButtonEnabled();
    void createSucceedsAndSelectsTheNewResponse();
    void createBoxGoesLaterWithoutANewList();
    void failedCreateKeepsTheForm();
    void listChangeWhileTheRequestRunsKeepsTheBox();
    void updateSendsWhatWasTyped();
    void updateOfAnUnknownResponse();
    void createRequestFillsTheForm();
    void translations_data();
    void translations();
};

void tst_CannedResponseEditor::initTestCase()
{
    // A failure here makes Qt Test skip all tests of the class, which saves each of them from
    // running into its own timeout.
    QVERIFY2(TestService::shared() != nullptr, "the local test service did not start");
    // How long a box stays after success when no new list arrives. It is cut to 300 ms so that
    // createBoxGoesLaterWithoutANewList need not wait long.
    CannedResponseProcessWidget::lifeAfterSuccessMillis = 300;
}

// Runs before each test and each data row. The expected texts are English, and the account is set
// up again with the one response o2, so that what one test created or renamed does not show in the
// next.
void tst_CannedResponseEditor::init()
{
    Tr::setDisplayLanguage(Tr::English);
    QVERIFY(web_api_test::createAccount({ web_api_test::ownResponse("o2", "[Greetings]Evening", "Good evening! What can I do for you?") }));
}

// Runs after a failed test as well, so a fault set for one test does not slow down or break the
// following ones.
void tst_CannedResponseEditor::cleanup()
{
    QVERIFY(TestService::shared()->control().clearFaults());
}

// The rule behind the rows: the selected folder goes in brackets, then one blank, then the typed
// title. A bracketed start of the typed title is taken as a folder below the selected one and
// joined with a slash.
void tst_CannedResponseEditor::composeTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");

    QTest::newRow("plain title") << "Sales"
                                 << "Hello"
                                 << "[Sales] Hello";
    QTest::newRow("sub-path") << "Sales"
                              << "[Morning]Hello"
                              << "[Sales/Morning] Hello";
    // One blank is added and the typed one is kept, which makes two: "[Sales/Morning]  Hello".
    QTest::newRow("sub-path, blank kept") << "Sales"
                                          << "[Morning] Hello"
                                          << "[Sales/Morning]  Hello";
    // Empty brackets name no sub-folder: they are dropped and leave no trailing slash in the path.
    QTest::newRow("empty brackets") << "Sales"
                                    << "[]Hello"
                                    << "[Sales] Hello";
    // Without a closing bracket there is no sub-path, so the typed bracket stays as part of the
    // title.
    QTest::newRow("no closing bracket") << "Sales"
                                        << "[Hello"
                                        << "[Sales] [Hello";
    QTest::newRow("nested path") << "Sales/Greetings"
                                 << "Hi"
                                 << "[Sales/Greetings] Hi";
    // With no folder selected nothing is parsed or added, and the operator's own brackets reach
    // the service untouched.
    QTest::newRow("no path: as typed") << ""
                                       << "[Morning] Hello"
                                       << "[Morning] Hello";
}

void tst_CannedResponseEditor::composeTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QCOMPARE(CannedResponseCreateWidget::composeTitle(path, typed), sent);
}

// The button speaks of a group only when the form has a group path; otherwise it names the
// operator. The path column holds the plain folder name, while the text column holds it as the
// button needs it, with direction marks and doubled ampersands.
void tst_CannedResponseEditor::createButtonText_data()
{
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<QString>("ownTitle");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("groupPath");
    QTest::addColumn<QString>("text");

    // Hebrew letters followed by digits: without isolation, such a name can change the visual
    // order of the words around it.
    const QString rightToLeft = QString::fromUtf8("\u05e6\u05d5\u05d5\u05ea 42");
    // U+2068 and U+2069 are Unicode's first strong isolate and its closing mark. They let the name
    // choose its own direction without affecting the sentence.
    const auto isolated = [](const QString& name) { return QChar(0x2068) + name + QChar(0x2069); };
    const QString forMe = "Create new canned response for " + isolated("Me");
    const auto inGroup = [&](const QString& name) { return "Create new canned response in " + isolated(name) + " group"; };
    // clang-format off
    QTest::newRow("nothing") << "Me" << "" << "" << "" << forMe;
    QTest::newRow("the operator's group") << "Me" << "" << "Operator" << "" << forMe;
    QTest::newRow("own title without a path") << "Me" << "" << "Short answer" << "" << forMe;
    QTest::newRow("own folder") << "Me" << "" << "Greetings" << "Greetings" << inGroup("Greetings");
    QTest::newRow("own title in a folder") << "Me" << "" << "Morning" << "Greetings" << inGroup("Greetings");
    // A company folder gives no group path, since the new response will belong to the operator.
    QTest::newRow("nested company folder") << "Me" << "" << "Accounts" << "" << forMe;
    // A name is isolated in the sentence, and its ampersand doubled: the
    // button shows "R&D" and takes no Alt+D.
    QTest::newRow("folder with an ampersand") << "Me" << "[R&D]Launch" << "R&D" << "R&D" << inGroup("R&&D");
    QTest::newRow("right-to-left folder with digits")
        << "Me" << "[" + rightToLeft + "]Hello" << rightToLeft << rightToLeft << inGroup(rightToLeft);
    QTest::newRow("nickname with an ampersand")
        << "Tom & Ann" << "" << "" << "" << "Create new canned response for " + isolated("Tom && Ann");
    QTest::newRow("right-to-left nickname with digits")
        << rightToLeft << "" << "" << "" << "Create new canned response for " + isolated(rightToLeft);
    // clang-format on
}

void tst_CannedResponseEditor::createButtonText()
{
    QFETCH(QString, nickname);
    QFETCH(QString, ownTitle);
    QFETCH(QString, selected);
    QFETCH(QString, groupPath);
    QFETCH(QString, text);

    EditorFixture f;
    // The member is set directly, so the event that normally announces the loaded state is sent by
    // hand to make the form read the nickname.
    f.context->model->m_myOperatorNickname = nickname;
    Q_EMIT f.context->model->modelEvent(IsOperatorConsoleStateLoadedUpdatedModelEvent());
    // The folder has to be in the tree before it can be selected, so the extra response is added
    // first. Its folder comes from the brackets in its title: "[R&D]Launch" gives the folder R&D.
    if (!ownTitle.isEmpty()) {
        f.context->model->cannedResponsePool->setCannedResponses(
            sampleResponses() << response("o9", CannedResponseOwnerType::OperatorOwner, ownTitle, "Text"));
    }
    if (!selected.isEmpty())
        f.select(selected);
    // The path is checked as well as the text: it goes into the title that is sent, so it must
    // stay free of direction marks and doubled ampersands.
    QCOMPARE(f.createForm()->groupPath(), groupPath);
    QCOMPARE(f.button("CreateButton")->text(), text);
    // The button takes its Alt key from the text: a name gives it none.
    QVERIFY(QKeySequence::mnemonic(f.button("CreateButton")->text()).isEmpty());
}

void tst_CannedResponseEditor::nicknameIsUnknownUntilTheStateIsLoaded()
{
    EditorFixture f;
    f.context->model->m_myOperatorNickname.clear();
    // The fixture's form was built while a nickname was known, so a new one is made after clearing
    // it.
    f.editor()->setupCreateWidget();
    QTest::qWait(0);
    // The placeholder word is not a name from outside and therefore carries no direction marks,
    // unlike "Anna" below.
    QCOMPARE(f.button("CreateButton")->text(), QStringLiteral("Create new canned response for unknown"));
    f.context->model->m_myOperatorNickname = QStringLiteral("Anna");
    Q_EMIT f.context->model->modelEvent(IsOperatorConsoleStateLoadedUpdatedModelEvent());
    QCOMPARE(f.button("CreateButton")->text(), QStringLiteral("Create new canned response for \u2068Anna\u2069"));
}

void tst_CannedResponseEditor::createButtonEnabled_data()
{
    // The state travels as an int and is cast back in the test, so the enum needs no registration
    // with Qt's meta-type system.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("signed in") << int(NetworkState::LoggedIn) << "t"
                               << "x" << true;
    // A short reconnect does not disable the button, while signing in and being offline do.
    QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << "t"
                                  << "x" << true;
    QTest::newRow("offline") << int(NetworkState::SteadyOffline) << "t"
                             << "x" << false;
    QTest::newRow("authenticating") << int(NetworkState::Authenticating) << "t"
                                    << "x" << false;
    // The fields are tested for being empty, without trimming: three blanks as title and one as
    // text are enough.
    QTest::newRow("blanks only count") << int(NetworkState::LoggedIn) << "   "
                                       << " " << true;
    QTest::newRow("no title") << int(NetworkState::LoggedIn) << ""
                              << "x" << false;
    QTest::newRow("no text") << int(NetworkState::LoggedIn) << "t"
                             << "" << false;
}

void tst_CannedResponseEditor::createButtonEnabled()
{
    QFETCH(int, state);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    EditorFixture f;
    f.titleEdit()->setText(title);
    f.textEdit()->setPlainText(text);
    // The state changes after the fields are filled, so the button has to follow the network as
    // well as the typing.
    f.network->setState(NetworkState::Value(state));
    QCOMPARE(f.button("CreateButton")->isEnabled(), enabled);
    // Save of the update form follows the same rule.
    f.editor()->setupUpdateWidget(QStringLiteral("o2"));
    // The update form arrives filled with the values of o2, so both fields are overwritten with
    // the row's. The network state is not changed in between: the new form must take it over when
    // it is built.
    f.titleEdit()->setText(title);
    f.textEdit()->setPlainText(text);
    QCOMPARE(f.button("SaveButton")->isEnabled(), enabled);
    // Back online, only the fields decide. In the offline row Save goes from disabled to enabled,
    // since "t" and "x" are there; in the row without a title it stays disabled.
    f.network->setState(NetworkState::LoggedIn);
    QCOMPARE(f.button("SaveButton")->isEnabled(), !title.isEmpty() && !text.isEmpty());
}

void tst_CannedResponseEditor::createSucceedsAndSelectsTheNewResponse()
{
    EditorFixture f;
    // The selected folder becomes the prefix of the title: "Hello" is sent as "[Greetings] Hello".
    f.select(QStringLiteral("Greetings"));
    f.titleEdit()->setText(QStringLiteral("Hello"));
    // Characters that mean something in HTML and a line break, which have to reach the service
    // unchanged.
    f.textEdit()->setPlainText(QStringLiteral("a < b & c\nline 2"));
    f.button("CreateButton")->click();
    QPointer<CannedResponseProcessWidget> box = f.box();
    QVERIFY(box != nullptr);
    QCOMPARE(EditorFixture::textOf(box), QStringLiteral("Creating new canned response..."));
    // The key is the title as sent, not as typed. A new list that contains it tells the box that
    // the response has arrived.
    QCOMPARE(box->key(), QStringLiteral("[Greetings] Hello"));
    // Cleared as soon as the reply has succeeded.
    QTRY_VERIFY_WITH_TIMEOUT(f.titleEdit()->text().isEmpty(), 10000);
    QVERIFY(f.textEdit()->toPlainText().isEmpty());
    // Read back from the service, which shows that the request stored the text and not just that
    // the form was cleared.
    const QJsonObject created = accountResponse(QStringLiteral("[Greetings] Hello"));
    QCOMPARE(created.value(QStringLiteral("text")).toString(), QStringLiteral("a < b & c\nline 2"));
    // Success alone does not close the box: it stays for the new list or until its time is up.
    QVERIFY(!box.isNull());

    // The new list arrives: the tree selects the response and the box goes.
    QList<CannedResponse> list = sampleResponses();
    // The pool gets the id the service assigned, as a real list from it would carry.
    list.append(CannedResponse(created.value(QStringLiteral("id_hash")).toString(), CannedResponseOwnerType::OperatorOwner,
        QStringLiteral("[Greetings] Hello"), QStringLiteral("a < b & c\nline 2")));
    f.context->model->cannedResponsePool->setCannedResponses(list);
    QTRY_VERIFY(box.isNull());
    // The tree cuts off the bracketed folder and shows the rest as it is, so the blank that
    // composeTitle() put after the bracket remains.
    QCOMPARE(f.tree()->currentItem()->data(0, Qt::DisplayRole).toString(), QStringLiteral(" Hello"));
    // The selection brings the group back.
    QCOMPARE(f.createForm()->groupPath(), QStringLiteral("Greetings"));
}

void tst_CannedResponseEditor::createBoxGoesLaterWithoutANewList()
{
    EditorFixture f;
    f.titleEdit()->setText(QStringLiteral("Lonely"));
    f.textEdit()->setPlainText(QStringLiteral("x"));
    f.button("CreateButton")->click();
    QPointer<CannedResponseProcessWidget> box = f.box();
    // Connected in time although the click came first: the reply is handled in the event loop,
    // which does not run before the wait below.
    QSignalSpy success(box.data(), &CannedResponseProcessWidget::success);
    QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, 10000);
    // A list without the title leaves the box in place.
    f.context->model->cannedResponsePool->setCannedResponses(sampleResponses());
    QVERIFY(!box.isNull());
    // Now the 300 ms set in initTestCase() run out and the box closes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 5000);
}

void tst_CannedResponseEditor::failedCreateKeepsTheForm()
{
    EditorFixture f;
    // Replaces the valid logins set by the fixture, so the service turns the request down.
    web_api_test::useAccountLogins(f.context->profile, QStringLiteral("wrong"));
    f.titleEdit()->setText(QStringLiteral("Hello"));
    f.textEdit()->setPlainText(QStringLiteral("text"));
    f.button("CreateButton")->click();
    QPointer<CannedResponseProcessWidget> box = f.box();
    // The close button appears with the error, so waiting for it is waiting for the failed reply.
    // A failed box stays until it is closed by hand.
    QTRY_VERIFY_WITH_TIMEOUT(box->findChild<MButton*>(QStringLiteral("CloseButton")) != nullptr, 10000);
    QCOMPARE(EditorFixture::textOf(box), QStringLiteral("Error: Wrong company login, operator login or password."));
    // The operator's input must survive a failure, so that a second try needs no retyping.
    QCOMPARE(f.titleEdit()->text(), QStringLiteral("Hello"));
    QCOMPARE(f.textEdit()->toPlainText(), QStringLiteral("text"));
    box->findChild<MButton*>(QStringLiteral("CloseButton"))->click();
    QTRY_VERIFY(box.isNull());
}

void tst_CannedResponseEditor::listChangeWhileTheRequestRunsKeepsTheBox()
{
    // Holds the reply back for 600 ms, which leaves time for the checks in the middle of the
    // request.
    QVERIFY(web_api_test::delayWebApi(600));
    EditorFixture f;
    f.editor()->setupUpdateWidget(QStringLiteral("o2"));
    f.textEdit()->setPlainText(QStringLiteral("Changed while a colleague edits"));
    f.button("SaveButton")->click();
    QPointer<CannedResponseProcessWidget> box = f.box();
    QPointer<QWidget> form = f.updateForm();
    // A colleague's change arrives before the reply; Escape is pressed too.
    f.context->model->cannedResponsePool->setCannedResponses(sampleResponses());
    QTest::keyClick(qobject_cast<OverlayWidget*>(box->parentWidget()), Qt::Key_Escape);
    // Lets the list change, the key press and any deferred deletion take effect. At 50 ms the
    // reply is still far off, so a box or form that is gone now was closed too early.
    QTest::qWait(50);
    QVERIFY(!box.isNull());
    QVERIFY(!form.isNull());
    // The request reaches the service; then the form and the box go.
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 10000);
    QVERIFY(form.isNull());
    QCOMPARE(accountResponse(QStringLiteral("[Greetings]Evening")).value(QStringLiteral("text")).toString(),
        QStringLiteral("Changed while a colleague edits"));
    QTRY_VERIFY(f.createForm() != nullptr);
}

void tst_CannedResponseEditor::updateSendsWhatWasTyped()
{
    EditorFixture f;
    // Markup in a stored text is text: shown and sent back as it is.
    QList<CannedResponse> list = sampleResponses();
    for (CannedResponse& response : list) {
        if (response.m_idHash == QLatin1String("o2"))
            response.m_text = QStringLiteral("<b>Good</b> evening &amp; welcome");
    }
    f.context->model->cannedResponsePool->setCannedResponses(list);
    f.editor()->setupUpdateWidget(QStringLiteral("o2"));
    QCOMPARE(f.titleEdit()->text(), QStringLiteral("[Greetings]Evening"));
    QCOMPARE(f.textEdit()->toPlainText(), QStringLiteral("<b>Good</b> evening &amp; welcome"));
    // Opening a response for update also selects it in the tree.
    QCOMPARE(f.tree()->currentItem()->data(0, Qt::DisplayRole).toString(), QStringLiteral("Evening"));
    // An update sends the title as typed, brackets included; the selected folder is not put in
    // front as it is for a new response.
    f.titleEdit()->setText(QStringLiteral("[Greetings]Late evening"));
    f.button("SaveButton")->click();
    QPointer<QWidget> form = f.updateForm();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 10000);
    const QJsonObject updated = accountResponse(QStringLiteral("[Greetings]Late evening"));
    // The id is still o2: the existing response was renamed, not stored a second time under a new
    // title.
    QCOMPARE(updated.value(QStringLiteral("id_hash")).toString(), QStringLiteral("o2"));
    QCOMPARE(updated.value(QStringLiteral("text")).toString(), QStringLiteral("<b>Good</b> evening &amp; welcome"));
    QTRY_VERIFY(f.createForm() != nullptr);
    // Cancel closes an update form.
    f.editor()->setupUpdateWidget(QStringLiteral("o2"));
    f.button("CancelButton")->click();
    QTRY_VERIFY(f.createForm() != nullptr);
}

void tst_CannedResponseEditor::updateOfAnUnknownResponse()
{
    EditorFixture f;
    LogCapture log;
    f.editor()->setupUpdateWidget(QStringLiteral("nope"));
    // Compares the whole list of critical messages, so a second one would fail the test as well.
    // The blanks around the id come from Qt's debug stream, which separates its arguments.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Tried to update CR with id= nope , but CR is null.") });
    // The form opens empty, and by the rule for empty fields Save is disabled, so no request for
    // an unknown id can start from it.
    QVERIFY(f.titleEdit()->text().isEmpty());
    QVERIFY(!f.button("SaveButton")->isEnabled());
}

void tst_CannedResponseEditor::createRequestFillsTheForm()
{
    EditorFixture f;
    // Starts from an update form, so that the request has to replace it with a create form.
    f.editor()->setupUpdateWidget(QStringLiteral("o2"));
    Q_EMIT f.context->createCannedResponseRequested(QString(), QStringLiteral("Line <b>1</b>\nLine 2"));
    QTRY_VERIFY(f.createForm() != nullptr);
    QCOMPARE(f.textEdit()->toPlainText(), QStringLiteral("Line <b>1</b>\nLine 2"));
    // The text is already filled in, so the cursor goes to the title, the field still to be typed.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.titleEdit()));
}

namespace {

// Pairs each text with the name used for its test row. A text added to Msg is checked only after
// it is listed here. The entry for text() names German, where the word is the same as in English.
const QList<translation_check::Entry>& entries()
{
    static const QList<translation_check::Entry> list {
        { "consoleOperator", &Msg::consoleOperator },
        { "create_new_canned_response_for", &Msg::create_new_canned_response_for },
        { "create_new_canned_response_in", &Msg::create_new_canned_response_in },
        { "show_canned_responses_editing_panel", &Msg::show_canned_responses_editing_panel },
        { "hide_canned_responses_editing_panel", &Msg::hide_canned_responses_editing_panel },
        { "canned_response_title", &Msg::canned_response_title },
        { "canned_response_text", &Msg::canned_response_text },
        { "title", &Msg::title },
        { "text", &Msg::text, { Tr::German } },
        { "creating_new_canned_response", &Msg::creating_new_canned_response },
        { "updating_canned_response", &Msg::updating_canned_response },
        { "error_xxx", &Msg::error_xxx },
    };
    return list;
}

} // namespace

void tst_CannedResponseEditor::translations_data()
{
    translation_check::addRows(entries());
}

void tst_CannedResponseEditor::translations()
{
    translation_check::verifyOwnText(entries());
}

// The include that follows is needed because a class with Q_OBJECT is defined in a source file:
// its generated code has to be compiled here.
TALVORA_TEST_CLASS(tst_CannedResponseEditor)
#include "tst_cannedresponseeditor.moc"
