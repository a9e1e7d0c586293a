#pragma once

#include "application_config_core/optschildren.h"
#include "qtaux_core_base/orderedmap.h"

#include <QJsonObject>
#include <QList>
#include <QString>

/// An ordered tree of string keys and string values with named children: the
/// in-memory form of a settings section. Every value is text; the typed
/// put/get pairs fix the stored forms ("TRUE"/"FALSE", decimal numbers, lists
/// as a child with "Size" and the items "0".."n-1"). A key holding "/" reaches
/// into children. Copies are deep.
class Opts
{
public:
    Opts() = default;
    Opts(const Opts& other) = default;
    Opts(Opts&& other) noexcept = default;
    ~Opts() = default;
    Opts& operator=(const Opts& other) = default;
    Opts& operator=(Opts&& other) noexcept = default;

    void putString(const QString& key, const QString& value);
    bool getString(const QString& key, QString* value) const;
    QString getString(const QString& key, const QString& defaultValue) const;
    /// Removes the value of `key` (reached as by getString); false when there is none.
    bool removeString(const QString& key);

    void putInt32(const QString& key, int value);
    void putInt64(const QString& key, qint64 value);
    int getInt32(const QString& key, int defaultValue) const;

    void putBool(const QString& key, bool value);
    bool getBool(const QString& key, bool defaultValue) const;

    void putStringList(const QString& key, const QList<QString>& list);
    bool getStringList(const QString& key, QList<QString>* list) const;
    QList<QString> getStringList(const QString& key, const QList<QString>& defaultList) const;

    Opts* getOrCreateChild(const QString& name);
    Opts getChild(const QString& name, const Opts& defaultOpts) const;

    void clear();
    bool isEmpty() const { return m_values.isEmpty() && m_children.isEmpty(); }

    /// For error reports only: keys containing "password" (any letter case)
    /// are left out.
    QJsonObject toJson() const;

    const OrderedMap<QString, QString>& values() const { return m_values; }
    const OptsChildren& children() const { return m_children; }

private:
    OrderedMap<QString, QString> m_values;
    OptsChildren m_children;
};
