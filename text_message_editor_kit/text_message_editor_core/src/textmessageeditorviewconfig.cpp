/*
 * Holds the one default a host inherits: the plain context menu.
 */
#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

TextMessageEditorViewConfig::TextMessageEditorViewConfig(QObject* parent)
    : QObject(parent)
{ }

bool TextMessageEditorViewConfig::isMMenuContextMenuEnabled() const
{
    return false;
}
