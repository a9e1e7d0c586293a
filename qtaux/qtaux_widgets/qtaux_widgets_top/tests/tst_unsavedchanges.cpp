/*
 * Drives unsaved-changes handling from an edited control to the answer given in a box. The watcher
 * tests connect bare controls to a UiControlChangeWatcher and count its changed signal. The window
 * tests build a GuardedWindow, edit its line edit, call close() and then look for the boxes among
 * the window's children. A close() that returns false means the guard has refused and put up a
 * box, whose actions are triggered directly instead of clicked. Deletions and showing that may
 * come only with the event loop are awaited with QTRY_VERIFY, while everything else is checked as
 * soon as the call returns.
 */
#include "qtaux_widgets_top/src/unsaved_changes/uicontrolchangewatcher.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesguard.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mtextfield.h"
#include "qtaux_widgets_middle/mmenu/impl/mmenuimpl.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"
#include "qtaux_widgets_top/src/date_input/mdateedit.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

/// Creates a control of the named kind in the parent, and a function that
/// changes it the way a user would, once.
std::pair<QWidget*, std::function<void()>> controlOfKind(const QString& kind, QWidget* parent)
{
    // Preparation happens here, before the caller connects the watcher, so only the returned
    // function's change is counted. That change must differ from the prepared state, or the
    // control sends no signal and the count stays 0.
    if (kind == QLatin1String("QCheckBox")) {
        // Checked to partly checked changes the state but not `checked`:
        // only the state's signal tells.
        auto* box = new QCheckBox(parent);
        box->setTristate(true);
        box->setChecked(true);
        return { box, [box] { box->setCheckState(Qt::PartiallyChecked); } };
    }
    if (kind == QLatin1String("QGroupBox")) {
        auto* box = new QGroupBox(parent);
        // A group box ignores setChecked() until it is checkable, and it is then checked from the
        // start, so unchecking is the real change.
        box->setCheckable(true);
        return { box, [box] { box->setChecked(false); } };
    }
    if (kind == QLatin1String("MCheckBox")) {
        auto* box = new MCheckBox(parent);
        return { box, [box] { box->setChecked(true); } };
    }
    if (kind == QLatin1String("QLineEdit")) {
        auto* edit = new QLineEdit(parent);
        return { edit, [edit] { edit->setText(QStringLiteral("x")); } };
    }
    if (kind == QLatin1String("QTextEdit")) {
        auto* edit = new QTextEdit(parent);
        return { edit, [edit] { edit->setPlainText(QStringLiteral("x")); } };
    }
    if (kind == QLatin1String("QRadioButton")) {
        auto* button = new QRadioButton(parent);
        return { button, [button] { button->setChecked(true); } };
    }
    if (kind == QLatin1String("QSpinBox")) {
        auto* box = new QSpinBox(parent);
        // The default range is 0 to 99 with value 0, so 5 is accepted unclamped and differs from
        // the start.
        return { box, [box] { box->setValue(5); } };
    }
    if (kind == QLatin1String("QComboBox")) {
        auto* box = new QComboBox(parent);
        // The first item added to an empty combo box becomes current, so index 0 is already
        // selected and moving to 1 is a single change.
        box->addItems({ QStringLiteral("a"), QStringLiteral("b") });
        return { box, [box] { box->setCurrentIndex(1); } };
    }
    if (kind == QLatin1String("QListWidget")) {
        auto* list = new QListWidget(parent);
        list->addItems({ QStringLiteral("a"), QStringLiteral("b") });
        // Adding items selects none of them, so the current row goes from none to 1.
        return { list, [list] { list->setCurrentRow(1); } };
    }
    if (kind == QLatin1String("QSlider")) {
        auto* slider = new QSlider(parent);
        return { slider, [slider] { slider->setValue(5); } };
    }
    if (kind == QLatin1String("checkable QPushButton")) {
        auto* button = new QPushButton(parent);
        // Without this setChecked() would do nothing on a push button.
        button->setCheckable(true);
        return { button, [button] { button->setChecked(true); } };
    }
    if (kind == QLatin1String("MSpinBox")) {
        auto* box = new MSpinBox(parent);
        return { box, [box] { box->stepUp(); } };
    }
    if (kind == QLatin1String("MDateEdit")) {
        auto* edit = new MDateEdit(parent);
        // Gives the field a known date first, so that accepting 2021 is a change from 2020 rather
        // than the first value set.
        edit->setDate(QDate(2020, 1, 1));
        return { edit, [edit] { edit->onDateInputDialogAccepted(QDate(2021, 1, 1)); } };
    }
    if (kind == QLatin1String("MTextField")) {
        auto* field = new MTextField(parent);
        return { field, [field] { field->setText(QStringLiteral("x")); } };
    }
    // An unknown name gives a null control, which the calling test rejects before it uses the
    // function.
    return { nullptr, [] {} };
}

/// A window with a line edit under a guard, shown.
struct GuardedWindow
{
    GuardedWindow()
        : window(new QWidget)
        , edit(new QLineEdit(window))
        , guard(new UnsavedChangesGuard(window))
    {
        window->resize(500, 400);
        (new QVBoxLayout(window))->addWidget(edit);
        // The guard learns of edits only from watched controls; without this call typing would
        // leave the window clean.
        guard->watch(edit);
        // Shown because the tests tell a passed close from a refused one by isVisible() too, which
        // would be false throughout for a window never shown.
        window->show();
    }
    // The "don't save" answer deletes the window itself. The QPointer is null by then, so this
    // delete does nothing instead of freeing it twice.
    ~GuardedWindow() { delete window.data(); }

    // Counts the boxes that still exist, visible or not, since a box is found as a descendant of
    // the window until it is deleted.
    QList<UnsavedChangesBox*> boxes() const { return window->findChildren<UnsavedChangesBox*>(); }

    // Must stay the first member: edit and guard are built from it, and members are initialised in
    // order of declaration.
    QPointer<QWidget> window;
    // Owned by the window, so it dangles once the window has been deleted.
    QLineEdit* edit;
    UnsavedChangesGuard* guard;
};

} // namespace

class tst_UnsavedChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void watcherConnectsEachKindOnce_data();
    void watcherConnectsEachKindOnce();
    void watcherRefuses_data();
    void watcherRefuses();
    void watchingTwiceConnectsTwice();
    void untouchedWindowClosesAtOnce();
    void editedWindowAsks();
    void dontSaveDeletesTheWindow();
    void saveKeepsTheWindowAndNextClosePasses();
    void eachRefusedCloseAsksAgain();
    void dismissedBoxKeepsTheWindowDirty();
    void cancelStaysWithTheChanges();
    void boxTexts_data();
    void boxTexts();
};

// Qt Test runs this after every test function and every data row, so a language set by boxTexts()
// does not leak into the next one, even when a check fails halfway.
void tst_UnsavedChanges::cleanup()
{
    Tr::setDisplayLanguage(Tr::English);
}

void tst_UnsavedChanges::watcherConnectsEachKindOnce_data()
{
    QTest::addColumn<QString>("kind");
    // Each name is both the row's title and the key controlOfKind() looks up, so a new kind has to
    // be added in both places.
    for (const char* kind : { "QCheckBox", "QGroupBox", "MCheckBox", "QLineEdit", "QTextEdit", "QRadioButton", "QSpinBox", "QComboBox",
             "QListWidget", "QSlider", "checkable QPushButton", "MSpinBox", "MDateEdit", "MTextField" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void tst_UnsavedChanges::watcherConnectsEachKindOnce()
{
    QFETCH(QString, kind);
    QWidget parent;
    auto [control, change] = controlOfKind(kind, &parent);
    QVERIFY(control != nullptr);
    UiControlChangeWatcher watcher(nullptr);
    QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
    LogCapture log;
    watcher.watch(control);
    // An unsupported kind would be logged here, as watcherRefuses() shows, so an empty log means
    // the control was accepted.
    QCOMPARE(log.count(), 0);
    change();
    // Once: a check box or radio button is connected by its own row only,
    // not again as a button.
    QCOMPARE(changed.count(), 1);
}

void tst_UnsavedChanges::watcherRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("logged");
    QTest::newRow("label") << QStringLiteral("QLabel") << QStringLiteral("Unhandled type: QLabel");
    QTest::newRow("double spin box") << QStringLiteral("QDoubleSpinBox") << QStringLiteral("Unhandled type: QDoubleSpinBox");
    // The null kind matches neither name in the test, so the control stays nullptr and is passed
    // to watch() as such.
    QTest::newRow("null") << QString() << QStringLiteral("nullptr encountered");
}

void tst_UnsavedChanges::watcherRefuses()
{
    QFETCH(QString, kind);
    QFETCH(QString, logged);
    QWidget parent;
    QWidget* control = nullptr;
    if (kind == QLatin1String("QLabel"))
        control = new QLabel(&parent);
    else if (kind == QLatin1String("QDoubleSpinBox"))
        control = new QDoubleSpinBox(&parent);
    UiControlChangeWatcher watcher(nullptr);
    QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
    {
        // The capture is read inside its own scope, so it covers the watch() call and nothing
        // logged by the later steps.
        LogCapture log;
        watcher.watch(control);
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { logged });
    }
    // Null for the label and the null row, so only the double spin box is changed. Going from 0 to
    // 3 makes it emit its own signal, which must not reach the watcher.
    if (auto* spinBox = qobject_cast<QDoubleSpinBox*>(control))
        spinBox->setValue(3);
    QCOMPARE(changed.count(), 0);
}

void tst_UnsavedChanges::watchingTwiceConnectsTwice()
{
    QWidget parent;
    auto* first = new QLineEdit(&parent);
    auto* second = new QSlider(&parent);
    UiControlChangeWatcher watcher(nullptr);
    QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
    // The line edit is listed twice and gets two connections, so its one edit counts 2; the
    // slider's single connection then brings the total to 3.
    watcher.watch({ first, second, first });
    first->setText(QStringLiteral("a"));
    QCOMPARE(changed.count(), 2);
    second->setValue(2);
    QCOMPARE(changed.count(), 3);
}

void tst_UnsavedChanges::untouchedWindowClosesAtOnce()
{
    GuardedWindow fixture;
    // Building the fixture, with watching and showing, must not count as an edit.
    QVERIFY(!fixture.guard->hasUnsavedChanges());
    QVERIFY(fixture.window->close());
    QVERIFY(!fixture.window->isVisible());
    QVERIFY(fixture.boxes().isEmpty());
}

void tst_UnsavedChanges::editedWindowAsks()
{
    GuardedWindow fixture;
    // Five key presses change the text five times, yet only one box follows, because a box comes
    // from the close and not from the edit.
    QTest::keyClicks(fixture.edit, QStringLiteral("hello"));
    QVERIFY(fixture.guard->hasUnsavedChanges());
    QVERIFY(!fixture.window->close());
    QVERIFY(fixture.window->isVisible());
    QCOMPARE(fixture.boxes().size(), 1);
    QTRY_VERIFY(fixture.boxes().first()->isVisible());
}

void tst_UnsavedChanges::dontSaveDeletesTheWindow()
{
    GuardedWindow fixture;
    QSignalSpy saveRequested(fixture.guard, &UnsavedChangesGuard::saveRequested);
    fixture.edit->setText(QStringLiteral("edited"));
    fixture.window->close();
    fixture.boxes().first()->dontSaveAction()->trigger();
    // The guard's window may be deleted only after trigger() returns, so this runs the event loop
    // until the QPointer clears. From here on edit and guard must not be touched.
    QTRY_VERIFY(fixture.window.isNull());
    QCOMPARE(saveRequested.count(), 0);
}

void tst_UnsavedChanges::saveKeepsTheWindowAndNextClosePasses()
{
    GuardedWindow fixture;
    QSignalSpy saveRequested(fixture.guard, &UnsavedChangesGuard::saveRequested);
    fixture.edit->setText(QStringLiteral("edited"));
    fixture.window->close();
    // A QPointer, so that the box's deletion can be observed below.
    QPointer<UnsavedChangesBox> box = fixture.boxes().first();
    box->saveAction()->trigger();
    QCOMPARE(saveRequested.count(), 1);
    // Nothing here handles saveRequested, so the guard marks the window clean on its own once the
    // answer is given, without waiting for a save to be confirmed.
    QVERIFY(!fixture.guard->hasUnsavedChanges());
    QTRY_VERIFY(box.isNull());
    QVERIFY(fixture.window->isVisible());

    // Save leaves the window open; the close has to be asked for again and now passes without a
    // new box or a second save request.
    QVERIFY(fixture.window->close());
    QVERIFY(fixture.boxes().isEmpty());
    QCOMPARE(saveRequested.count(), 1);
}

void tst_UnsavedChanges::eachRefusedCloseAsksAgain()
{
    GuardedWindow fixture;
    fixture.edit->setText(QStringLiteral("edited"));
    QVERIFY(!fixture.window->close());
    // The first box is still unanswered; it is neither reused nor does it let the second close
    // through.
    QVERIFY(!fixture.window->close());
    QCOMPARE(fixture.boxes().size(), 2);
}

void tst_UnsavedChanges::dismissedBoxKeepsTheWindowDirty()
{
    GuardedWindow fixture;
    fixture.edit->setText(QStringLiteral("edited"));
    fixture.window->close();
    // Removes the box without triggering an action. It leaves the window's children at once, so
    // the single box counted below is the one from the second close.
    delete fixture.boxes().first();
    QVERIFY(fixture.guard->hasUnsavedChanges());
    QVERIFY(!fixture.window->close());
    QCOMPARE(fixture.boxes().size(), 1);
}

// Staying is an answer the box shows; Save is the one it proposes.
void tst_UnsavedChanges::cancelStaysWithTheChanges()
{
    GuardedWindow fixture;
    QSignalSpy saveRequested(fixture.guard, &UnsavedChangesGuard::saveRequested);
    fixture.edit->setText(QStringLiteral("edited"));
    fixture.window->close();
    QPointer<UnsavedChangesBox> box = fixture.boxes().first();
    QVERIFY(MAction::isDefault(box->saveAction()));
    QVERIFY(!MAction::isDefault(box->dontSaveAction()));
    QVERIFY(!MAction::isDefault(box->cancelAction()));
    // Throwing the changes away reads as the destructive answer.
    QVERIFY(MAction::isDestructive(box->dontSaveAction()));
    QVERIFY(!MAction::isDestructive(box->saveAction()));
    QSignalSpy done(box.data(), &UnsavedChangesBox::done);
    box->cancelAction()->trigger();
    QTRY_VERIFY(box.isNull());
    // Cancel removes the box without emitting done, so no answer is reported and the changes stay
    // marked as unsaved.
    QCOMPARE(done.count(), 0);
    QCOMPARE(saveRequested.count(), 0);
    QVERIFY(fixture.window->isVisible());
    QVERIFY(fixture.guard->hasUnsavedChanges());
}

void tst_UnsavedChanges::boxTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("dontSave");
    // The expected texts use "\r\n" line ends, and the comparison is exact.
    const QString englishText = QStringLiteral("You have unsaved changes.\r\n\r\nDo you want to save them?");
    QTest::newRow("English") << int(Tr::English) << QStringLiteral("Unsaved changes") << englishText << QStringLiteral("Save")
                             << QStringLiteral("Don't Save");
    // No Vietnamese texts of its own: English title and text, Vietnamese answers.
    QTest::newRow("Vietnamese") << int(Tr::Vietnamese) << QStringLiteral("Unsaved changes") << englishText << QStringLiteral("Lưu")
                                << QStringLiteral("Không lưu");
    QTest::newRow("German") << int(Tr::German) << QStringLiteral("Ungespeicherte Änderungen")
                            << QStringLiteral("Sie haben ungespeicherte Änderungen.\r\n\r\nMöchten Sie sie speichern?")
                            << QStringLiteral("Speichern") << QStringLiteral("Nicht speichern");
}

void tst_UnsavedChanges::boxTexts()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, save);
    QFETCH(QString, dontSave);
    // Set before the box is built, so that it is created in the row's language.
    Tr::setDisplayLanguage(Tr::LanguageId(language));
    QWidget window;
    auto* box = new UnsavedChangesBox(&window);
    QCOMPARE(box->findChild<mmenu_impl::MMenuTitleWidget*>(QStringLiteral("MMenuTitleWidget"))->label()->text(), title);
    // The label carries the text with one line break before and one after it, so these are added
    // to the expected text and not to each row.
    QCOMPARE(box->findChild<mmenu_impl::MMenuTextWidget*>()->label()->text(), QStringLiteral("\r\n") + text + QStringLiteral("\r\n"));
    QCOMPARE(box->saveAction()->text(), save);
    QCOMPARE(box->dontSaveAction()->text(), dontSave);
}

TALVORA_TEST_CLASS(tst_UnsavedChanges)
#include "tst_unsavedchanges.moc"
