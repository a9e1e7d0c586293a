#pragma once

#include "application_config_core/opts.h"

#include <QJsonObject>
#include <QString>

class ApplicationConfig;
class ConfigSections;
class Profile;

/// One group of related settings as a value: turned into an Opts tree and
/// back, kept in a ConfigSections set by its class name and stored under its
/// sub-key. A reader takes a section with its class's getFrom; a writer copies
/// it, changes the copy and hands it back with saveTo.
class ConfigSection
{
public:
    explicit ConfigSection(const QString& subKey);
    virtual ~ConfigSection();

    virtual Opts toOpts() const = 0;
    /// Sets every value from the tree; a missing key sets its default.
    virtual void fromOpts(const Opts& opts) = 0;
    virtual const QString& className() const = 0;
    /// A new section of the same class, sub-key and values; owned by the caller.
    virtual ConfigSection* clone() const = 0;
    /// Takes the sub-key and every value of a section of the same class.
    virtual void onSubclassAssign(const ConfigSection& other) = 0;
    /// Every value equal to that of a section of the same class; the sub-key is
    /// not compared.
    virtual bool onSubclassEquals(const ConfigSection& other) const = 0;

    const QString& subKey() const { return m_subKey; }
    /// For error reports: remembered passwords are left out.
    QJsonObject toJson() const;

    void saveTo(ConfigSections* sections) const;
    /// Stores and announces only when the application-wide set changes.
    void saveTo(ApplicationConfig* config) const;
    /// Stores and announces only when the profile's set changes.
    void saveTo(Profile* profile) const;

protected:
    // Subclasses copy and assign the sub-key with their values.
    ConfigSection(const ConfigSection& other) = default;
    ConfigSection& operator=(const ConfigSection& other) = default;

private:
    QString m_subKey;
};
