#pragma once

#include "qtaux_core_base/orderedmap.h"

#include <QList>
#include <QString>
#include <QStringList>

/// The argument list of a chat server command or event, with its wire text
/// (the args string): items separated by blanks, where an empty item or one
/// holding ". \t\n\r\f" goes as ".N." followed by its N UTF-16 units.
class Args
{
public:
    void add(const QString& item);
    void add(qint64 value);

    QString toArgsString() const;
    /// On failure (logged) the list keeps the items it had.
    bool loadFromArgsString(const QString& argsString);

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }

    // Each getter returns false, leaving the output untouched, for an index
    // outside the list or an item that does not convert.
    bool getString(int index, QString* value) const;
    bool getInt32(int index, int* value) const;
    bool getInt64(int index, qint64* value) const;
    bool getFloat(int index, float* value) const;
    /// Any number other than 0 is true; a text that is no 32-bit number fails.
    bool getBool(int index, bool* value) const;
    /// Item `index` holds a pair count N, the N key/value pairs follow it.
    bool getOrderedMap(int index, OrderedMap<QString, QString>* value) const;
    /// The item is one comma-separated line of decimal numbers.
    bool getInt64Array(int index, QList<qint64>* value) const;

    /// A log form with every item; items can be a visitor's address or browser.
    QString toString() const;
    /// A log form without the items, for lines above debug: their count and lengths.
    QString toShapeString() const;

private:
    bool isValidIndex(int index) const { return index >= 0 && index < m_items.size(); }

    QStringList m_items;
};
