/*
 * Implements the store on a map sorted by entry path, where only reading a missing entry returns
 * false.
 */
#include "credential_store/memorycredentialstore.h"

bool MemoryCredentialStore::writePassword(const QString& path, const QString& password)
{
    m_passwords.insert(path, password);
    return true;
}

bool MemoryCredentialStore::readPassword(const QString& path, QString* password)
{
    const auto found = m_passwords.constFind(path);
    if (found == m_passwords.constEnd())
        return false;
    *password = found.value();
    return true;
}

bool MemoryCredentialStore::removePassword(const QString& path)
{
    m_passwords.remove(path);
    return true;
}

void MemoryCredentialStore::removePasswordsUnder(const QString& groupPath)
{
    // Goes through every key, and removes nothing for an empty group path, since isUnder() refuses
    // that.
    m_passwords.removeIf([&groupPath](const auto& entry) { return isUnder(entry.key(), groupPath); });
}
