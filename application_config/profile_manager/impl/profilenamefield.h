#pragma once

#include "qtaux_core_middle/abstractinputvalidator.h"
#include "qtaux_widgets_base/mtextfield.h"

class ProfileManagerNeeds;

namespace profile_manager_impl {

/// Decides which profile names are acceptable: 1 to 32 printable ASCII
/// characters, no "/" or "\" (they separate the settings store's groups), no
/// leading, trailing or doubled space, and no name that exists already in
/// any letter case.
class ProfileNameInputValidator : public AbstractInputValidator
{
    Q_OBJECT

public:
    static constexpr int MinLength = 1;
    static constexpr int MaxLength = 32;

    explicit ProfileNameInputValidator(QObject* parent);

    InputValidationResult validate(const QString& text) const override;
    QString requirements() const override;
};

/// The labelled name field of the create and rename dialogs.
class ProfileNameField : public MTextField
{
    Q_OBJECT

public:
    enum Mode
    {
        Create = 0,
        Rename = 1,
    };

    /// In Create mode the information button explains what creating does;
    /// in Rename mode it gives the name rules.
    ProfileNameField(Mode mode, ProfileManagerNeeds* needs, QWidget* parent);
};

} // namespace profile_manager_impl
