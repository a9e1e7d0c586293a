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

    /// The name the field starts with when it renames a profile: kept as it
    /// is, it is not acceptable (nothing to rename) but no mistake either, so
    /// it gets no message.
    void setUnchangedName(const QString& name) { m_unchangedName = name; }

private:
    QString m_unchangedName;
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

    /// Starts the field with the profile's current name, which it does not
    /// call a name in use.
    void setUnchangedName(const QString& name);

private:
    ProfileNameInputValidator* m_validator; // Owned through the parent chain.
};

} // namespace profile_manager_impl
