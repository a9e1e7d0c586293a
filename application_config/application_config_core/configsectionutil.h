#pragma once

#include <QList>
#include <QString>

class ConfigSections;
class Opts;

namespace application_config_core_impl {

/// Loads and saves a set of sections under a group of the settings store.
/// Remembered passwords never reach the settings store: they go to the
/// platform's credential store as the entry of the path their key would have
/// there, and a password that an older store still holds in the scrambled form
/// is read and leaves the settings store at the section's next save.
class ConfigSectionUtil
{
public:
    static void load(const QString& group, ConfigSections* sections);
    static void save(const QString& group, const ConfigSections& sections);

    /// The keys of a section that hold a remembered password.
    static QList<QString> passwordKeys(const QString& subKey);
    static void removePasswordKeys(const QString& subKey, Opts* opts);
    /// The credential entries below a settings group, as when a profile's
    /// group goes.
    static void removePasswordsUnder(const QString& group);
};

} // namespace application_config_core_impl
