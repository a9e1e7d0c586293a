/*
 * Checks the actions that TextMessageEditor::createStandardAction makes for Cut up to SelectAll:
 * their text, shortcut and icon, when they are enabled, and what triggering them does. Each test
 * builds an EditorFixture and an Actions set for its editor, changes the editor, its config or the
 * clipboard, and reads the actions' state or the editor's text back. The clipboard belongs to the
 * whole application and keeps its content between tests, so tests that look at Paste fill it
 * first.
 */
#include "text_message_editor_gui/src/impl/msg.h"

#include "editortesthelpers.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/maction.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

using namespace text_message_editor_tests;
using text_message_editor_gui_impl::Msg;

class tst_StandardActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionsCarryTextShortcutAndIcon_data();
    void actionsCarryTextShortcutAndIcon();
    void selectionEnablesCutAndCopy();
    void pasteFollowsTheClipboard();
    void undoAndRedoFollowTheHistory();
    void disablingTheEditorDisablesAll();
    void triggeringRunsTheOperationAndFocuses();
    void actionsOutliveTheirEditor();
};

namespace {

struct Actions
{
    // Walks the enum values as plain integers, so the standard actions must stay contiguous from
    // Cut to SelectAll.
    explicit Actions(TextMessageEditor* editor)
    {
        for (int kind = TextMessageEditor::Cut; kind <= TextMessageEditor::SelectAll; ++kind)
            all.append(editor->createStandardAction(TextMessageEditor::StandardAction(kind), &owner));
    }
    // Uses the enum value itself as the list index, which works only while Cut is 0. If Cut were
    // 1, every lookup would return the next action's pointer.
    QAction* operator[](TextMessageEditor::StandardAction kind) const { return all.at(kind); }
    // Takes a snapshot in enum order, so two states of all the actions can be compared in one
    // QCOMPARE.
    QList<bool> enabled() const
    {
        QList<bool> states;
        for (const QAction* action : all)
            states.append(action->isEnabled());
        return states;
    }

    // Parent of the actions, so they are deleted with this struct and not with the editor.
    // actionsOutliveTheirEditor depends on that.
    QObject owner;
    QList<QAction*> all; // Owned by owner.
};

} // namespace

void tst_StandardActions::actionsCarryTextShortcutAndIcon_data()
{
    // The enum travels as int, which needs no meta-type declaration, and is cast back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    // Holds a name that the test maps to a glyph, so a new name here also needs an entry in that
    // map.
    QTest::addColumn<QString>("icon");

    QTest::newRow("cut") << int(TextMessageEditor::Cut) << Msg::cut() << QKeySequence(QKeySequence::Cut) << "cut";
    QTest::newRow("copy") << int(TextMessageEditor::Copy) << Msg::copy() << QKeySequence(QKeySequence::Copy) << "copyText";
    QTest::newRow("paste") << int(TextMessageEditor::Paste) << Msg::paste() << QKeySequence(QKeySequence::Paste) << "paste";
    QTest::newRow("undo") << int(TextMessageEditor::Undo) << Msg::undo() << QKeySequence(QKeySequence::Undo) << "undo";
    QTest::newRow("redo") << int(TextMessageEditor::Redo) << Msg::redo() << QKeySequence(QKeySequence::Redo) << "redo";
    QTest::newRow("select all") << int(TextMessageEditor::SelectAll) << Msg::selectAll() << QKeySequence(QKeySequence::SelectAll)
                                << "selectAll";
}

void tst_StandardActions::actionsCarryTextShortcutAndIcon()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, icon);
    EditorFixture fixture;
    Actions actions(fixture.editor);
    const QAction* action = actions[TextMessageEditor::StandardAction(kind)];
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    const QHash<QString, const SvgIcon*> glyphs { { "cut", &Glyphs::cut() }, { "copyText", &Glyphs::copyText() },
        { "paste", &Glyphs::paste() }, { "undo", &Glyphs::undo() }, { "redo", &Glyphs::redo() }, { "selectAll", &Glyphs::selectAll() } };
    // Icons are compared by value. The lookup gives null for a name without an entry, and it is
    // dereferenced here.
    QVERIFY(MAction::svgIcon(action) == *glyphs.value(icon));
}

void tst_StandardActions::selectionEnablesCutAndCopy()
{
    EditorFixture fixture;
    Actions actions(fixture.editor);
    QVERIFY(!actions[TextMessageEditor::Cut]->isEnabled());
    QVERIFY(!actions[TextMessageEditor::Copy]->isEnabled());
    // The range 0-2 covers "te". Typing alone leaves no selection, so it is the second step that
    // has to enable both actions.
    play(fixture, QStringLiteral("type:text|select:0-2"));
    QVERIFY(actions[TextMessageEditor::Cut]->isEnabled());
    QVERIFY(actions[TextMessageEditor::Copy]->isEnabled());
    // Moving the cursor drops the selection, and both actions must follow without being created
    // again.
    play(fixture, QStringLiteral("move:1"));
    QVERIFY(!actions[TextMessageEditor::Cut]->isEnabled());
    QVERIFY(!actions[TextMessageEditor::Copy]->isEnabled());
}

void tst_StandardActions::pasteFollowsTheClipboard()
{
    EditorFixture fixture;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("some text"));
    // Created after the clipboard was filled, so the first check covers the initial state and the
    // later ones cover updates on clipboard changes.
    Actions actions(fixture.editor);
    QVERIFY(actions[TextMessageEditor::Paste]->isEnabled());
    // The clipboard takes ownership in setMimeData, so this is not deleted here.
    auto* html = new QMimeData;
    // Sets markup without a plain text format, which must not be enough to enable Paste.
    html->setHtml(QStringLiteral("<b>only markup</b>"));
    clipboard->setMimeData(html);
    QVERIFY(!actions[TextMessageEditor::Paste]->isEnabled());
    clipboard->setImage(QImage(2, 2, QImage::Format_RGB32));
    QVERIFY(actions[TextMessageEditor::Paste]->isEnabled());
    // Changed before the next image is set, so that the clipboard change is judged under the new
    // setting. The same kind of content that enabled Paste above must now disable it.
    fixture.config.m_sendFilesAllowed = false;
    clipboard->setImage(QImage(3, 3, QImage::Format_RGB32));
    QVERIFY(!actions[TextMessageEditor::Paste]->isEnabled());
}

void tst_StandardActions::undoAndRedoFollowTheHistory()
{
    EditorFixture fixture;
    Actions actions(fixture.editor);
    QVERIFY(!actions[TextMessageEditor::Undo]->isEnabled());
    QVERIFY(!actions[TextMessageEditor::Redo]->isEnabled());
    play(fixture, QStringLiteral("type:a"));
    QVERIFY(actions[TextMessageEditor::Undo]->isEnabled());
    play(fixture, QStringLiteral("undo"));
    QVERIFY(!actions[TextMessageEditor::Undo]->isEnabled());
    QVERIFY(actions[TextMessageEditor::Redo]->isEnabled());
    // Replacing the text from code must discard the step that could still be redone.
    fixture.editor->setText(QStringLiteral("fresh"));
    QVERIFY(!actions[TextMessageEditor::Redo]->isEnabled());
}

void tst_StandardActions::disablingTheEditorDisablesAll()
{
    EditorFixture fixture;
    QGuiApplication::clipboard()->setText(QStringLiteral("some text"));
    // Typing "cd" after the undo discards the redo step, and the selection enables Cut and Copy.
    // That leaves Redo, the fifth value below, as the single disabled action.
    play(fixture, QStringLiteral("type:ab|undo|type:cd|select:0-1"));
    Actions actions(fixture.editor);
    QCOMPARE(actions.enabled(), (QList<bool> { true, true, true, true, false, true }));
    fixture.host->setEnabled(false);
    QCOMPARE(actions.enabled(), (QList<bool> { false, false, false, false, false, false }));
    // Enabling the host again must bring back each action's own state, not switch everything on:
    // Redo stays disabled.
    fixture.host->setEnabled(true);
    QCOMPARE(actions.enabled(), (QList<bool> { true, true, true, true, false, true }));
    fixture.editor->setEnabled(false);
    QCOMPARE(actions.enabled(), (QList<bool> { false, false, false, false, false, false }));
}

void tst_StandardActions::triggeringRunsTheOperationAndFocuses()
{
    EditorFixture fixture;
    QClipboard* clipboard = QGuiApplication::clipboard();
    Actions actions(fixture.editor);
    play(fixture, QStringLiteral("type:one :)"));
    const auto trigger = [&](TextMessageEditor::StandardAction kind) {
        // Takes the focus away from the text field first, so that its return can be credited to
        // the action. The check retries because focus may arrive later through the event loop.
        fixture.host->setFocus();
        actions[kind]->trigger();
        QTRY_VERIFY(fixture.textEditor->hasFocus());
    };
    // From here each step works on what the one before left: Copy and Cut need this selection,
    // Undo needs the cut, and Redo needs the undo.
    trigger(TextMessageEditor::SelectAll);
    QCOMPARE(fixture.editor->selectedText(), QStringLiteral("one :)"));
    trigger(TextMessageEditor::Copy);
    QCOMPARE(clipboard->text(), QStringLiteral("one :)"));
    trigger(TextMessageEditor::Cut);
    QVERIFY(fixture.editor->isEmpty());
    trigger(TextMessageEditor::Undo);
    QCOMPARE(fixture.editor->text(), QStringLiteral("one :)"));
    trigger(TextMessageEditor::Redo);
    QVERIFY(fixture.editor->isEmpty());
    // Replaces what Cut and Copy left on the clipboard, so the final text can only come from this
    // paste.
    clipboard->setText(QStringLiteral("pasted"));
    trigger(TextMessageEditor::Paste);
    QCOMPARE(fixture.editor->text(), QStringLiteral("pasted"));
}

void tst_StandardActions::actionsOutliveTheirEditor()
{
    // Held by pointer so that the editor can be destroyed while the actions are still in scope.
    auto fixture = std::make_unique<EditorFixture>();
    QGuiApplication::clipboard()->setText(QStringLiteral("some text"));
    Actions actions(fixture->editor);
    const QList<bool> before = actions.enabled();
    fixture.reset();
    // With the editor gone, triggering must be harmless. Text on the clipboard enabled Paste
    // beforehand, so at least that trigger is really delivered.
    for (QAction* action : std::as_const(actions.all))
        action->trigger();
    // A clipboard change after the editor's end must neither crash nor alter the states.
    QGuiApplication::clipboard()->setText(QStringLiteral("other text"));
    QCOMPARE(actions.enabled(), before);
}

TALVORA_TEST_CLASS(tst_StandardActions)

#include "tst_standardactions.moc"
