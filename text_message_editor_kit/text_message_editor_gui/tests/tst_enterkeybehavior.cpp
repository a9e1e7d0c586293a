/*
 * Checks what the Enter key does under the behavior values 0 to 6, on three levels. The executor
 * is asked directly with handmade key events and compared with a table. The editor gets key clicks
 * and is judged by its signal and its text. The settings widget is set and read through its check
 * boxes. The same values run through all three: 0 to 2 send on plain Enter, 3 to 6 break the line,
 * and Ctrl or Shift takes the other role or is left to the text edit.
 */
#include "text_message_editor_gui/src/enterkeybehaviorexecutor.h"
#include "text_message_editor_gui/src/enterkeybehaviorwidget.h"

#include "editortesthelpers.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace text_message_editor_tests;
using Action = EnterKeyBehaviorExecutor::RequestedAction;

class tst_EnterKeyBehavior : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void executorFollowsTheTable_data();
    void executorFollowsTheTable();
    void onlyEnterKeysSendOrBreak_data();
    void onlyEnterKeysSendOrBreak();
    void editorActsOnEnter_data();
    void editorActsOnEnter();

    void freshWidgetShowsSendByEnter();
    void widgetRoundTripsEveryValue_data();
    void widgetRoundTripsEveryValue();
    void lastWayToBreakTheLineStaysChecked();
    void newLineByEnterShowsTheSendBoxes();
};

namespace {

// Looks for each name inside the string, so "Ctrl+Shift" sets two flags and "none" sets no flag,
// as it contains none of the names. A misspelt name is passed over without notice.
Qt::KeyboardModifiers modifiersNamed(const QString& name)
{
    Qt::KeyboardModifiers modifiers;
    if (name.contains(QLatin1String("Ctrl")))
        modifiers |= Qt::ControlModifier;
    if (name.contains(QLatin1String("Shift")))
        modifiers |= Qt::ShiftModifier;
    if (name.contains(QLatin1String("Alt")))
        modifiers |= Qt::AltModifier;
    if (name.contains(QLatin1String("Keypad")))
        modifiers |= Qt::KeypadModifier;
    return modifiers;
}

// Finds a box by its object name, so the names used in the tests have to match those the widget
// gives its children. The result is null for a name that is not there.
MCheckBox* box(const EnterKeyBehaviorWidget& widget, const char* name)
{
    return widget.findChild<MCheckBox*>(QString::fromLatin1(name));
}

} // namespace

void tst_EnterKeyBehavior::executorFollowsTheTable_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<int>("expected");

    // A row of the table is a behavior value from 0 to 6. Ctrl+Shift has a role of its own only in
    // rows 0 and 3, where Ctrl alone and Shift alone both break the line or both send; in the
    // other rows it is the default action.
    const Action S = EnterKeyBehaviorExecutor::SendMessage;
    const Action N = EnterKeyBehaviorExecutor::InsertNewLine;
    const Action D = EnterKeyBehaviorExecutor::DefaultAction;
    // Columns: none, Ctrl, Shift, Ctrl+Shift.
    const Action table[7][4] = {
        { S, N, N, N },
        { S, N, D, D },
        { S, D, N, D },
        { N, S, S, S },
        { N, S, D, D },
        { N, D, S, D },
        { N, D, D, D },
    };
    const char* const combinations[4] = { "none", "Ctrl", "Shift", "Ctrl+Shift" };
    // Six rows for each value make 42, and the test runs each of them with both Enter keys.
    for (int behavior = 0; behavior < 7; ++behavior) {
        for (int column = 0; column < 4; ++column)
            QTest::addRow("%d %s", behavior, combinations[column]) << behavior << combinations[column] << int(table[behavior][column]);
        // No other modifier counts.
        QTest::addRow("%d Alt", behavior) << behavior << "Alt" << int(table[behavior][0]);
        // The Enter key of the number pad comes with the keypad flag. It must not count beside
        // Ctrl, or Ctrl+Enter would act differently there.
        QTest::addRow("%d Keypad+Ctrl", behavior) << behavior << "Keypad+Ctrl" << int(table[behavior][1]);
    }
}

void tst_EnterKeyBehavior::executorFollowsTheTable()
{
    QFETCH(int, behavior);
    QFETCH(QString, modifiers);
    QFETCH(int, expected);

    FakeViewConfig config;
    config.m_enterKeyBehavior = EnterKeyBehavior::fromInt(behavior);
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        const QKeyEvent event(QEvent::KeyPress, key, modifiersNamed(modifiers));
        QCOMPARE(int(EnterKeyBehaviorExecutor::requestedAction(&event, &config)), expected);
        // The two yes-or-no questions have to agree with requestedAction(): for the default action
        // both answer no.
        QCOMPARE(EnterKeyBehaviorExecutor::isSendRequested(&event, &config), expected == EnterKeyBehaviorExecutor::SendMessage);
        QCOMPARE(EnterKeyBehaviorExecutor::isNewLineRequested(&event, &config), expected == EnterKeyBehaviorExecutor::InsertNewLine);
    }
}

void tst_EnterKeyBehavior::onlyEnterKeysSendOrBreak_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("tab") << int(Qt::Key_Tab);
}

void tst_EnterKeyBehavior::onlyEnterKeysSendOrBreak()
{
    QFETCH(int, key);
    FakeViewConfig config;
    for (int behavior = 0; behavior < 7; ++behavior) {
        config.m_enterKeyBehavior = EnterKeyBehavior::fromInt(behavior);
        for (Qt::KeyboardModifiers modifiers : { Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier) }) {
            const QKeyEvent event(QEvent::KeyPress, key, modifiers);
            QVERIFY(!EnterKeyBehaviorExecutor::isSendRequested(&event, &config));
            QVERIFY(!EnterKeyBehaviorExecutor::isNewLineRequested(&event, &config));
        }
    }
}

void tst_EnterKeyBehavior::editorActsOnEnter_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("text");

    QTest::newRow("Enter sends") << 0 << int(Qt::Key_Return) << "none" << true << "hi :)";
    QTest::newRow("keypad Enter sends") << 0 << int(Qt::Key_Enter) << "Keypad" << true << "hi :)";
    QTest::newRow("Alt+Enter sends") << 0 << int(Qt::Key_Return) << "Alt" << true << "hi :)";
    QTest::newRow("Ctrl+Enter breaks the line") << 0 << int(Qt::Key_Return) << "Ctrl" << false << "hi :)\n";
    QTest::newRow("Ctrl+Shift+Enter breaks the line") << 0 << int(Qt::Key_Return) << "Ctrl+Shift" << false << "hi :)\n";
    // The text edit's own handling: a line separator within the paragraph.
    QTest::newRow("Shift+Enter left to the text edit") << 1 << int(Qt::Key_Return) << "Shift" << false << "hi :)\u2028";
    QTest::newRow("Shift+Enter does not send under value 6") << 6 << int(Qt::Key_Return) << "Shift" << false << "hi :)\u2028";
    // This is the default action again, but the text edit inserts nothing of its own for
    // Ctrl+Enter, so the text stays as it was.
    QTest::newRow("Ctrl+Enter does nothing under value 6") << 6 << int(Qt::Key_Return) << "Ctrl" << false << "hi :)";
    QTest::newRow("Enter breaks the line under value 3") << 3 << int(Qt::Key_Return) << "none" << false << "hi :)\n";
    QTest::newRow("Shift+Enter sends under value 3") << 3 << int(Qt::Key_Return) << "Shift" << true << "hi :)";
}

void tst_EnterKeyBehavior::editorActsOnEnter()
{
    QFETCH(int, behavior);
    QFETCH(int, key);
    QFETCH(QString, modifiers);
    QFETCH(bool, sent);
    QFETCH(QString, text);

    EditorFixture fixture;
    fixture.config.m_enterKeyBehavior = EnterKeyBehavior::fromInt(behavior);
    play(fixture, QStringLiteral("type:hi :)"));
    // Connected after the typing, so the count belongs to the Enter key alone.
    QSignalSpy send(fixture.editor, &TextMessageEditor::sendOrUpdateMessage);
    QTest::keyClick(fixture.textEditor, Qt::Key(key), modifiersNamed(modifiers));
    QCOMPARE(send.count(), sent ? 1 : 0);
    if (sent)
        QCOMPARE(send.first().first().toString(), QStringLiteral("hi :)"));
    // The editor keeps its content; the host clears it.
    QCOMPARE(fixture.editor->text(), text);
}

void tst_EnterKeyBehavior::freshWidgetShowsSendByEnter()
{
    EnterKeyBehaviorWidget widget(nullptr);
    QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);
    // Under value 0 Enter sends, while Ctrl+Enter and Shift+Enter break the line, which is what
    // the boxes below have to show.
    QCOMPARE(int(widget.value().value), 0);
    QVERIFY(box(widget, "sendByEnter")->isChecked());
    QVERIFY(!box(widget, "newLineByEnter")->isChecked());
    QVERIFY(box(widget, "newLineByCtrlEnter")->isChecked());
    QVERIFY(box(widget, "newLineByShiftEnter")->isChecked());
    QCOMPARE(changed.count(), 0);
}

void tst_EnterKeyBehavior::widgetRoundTripsEveryValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("from");
    // Twenty-one rows. The starting values 3 and 6 both break the line on plain Enter, but 3 lets
    // Ctrl+Enter and Shift+Enter send and 6 lets neither, so what is left over from either state
    // would show.
    for (int value = 0; value <= 6; ++value) {
        QTest::addRow("%d on a fresh widget", value) << value << -1;
        QTest::addRow("%d after 3", value) << value << 3;
        QTest::addRow("%d after 6", value) << value << 6;
    }
}

void tst_EnterKeyBehavior::widgetRoundTripsEveryValue()
{
    QFETCH(int, value);
    QFETCH(int, from);
    EnterKeyBehaviorWidget widget(nullptr);
    if (from >= 0)
        widget.setValue(EnterKeyBehavior::fromInt(from));
    // Started after the first setValue(), so the messages counted come from setting the value
    // under test, which has to be silent.
    LogCapture log;
    widget.setValue(EnterKeyBehavior::fromInt(value));
    QCOMPARE(int(widget.value().value), value);
    QCOMPARE(log.count(), 0);
    const bool sendByEnter = value <= 2;
    QCOMPARE(box(widget, "sendByEnter")->isChecked(), sendByEnter);
    QCOMPARE(box(widget, "newLineByEnter")->isChecked(), !sendByEnter);
    // isHidden() is asked because the widget is not shown here: isVisible() would be false for
    // each box, while isHidden() tells which ones the widget has hidden itself.
    for (const char* name : { "newLineByCtrlEnter", "newLineByShiftEnter" })
        QCOMPARE(box(widget, name)->isHidden(), !sendByEnter);
    for (const char* name : { "sendByCtrlEnter", "sendByShiftEnter" })
        QCOMPARE(box(widget, name)->isHidden(), sendByEnter);
}

void tst_EnterKeyBehavior::lastWayToBreakTheLineStaysChecked()
{
    EnterKeyBehaviorWidget widget(nullptr);
    QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);
    MCheckBox* ctrl = box(widget, "newLineByCtrlEnter");
    MCheckBox* shift = box(widget, "newLineByShiftEnter");
    // Value 1 remains, where only Ctrl+Enter breaks the line. Its box is disabled so that the user
    // cannot uncheck it too, which would leave no key for a new line.
    shift->setChecked(false);
    QCOMPARE(int(widget.value().value), 1);
    QVERIFY(!ctrl->isEnabled());
    QVERIFY(shift->isEnabled());
    QCOMPARE(changed.count(), 1);

    shift->setChecked(true);
    QCOMPARE(int(widget.value().value), 0);
    QVERIFY(ctrl->isEnabled());
    QCOMPARE(changed.count(), 2);
}

void tst_EnterKeyBehavior::newLineByEnterShowsTheSendBoxes()
{
    EnterKeyBehaviorWidget widget(nullptr);
    QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);
    box(widget, "newLineByEnter")->setChecked(true);
    // The two plain Enter boxes exclude each other, and each has its own pair for Ctrl and Shift:
    // checking "New line by Enter" hides the new line pair and brings up the send pair.
    QVERIFY(!box(widget, "sendByEnter")->isChecked());
    QVERIFY(box(widget, "newLineByCtrlEnter")->isHidden());
    QVERIFY(box(widget, "newLineByShiftEnter")->isHidden());
    QVERIFY(!box(widget, "sendByCtrlEnter")->isHidden());
    QVERIFY(!box(widget, "sendByShiftEnter")->isHidden());
    // One notice for the box checked, one for the radio button it unchecked.
    QCOMPARE(changed.count(), 2);
    // Under "New line by Enter" both send boxes may stay unchecked.
    QCOMPARE(int(widget.value().value), 6);
}

TALVORA_TEST_CLASS(tst_EnterKeyBehavior)

#include "tst_enterkeybehavior.moc"
