/*
 * Moves sections between memory and two stores: ordinary values go to the settings store,
 * remembered passwords to the credential store. Both directions go through an Opts tree, and
 * passwordKeys decides which of its keys are split off. Load puts the passwords into the tree
 * before the section reads it; save takes them out before the tree is written.
 */
#include "application_config_core/configsectionutil.h"

#include "application_config_core/configsection.h"
#include "application_config_core/configsections.h"
#include "application_config_core/optsutil.h"
#include "credential_store/credentialstore.h"
#include "qtaux_core_middle/passwordencryptor.h"

#include <QDebug>
#include <QDir>
#include <QSettings>

namespace application_config_core_impl {

namespace {

// Cleaning makes differently written groups equal: "a//b/" and "a/b" both give "a/b/".
QString basePathOf(const QString& group)
{
    return QDir::cleanPath(group) + QLatin1Char('/');
}

// For the common connection section this gives common_configs/connection/m_proxyUserPasswd, the
// path at which load and save must agree.
QString credentialPathOf(const QString& sectionPath, const QString& key)
{
    return sectionPath + QLatin1Char('/') + key;
}

// What the tree read from the settings store holds under a password key is
// the scrambled form of an earlier version.
void takeOverScrambled(const QString& key, const QString& path, Opts* tree)
{
    QString stored;
    if (!tree->getString(key, &stored) || stored.isEmpty())
        return;
    const QString password = PasswordEncryptor::decryptPassword(stored);
    // Null marks a failed conversion. The value is then removed from the tree, so the section
    // falls back to its default instead of taking the stored text as a password.
    if (password.isNull()) {
        qCritical().noquote() << "The stored password" << path << "is not in the scrambled form; it is not used.";
        tree->removeString(key);
        return;
    }
    tree->putString(key, password);
}

} // namespace

void ConfigSectionUtil::load(const QString& group, ConfigSections* sections)
{
    const QString basePath = basePathOf(group);
    QSettings settings;
    CredentialStore* credentials = CredentialStore::global();
    for (ConfigSection* section : sections->sections()) {
        const QString sectionPath = basePath + section->subKey();
        Opts tree = OptsUtil::read(sectionPath, &settings);
        for (const QString& key : passwordKeys(section->subKey())) {
            const QString path = credentialPathOf(sectionPath, key);
            QString password;
            // The credential store has precedence; the value in the settings tree counts only when
            // no entry could be read.
            if (credentials->readPassword(path, &password))
                tree.putString(key, password);
            else
                takeOverScrambled(key, path, &tree);
        }
        // Comes after the passwords are in place, since a key missing from the tree sets its
        // default.
        section->fromOpts(tree);
    }
}

void ConfigSectionUtil::save(const QString& group, const ConfigSections& sections)
{
    const QString basePath = basePathOf(group);
    QSettings settings;
    CredentialStore* credentials = CredentialStore::global();
    for (const ConfigSection* section : sections.sections()) {
        const QString sectionPath = basePath + section->subKey();
        Opts tree = section->toOpts();
        for (const QString& key : passwordKeys(section->subKey())) {
            const QString path = credentialPathOf(sectionPath, key);
            QString password;
            const bool present = tree.getString(key, &password);
            // Removed whether or not it is empty, so the key never reaches the write below.
            tree.removeString(key);
            // An empty password counts as none: its entry is deleted, otherwise the next load
            // would bring the old password back.
            if (present && !password.isEmpty())
                credentials->writePassword(path, password);
            else
                credentials->removePassword(path);
        }
        // Replaces the whole group, so a scrambled copy goes with it.
        OptsUtil::write(sectionPath, tree, &settings);
    }
}

// Both storage and reports depend on this list. A section that gains a remembered password needs
// its key here, or save writes it to the settings store like an ordinary value.
QList<QString> ConfigSectionUtil::passwordKeys(const QString& subKey)
{
    if (subKey == QLatin1String("connection"))
        return { QStringLiteral("m_proxyUserPasswd") };
    if (subKey == QLatin1String("login"))
        return { QStringLiteral("m_szOperatorPassword") };
    return {};
}

void ConfigSectionUtil::removePasswordKeys(const QString& subKey, Opts* opts)
{
    for (const QString& key : passwordKeys(subKey))
        opts->removeString(key);
}

void ConfigSectionUtil::removePasswordsUnder(const QString& group)
{
    // Cleaned in the same way as in save, so the group matches the beginning of the entry paths
    // written there.
    CredentialStore::global()->removePasswordsUnder(QDir::cleanPath(group));
}

} // namespace application_config_core_impl
