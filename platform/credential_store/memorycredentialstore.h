#pragma once

#include "credential_store/credentialstore.h"

#include <QMap>
#include <QStringList>

/// Passwords kept in memory only: the store of tests, and the session-only
/// fallback where no platform store answers.
class MemoryCredentialStore : public CredentialStore
{
public:
    bool writePassword(const QString& path, const QString& password) override;
    bool readPassword(const QString& path, QString* password) override;
    bool removePassword(const QString& path) override;
    void removePasswordsUnder(const QString& groupPath) override;

    bool contains(const QString& path) const { return m_passwords.contains(path); }
    /// The entry paths, sorted.
    QStringList paths() const { return m_passwords.keys(); }
    void clear() { m_passwords.clear(); }

private:
    QMap<QString, QString> m_passwords;
};
