#pragma once

class QKeyEvent;
class TextMessageEditorViewConfig;

/// Applies the configured EnterKeyBehavior to a key press: whether it sends,
/// breaks the line or is left to the text edit. Only Ctrl and Shift count.
class EnterKeyBehaviorExecutor
{
public:
    enum RequestedAction
    {
        SendMessage = 0,
        InsertNewLine = 1,
        DefaultAction = 2,
    };

    /// By the event's modifiers alone; the key itself is not looked at.
    static RequestedAction requestedAction(const QKeyEvent* event, const TextMessageEditorViewConfig* config);
    /// Return or Enter, and the behaviour says send.
    static bool isSendRequested(const QKeyEvent* event, const TextMessageEditorViewConfig* config);
    /// Return or Enter, and the behaviour says break the line.
    static bool isNewLineRequested(const QKeyEvent* event, const TextMessageEditorViewConfig* config);
};
