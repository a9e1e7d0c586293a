/*
 * Builds the behaviour from an enumerator or from a checked integer.
 */
#include "text_message_editor_core/src/enterkeybehavior.h"

#include <QDebug>

EnterKeyBehavior::EnterKeyBehavior(Value value)
    : value(value)
{ }

EnterKeyBehavior EnterKeyBehavior::fromInt(int value)
{
    // Relies on the enumerators running without gaps from 0 to 6; one added after the last needs
    // this bound moved.
    if (value >= SendByEnterNewLineByCtrlOrShiftEnter && value <= NewLineByEnterOnly)
        return EnterKeyBehavior(Value(value));
    qCritical() << "Unexpected value:" << value;
    return EnterKeyBehavior(SendByEnterNewLineByCtrlOrShiftEnter);
}
