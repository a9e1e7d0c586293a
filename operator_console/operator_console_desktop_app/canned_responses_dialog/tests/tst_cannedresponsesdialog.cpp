/*
 * Tests the window as the main window uses it, over several starts of one profile. A start is
 * played by building a WindowFixture and an end by leaving its scope, with or without the exit
 * action; what passes from one to the next is what was stored in the profile's preferences. Other
 * tests drive the window through the same signals the application uses: the tree's requests to use
 * a response, the context's requests to open the editor, and clicks on the triangle button. Sizes
 * are given in device-independent pixels and converted for the screen in use.
 */
#include "canned_responses_view/tests/cannedresponsestestsupport.h"

#include "canned_responses_dialog/cannedresponsesdialog.h"
#include "canned_responses_dialog/src/impl/cannedresponseeditorwidget.h"
#include "canned_responses_dialog/src/impl/cannedresponsessplitter.h"
#include "canned_responses_dialog/src/impl/msg.h"
#include "canned_responses_view/cannedresponsesview.h"
#include "canned_responses_view/src/impl/cannedresponsestreeview.h"
#include "canned_responses_view/src/impl/cannedresponsesviewimpl.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "test_support/imagecontrast.h"
#include "test_support/testrunner.h"

#include <QHash>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace canned_responses_dialog_impl;
using namespace canned_responses_test;

namespace {

// Shared by the fixtures and by the direct reads of the preferences, so both look at the same
// stored values.
const QString ProfileName = QStringLiteral("canned-window");

/// A profile's window as the main window keeps it: built hidden, shown by the
/// canned responses action. Each fixture is a new start of the same profile.
struct WindowFixture
{
    // Passing true starts from a new profile with nothing stored; passing false opens the existing
    // one, as a restart does.
    explicit WindowFixture(bool freshProfile)
        : context(signedInViewContext(
            freshProfile ? view_context_test::freshProfile(ProfileName) : Config::global()->getOrCreateProfile(ProfileName)))
        , dialog(std::make_unique<CannedResponsesDialog>(context.get(), nullptr))
    {
        context->model->cannedResponsePool->setCannedResponses(sampleResponses());
        // The dialog does not show itself at the start: it triggers this action, and the
        // connection does the showing. The dialog is the context object, so the connection ends
        // with it.
        actions()->connect(actions()->showCannedResponses, &QAction::triggered, dialog.get(), [this] {
            dialog->show();
            dialog->raise();
        });
    }

    StubMainWindowActions* actions() const { return static_cast<StubMainWindowActions*>(context->mainWindowActions()); }
    StubGlobalActions* globalActions() const { return static_cast<StubGlobalActions*>(context->globalActions()); }
    CannedResponsesSplitter* splitter() const { return dialog->splitter(); }
    bool editorShown() const { return splitter()->isCannedResponseEditorEnabled(); }
    auto* tree() const { return static_cast<canned_responses_view_impl::CannedResponsesViewImpl*>(splitter()->view())->tree(); }
    // Triggers the exit action, on which the window stores whether it is open. The objects
    // themselves live on until the fixture goes.
    void quit() const { globalActions()->exit->trigger(); }

    // The dialog is declared after the context it points to, so it is destroyed before it.
    std::unique_ptr<ViewContext> context;
    std::unique_ptr<CannedResponsesDialog> dialog;
};

} // namespace

// The canned responses window: hidden until asked for, its size, panel and
// visibility kept across starts, hidden after a response was used, and the
// requests that open its editor.
class tst_CannedResponsesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstStartStaysHiddenUntilAsked();
    void openAtExitReopensAtTheNextStart();
    void panelHiddenAtExitStaysHidden();
    void usingAResponseHidesTheWindow_data();
    void usingAResponseHidesTheWindow();
    void showHideButtonTogglesThePanel();
    void showHideButtonReadsOnItsPill_data();
    void showHideButtonReadsOnItsPill();
    void requestsShowAHiddenPanel_data();
    void requestsShowAHiddenPanel();
    void windowTitleFollowsTheView();
};

void tst_CannedResponsesDialog::init()
{
    Tr::setDisplayLanguage(Tr::English);
}

void tst_CannedResponsesDialog::firstStartStaysHiddenUntilAsked()
{
    WindowFixture f(true);
    // Gives a request to open the window, which would come through the event loop, time to show
    // up.
    QTest::qWait(20);
    QVERIFY(!f.dialog->isVisible());

    f.actions()->showCannedResponses->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    const DpiInfo dpi(f.dialog.get());
    // The offscreen screen may take a few pixels off the height.
    QCOMPARE(f.dialog->width(), dpi.dipToLogicalX(480));
    QVERIFY2(qAbs(f.dialog->height() - dpi.dipToLogicalY(600)) <= 8, qPrintable(QString::number(f.dialog->height())));
    QVERIFY(f.editorShown());
    // The splitter's default for the tree, DefaultTreeExtentInDip. With the editor's minimum of
    // 185 it takes 525 of the 600 pixels, so both panes fit into the first window.
    QCOMPARE(f.splitter()->view()->height(), dpi.dipToLogicalY(340));
    QVERIFY(f.splitter()->secondWidget()->height() >= dpi.dipToLogicalY(185));
}

// Three starts in three scopes: open at exit, reopened and closed before exit, and then not
// reopened.
void tst_CannedResponsesDialog::openAtExitReopensAtTheNextStart()
{
    {
        WindowFixture f(true);
        f.actions()->showCannedResponses->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        f.quit();
        // The default passed to getBool() is the opposite of the expected value here and at the
        // end, so a value that was not stored at all fails the test too.
        QVERIFY(UiPrefs(ProfileName, QStringLiteral("void CannedResponsesDialog")).getBool(QStringLiteral("isVisible"), false));
    }
    {
        WindowFixture f(false);
        // The spy can be set up after the window is built, because the request to reopen comes
        // later, from the event loop.
        QSignalSpy asked(f.actions()->showCannedResponses, &QAction::triggered);
        QTRY_COMPARE(asked.size(), 1);
        QVERIFY(f.dialog->isVisible());
        // Closed before quitting: not opened at the next start.
        f.dialog->close();
        f.quit();
    }
    {
        WindowFixture f(false);
        QSignalSpy asked(f.actions()->showCannedResponses, &QAction::triggered);
        QTest::qWait(50);
        QCOMPARE(asked.size(), 0);
        // Going without the exit action keeps what was stored.
        f.actions()->showCannedResponses->trigger();
    }
    QVERIFY(!UiPrefs(ProfileName, QStringLiteral("void CannedResponsesDialog")).getBool(QStringLiteral("isVisible"), true));
}

void tst_CannedResponsesDialog::panelHiddenAtExitStaysHidden()
{
    int dragged = 0;
    {
        WindowFixture f(true);
        f.actions()->showCannedResponses->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        // Moved by 40 from the current extent, so that a restored value can be told from the
        // default.
        dragged = f.splitter()->preferredMainWidgetExtent() - 40;
        f.splitter()->setPreferredMainWidgetExtent(dragged);
        // The exit action is not used here: the splitter's state must be stored without it by the
        // time the fixture is gone.
        f.splitter()->setCannedResponseEditorEnabled(false);
    }
    UiPrefs prefs(ProfileName, QStringLiteral("CannedResponsesSplitter"));
    QVERIFY(!prefs.getBool(QStringLiteral("isCannedResponseEditorVisible"), true));
    WindowFixture f(false);
    QVERIFY(!f.editorShown());
    QCOMPARE(f.splitter()->preferredMainWidgetExtent(), dragged);
    // The button has to exist at a start with a hidden panel, or there would be no way to open it.
    QVERIFY(f.splitter()->showHideButton() != nullptr);
}

void tst_CannedResponsesDialog::usingAResponseHidesTheWindow_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("insert") << "insert";
    QTest::newRow("send") << "send";
    QTest::newRow("copy") << "copy";
}

void tst_CannedResponsesDialog::usingAResponseHidesTheWindow()
{
    QFETCH(QString, request);

    WindowFixture f(true);
    model_fixtures::addRoom(f.context->model, 2);
    f.context->setCurrentRoom(2);
    f.actions()->showCannedResponses->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QSignalSpy inserted(f.dialog.get(), &CannedResponsesDialog::insertCannedResponseTextRequested);
    QSignalSpy performed(f.dialog.get(), &CannedResponsesDialog::cannedResponseItemActionPerformed);
    // The tree's signals are sent directly, in place of the operator's clicks.
    if (request == QLatin1String("insert"))
        Q_EMIT f.tree()->insertCannedResponseTextRequested(QStringLiteral("Hi"));
    else if (request == QLatin1String("send"))
        Q_EMIT f.tree()->sendCannedResponseTextRequested(QStringLiteral("Hi"));
    else
        Q_EMIT f.tree()->copyCannedResponseTextRequested(QStringLiteral("Hi"));
    // All three uses are reported once, and this is what hides the window. The text itself is
    // passed on only for an insert.
    QCOMPARE(performed.size(), 1);
    QCOMPARE(inserted.size(), request == QLatin1String("insert") ? 1 : 0);
    QVERIFY(!f.dialog->isVisible());
}

void tst_CannedResponsesDialog::showHideButtonTogglesThePanel()
{
    WindowFixture f(true);
    f.actions()->showCannedResponses->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    ShowHideCannedResponseEditorButton* button = f.splitter()->showHideButton();
    QTRY_COMPARE(button->toolTip(), QStringLiteral("Hide canned responses editing panel"));
    // While the panel is shown, the button sits on the strip between the panes.
    QCOMPARE(button->parentWidget(), f.splitter()->boundaryWidget());

    auto* title = f.splitter()->secondWidget()->findChild<QLineEdit*>(QStringLiteral("TitleEdit"));
    title->setText(QStringLiteral("typed"));
    button->click();
    QVERIFY(!f.editorShown());
    QCOMPARE(button->toolTip(), QStringLiteral("Show canned responses editing panel"));
    // Without the panel the same button moves to the splitter itself. It is moved, not made anew,
    // so the pointer taken above stays valid through both clicks.
    QCOMPARE(button->parentWidget(), f.splitter());
    QCOMPARE(f.splitter()->view()->height(), f.splitter()->height());

    // Shown again: a new, empty create form.
    button->click();
    // The panel was rebuilt, so the title field has to be looked up again; the earlier pointer
    // belongs to the old form.
    QVERIFY(f.editorShown());
    QVERIFY(f.splitter()->secondWidget()->findChild<QLineEdit*>(QStringLiteral("TitleEdit"))->text().isEmpty());
}

void tst_CannedResponsesDialog::showHideButtonReadsOnItsPill_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("editorShown");
    for (bool dark : { false, true }) {
        QTest::addRow("%s, editor shown", dark ? "dark" : "light") << dark << true;
        QTest::addRow("%s, editor hidden", dark ? "dark" : "light") << dark << false;
    }
}

// The triangle is the only way back to a hidden editor: it stands out at 3:1
// on its pill in both modes, and the window's Return key never presses it.
void tst_CannedResponsesDialog::showHideButtonReadsOnItsPill()
{
    QFETCH(bool, dark);
    QFETCH(bool, editorShown);
    WindowFixture f(true);
    // The window wears its profile's colours.
    MPalette* palette = MPalette::instance(f.dialog.get());
    const QColor tint = palette->tone();
    const bool wasDark = palette->isDark();
    // Puts the colours back even when a check below returns early, so that dark mode does not leak
    // into later tests.
    const auto restore = qScopeGuard([palette, tint, wasDark] {
        if (wasDark)
            palette->setDarkColors(tint);
        else
            palette->setLightColors(tint);
    });
    if (dark)
        palette->setDarkColors(tint);
    f.splitter()->setCannedResponseEditorEnabled(editorShown);
    f.actions()->showCannedResponses->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    ShowHideCannedResponseEditorButton* button = f.splitter()->showHideButton();
    QTRY_VERIFY(button->isVisible());
    QVERIFY(!button->isDefault());
    const QImage image = button->grab().toImage();
    // Counts the pixels of each colour to find the pill's own colour without naming it in the
    // test.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // Ends as the most frequent colour. A colour absent from the hash counts as 0, so the first
    // one met replaces this start value: with 500 pixels of one colour and 120 of another, the
    // first is the pill.
    QRgb pill = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(pill))
            pill = it.key();
    }
    // The best contrast counts, since the triangle's smoothed edges blend into the pill and would
    // lower an average.
    const double best = test_support::strongestContrast(image, QColor(pill), ColorUtil::contrastRatio);
    QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1 on %2").arg(best).arg(QColor(pill).name())));
}

void tst_CannedResponsesDialog::requestsShowAHiddenPanel_data()
{
    QTest::addColumn<bool>("update");
    QTest::newRow("update") << true;
    QTest::newRow("create") << false;
}

void tst_CannedResponsesDialog::requestsShowAHiddenPanel()
{
    QFETCH(bool, update);

    WindowFixture f(true);
    // Hidden first, so the request has to open the panel as well as the right form.
    f.splitter()->setCannedResponseEditorEnabled(false);
    if (update)
        Q_EMIT f.context->updateCannedResponseRequested(QStringLiteral("o1"));
    else
        Q_EMIT f.context->createCannedResponseRequested(QString(), QStringLiteral("From the transcript"));
    QVERIFY(f.editorShown());
    // Fetched after the request, because a hidden panel has no editor to cast to.
    auto* editor = static_cast<CannedResponseEditorWidget*>(f.splitter()->secondWidget());
    if (update) {
        QVERIFY(dynamic_cast<CannedResponseUpdateWidget*>(editor->currentForm()) != nullptr);
        QCOMPARE(editor->currentForm()->findChild<QLineEdit*>(QStringLiteral("TitleEdit"))->text(), QStringLiteral("[Greetings]Morning"));
    } else {
        QVERIFY(dynamic_cast<CannedResponseCreateWidget*>(editor->currentForm()) != nullptr);
        QCOMPARE(
            editor->currentForm()->findChild<QTextEdit*>(QStringLiteral("TextEdit"))->toPlainText(), QStringLiteral("From the transcript"));
    }
}

void tst_CannedResponsesDialog::windowTitleFollowsTheView()
{
    WindowFixture f(true);
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Canned responses"));
    Room* room = model_fixtures::addRoom(f.context->model, 9);
    room->displayName = QStringLiteral("Guest");
    f.context->setCurrentRoom(9);
    // The visitor's name is isolated, so a right-to-left name cannot reorder the rest of the
    // title.
    QCOMPARE(f.dialog->windowTitle(), OutsideText::isolated(QStringLiteral("Guest")) + QStringLiteral(" - Canned responses"));
}

TALVORA_TEST_CLASS(tst_CannedResponsesDialog)
#include "tst_cannedresponsesdialog.moc"
