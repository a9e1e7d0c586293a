#pragma once

#include "credential_store/credentialstore.h"
#include "credential_store/memorycredentialstore.h"

struct _GError;

/// Remembered passwords in the desktop's Secret Service (libsecret), as items
/// of this application's settings store identity. Where no Secret Service
/// answers (a headless machine) the passwords are kept in memory for this
/// session only and a warning says so; nothing is ever written in the clear.
class SecretServiceCredentialStore : public CredentialStore
{
public:
    SecretServiceCredentialStore() = default;
    SecretServiceCredentialStore(const SecretServiceCredentialStore&) = delete;
    SecretServiceCredentialStore& operator=(const SecretServiceCredentialStore&) = delete;

    bool writePassword(const QString& path, const QString& password) override;
    bool readPassword(const QString& path, QString* password) override;
    bool removePassword(const QString& path) override;
    void removePasswordsUnder(const QString& groupPath) override;

    /// False once the Secret Service has failed to answer; it is not asked
    /// again in this process.
    bool isServiceAvailable() const { return !m_serviceUnavailable; }

private:
    // Frees the error; true when it means that no Secret Service answers at
    // all, as opposed to one that refused this one request.
    bool noteFailure(_GError* error, const char* operation, const QString& path);

    bool m_serviceUnavailable = false;
    // Passwords that could not be handed to the Secret Service.
    MemoryCredentialStore m_sessionOnly;
};
