/*
 * Judges the text typed as a profile name and connects that judgement to the name field. The
 * validator runs its checks in a fixed order and returns at the first one that fails, so a text
 * gets at most one message. The field creates the validator, installs it on itself and hands it
 * the old name when a profile is renamed.
 */
#include "profile_manager/impl/profilenamefield.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/profilenamecheck.h"
#include "profile_manager/impl/msg.h"
#include "profile_manager/profilemanagerneeds.h"
#include "qtaux_widgets_base/infobutton.h"

namespace profile_manager_impl {

namespace {

const QString ErrorColor = QStringLiteral("#ff0000");

// Space (0x20) to tilde (0x7E) pass, a tab or an accented letter does not. An empty text passes.
bool isPrintableAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

} // namespace

ProfileNameInputValidator::ProfileNameInputValidator(QObject* parent)
    : AbstractInputValidator(MinLength, MaxLength, parent)
{ }

InputValidationResult ProfileNameInputValidator::validate(const QString& text) const
{
    const InputValidationResult base = AbstractInputValidator::validate(text);
    if (!base.isValid())
        return base;
    const auto refused = [&text](const QString& message) { return InputValidationResult(false, text, message, ErrorColor); };
    // An empty m_unchangedName means that nothing is being renamed. This has to come before the
    // search for the name, which would find the profile itself and report its own name as taken.
    if (!m_unchangedName.isEmpty() && text == m_unchangedName)
        return refused(QString());
    if (!isPrintableAscii(text))
        return refused(Msg::use_english_letters());
    // The name becomes a group of the settings store: no group separators.
    if (!application_config_core_impl::ProfileNameCheck::problemOf(text).isEmpty())
        return refused(Msg::do_not_use_slashes());
    if (text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')) || text.contains(QStringLiteral("  ")))
        return refused(Msg::remove_extra_spaces());
    if (ApplicationConfig::global()->findProfile(text) != nullptr)
        return refused(Msg::profile_name_in_use());
    return InputValidationResult(true, text, QString(), ErrorColor);
}

QString ProfileNameInputValidator::requirements() const
{
    return Msg::profile_name_requirements().arg(minLength()).arg(maxLength());
}

ProfileNameField::ProfileNameField(Mode mode, ProfileManagerNeeds* needs, QWidget* parent)
    : MTextField(parent)
    , m_validator(new ProfileNameInputValidator(this))
{
    setLabelText(Msg::profile_name());
    setInputValidator(m_validator);
    if (mode == Create && needs != nullptr)
        setInfoText(needs->createProfileDescription());
}

void ProfileNameField::setUnchangedName(const QString& name)
{
    // The validator learns the name first, so that a validation started by the new text already
    // knows it.
    m_validator->setUnchangedName(name);
    setText(name);
}

} // namespace profile_manager_impl
