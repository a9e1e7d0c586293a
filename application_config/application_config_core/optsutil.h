#pragma once

#include "application_config_core/opts.h"

#include <QList>
#include <QString>

class QSettings;

namespace application_config_core_impl {

/// The only code that touches the native settings store. Each operation works
/// on the QSettings it is handed (relative to that object's current group) or,
/// when given none, opens the application's default store for the call.
/// Store errors are not checked: a failed write leaves the old content.
/// Every write first makes the store's file readable by the user alone.
class OptsUtil
{
public:
    static QString readString(const QString& group, const QString& key, const QString& defaultValue, QSettings* settings = nullptr);
    static void writeString(const QString& group, const QString& key, const QString& value, QSettings* settings = nullptr);
    /// The distinct first path components of all keys under `group`, in store
    /// order.
    static QList<QString> enumKeys(const QString& group, QSettings* settings = nullptr);
    /// Removes the key and everything under it.
    static void deleteKey(const QString& key, QSettings* settings = nullptr);
    /// The tree of every key under `group`, at any depth.
    static Opts read(const QString& group, QSettings* settings = nullptr);
    /// Replaces `group` as a whole by `opts`: keys the tree no longer holds
    /// leave the store, and an empty tree leaves no group.
    static void write(const QString& group, const Opts& opts, QSettings* settings = nullptr);
};

} // namespace application_config_core_impl
