/*
 * Stores the four parts of a check's outcome exactly as the caller gives them.
 */
#include "qtaux_core_middle/inputvalidationresult.h"

InputValidationResult::InputValidationResult(bool valid, const QString& text, const QString& message, const QString& color)
    : m_valid(valid)
    , m_text(text)
    , m_message(message)
    , m_color(color)
{ }
