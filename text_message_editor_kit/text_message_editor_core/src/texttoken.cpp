/*
 * Builds a token that is not null, even when its text is empty.
 */
#include "text_message_editor_core/src/texttoken.h"

TextToken::TextToken(Type type, const QString& text, int startPos)
    : m_isNull(false)
    , m_type(type)
    , m_text(text)
    , m_startPos(startPos)
{ }
