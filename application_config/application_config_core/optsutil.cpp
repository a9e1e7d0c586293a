#include "application_config_core/optsutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace application_config_core_impl {

namespace {

// The caller's store, or the application's default one for this call only.
class StoreAccess
{
public:
    explicit StoreAccess(QSettings* settings)
        : m_settings(settings)
    {
        if (!m_settings) {
            m_own = std::make_unique<QSettings>();
            m_settings = m_own.get();
        }
    }
    QSettings* operator->() const { return m_settings; }
    QSettings* get() const { return m_settings; }

private:
    std::unique_ptr<QSettings> m_own;
    QSettings* m_settings = nullptr; // Not owned unless m_own holds it.
};

// The store holds the logins, addresses and preferences of the profiles: its
// file is the user's alone. Once the file is private, QSettings keeps its
// mode whenever it replaces the file.
void makeFilePrivate(const QSettings& settings)
{
    if (settings.format() != QSettings::NativeFormat && settings.format() != QSettings::IniFormat)
        return;
    const QString path = settings.fileName();
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileInfo info(path);
    if (!info.exists()) {
        QFile file(path);
        if (QDir().mkpath(info.absolutePath()))
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly);
        return;
    }
    const QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (info.isFile() && !info.isSymLink() && (info.permissions() & othersMay))
        QFile::setPermissions(path, ownerOnly);
}

QString pathOf(const QString& group, const QString& key)
{
    return group + QLatin1Char('/') + key;
}

// The caller has removed the whole group once; removing each child's group
// again would also drop a value that shares the child's name.
void writeInto(const QString& group, const Opts& opts, QSettings* settings)
{
    settings->beginGroup(group);
    for (const auto& entry : opts.values().entries())
        settings->setValue(entry.key, entry.value);
    for (const auto& entry : opts.children().map().entries())
        writeInto(entry.key, *entry.value, settings);
    settings->endGroup();
}

} // namespace

QString OptsUtil::readString(const QString& group, const QString& key, const QString& defaultValue, QSettings* settings)
{
    StoreAccess store(settings);
    return store->value(pathOf(group, key), defaultValue).toString();
}

void OptsUtil::writeString(const QString& group, const QString& key, const QString& value, QSettings* settings)
{
    StoreAccess store(settings);
    makeFilePrivate(*store.get());
    store->setValue(pathOf(group, key), value);
}

QList<QString> OptsUtil::enumKeys(const QString& group, QSettings* settings)
{
    StoreAccess store(settings);
    store->beginGroup(group);
    const QStringList keys = store->allKeys();
    store->endGroup();

    QList<QString> result;
    for (const QString& key : keys) {
        const QString first = key.section(QLatin1Char('/'), 0, 0);
        if (!result.contains(first))
            result.append(first);
    }
    return result;
}

void OptsUtil::deleteKey(const QString& key, QSettings* settings)
{
    StoreAccess store(settings);
    makeFilePrivate(*store.get());
    store->remove(key);
}

Opts OptsUtil::read(const QString& group, QSettings* settings)
{
    StoreAccess store(settings);
    Opts opts;
    store->beginGroup(group);
    const QStringList keys = store->allKeys();
    for (const QString& key : keys)
        opts.putString(key, store->value(key).toString());
    store->endGroup();
    return opts;
}

void OptsUtil::write(const QString& group, const Opts& opts, QSettings* settings)
{
    StoreAccess store(settings);
    makeFilePrivate(*store.get());
    store->remove(group);
    writeInto(group, opts, store.get());
}

} // namespace application_config_core_impl
