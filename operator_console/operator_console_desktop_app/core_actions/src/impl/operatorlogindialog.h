#pragma once

#include <QWidget>

class LoginConfig;
class MButton;
class MCheckBox;
class MScrollArea;
class MTextField;
class ProfileUpdatedEvent;
class QLabel;
class ViewContext;

namespace core_actions_impl {

/// Where the operator enters the profile's account name, login and password
/// and starts the connection. Mirrors the profile's login section while open.
class OperatorLoginDialog : public QWidget
{
public:
    explicit OperatorLoginDialog(ViewContext* viewContext);

    QSize sizeHint() const override;

private:
    void layoutControls();
    void connectControls();
    void saveControls(LoginConfig* config) const;
    void loadControls(const LoginConfig& config);
    void adjustControls();
    void updateAppearance();
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void login();
    void onLabelLinkActivated(const QString& link);

    ViewContext* m_viewContext; // Not owned.
    MTextField* m_companyLoginField; // Owned (child), like every widget below.
    MTextField* m_operatorLoginField;
    MTextField* m_operatorPasswordField;
    MCheckBox* m_showPasswordCheckBox;
    MCheckBox* m_rememberPasswordCheckBox;
    QLabel* m_newAccountLabel;
    QLabel* m_passwordRecoveryLabel;
    MButton* m_loginButton;
    MButton* m_cancelButton;
    MScrollArea* m_formArea = nullptr; // The form above the buttons.
};

} // namespace core_actions_impl
