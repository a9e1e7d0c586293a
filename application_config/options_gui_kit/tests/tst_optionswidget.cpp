/*
 * Drives the options widget with real key strokes, clicks and close requests and checks what
 * reaches the stored settings, the window title, the tab marks and the pages' own load and save
 * counters. Each test builds its own OptionsFixture, whose text, number and switches pointers
 * refer to the pages of the widget built last; the test acts on those pages and then compares them
 * with the stored sections. Loading, closing and application-wide updates may take a further turn
 * of the event loop, so such checks spin the loop or poll with the QTRY macros. Page mistakes that
 * end the process are provoked in a separate program.
 */
#include "optionsfixture.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/maction.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace options_test;

namespace {

// Installed as the application display name by initTestCase(), so that the titles expected through
// titled() do not depend on what the test executable is called.
const QString DisplayName = QStringLiteral("Talvora Console");

// Builds the title of an unmarked widget on profile p1: titled("Test") gives "Test - p1 - Talvora
// Console". Tests that expect unsaved edits put "* " in front of the result themselves.
QString titled(const QString& page)
{
    return page + QStringLiteral(" - p1 - ") + DisplayName;
}

/// Answers the one unsaved-changes box shown over the widget.
void answerBox(QWidget* widget, const QString& answer)
{
    // A failing QCOMPARE returns from this helper, not from the test that called it, so the test
    // goes on after the failure is recorded. The size check also keeps first() from being called
    // on an empty list.
    const QList<UnsavedChangesBox*> boxes = OptionsFixture::boxes(widget);
    QCOMPARE(boxes.size(), 1);
    // An answer other than the two action names deletes the box without triggering either action,
    // which is how the "dismiss" row of closingTheHostAsks() gets rid of it undecided.
    if (answer == QLatin1String("save"))
        boxes.first()->saveAction()->trigger();
    else if (answer == QLatin1String("dontSave"))
        boxes.first()->dontSaveAction()->trigger();
    else
        delete boxes.first();
}

} // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data fills the table for
// the function of the same name without that ending, which then runs once per row and reads its
// columns with QFETCH.
class tst_OptionsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, ahead of the test functions, so the display name is in place before a widget
    // composes its title.
    void initTestCase();
    // Runs after each test function and after each row of a data-driven one, also when it has
    // failed.
    void cleanup();

    void firstTurnLoadsEveryPageOnce();
    void pageNameIsItsClassName();
    void editsDuringALoadStayClean();
    void saveAtOncePolicies_data();
    void saveAtOncePolicies();
    void saveOnApplyMarksAndAppliesOnlyThatPage();
    void savingAtOnceAlsoSavesAHiddenPageOnce();
    void revertReadsEveryPageAgain();
    void cancelDropsEditsAndCloses();
    void okSavesOnlyWhenMarked_data();
    void okSavesOnlyWhenMarked();
    void returnInADialogIsOk();
    void switchingTabWithEditsAsks_data();
    void switchingTabWithEditsAsks();
    void escapeAsksOnlyWithEdits_data();
    void escapeAsksOnlyWithEdits();
    void closingTheHostAsks_data();
    void closingTheHostAsks();
    void applicationWideSaveKeepsUnsavedEdits();
    void defaultLabelCountsAsAnEdit_data();
    void defaultLabelCountsAsAnEdit();
    void deletedProfileClosesWithoutAsking();
    void withoutPagesTheButtonsShow();
    void toggleWithoutPageShownIsLogged();
    void restartBoxHoldsOkUntilGotIt();
    void tabCyclesThroughThePageAndTheButtons();
    void sizeHints();
    void pageErrorsStopTheProcess_data();
    void pageErrorsStopTheProcess();
};

void tst_OptionsWidget::initTestCase()
{
    QGuiApplication::setApplicationDisplayName(DisplayName);
}

void tst_OptionsWidget::cleanup()
{
    // Expected texts such as "Default" and "Restore Defaults" are English, so a language set by
    // one test must not reach the next.
    Tr::setDisplayLanguage(Tr::English);
}

// Follows a page from construction to its first load. loads records the flag passed with each
// load: false here for the stored settings, true when defaultLabelCountsAsAnEdit() asks for the
// defaults. The list must hold exactly one false, so a second load on showing would fail the test.
void tst_OptionsWidget::firstTurnLoadsEveryPageOnce()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.emptyWidget();
    auto* text = new TextPage(widget, OptionsPage::SaveOnApply);
    widget->addOptionsPage(text);
    // Pages are added in the subclass's constructor; none is read before the first turn.
    QVERIFY(text->loads.isEmpty());
    // The page was created as a child of the widget; adding it moves it into a scroll area. The
    // three steps up are the scroll area's viewport, the scroll area itself and the stack.
    QCOMPARE(text->parentWidget()->parentWidget()->parentWidget(), widget->impl()->pageView()->stack());
    OptionsFixture::showAndLoad(widget);
    QCOMPARE(text->loads, QList<bool> { false });
    QCOMPARE(text->edit->text(), QStringLiteral("hello"));
    QVERIFY(text->adjustCount > 0);
    QCOMPARE(text->profile(), fixture.profile);
    QCOMPARE(widget->profile(), fixture.profile);
}

// A page's name carries its namespace and is the key by which setCurrentOptionsPage() finds the
// page, so renaming or moving a page class changes the name callers have to pass.
void tst_OptionsWidget::pageNameIsItsClassName()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QCOMPARE(fixture.text->name(), QStringLiteral("options_test::TextPage"));
    QCOMPARE(fixture.switches->name(), QStringLiteral("options_test::SwitchPage"));
    widget->setCurrentOptionsPage(QStringLiteral("options_test::SwitchPage"));
    QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), fixture.switches);
    QCOMPARE(widget->windowTitle(), titled(QStringLiteral("Switches")));
    // An unknown or empty name selects no tab and keeps the page shown.
    for (const QString& name : { QStringLiteral("SwitchPage"), QString() }) {
        // "SwitchPage" counts as unknown because the lookup wants the whole
        // "options_test::SwitchPage". The switches page stays in view from the step before, while
        // the tab bar loses its selection.
        widget->setCurrentOptionsPage(name);
        QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), fixture.switches);
        QVERIFY(OptionsFixture::tabBar(widget)->currentOptionsPageTab() == nullptr);
    }
}

// Filling the controls during a load changes their contents just as typing does. Those changes
// must not mark the page, emit the toggled signal or start a save, or each load would leave the
// window marked as modified.
void tst_OptionsWidget::editsDuringALoadStayClean()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    TextSection section;
    section.m_text = QStringLiteral("stored elsewhere");
    section.saveTo(fixture.config);
    QSignalSpy toggled(fixture.text, &OptionsPage::hasUnsavedChangesToggled);
    // Calling load() directly brings the text in before the call returns, so the checks below need
    // no turn of the event loop.
    widget->impl()->load();
    QCOMPARE(fixture.text->edit->text(), QStringLiteral("stored elsewhere"));
    QCOMPARE(toggled.count(), 0);
    QVERIFY(!fixture.text->hasUnsavedChanges());
    QVERIFY(!widget->impl()->isWindowModified());
    QCOMPARE(fixture.text->saveCount, 0);
}

// The policy travels as an int and is cast back in the test, so the table needs no meta-type for
// the enum. Both rows expect the same behaviour.
void tst_OptionsWidget::saveAtOncePolicies_data()
{
    QTest::addColumn<int>("policy");
    QTest::newRow("0") << int(OptionsPage::SaveEachChange);
    QTest::newRow("1") << int(OptionsPage::SaveEachChangeToo);
}

// With either policy one key stroke is stored before keyClick() returns: "hello" and X give
// "hellox", one save and no mark in the title or on the tab. The second key then shows that the
// reload in between leaves the page ready for the next edit.
void tst_OptionsWidget::saveAtOncePolicies()
{
    QFETCH(int, policy);
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::AutoSavePolicy(policy));
    // Nothing waits to be applied or reverted under these policies, so the whole button row is
    // hidden. isHidden() reports the button's own state and does not depend on whether its parents
    // are on screen.
    for (const char* name : { "okButton", "cancelButton", "revertButton", "applyButton" })
        QVERIFY2(OptionsFixture::button(widget, name)->isHidden(), name);

    QTest::keyClick(fixture.text->edit, Qt::Key_X);
    QCOMPARE(fixture.text->saveCount, 1);
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("hellox"));
    QVERIFY(!fixture.text->hasUnsavedChanges());
    QCOMPARE(widget->windowTitle(), titled(QStringLiteral("Test")));
    QCOMPARE(OptionsFixture::tabText(widget, fixture.text), QStringLiteral("Test"));
    // The stored change comes back one turn later as an application-wide
    // change: the pages are read again, nothing is saved twice.
    QTRY_COMPARE(fixture.text->loads.size(), 2);
    // Meaningful only after the second load has been awaited above: if the reload counted as an
    // edit, the page would have saved again and the counter would read 2.
    QCOMPARE(fixture.text->saveCount, 1);
    QCOMPARE(fixture.number->saveCount, 0);
    QCOMPARE(fixture.text->edit->text(), QStringLiteral("hellox"));

    // The key lands behind the X although the text was set anew by the reload; a cursor left
    // elsewhere would store something other than "helloxy".
    QTest::keyClick(fixture.text->edit, Qt::Key_Y);
    QCOMPARE(fixture.text->saveCount, 2);
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("helloxy"));
}

// Walks one page through clean, edited and applied. The stored text stays "hello" until Apply is
// clicked, while the title, the tab text and the Apply and Revert buttons follow the page's
// unsaved state.
void tst_OptionsWidget::saveOnApplyMarksAndAppliesOnlyThatPage()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    MButton* apply = OptionsFixture::button(widget, "applyButton");
    MButton* revert = OptionsFixture::button(widget, "revertButton");
    QVERIFY(apply->isVisible());
    QVERIFY(!apply->isEnabled());
    QVERIFY(!revert->isEnabled());
    // OK is enabled even without edits, because it also closes the widget; Apply and Revert have
    // nothing to do until a page is marked.
    QVERIFY(OptionsFixture::button(widget, "okButton")->isEnabled());

    // The signal reports a change of the unsaved state, not each edit: the three keys of "abc"
    // give one emission, and applying them gives the second, hence the expected 1 and later 2.
    QSignalSpy toggled(fixture.text, &OptionsPage::hasUnsavedChangesToggled);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(fixture.text->saveCount, 0);
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("hello"));
    QCOMPARE(widget->windowTitle(), QStringLiteral("* ") + titled(QStringLiteral("Test")));
    QCOMPARE(OptionsFixture::tabText(widget, fixture.text), QStringLiteral("* Test"));
    QVERIFY(apply->isEnabled());
    QVERIFY(revert->isEnabled());

    // The number and switches pages carry no edits here, so their counters must stay at 0: Apply
    // passes over unmarked pages instead of writing them back unchanged.
    widget_input::click(apply);
    QCOMPARE(fixture.text->saveCount, 1);
    QCOMPARE(fixture.number->saveCount, 0);
    QCOMPARE(fixture.switches->saveCount, 0);
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("helloabc"));
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(widget->windowTitle(), titled(QStringLiteral("Test")));
    QCOMPARE(OptionsFixture::tabText(widget, fixture.text), QStringLiteral("Test"));
    QVERIFY(!apply->isEnabled());
}

// Mixes two policies in one widget. The text page waits for Apply, while the number page saves its
// edit at once although the fixture was asked for SaveOnApply. Such a save takes the waiting edits
// of the hidden text page along.
void tst_OptionsWidget::savingAtOnceAlsoSavesAHiddenPageOnce()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    // Chosen by name, a page is shown without asking; the edited page keeps its edits.
    widget->setCurrentOptionsPage(fixture.number->name());
    QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), fixture.number);
    QVERIFY(fixture.text->hasUnsavedChanges());

    // An edit of the page shown saves every changed page, each once, although
    // saving the first starts a second save of its own.
    fixture.number->spin->setValue(9);
    // Exactly 1 for both pages: a page has to count as saved before the nested save looks for
    // changed pages, or it would be written twice.
    QCOMPARE(fixture.text->saveCount, 1);
    QCOMPARE(fixture.number->saveCount, 1);
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("helloabc"));
    QCOMPARE(NumberSection::stored().m_number, 9);
    QCOMPARE(widget->windowTitle(), titled(QStringLiteral("Numbers")));
    QCOMPARE(OptionsFixture::tabText(widget, fixture.text), QStringLiteral("Test"));
}

// Reverting reads the stored settings into all pages, not just into the edited one. The switch
// section is changed behind the widget's back, so its box can turn unchecked only if Revert
// reloads that page too.
void tst_OptionsWidget::revertReadsEveryPageAgain()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    // A per-profile section changed elsewhere: the widget does not follow it by itself.
    SwitchSection off;
    off.m_on = false;
    off.saveTo(fixture.profile);
    // Gives an automatic update the chance to arrive; the box being still checked afterwards shows
    // that none was on its way.
    QCoreApplication::processEvents();
    QVERIFY(fixture.switches->box->isChecked());

    widget_input::click(OptionsFixture::button(widget, "revertButton"));
    QCOMPARE(fixture.text->edit->text(), QStringLiteral("hello"));
    QVERIFY(!fixture.switches->box->isChecked());
    QVERIFY(!fixture.text->hasUnsavedChanges());
    QCOMPARE(widget->windowTitle(), titled(QStringLiteral("Test")));
    QCOMPARE(OptionsFixture::tabText(widget, fixture.text), QStringLiteral("Test"));
    // Reverting reads and does not write, so even the page that had edits keeps a save counter of
    // 0. The list names the base type because the three pages are of different classes.
    for (const CountingPage* page : std::initializer_list<const CountingPage*> { fixture.text, fixture.number, fixture.switches })
        QCOMPARE(page->saveCount, 0);
}

// Cancel is itself the answer, so no unsaved-changes box may appear although the text page is
// marked. The result is read from the stored section, since the page is destroyed together with
// the widget.
void tst_OptionsWidget::cancelDropsEditsAndCloses()
{
    OptionsFixture fixture;
    QPointer<OptionsWidget> widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    widget_input::click(OptionsFixture::button(widget, "cancelButton"));
    QVERIFY(OptionsFixture::boxes(widget).isEmpty());
    // The widget is deleted after closing, in a later turn of the event loop. QPointer turns null
    // at that moment, which makes the deletion observable without touching a dead object.
    QTRY_VERIFY(widget.isNull());
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("hello"));
}

// Both rows end with the widget closed; they differ in whether a save is expected.
void tst_OptionsWidget::okSavesOnlyWhenMarked_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("edited") << true;
    QTest::newRow("untouched") << false;
}

// OK closes the widget in either case but writes only marked pages: the edited row expects one
// save and "helloabc", the untouched row no save and "hello".
void tst_OptionsWidget::okSavesOnlyWhenMarked()
{
    QFETCH(bool, edit);
    OptionsFixture fixture;
    QPointer<OptionsWidget> widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    if (edit)
        QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    widget_input::click(OptionsFixture::button(widget, "okButton"));
    // The page goes with the widget.
    QCOMPARE(fixture.text->saveCount, edit ? 1 : 0);
    QTRY_VERIFY(widget.isNull());
    QCOMPARE(TextSection::stored().m_text, edit ? QStringLiteral("helloabc") : QStringLiteral("hello"));
}

// Hosts the widget in a QDialog to check that Return reaches the OK button. This rests on
// QDialog's own handling, which clicks the default button when a key press for Return arrives
// unhandled.
void tst_OptionsWidget::returnInADialogIsOk()
{
    OptionsFixture fixture;
    auto* dialog = new QDialog;
    (new QVBoxLayout(dialog))->setContentsMargins(0, 0, 0, 0);
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply, dialog);
    dialog->layout()->addWidget(widget);
    OptionsFixture::clickTab(widget, fixture.text);
    QTRY_VERIFY(OptionsFixture::button(widget, "okButton")->isVisible());
    // A dialog has one default button at a time. If Cancel or Revert held that role, Return would
    // drop the edits instead of saving them, so the loop below checks the other three buttons as
    // well.
    QVERIFY(OptionsFixture::button(widget, "okButton")->isDefault());
    for (const char* name : { "cancelButton", "revertButton", "applyButton" })
        QVERIFY2(!OptionsFixture::button(widget, name)->isDefault(), name);
    fixture.text->edit->setFocus();
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    // Sent to the edit, not to the dialog, so the key has to travel up from the focused control as
    // it does for an operator.
    QTest::keyClick(fixture.text->edit, Qt::Key_Return);
    QCOMPARE(fixture.text->saveCount, 1);
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("helloabc"));
}

// In both rows the stored text is also what the edit shows afterwards: saving keeps "helloabc" in
// both places, and not saving reads "hello" back into the edit.
void tst_OptionsWidget::switchingTabWithEditsAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");
    QTest::newRow("save") << QStringLiteral("save") << QStringLiteral("helloabc");
    QTest::newRow("don't save") << QStringLiteral("dontSave") << QStringLiteral("hello");
}

// A click on another tab is refused while the current page has edits, and the box is shown
// instead. Tab bar and page view must both stay on the text page, otherwise the selected tab and
// the visible page would disagree.
void tst_OptionsWidget::switchingTabWithEditsAsks()
{
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    // A fresh widget shows its first page with no tab selected, so the tab is clicked first to
    // have a selection that the refused click can be checked against.
    OptionsFixture::clickTab(widget, fixture.text);
    QCOMPARE(OptionsFixture::tabBar(widget)->currentOptionsPage(), fixture.text);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));

    OptionsFixture::clickTab(widget, fixture.number);
    QCOMPARE(OptionsFixture::tabBar(widget)->currentOptionsPage(), fixture.text);
    QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), fixture.text);
    answerBox(widget, answer);
    QCOMPARE(TextSection::stored().m_text, stored);
    QCOMPARE(fixture.text->edit->text(), stored);
    QVERIFY(!fixture.text->hasUnsavedChanges());
    QCOMPARE(widget->windowTitle(), titled(QStringLiteral("Test")));
    // The refused click is not repeated for the operator.
    QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), fixture.text);
    // With the edits saved or dropped, the same click now goes through. It has to be made again,
    // since the answer to the box settles the edits and not the move.
    OptionsFixture::clickTab(widget, fixture.number);
    QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), fixture.number);
    // Polled because the answered box may take another turn of the event loop to be destroyed.
    QTRY_VERIFY(OptionsFixture::boxes(widget).isEmpty());
}

// The flag doubles as the expectation: with edits the dialog stays visible, one box is open and
// the page is still marked; without edits all three are the other way round.
void tst_OptionsWidget::escapeAsksOnlyWithEdits_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("edited") << true;
    QTest::newRow("untouched") << false;
}

// The key is pressed in the text edit and passes the options widget before it could reach the
// dialog, which is what lets the widget hold it back when a page is marked.
void tst_OptionsWidget::escapeAsksOnlyWithEdits()
{
    QFETCH(bool, edit);
    OptionsFixture fixture;
    auto* dialog = new QDialog;
    (new QVBoxLayout(dialog))->setContentsMargins(0, 0, 0, 0);
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply, dialog);
    dialog->layout()->addWidget(widget);
    fixture.text->edit->setFocus();
    if (edit)
        QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    QTest::keyClick(fixture.text->edit, Qt::Key_Escape);
    // With edits the key stops at the widget and the host stays; without, it
    // goes on to the host, which closes.
    QCOMPARE(dialog->isVisible(), edit);
    QCOMPARE(OptionsFixture::boxes(widget).size(), edit ? 1 : 0);
    QCOMPARE(fixture.text->hasUnsavedChanges(), edit);
}

// The "dismissed" row keeps the stored "hello" just as "don't save" does, but leaves the widget
// open with its edits, so the stored text alone would not tell the two apart.
void tst_OptionsWidget::closingTheHostAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("stored");
    QTest::newRow("save") << QStringLiteral("save") << true << QStringLiteral("helloabc");
    QTest::newRow("don't save") << QStringLiteral("dontSave") << true << QStringLiteral("hello");
    QTest::newRow("dismissed") << QStringLiteral("dismiss") << false << QStringLiteral("hello");
}

// close() returns false because the close is refused while the question is open. After "save" or
// "don't save" the widget closes by itself; the test does not call close() again.
void tst_OptionsWidget::closingTheHostAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(QString, stored);
    OptionsFixture fixture;
    QPointer<OptionsWidget> widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    QVERIFY(!widget->close());
    QVERIFY(widget->isVisible());
    answerBox(widget, answer);
    QCOMPARE(TextSection::stored().m_text, stored);
    // When the box was dismissed, the loop is run once before the check, so a close queued by
    // mistake would get its turn. The page must still be marked, in the title as well.
    if (closes) {
        QTRY_VERIFY(widget.isNull());
    } else {
        QCoreApplication::processEvents();
        QVERIFY(!widget.isNull());
        QVERIFY(fixture.text->hasUnsavedChanges());
        QCOMPARE(widget->windowTitle(), QStringLiteral("* ") + titled(QStringLiteral("Test")));
    }
}

// Two widgets share one configuration. Saving the number in the second must update the clean
// number page of the first, but must not overwrite the unsaved "helloabc" on the first widget's
// text page.
void tst_OptionsWidget::applicationWideSaveKeepsUnsavedEdits()
{
    OptionsFixture fixture;
    OptionsWidget* first = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    // Kept aside because the next widgetWithPages() call points fixture.text and fixture.number at
    // the pages of the second widget.
    TextPage* text = fixture.text;
    NumberPage* number = fixture.number;
    QTest::keyClicks(text->edit, QStringLiteral("abc"));

    // A second widget saves an application-wide section at once.
    OptionsWidget* second = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    second->setCurrentOptionsPage(fixture.number->name());
    fixture.number->spin->setValue(42);
    QCOMPARE(NumberSection::stored().m_number, 42);
    // The first widget hears of the change in a later turn of the event loop. Once its spin box
    // shows 42 the reload has happened, so the checks below really test a page that was passed
    // over.
    QTRY_COMPARE(number->spin->value(), 42);

    QCOMPARE(text->edit->text(), QStringLiteral("helloabc"));
    QVERIFY(text->hasUnsavedChanges());
    QCOMPARE(first->windowTitle(), QStringLiteral("* ") + titled(QStringLiteral("Test")));
    QCOMPARE(OptionsFixture::tabText(first, text), QStringLiteral("* Test"));
    QVERIFY(OptionsFixture::button(first, "applyButton")->isEnabled());
    QCOMPARE(text->saveCount, 0);
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("hello"));
    QVERIFY(second->isVisible());
}

// Right after the click the default "hello" is already stored under the first policy, while under
// the second the old "changed" stays until the edit is applied.
void tst_OptionsWidget::defaultLabelCountsAsAnEdit_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("storedAfterClick");
    QTest::newRow("save at once") << int(OptionsPage::SaveEachChange) << QStringLiteral("hello");
    QTest::newRow("save on apply") << int(OptionsPage::SaveOnApply) << QStringLiteral("changed");
}

// Restoring defaults fills the page as a load does, but unlike an ordinary load it counts as an
// edit: it is saved at once or marks the window, depending on the policy.
void tst_OptionsWidget::defaultLabelCountsAsAnEdit()
{
    QFETCH(int, policy);
    QFETCH(QString, storedAfterClick);
    OptionsFixture fixture;
    // The stored text must differ from the default "hello", otherwise the click would change
    // nothing and there would be no edit to observe.
    TextSection changed;
    changed.m_text = QStringLiteral("changed");
    changed.saveTo(fixture.config);
    // Delivers the change notification before the widget is built, so it cannot cause an extra
    // load during the test.
    QCoreApplication::processEvents();
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::AutoSavePolicy(policy));
    QCOMPARE(fixture.text->edit->text(), QStringLiteral("changed"));

    RestoreDefaultsLabel* label = fixture.text->restoreDefaultsLabel();
    QCOMPARE(label->text(), QStringLiteral("Default"));
    QCOMPARE(label->toolTip(), QStringLiteral("Restore Defaults"));
    widget_input::click(label);
    // The last entry is true, which shows that the page was filled from the defaults and not from
    // the stored "changed".
    QCOMPARE(fixture.text->loads.last(), true);
    QCOMPARE(fixture.text->edit->text(), QStringLiteral("hello"));
    QCOMPARE(TextSection::stored().m_text, storedAfterClick);
    QCOMPARE(widget->impl()->isWindowModified(), policy == OptionsPage::SaveOnApply);
}

// Without its profile the widget has nowhere to save to, so it closes without a question and the
// edits are lost. profile() turns null within deleteProfile(), while the widget itself lives until
// a later turn.
void tst_OptionsWidget::deletedProfileClosesWithoutAsking()
{
    OptionsFixture fixture;
    QPointer<OptionsWidget> widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    fixture.config->deleteProfile(QStringLiteral("p1"));
    QCOMPARE(widget->profile(), nullptr);
    QVERIFY(OptionsFixture::boxes(widget).isEmpty());
    QTRY_VERIFY(widget.isNull());
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("hello"));
}

// With no page there is no policy that could hide the buttons, so they show: OK and Cancel still
// close the widget, Apply and Revert are disabled. The title falls back to "Options".
void tst_OptionsWidget::withoutPagesTheButtonsShow()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.emptyWidget();
    OptionsFixture::showAndLoad(widget);
    QCOMPARE(widget->windowTitle(), titled(QStringLiteral("Options")));
    QVERIFY(OptionsFixture::button(widget, "okButton")->isVisible());
    QVERIFY(OptionsFixture::button(widget, "cancelButton")->isEnabled());
    QVERIFY(!OptionsFixture::button(widget, "applyButton")->isEnabled());
    QVERIFY(!OptionsFixture::button(widget, "revertButton")->isEnabled());
}

void tst_OptionsWidget::toggleWithoutPageShownIsLogged()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.emptyWidget();
    // A page the stack does not hold (one a subclass forgot to add) announces a change.
    auto* loose = new TextPage(widget, OptionsPage::SaveEachChange);
    // Forwards the signal by hand because the page was not added to the widget. The slot is looked
    // up by name at run time, so renaming it would still compile but the call would no longer
    // arrive.
    QObject::connect(loose, &OptionsPage::hasUnsavedChangesToggled, widget->impl(),
        [widget] { QMetaObject::invokeMethod(widget->impl(), "onHasUnsavedChangesToggled"); });
    LogCapture log;
    // The page's policy is to save each change, yet its counter must stay at 0: the handler finds
    // no page in view, logs one critical message and stops before saving or marking anything.
    loose->edit->setText(QStringLiteral("x"));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("optionsPage == nullptr") });
    QCOMPARE(loose->saveCount, 0);
    QVERIFY(!widget->impl()->isWindowModified());
}

// OK stores the edits at once, but when a restart is required the widget stays open until the
// operator confirms the box. The confirmation lets the widget close and clears the flag in the
// configuration.
void tst_OptionsWidget::restartBoxHoldsOkUntilGotIt()
{
    OptionsFixture fixture;
    QPointer<OptionsWidget> widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    fixture.config->setAppRestartRequired(true);
    widget_input::click(OptionsFixture::button(widget, "okButton"));
    QCOMPARE(TextSection::stored().m_text, QStringLiteral("helloabc"));
    QPointer<options_widget_impl::AppRestartRequiredBox> box = widget->impl()->appRestartRequiredBox();
    QVERIFY(box != nullptr);
    QTRY_VERIFY(box->isVisible());
    // Another turn of the loop after the box is visible, so that a close merely delayed by the box
    // would already have removed the widget.
    QCoreApplication::processEvents();
    QVERIFY(!widget.isNull());

    box->gotItAction()->trigger();
    QTRY_VERIFY(widget.isNull());
    QVERIFY(!fixture.config->isAppRestartRequired());
}

// Five stops make up the cycle, so the sixth Tab has to land on the first stop again. The
// comparison is by object name, which makes those names part of what the test relies on.
void tst_OptionsWidget::tabCyclesThroughThePageAndTheButtons()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    // Without edits Revert and Apply are disabled, and Qt leaves disabled widgets out of the Tab
    // order, so the page is edited first to make all four buttons reachable.
    QTest::keyClicks(fixture.text->edit, QStringLiteral("abc"));
    QWidget* window = widget->window();
    // QApplication::focusWidget() is null unless a window of the application is active, and the
    // loop below dereferences it.
    QApplication::setActiveWindow(window);
    fixture.text->edit->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    // The hidden pages' controls and the scroll areas are never visited.
    QCOMPARE(visited,
        QStringList({ QStringLiteral("revertButton"), QStringLiteral("okButton"), QStringLiteral("cancelButton"),
            QStringLiteral("applyButton"), QStringLiteral("textEdit"), QStringLiteral("revertButton") }));
}

// The hint has room for tab list and page view side by side, the minimum just for the wider of the
// two, since a narrow widget shows one at a time. With a view 300 wide, a list 150 wide and an
// extra of 16, the hint is 466 and the minimum 316.
void tst_OptionsWidget::sizeHints()
{
    OptionsFixture fixture;
    OptionsWidget* widget = fixture.widgetWithPages(OptionsPage::SaveOnApply);
    const options_widget_impl::OptionsWidgetImpl* impl = widget->impl();
    // Added once to each width and height, so it is the total for both sides. The page view's
    // height does not enter the sums; the tab list alone sets it.
    const int extra = DpiInfo(impl).dipToLogicalY(16);
    const QSize tabList = impl->tabList()->sizeHint();
    const QSize view = impl->pageView()->sizeHint();
    QCOMPARE(impl->sizeHint(), QSize(view.width() + tabList.width() + extra, tabList.height() + extra));
    QCOMPARE(widget->minimumSizeHint(), QSize(std::max(view.width(), tabList.width()) + extra, tabList.height() + extra));
    QCOMPARE(impl->tabList()->width(), tabList.width());
}

// The first column is handed to the probe program as its argument, the second is the text expected
// in its error output. Both messages end with the class name of the page at fault.
void tst_OptionsWidget::pageErrorsStopTheProcess_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("duplicate name") << QStringLiteral("duplicate")
                                    << QStringLiteral("This OptionsDialogBase already contains OptionsPage with the name "
                                                      "\"options_test::TextPage\" for options_test::TextPage");
    QTest::newRow("empty title") << QStringLiteral("emptyTitle")
                                 << QStringLiteral("OptionsPage::title() is empty for options_test::TextPage");
}

// Both mistakes are fatal, so they are provoked in a child process; in this one they would take
// the whole suite down.
void tst_OptionsWidget::pageErrorsStopTheProcess()
{
    QFETCH(QString, error);
    QFETCH(QString, message);
    QProcess probe;
    // Built beside the suite.
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/options_gui_kit_page_error_probe"), { error });
    // Waits up to 30 seconds, so a probe that hangs fails the test instead of blocking it.
    QVERIFY(probe.waitForFinished(30000));
    // An ordinary exit, even with an error code, does not satisfy this; the process has to be
    // stopped abnormally. The message is then searched within the output, so other lines around it
    // do no harm.
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
    QVERIFY2(probe.readAllStandardError().contains(message.toUtf8()), qPrintable(message));
}

// A Q_OBJECT class declared in a .cpp file needs moc's output included in that same file, after
// the class, as happens below.
TALVORA_TEST_CLASS(tst_OptionsWidget)
#include "tst_optionswidget.moc"
