/*
 * Filters a typed login name down to lower-case a-z, digits, '_' and '-', and reports whether
 * anything had to be dropped. The base class judges the text first, constructed with the limits 1
 * and 20; the character filter runs after it passes. Each result carries the text to keep, so "Ab
 * c!" fails with "abc" and "Ab_1" passes as "ab_1".
 */
#include "core_actions/src/impl/loginnamesinputvalidator.h"

namespace core_actions_impl {

namespace {

const QString MessageColor = QStringLiteral("#ff0000");

bool isAllowed(QChar lowerCase)
{
    const char16_t c = lowerCase.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

} // namespace

LoginNamesInputValidator::LoginNamesInputValidator(QObject* parent)
    : AbstractInputValidator(MinLength, MaxLength, parent)
{ }

InputValidationResult LoginNamesInputValidator::validate(const QString& text) const
{
    // A text the base refuses is returned cut to 20 characters but unfiltered, in its original
    // case, with the base's message.
    const InputValidationResult base = AbstractInputValidator::validate(text);
    if (!base.isValid())
        return InputValidationResult(false, text.left(MaxLength), base.message(), MessageColor);

    QString accepted;
    bool allAllowed = true;
    for (const QChar c : text) {
        const QChar lower = c.toLower();
        if (isAllowed(lower))
            accepted.append(lower);
        else
            allAllowed = false;
    }
    if (!allAllowed)
        return InputValidationResult(false, accepted, QStringLiteral("Use only Latin letters and numbers, '_' or '-'."), MessageColor);
    return InputValidationResult(true, accepted, QString(), MessageColor);
}

QString LoginNamesInputValidator::requirements() const
{
    return QStringLiteral("Names in login credentials must be unique, from %1 to %2 characters long, contain only Latin letters and "
                          "numbers, '_' or '-'.")
        .arg(minLength())
        .arg(maxLength());
}

} // namespace core_actions_impl
