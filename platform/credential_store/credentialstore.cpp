/*
 * Chooses the store that the settings layer gets, and holds the path test shared by the
 * implementations.
 */
#include "credential_store/credentialstore.h"

#include "credential_store/secretservicecredentialstore.h"

namespace {

CredentialStore* s_installed = nullptr; // Not owned.

} // namespace

CredentialStore::~CredentialStore() = default;

CredentialStore* CredentialStore::global()
{
    if (s_installed)
        return s_installed;
    // Built on the first call that finds no installed store, then kept until the program ends.
    static SecretServiceCredentialStore platformStore;
    return &platformStore;
}

void CredentialStore::setGlobal(CredentialStore* store)
{
    s_installed = store;
}

// The group itself is not below itself: for "profile/a", "profile/a/" is too short and
// "profile/a/x" matches.
bool CredentialStore::isUnder(const QString& path, const QString& groupPath)
{
    // "profile/a" must not take the entries of "profile/ab" with it.
    return !groupPath.isEmpty() && path.size() > groupPath.size() + 1 && path.startsWith(groupPath)
        && path.at(groupPath.size()) == QLatin1Char('/');
}
