/*
 * Keeps a profile's sign-in data and decides whether it is complete enough to sign in. The setters
 * trim what was typed but keep its letter case; toOpts and fromOpts lower the case of both logins.
 * The password passes through toOpts only while it is to be remembered, and isValidForLogin looks
 * at the fields as they are now.
 */
#include "config/loginconfig.h"

#include "application_config_core/profile.h"

namespace {

const QString CompanyLoginKey = QStringLiteral("m_szCompanyLogin");
const QString OperatorLoginKey = QStringLiteral("m_szOperatorLogin");
const QString RememberPasswordKey = QStringLiteral("m_bRememberPassword");
const QString OperatorPasswordKey = QStringLiteral("m_szOperatorPassword");

bool isValidLogin(const QString& login)
{
    // A login of 32 characters passes and one of 33 fails.
    if (login.isEmpty() || login.size() > LoginConfig::MaxLoginLength)
        return false;
    for (const QChar c : login) {
        const char16_t u = c.unicode();
        // The ranges are spelled out because QChar::isLetterOrNumber would also accept letters
        // outside ASCII, such as "é".
        const bool valid = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
        if (!valid)
            return false;
    }
    return true;
}

} // namespace

const QString LoginConfig::ClassName = QStringLiteral("LoginConfig");

LoginConfig::LoginConfig()
    : ConfigSectionTemplate(QStringLiteral("login"))
{
    // With no keys present the remember flag falls back to true, so the password is read as well
    // and starts out empty.
    fromOpts(Opts());
}

Opts LoginConfig::toOpts() const
{
    Opts opts;
    opts.putString(CompanyLoginKey, m_szCompanyLogin.toLower());
    opts.putString(OperatorLoginKey, m_szOperatorLogin.toLower());
    opts.putBool(RememberPasswordKey, m_bRememberPassword);
    // An empty value makes the save remove the remembered one.
    opts.putString(OperatorPasswordKey, m_bRememberPassword ? m_szOperatorPassword : QString());
    return opts;
}

void LoginConfig::fromOpts(const Opts& opts)
{
    m_szCompanyLogin = opts.getString(CompanyLoginKey, QString()).trimmed();
    m_szOperatorLogin = opts.getString(OperatorLoginKey, QString()).trimmed();
    // The flag has to be read before the password, because the new value and not the former one
    // decides whether the password is replaced.
    m_bRememberPassword = opts.getBool(RememberPasswordKey, true);
    // A password that is not to be remembered is not taken from the tree;
    // the one typed in this session stays.
    if (m_bRememberPassword)
        m_szOperatorPassword = opts.getString(OperatorPasswordKey, QString()).trimmed();
    m_szCompanyLogin = m_szCompanyLogin.toLower();
    m_szOperatorLogin = m_szOperatorLogin.toLower();
}

bool LoginConfig::onSubclassEquals(const ConfigSection& other) const
{
    return *this == static_cast<const LoginConfig&>(other);
}

bool LoginConfig::operator==(const LoginConfig& other) const
{
    // The comparison minds letter case: a login typed as "Acme" differs from a stored "acme" until
    // fromOpts has run again.
    return m_szCompanyLogin == other.m_szCompanyLogin && m_szOperatorLogin == other.m_szOperatorLogin
        && m_szOperatorPassword == other.m_szOperatorPassword && m_bRememberPassword == other.m_bRememberPassword;
}

const LoginConfig& LoginConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}

void LoginConfig::setCompanyLogin(const QString& companyLogin)
{
    m_szCompanyLogin = companyLogin.trimmed();
}

void LoginConfig::setOperatorLogin(const QString& operatorLogin)
{
    m_szOperatorLogin = operatorLogin.trimmed();
}

void LoginConfig::setOperatorPassword(const QString& operatorPassword)
{
    // A password of nothing but spaces becomes empty here, and isValidForLogin then refuses it.
    m_szOperatorPassword = operatorPassword.trimmed();
}

bool LoginConfig::isValidForLogin() const
{
    return isValidLogin(m_szCompanyLogin) && isValidLogin(m_szOperatorLogin) && !m_szOperatorPassword.isEmpty();
}
