#pragma once

#include "qtaux_core_middle/abstractinputvalidator.h"

namespace core_actions_impl {

/// Checks account names and operator logins as they are typed: 1 to 20
/// characters, Latin letters, digits, "_" and "-".
class LoginNamesInputValidator : public AbstractInputValidator
{
public:
    static constexpr int MinLength = 1;
    static constexpr int MaxLength = 20;

    explicit LoginNamesInputValidator(QObject* parent);

    InputValidationResult validate(const QString& text) const override;
    QString requirements() const override;
};

} // namespace core_actions_impl
