/*
 * Hands the parent to QObject; the completing itself is left to subclasses.
 */
#include "text_message_editor_core/src/textcompleter.h"

TextCompleter::TextCompleter(QObject* parent)
    : QObject(parent)
{ }
