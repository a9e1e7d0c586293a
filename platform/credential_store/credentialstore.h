#pragma once

#include <QString>

/// The platform's store of remembered passwords. One entry holds one password
/// and is named by the path its key would have in the settings store
/// ("profile/default/login/m_szOperatorPassword"), so a profile's entries can be
/// found by the path of its settings group. Passwords never go into the
/// settings store, and no implementation logs one.
class CredentialStore
{
public:
    virtual ~CredentialStore();

    /// Keeps `password` as the entry `path`, replacing an older one. False when
    /// the store refused to keep it from one run to the next.
    virtual bool writePassword(const QString& path, const QString& password) = 0;
    /// The password of the entry `path`; false, and `*password` untouched, when
    /// there is none or the store cannot be read.
    virtual bool readPassword(const QString& path, QString* password) = 0;
    /// Removes the entry `path`; a missing entry is no failure.
    virtual bool removePassword(const QString& path) = 0;
    /// Removes every entry below `groupPath` (paths that start with
    /// `groupPath` + "/"), as when a profile's settings group goes.
    virtual void removePasswordsUnder(const QString& groupPath) = 0;

    /// The store the settings layer uses: the one handed to setGlobal() or,
    /// when none is, the platform's own.
    static CredentialStore* global();
    /// Tests hand in a store of their own (not owned); null restores the
    /// platform's store.
    static void setGlobal(CredentialStore* store);

protected:
    /// True when `path` lies below `groupPath`.
    static bool isUnder(const QString& path, const QString& groupPath);
};
