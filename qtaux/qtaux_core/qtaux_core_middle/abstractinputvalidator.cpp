/*
 * Checks a text against a minimum and a maximum length and words the outcome in the display
 * language. The message templates carry numbered markers that validate() and requirements() fill
 * with the limits. A template is fetched anew for each message, so a validator created before a
 * language switch still answers in the new language.
 */
#include "qtaux_core_middle/abstractinputvalidator.h"

#include "qtaux_core_base/tr.h"

namespace {

// Handed over with a passing result too, where the message is empty.
const QString MessageColor = QStringLiteral("#ff0000");

// No Vietnamese: the English text stands in for it.

const QString& minimumText()
{
    // Each translation must keep its %1, since arg() puts the limit there. arg() returns a new
    // string, so the shared template stays unchanged.
    static const Tr m {
        { Tr::German, QStringLiteral("Muss mindestens %1 Zeichen enthalten") },
        { Tr::English, QStringLiteral("Must be at least %1 characters") },
        { Tr::Spanish, QStringLiteral("Debe tener al menos %1 caracteres") },
        { Tr::French, QStringLiteral("Doit contenir au moins %1 caractères") },
        { Tr::Hungarian, QStringLiteral("Legalább %1 karakterből kell állnia") },
        { Tr::Romanian, QStringLiteral("Trebuie să aibă cel puțin %1 caractere") },
        { Tr::Russian, QStringLiteral("Должно быть не менее %1 символов") },
        { Tr::Turkish, QStringLiteral("En az %1 karakter olmalıdır") },
        { Tr::Ukrainian, QStringLiteral("Має бути не менше %1 символів") },
        { Tr::Chinese, QStringLiteral("必须至少包含%1个字符") },
    };
    return m.text();
}

const QString& maximumText()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Darf höchstens %1 Zeichen lang sein") },
        { Tr::English, QStringLiteral("Must be max %1 characters long") },
        { Tr::Spanish, QStringLiteral("Debe tener como máximo %1 caracteres") },
        { Tr::French, QStringLiteral("Doit contenir au maximum %1 caractères") },
        { Tr::Hungarian, QStringLiteral("Legfeljebb %1 karakter hosszú lehet") },
        { Tr::Romanian, QStringLiteral("Trebuie să aibă maximum %1 caractere") },
        { Tr::Russian, QStringLiteral("Должно быть не более %1 символов") },
        { Tr::Turkish, QStringLiteral("En fazla %1 karakter uzunluğunda olmalıdır") },
        { Tr::Ukrainian, QStringLiteral("Має бути максимум %1 символів") },
        { Tr::Chinese, QStringLiteral("最多包含%1个字符") },
    };
    return m.text();
}

const QString& requirementText()
{
    // Both markers are needed in each translation, but their order in the sentence is free because
    // arg() goes by number.
    static const Tr m {
        { Tr::German, QStringLiteral("Das Feld muss zwischen %1 und %2 Zeichen lang sein") },
        { Tr::English, QStringLiteral("Field must be between %1 and %2 characters long") },
        { Tr::Spanish, QStringLiteral("El campo debe tener entre %1 y %2 caracteres") },
        { Tr::French, QStringLiteral("Le champ doit contenir entre %1 et %2 caractères") },
        { Tr::Hungarian, QStringLiteral("A mező hossza %1 és %2 karakter között kell legyen") },
        { Tr::Romanian, QStringLiteral("Câmpul trebuie să aibă între %1 și %2 de caractere") },
        { Tr::Russian, QStringLiteral("Поле должно иметь длину от %1 до %2 символов") },
        { Tr::Turkish, QStringLiteral("Alanın uzunluğu %1 ile %2 karakter arasında olmalıdır") },
        { Tr::Ukrainian, QStringLiteral("Поле має мати довжину від %1 до %2 символів") },
        { Tr::Chinese, QStringLiteral("字段长度必须介于 %1 到 %2 个字符之间") },
    };
    return m.text();
}

} // namespace

// The limits are not compared here, so the caller must pass a minimum no greater than the maximum.
// With 5 and 3, a text of 4 fails the first check, one of 5 the last, and nothing passes.
AbstractInputValidator::AbstractInputValidator(qint32 minLength, qint32 maxLength, QObject* parent)
    : QObject(parent)
    , m_minLength(minLength)
    , m_maxLength(maxLength)
{ }

InputValidationResult AbstractInputValidator::validate(const QString& text) const
{
    // Nothing is trimmed, so spaces count, and a character outside the basic plane, such as most
    // emoji, counts as two.
    const qsizetype length = text.size();
    // With limits 1 and 20, an empty text stops here, 20 units pass below and 21 reach the maximum
    // message.
    if (length < m_minLength)
        return InputValidationResult(false, text, minimumText().arg(m_minLength), MessageColor);
    if (length <= m_maxLength)
        return InputValidationResult(true, text, QString(), MessageColor);
    return InputValidationResult(false, text, maximumText().arg(m_maxLength), MessageColor);
}

QString AbstractInputValidator::requirements() const
{
    // The first arg() fills the lowest marker, giving "between 1 and %2", and the second fills the
    // one left.
    return requirementText().arg(m_minLength).arg(m_maxLength);
}
