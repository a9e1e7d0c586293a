#pragma once

#include "application_config_core/opts.h"
#include "credential_store/memorycredentialstore.h"

#include <QList>
#include <QPair>
#include <QString>

namespace section_tests {

/// Every suite that saves a login or proxy section keeps its passwords here,
/// never in the machine's own store.
inline MemoryCredentialStore& useMemoryCredentialStore()
{
    static MemoryCredentialStore store;
    CredentialStore::setGlobal(&store);
    return store;
}

/// The leaf values of a tree as ("key" or "child/key", value), in store order.
inline QList<QPair<QString, QString>> leaves(const Opts& opts, const QString& prefix = QString())
{
    QList<QPair<QString, QString>> result;
    for (const auto& entry : opts.values().entries())
        result.append({ prefix + entry.key, entry.value });
    for (const auto& child : opts.children().map().entries()) {
        if (child.value != nullptr)
            result.append(leaves(*child.value, prefix + child.key + QLatin1Char('/')));
    }
    return result;
}

/// Another value of the same stored type.
inline QString otherValue(const QString& value)
{
    if (value == QLatin1String("TRUE"))
        return QStringLiteral("FALSE");
    if (value == QLatin1String("FALSE"))
        return QStringLiteral("TRUE");
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return QString::number(number + 1);
    return value + QStringLiteral("x");
}

} // namespace section_tests
