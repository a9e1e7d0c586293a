/*
 * Provides four small section classes for tests, each of which turns its fields into an Opts tree
 * and back. The shared template supplies cloning, assignment, comparison and lookup by class name,
 * and counts living instances through constructors and destructor. A new field has to be added to
 * toOpts, fromOpts and operator== alike, or it is lost in storage or its changes go unnoticed.
 */
#pragma once

#include "application_config_core/applicationconfig.h"
#include "application_config_core/configsection.h"
#include "application_config_core/configsections.h"
#include "application_config_core/profile.h"

#include <QDebug>
#include <QSettings>
#include <QStringList>

#include <algorithm>

// Small sections that follow the section contract, standing in for the
// console's own: "connection" and "login" carry the two password keys.
namespace section_test {

// Counts living sections, to see that a set deletes what it drops.
inline int s_livingSections = 0;

// Derived passes itself as the argument and must offer a static ClassName, a default constructor,
// a copy constructor and operator==. The casts below are unchecked, so both sides of an assignment
// or comparison have to be of the same class.
template <typename Derived> class CountedSection : public ConfigSection
{
public:
    explicit CountedSection(const QString& subKey)
        : ConfigSection(subKey)
    {
        ++s_livingSections;
    }
    // Needed because a generated copy constructor would not count, while the destructor would
    // still subtract: each clone would push the counter one too low.
    CountedSection(const CountedSection& other)
        : ConfigSection(other)
    {
        ++s_livingSections;
    }
    // Assignment creates no object, so the counter stays as it is.
    CountedSection& operator=(const CountedSection& other) = default;
    ~CountedSection() override { --s_livingSections; }

    const QString& className() const override { return Derived::ClassName; }
    ConfigSection* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    void onSubclassAssign(const ConfigSection& other) override { static_cast<Derived&>(*this) = static_cast<const Derived&>(other); }
    bool onSubclassEquals(const ConfigSection& other) const override
    {
        return static_cast<const Derived&>(*this) == static_cast<const Derived&>(other);
    }

    // Returns a reference into the set, valid only as long as the set keeps that section. A
    // missing class is logged as critical and answered with default values, so callers need no
    // null check.
    static const Derived& getFrom(const ConfigSections& sections)
    {
        if (const ConfigSection* section = sections.findConfigSectionByClassName(Derived::ClassName))
            return static_cast<const Derived&>(*section);
        qCritical().noquote() << "ConfigSection not found by configSectionClassName=" + Derived::ClassName;
        // Created at the first miss and kept until the program ends, so from then on the living
        // count includes one more section of this class.
        static const Derived fallback;
        return fallback;
    }
    static const Derived& getFrom(const Profile* profile) { return getFrom(profile->configSections()); }
    static const Derived& getFrom(const ApplicationConfig* config) { return getFrom(config->commonConfigSections()); }
};

class ProxySection : public CountedSection<ProxySection>
{
public:
    static inline const QString ClassName = QStringLiteral("ProxySection");

    ProxySection()
        : CountedSection(QStringLiteral("connection"))
    {
        // Loading an empty tree sets the defaults, which keeps them in one place. Within the
        // constructor the virtual call reaches this class's own fromOpts.
        fromOpts(Opts());
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.putString(QStringLiteral("m_proxyServerAddress"), m_proxyServerAddress);
        opts.putString(QStringLiteral("m_proxyUserName"), m_proxyUserName);
        opts.putString(QStringLiteral("m_proxyUserPasswd"), m_proxyUserPasswd);
        return opts;
    }
    void fromOpts(const Opts& opts) override
    {
        m_proxyServerAddress = opts.getString(QStringLiteral("m_proxyServerAddress"), QString());
        m_proxyUserName = opts.getString(QStringLiteral("m_proxyUserName"), QString());
        m_proxyUserPasswd = opts.getString(QStringLiteral("m_proxyUserPasswd"), QString());
    }
    // Profile::setConfigSections relies on this comparison to choose what it saves, so a field
    // left out here would not be stored when it alone changes.
    bool operator==(const ProxySection& other) const
    {
        return m_proxyServerAddress == other.m_proxyServerAddress && m_proxyUserName == other.m_proxyUserName
            && m_proxyUserPasswd == other.m_proxyUserPasswd;
    }

    QString m_proxyServerAddress;
    QString m_proxyUserName;
    QString m_proxyUserPasswd;
};

// Keeps the password only while it is to be remembered, as the login section does.
class LoginSection : public CountedSection<LoginSection>
{
public:
    static inline const QString ClassName = QStringLiteral("LoginSection");

    LoginSection()
        : CountedSection(QStringLiteral("login"))
    {
        fromOpts(Opts());
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.putString(QStringLiteral("m_szCompanyLogin"), m_companyLogin);
        opts.putBool(QStringLiteral("m_bRememberPassword"), m_bRememberPassword);
        // The key is written even when the password is not to be remembered, with an empty value
        // that replaces a password stored earlier.
        opts.putString(QStringLiteral("m_szOperatorPassword"), m_bRememberPassword ? m_password : QString());
        return opts;
    }
    void fromOpts(const Opts& opts) override
    {
        m_companyLogin = opts.getString(QStringLiteral("m_szCompanyLogin"), QString());
        // Read before the password because it decides whether that is taken over; a missing flag
        // means true.
        m_bRememberPassword = opts.getBool(QStringLiteral("m_bRememberPassword"), true);
        // With the flag off, the password in memory stays untouched. One typed as "abc" therefore
        // survives a reload, although the store holds an empty value.
        if (m_bRememberPassword)
            m_password = opts.getString(QStringLiteral("m_szOperatorPassword"), QString());
    }
    bool operator==(const LoginSection& other) const
    {
        // The password counts even when it is not remembered, so two sections that would store the
        // same tree can still differ.
        return m_companyLogin == other.m_companyLogin && m_bRememberPassword == other.m_bRememberPassword && m_password == other.m_password;
    }

    QString m_companyLogin;
    bool m_bRememberPassword = true;
    QString m_password;
};

// A plain section with a list, under a sub-key of its own.
class ColourSection : public CountedSection<ColourSection>
{
public:
    static inline const QString ClassName = QStringLiteral("ColourSection");

    ColourSection()
        : CountedSection(QStringLiteral("colours"))
    {
        fromOpts(Opts());
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.putString(QStringLiteral("m_accent"), m_accent);
        opts.putStringList(QStringLiteral("m_recent"), m_recent);
        return opts;
    }
    void fromOpts(const Opts& opts) override
    {
        // An absent accent becomes "blue", so a new section and one loaded from an empty group are
        // equal.
        m_accent = opts.getString(QStringLiteral("m_accent"), QStringLiteral("blue"));
        m_recent = opts.getStringList(QStringLiteral("m_recent"), QList<QString>());
    }
    bool operator==(const ColourSection& other) const { return m_accent == other.m_accent && m_recent == other.m_recent; }

    QString m_accent;
    QList<QString> m_recent;
};

// Registered later than the others, as the components that start late do.
class LateSection : public CountedSection<LateSection>
{
public:
    static inline const QString ClassName = QStringLiteral("LateSection");

    LateSection()
        : CountedSection(QStringLiteral("late"))
    {
        fromOpts(Opts());
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.putInt32(QStringLiteral("m_level"), m_level);
        return opts;
    }
    // The constructor runs this with an empty tree, so the default given here is the one that
    // takes effect, over the member's initializer.
    void fromOpts(const Opts& opts) override { m_level = opts.getInt32(QStringLiteral("m_level"), 3); }
    bool operator==(const LateSection& other) const { return m_level == other.m_level; }

    int m_level = 3;
};

/// The per-profile prototypes the suites register: a login and a colour section.
inline ConfigSections profilePrototypes()
{
    // Each call allocates new sections and hands them to the returned set.
    return ConfigSections({ new LoginSection, new ColourSection });
}

/// Every key the default store holds under `group`, sorted.
inline QStringList sortedKeysUnder(const QString& group)
{
    // Opens the default store, so the organization and application names must be set before the
    // call. The keys are relative to the group and include nested ones, such as
    // "login/m_szCompanyLogin" under a profile's group.
    QSettings settings;
    settings.beginGroup(group);
    QStringList keys = settings.allKeys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace section_test
