/*
 * Turns a key press and the configured behaviour into send, line break or default handling. The
 * two yes-or-no queries check the key first and then compare the result of one shared switch, so
 * they cannot both be true for the same event and configuration. No state is kept: the
 * configuration is read anew on each decision.
 */
#include "text_message_editor_gui/src/enterkeybehaviorexecutor.h"

#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

#include <QKeyEvent>

namespace {

// Qt reports the main key as Key_Return and the keypad's as Key_Enter.
bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

EnterKeyBehaviorExecutor::RequestedAction EnterKeyBehaviorExecutor::requestedAction(
    const QKeyEvent* event, const TextMessageEditorViewConfig* config)
{
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Ctrl+Shift sets none of these three flags. The CtrlOrShift behaviours treat it as a modified
    // press; the others return DefaultAction.
    const bool neither = !shift && !ctrl;
    const bool ctrlOnly = ctrl && !shift;
    const bool shiftOnly = shift && !ctrl;
    switch (config->enterKeyBehavior().value) {
    case EnterKeyBehavior::SendByEnterNewLineByCtrlOrShiftEnter:
        return neither ? SendMessage : InsertNewLine;
    case EnterKeyBehavior::SendByEnterNewLineByCtrlEnter:
        return neither ? SendMessage : (ctrlOnly ? InsertNewLine : DefaultAction);
    case EnterKeyBehavior::SendByEnterNewLineByShiftEnter:
        return neither ? SendMessage : (shiftOnly ? InsertNewLine : DefaultAction);
    case EnterKeyBehavior::NewLineByEnterSendByCtrlOrShiftEnter:
        return neither ? InsertNewLine : SendMessage;
    case EnterKeyBehavior::NewLineByEnterSendByCtrlEnter:
        return neither ? InsertNewLine : (ctrlOnly ? SendMessage : DefaultAction);
    case EnterKeyBehavior::NewLineByEnterSendByShiftEnter:
        return neither ? InsertNewLine : (shiftOnly ? SendMessage : DefaultAction);
    case EnterKeyBehavior::NewLineByEnterOnly:
        return neither ? InsertNewLine : DefaultAction;
    }
    return DefaultAction;
}

bool EnterKeyBehaviorExecutor::isSendRequested(const QKeyEvent* event, const TextMessageEditorViewConfig* config)
{
    // Without the key test, a plain letter would count as a send in the SendByEnter behaviours.
    return isEnterKey(event) && requestedAction(event, config) == SendMessage;
}

bool EnterKeyBehaviorExecutor::isNewLineRequested(const QKeyEvent* event, const TextMessageEditorViewConfig* config)
{
    return isEnterKey(event) && requestedAction(event, config) == InsertNewLine;
}
