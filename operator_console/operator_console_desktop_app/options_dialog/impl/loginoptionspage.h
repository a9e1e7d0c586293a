#pragma once

#include "options_gui_kit/optionspage.h"

class MCheckBox;
class QLineEdit;

namespace options_dialog_impl {

/// "Login": the account, the operator's login and password and whether the
/// password is remembered, in the profile's "login" section. Edits wait for
/// OK or Apply.
class LoginOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit LoginOptionsPage(OptionsWidget* widget);

    void adjustControls() override;
    void load(bool useDefaults) override;
    void save() override;

private:
    void layoutControls();

    QLineEdit* m_accountNameLineEdit; // Owned through the parent chain.
    QLineEdit* m_operatorLoginLineEdit;
    QLineEdit* m_operatorPasswordLineEdit;
    MCheckBox* m_showPasswordCheckBox;
    MCheckBox* m_rememberPasswordCheckBox;
};

} // namespace options_dialog_impl
