#pragma once

/// Which of Enter, Ctrl+Enter and Shift+Enter sends a message and which breaks
/// the line. Stored per profile as its integer value.
class EnterKeyBehavior
{
public:
    enum Value : int
    {
        SendByEnterNewLineByCtrlOrShiftEnter = 0,
        SendByEnterNewLineByCtrlEnter = 1,
        SendByEnterNewLineByShiftEnter = 2,
        NewLineByEnterSendByCtrlOrShiftEnter = 3,
        NewLineByEnterSendByCtrlEnter = 4,
        NewLineByEnterSendByShiftEnter = 5,
        /// No key combination sends.
        NewLineByEnterOnly = 6,
    };

    EnterKeyBehavior(Value value);

    /// 0 to 6 give that value; any other number is logged and gives 0.
    static EnterKeyBehavior fromInt(int value);

    bool operator==(const EnterKeyBehavior& other) const = default;

    Value value;
};
