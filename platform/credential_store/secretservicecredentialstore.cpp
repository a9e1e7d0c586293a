// GLib's headers use "signals" as a member name, which Qt's keyword macro
// would turn into something else; a Qt header may already have defined it
// (another source compiled in the same batch, or a precompiled one).
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "credential_store/secretservicecredentialstore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>

namespace {

// These names are part of each stored item. Storing, lookup, removal and search must all use the
// same ones, and renaming one would leave existing entries unfound.
const char ApplicationAttribute[] = "application";
const char PathAttribute[] = "path";

const SecretSchema* passwordSchema()
{
    // Static, so the pointer handed out stays valid for every call; the entry with the null name
    // ends the attribute list.
    static const SecretSchema schema = {
        "org.talvora.Console.Password",
        SECRET_SCHEMA_NONE,
        {
            { ApplicationAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING },
            { PathAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &schema;
}

// The identity of the settings store (organisation and application name), so
// that the entries of another store with the same paths stay apart.
QByteArray applicationIdentity()
{
    return (QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName()).toUtf8();
}

QByteArray labelFor(const QString& path)
{
    // Only for people who browse their keyring; entries are found by their attributes, not by this
    // label.
    return (QCoreApplication::applicationName() + QStringLiteral(" password: ") + path).toUtf8();
}

} // namespace

bool SecretServiceCredentialStore::writePassword(const QString& path, const QString& password)
{
    if (!m_serviceUnavailable) {
        GError* error = nullptr;
        const QByteArray secret = password.toUtf8();
        // The attributes are name and value pairs closed by a null pointer. The temporary byte
        // arrays live until the end of this full expression, so their pointers hold for the whole
        // call.
        const gboolean stored = secret_password_store_sync(passwordSchema(), SECRET_COLLECTION_DEFAULT, labelFor(path).constData(),
            secret.constData(), nullptr, &error, ApplicationAttribute, applicationIdentity().constData(), PathAttribute,
            path.toUtf8().constData(), nullptr);
        if (stored && !error) {
            // readPassword() asks the session store first, so a copy left there would hide the
            // password just stored.
            m_sessionOnly.removePassword(path);
            return true;
        }
        // When no service answers at all, noteFailure() has already given a warning that covers
        // every password.
        if (!noteFailure(error, "store", path))
            qWarning() << "The password" << path << "is kept for this session only.";
    }
    // Also reached without asking when the service is known to be gone. An older password still in
    // the service is hidden by this newer one.
    m_sessionOnly.writePassword(path, password);
    return false;
}

bool SecretServiceCredentialStore::readPassword(const QString& path, QString* password)
{
    if (m_sessionOnly.readPassword(path, password))
        return true;
    if (m_serviceUnavailable)
        return false;
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(passwordSchema(), nullptr, &error, ApplicationAttribute, applicationIdentity().constData(),
        PathAttribute, path.toUtf8().constData(), nullptr);
    if (error) {
        noteFailure(error, "read", path);
        return false;
    }
    // Null without an error means that there is no such entry, which is not worth a warning.
    if (!secret)
        return false;
    *password = QString::fromUtf8(secret);
    // The QString above holds its own copy, so libsecret's buffer can be released here.
    secret_password_free(secret);
    return true;
}

bool SecretServiceCredentialStore::removePassword(const QString& path)
{
    m_sessionOnly.removePassword(path);
    if (m_serviceUnavailable)
        return true;
    GError* error = nullptr;
    // The return value is ignored: false without an error only says that nothing matched, and a
    // missing entry is no failure.
    secret_password_clear_sync(passwordSchema(), nullptr, &error, ApplicationAttribute, applicationIdentity().constData(), PathAttribute,
        path.toUtf8().constData(), nullptr);
    if (error) {
        noteFailure(error, "remove", path);
        return false;
    }
    return true;
}

void SecretServiceCredentialStore::removePasswordsUnder(const QString& groupPath)
{
    m_sessionOnly.removePasswordsUnder(groupPath);
    if (m_serviceUnavailable)
        return;

    // The Secret Service matches attributes exactly: take this application's
    // entries and pick those below the group.
    GError* error = nullptr;
    GHashTable* query = secret_attributes_build(passwordSchema(), ApplicationAttribute, applicationIdentity().constData(), nullptr);
    // Without SECRET_SEARCH_ALL only one match would come back. The secrets themselves are not
    // loaded, as the attributes are enough to choose the entries.
    GList* items = secret_password_searchv_sync(passwordSchema(), query, SECRET_SEARCH_ALL, nullptr, &error);
    g_hash_table_unref(query);
    if (error) {
        noteFailure(error, "search", groupPath);
        return;
    }
    QList<QString> paths;
    for (GList* node = items; node; node = node->next) {
        GHashTable* attributes = secret_retrievable_get_attributes(SECRET_RETRIEVABLE(node->data));
        const auto* path = static_cast<const char*>(g_hash_table_lookup(attributes, PathAttribute));
        if (path && isUnder(QString::fromUtf8(path), groupPath))
            paths.append(QString::fromUtf8(path));
        // The path points into this table, so it has to be copied into the list before the table
        // is released.
        g_hash_table_unref(attributes);
    }
    g_list_free_full(items, g_object_unref);
    // Each entry is then removed by its exact path. If the service stops answering midway, the
    // flag set by noteFailure() makes the remaining calls return without asking it.
    for (const QString& path : paths)
        removePassword(path);
}

bool SecretServiceCredentialStore::noteFailure(GError* error, const char* operation, const QString& path)
{
    // Copied before the error is freed below. The error may be null, as a store can fail without
    // giving one.
    const QString message = error ? QString::fromUtf8(error->message) : QStringLiteral("no reason given");
    // No bus, or no Secret Service on it: asking again would only wait again.
    const bool noService = error && (error->domain == G_DBUS_ERROR || (error->domain == G_IO_ERROR && error->code != G_IO_ERROR_CANCELLED));
    if (error)
        g_error_free(error);
    if (noService) {
        // Nothing resets this, so one such failure sends later writes to the session store for the
        // rest of the process. A cancelled request does not count and gets the ordinary warning
        // below.
        m_serviceUnavailable = true;
        qWarning().noquote() << "No Secret Service answers (" + message + "): remembered passwords are kept for this session only.";
        return true;
    }
    qWarning() << "The Secret Service failed to" << operation << "the password" << path << ":" << message;
    return false;
}
