/*
 * Deletes, creates and renames profiles through the real actions and dialogs, then checks the
 * names in the configuration and the rows and dialogs that remain. The fixture is declared before
 * the window in each test that has one, so the window is destroyed first, while the configuration
 * still exists. settle() stands between a step and its check where the result needs the event loop
 * or a deferred deletion. Dialogs expected to disappear are held in a QPointer, which becomes null
 * when they are deleted.
 */
#include "profile_manager/impl/profileactions.h"
#include "profile_manager/impl/profiledialogs.h"
#include "profile_manager/impl/profileitemwidget.h"
#include "profile_manager/impl/profilenamefield.h"
#include "profile_manager/impl/profilesdialog.h"
#include "profilefixture.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"
#include "test_support/testrunner.h"

#include <QLineEdit>
#include <QTest>
#include <QTextDocument>

using namespace profile_manager_test;
using namespace profile_manager_impl;

namespace {

// processEvents() alone does not reliably run deletions posted with deleteLater(), so they are
// delivered explicitly: first those already waiting, then those that the processed events have
// added.
void settle()
{
    widget_input::deliverDeferredDeletes();
    QCoreApplication::processEvents();
    widget_input::deliverDeferredDeletes();
}

/// A shown profiles window.
ProfilesDialog* showWindow(FakeNeeds* needs)
{
    // The window has no parent, so it belongs to the caller; the tests put it in a QScopedPointer.
    auto* window = new ProfilesDialog(needs, nullptr);
    window->resize(500, 500);
    window->show();
    settle();
    return window;
}

// With everything selected, the first key replaces the old text. An empty text sends no keys, so
// the field then keeps what it had.
void typeInto(ProfileNameField* field, const QString& text)
{
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), text);
}

void pressReturn(ProfileNameField* field)
{
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
}

} // namespace

class tst_ProfileChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. The tests compare English
    // titles and sentences, so the language must not depend on the machine.
    void init() { Tr::setDisplayLanguage(Tr::English); }

    void deletionText();
    void deletionTextEscapesTheName();
    void deleteIsOfferedOnlyWhenAllowed_data();
    void deleteIsOfferedOnlyWhenAllowed();
    void deletingAnActiveProfileRemovesItsRow();
    void deleteActionNeedsAWidgetParent();

    void createsExactlyWhenTheButtonWould_data();
    void createsExactlyWhenTheButtonWould();
    void createDialogIsSingle();

    void renameOpensWithTheOldNameSelected();
    void returnRenamesAndCloses();
    void closingAfterAnEditAsks();
    void savingAnInvalidNameRenamesNothing();
};

void tst_ProfileChanges::deletionText()
{
    ProfileFixture f;
    const DeleteProfileConfirmationBox box(QStringLiteral("p1"), nullptr);
    // Compares the complete markup, so a change to the wording, the font size or the alignment
    // shows up here.
    QCOMPARE(box.createHtml(),
        QStringLiteral("<html><body style=\"text-align: center; font-size: 9.5pt;\"><p>The profile <b>p1</b> will be deleted along with "
                       "all its settings.</p><p>Are you sure?</p></body></html>"));
}

void tst_ProfileChanges::deletionTextEscapesTheName()
{
    ProfileFixture f;
    const DeleteProfileConfirmationBox box(QStringLiteral("R&D <b>x</b>"), nullptr);
    // Reading the HTML back as plain text checks what the user sees, however the escapes are
    // written. An unescaped name would lose its b tags here, since they would be taken as markup.
    QTextDocument shown;
    shown.setHtml(box.createHtml());
    QVERIFY(shown.toPlainText().contains(QStringLiteral("The profile R&D <b>x</b> will be deleted")));
}

void tst_ProfileChanges::deleteIsOfferedOnlyWhenAllowed_data()
{
    // The closed column lists the profiles to close. The word "only" is a marker instead: it makes
    // the test create p1 alone.
    QTest::addColumn<QStringList>("closed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("enabled");
    const QStringList none;
    // Profiles p1 and p2 exist unless "only" says otherwise.
    QTest::newRow("the only profile") << QStringList { QStringLiteral("only") } << "p1" << false;
    // With p2 closed, p1 is the last open profile, and deleting it would leave none open.
    QTest::newRow("the only active profile") << QStringList { QStringLiteral("p2") } << "p1" << false;
    QTest::newRow("a closed profile beside the active one") << QStringList { QStringLiteral("p2") } << "p2" << true;
    QTest::newRow("first of two active") << none << "p1" << true;
    QTest::newRow("second of two active") << none << "p2" << true;
    // p1 is closed itself, so deleting it does not take away the last open profile.
    QTest::newRow("none active") << QStringList { QStringLiteral("p1"), QStringLiteral("p2") } << "p1" << true;
}

void tst_ProfileChanges::deleteIsOfferedOnlyWhenAllowed()
{
    QFETCH(QStringList, closed);
    QFETCH(QString, target);
    QFETCH(bool, enabled);
    const bool only = closed.contains(QStringLiteral("only"));
    ProfileFixture f(only ? QStringList { QStringLiteral("p1") } : QStringList { QStringLiteral("p1"), QStringLiteral("p2") });
    for (const QString& name : closed) {
        // The marker "only" names no profile, so the lookup gives null and it is skipped.
        if (Profile* profile = f.profile(name))
            profile->setActive(false);
    }
    const DeleteProfileConfirmationBox box(target, nullptr);
    QCOMPARE(box.deleteAction()->isEnabled(), enabled);
}

void tst_ProfileChanges::deletingAnActiveProfileRemovesItsRow()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("p2") });
    QScopedPointer<ProfilesDialog> window(showWindow(&f.needs));
    // The action needs a widget as its parent, which the menu provides. The menu in turn lies
    // below the window, where the confirmation box is looked for afterwards.
    auto* menu = new MMenu(window.data());
    auto* action = new DeleteProfileAction(QStringLiteral("p2"), menu);
    action->trigger();
    auto* box = window->findChild<DeleteProfileConfirmationBox*>();
    QVERIFY(box != nullptr);
    box->deleteAction()->trigger();
    settle();
    QCOMPARE(f.names(), QStringList { QStringLiteral("p1") });
    QCOMPARE(window->list()->rows().size(), 1);
    QVERIFY(window->findChild<DeleteProfileConfirmationBox*>() == nullptr);
    // Takes the action with it. The menu also leaves the window's list of children, so the window
    // does not delete it a second time.
    delete menu;
}

void tst_ProfileChanges::deleteActionNeedsAWidgetParent()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("p2") });
    QObject owner;
    auto* action = new DeleteProfileAction(QStringLiteral("p2"), &owner);
    // Has to be set up before the trigger. It also makes the test fail when the message does not
    // appear, so the report itself is checked.
    QTest::ignoreMessage(QtCriticalMsg, "QWidget type parent expected");
    action->trigger();
    // Both profiles are still there: without a widget parent, triggering the action deletes
    // nothing.
    QCOMPARE(f.names().size(), 2);
}

void tst_ProfileChanges::createsExactlyWhenTheButtonWould_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("created");
    QTest::newRow("new name") << "Support 2" << true;
    // No key is typed for this row, so it checks the field as it is when the dialog opens.
    QTest::newRow("empty") << "" << false;
    // The fixture already holds p1, so this row shows that names differing only in letter case
    // count as the same.
    QTest::newRow("taken in another case") << "P1" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("extra space") << "a  b" << false;
}

void tst_ProfileChanges::createsExactlyWhenTheButtonWould()
{
    QFETCH(QString, name);
    QFETCH(bool, created);
    ProfileFixture f;
    QScopedPointer<ProfilesDialog> window(showWindow(&f.needs));
    widget_input::click(window->createButton());
    settle();
    QPointer<CreateProfileDialog> dialog = window->findChild<CreateProfileDialog*>();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Create a New Profile"));
    // The field starts empty, and an empty name is shorter than the minimum of one character.
    QVERIFY(!dialog->createButton()->isEnabled());
    typeInto(dialog->nameField(), name);
    QCOMPARE(dialog->createButton()->isEnabled(), created);
    // Return has to follow the same rule as the button: it creates the profile when the button is
    // enabled and does nothing when it is disabled.
    pressReturn(dialog->nameField());
    settle();
    if (created) {
        // The new profile goes to the end of the configuration's order, and its row is therefore
        // the last one.
        QCOMPARE(f.names(), (QStringList { QStringLiteral("p1"), name }));
        QCOMPARE(window->list()->rows().constLast()->profileName(), name);
        QVERIFY(dialog.isNull());
    } else {
        QCOMPARE(f.names(), QStringList { QStringLiteral("p1") });
        // After a refused name the dialog stays open, so that the name can be corrected.
        QVERIFY(!dialog.isNull());
    }
}

void tst_ProfileChanges::createDialogIsSingle()
{
    ProfileFixture f;
    QScopedPointer<ProfilesDialog> window(showWindow(&f.needs));
    widget_input::click(window->createButton());
    widget_input::click(window->createButton());
    settle();
    // The second click must lead back to the dialog that is already open; a second dialog would
    // make the count 2.
    QCOMPARE(window->findChildren<CreateProfileDialog*>().size(), 1);
}

void tst_ProfileChanges::renameOpensWithTheOldNameSelected()
{
    ProfileFixture f;
    QScopedPointer<ProfilesDialog> window(showWindow(&f.needs));
    RenameProfileDialog::popup(QStringLiteral("p1"), &f.needs, window.data());
    // Asking again for the same profile must not open another dialog.
    RenameProfileDialog::popup(QStringLiteral("p1"), &f.needs, window.data());
    settle();
    QCOMPARE(window->findChildren<RenameProfileDialog*>().size(), 1);
    RenameProfileDialog* dialog = window->findChild<RenameProfileDialog*>();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("p1 - Rename Profile"));
    QCOMPARE(dialog->nameField()->lineEdit()->selectedText(), QStringLiteral("p1"));
    // The text is still the old name, which the validator refuses because there is nothing to
    // rename.
    QVERIFY(!dialog->renameButton()->isEnabled());
    typeInto(dialog->nameField(), QStringLiteral("p2"));
    QVERIFY(dialog->renameButton()->isEnabled());
}

void tst_ProfileChanges::returnRenamesAndCloses()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("q") });
    QScopedPointer<ProfilesDialog> window(showWindow(&f.needs));
    RenameProfileDialog::popup(QStringLiteral("p1"), &f.needs, window.data());
    settle();
    QPointer<RenameProfileDialog> dialog = window->findChild<RenameProfileDialog*>();
    typeInto(dialog->nameField(), QStringLiteral("renamed"));
    pressReturn(dialog->nameField());
    settle();
    QVERIFY(dialog.isNull());
    // A rename keeps the profile's place: p1 was first, and so is its new name.
    QCOMPARE(f.names(), (QStringList { QStringLiteral("renamed"), QStringLiteral("q") }));
    QCOMPARE(window->list()->rows().constFirst()->profileName(), QStringLiteral("renamed"));
    // The key is made of the dialog's class name and the old profile name. Nothing may remain
    // registered under it once the dialog has closed.
    QVERIFY(ToolWidget::find(ToolWidgetKey(QString::fromLatin1(RenameProfileDialog::staticMetaObject.className()), QStringLiteral("p1")))
        == nullptr);
}

void tst_ProfileChanges::closingAfterAnEditAsks()
{
    ProfileFixture f;
    QScopedPointer<ProfilesDialog> window(showWindow(&f.needs));
    RenameProfileDialog::popup(QStringLiteral("p1"), &f.needs, window.data());
    settle();
    QPointer<RenameProfileDialog> dialog = window->findChild<RenameProfileDialog*>();
    typeInto(dialog->nameField(), QStringLiteral("other"));
    dialog->close();
    settle();
    // With an unsaved edit, close() leaves the dialog open and brings up the question instead.
    QVERIFY(!dialog.isNull());
    auto* box = window->findChild<UnsavedChangesBox*>();
    QVERIFY(box != nullptr);
    // Saving from the box does the rename and then lets the dialog close, as Return does.
    box->saveAction()->trigger();
    settle();
    QVERIFY(dialog.isNull());
    QCOMPARE(f.names(), QStringList { QStringLiteral("other") });
}

void tst_ProfileChanges::savingAnInvalidNameRenamesNothing()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("p2") });
    QScopedPointer<ProfilesDialog> window(showWindow(&f.needs));
    RenameProfileDialog::popup(QStringLiteral("p1"), &f.needs, window.data());
    settle();
    QPointer<RenameProfileDialog> dialog = window->findChild<RenameProfileDialog*>();
    // Differs from the existing p2 only in letter case, so the name is refused. It is still an
    // edit, so closing asks about it.
    typeInto(dialog->nameField(), QStringLiteral("P2"));
    QVERIFY(!dialog->renameButton()->isEnabled());
    dialog->close();
    settle();
    window->findChild<UnsavedChangesBox*>()->saveAction()->trigger();
    settle();
    // Saving cannot use the refused name, so the dialog stays open and both profiles keep their
    // names.
    QVERIFY(!dialog.isNull());
    QCOMPARE(f.names(), (QStringList { QStringLiteral("p1"), QStringLiteral("p2") }));

    // The answer was given: closing again without a new edit just closes.
    dialog->close();
    settle();
    // This time the dialog goes without a question, and the refused name is dropped.
    QVERIFY(dialog.isNull());
    QCOMPARE(f.names(), (QStringList { QStringLiteral("p1"), QStringLiteral("p2") }));
}

TALVORA_TEST_CLASS(tst_ProfileChanges)

#include "tst_profilechanges.moc"
