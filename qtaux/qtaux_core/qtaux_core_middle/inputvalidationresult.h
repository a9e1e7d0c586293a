#pragma once

#include <QString>

/// The outcome of checking a field's text: whether it passed, the text, and
/// the message to show under the field with its colour.
class InputValidationResult
{
public:
    /// Not valid, everything empty.
    InputValidationResult() = default;
    InputValidationResult(bool valid, const QString& text, const QString& message, const QString& color);

    bool isValid() const { return m_valid; }
    const QString& text() const { return m_text; }
    /// Empty when valid.
    const QString& message() const { return m_message; }
    /// A colour name such as "#ff0000".
    const QString& color() const { return m_color; }

private:
    bool m_valid = false;
    QString m_text;
    QString m_message;
    QString m_color;
};
