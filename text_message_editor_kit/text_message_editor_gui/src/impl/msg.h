#pragma once

#include <QString>

namespace text_message_editor_gui_impl {

/// The message editor's texts in the display language.
class Msg
{
public:
    static const QString& sendByEnter();
    static const QString& newLineByEnter();
    static const QString& sendByCtrlEnter();
    static const QString& newLineByShiftEnter();
    static const QString& newLineByCtrlEnter();
    static const QString& sendByShiftEnter();
    static const QString& addWordToUserDictionary();
    /// Stands where the suggestions will be while the spell checker looks for them.
    static const QString& findingSuggestions();
    static const QString& cut();
    static const QString& copy();
    static const QString& paste();
    static const QString& undo();
    static const QString& redo();
    static const QString& selectAll();
};

} // namespace text_message_editor_gui_impl
