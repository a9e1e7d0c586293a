#pragma once

#include "config/configsectiontemplate.h"

#include <QString>

class Profile;

/// Per profile: what the console signs in with. Logins are stored in lower
/// case; the password goes to the credential store, and only while it is to
/// be remembered.
class LoginConfig : public config_impl::ConfigSectionTemplate<LoginConfig>
{
public:
    static const QString ClassName;
    static constexpr int MaxLoginLength = 32;

    LoginConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const LoginConfig& getFrom(const Profile* profile);

    bool operator==(const LoginConfig& other) const;
    bool operator!=(const LoginConfig& other) const { return !(*this == other); }

    const QString& companyLogin() const { return m_szCompanyLogin; }
    const QString& operatorLogin() const { return m_szOperatorLogin; }
    const QString& operatorPassword() const { return m_szOperatorPassword; }

    // Trimmed; the letter case is kept until the section is read again.
    void setCompanyLogin(const QString& companyLogin);
    void setOperatorLogin(const QString& operatorLogin);
    void setOperatorPassword(const QString& operatorPassword);

    /// Both logins of 1 to 32 ASCII letters, digits, "-" or "_", and a password.
    bool isValidForLogin() const;

    bool m_bRememberPassword = true;

private:
    QString m_szCompanyLogin;
    QString m_szOperatorLogin;
    QString m_szOperatorPassword;
};
