#pragma once

#include <QList>

/// One key/value pair of an OrderedMap, the key first.
template <typename K, typename V>
struct OrderedMapEntry
{
    K key;
    V value;
};

/// An insertion-ordered key/value list with unique keys. Settings trees and the
/// argument lists of the chat protocol keep their keys in the order they were
/// written, which is also the order they go to the store and onto the wire.
/// Lookups are linear: the maps are small.
template <typename K, typename V>
class OrderedMap
{
public:
    using Entry = OrderedMapEntry<K, V>;

    /// Replaces the value of an existing key in place; appends a new key.
    void insert(const K& key, const V& value)
    {
        for (Entry& entry : m_entries) {
            if (entry.key == key) {
                entry.value = value;
                return;
            }
        }
        m_entries.append(Entry{key, value});
    }

    bool entryAt(qsizetype index, K* key, V* value) const
    {
        if (index < 0 || index >= m_entries.size())
            return false;
        const Entry& entry = m_entries.at(index);
        if (key)
            *key = entry.key;
        if (value)
            *value = entry.value;
        return true;
    }

    /// The index of the first entry with an equal key, or -1.
    qsizetype indexOf(const K& key) const
    {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).key == key)
                return i;
        }
        return -1;
    }

    bool contains(const K& key) const { return indexOf(key) >= 0; }

    /// Copies the value of `key` out; false (and `*value` untouched) when absent.
    bool get(const K& key, V* value) const
    {
        const qsizetype index = indexOf(key);
        if (index < 0)
            return false;
        if (value)
            *value = m_entries.at(index).value;
        return true;
    }

    V value(const K& key, const V& defaultValue = V()) const
    {
        V result = defaultValue;
        get(key, &result);
        return result;
    }

    bool remove(const K& key)
    {
        const qsizetype index = indexOf(key);
        if (index < 0)
            return false;
        m_entries.removeAt(index);
        return true;
    }

    void clear() { m_entries.clear(); }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QList<Entry>& entries() const { return m_entries; }

    QList<K> keys() const
    {
        QList<K> result;
        result.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            result.append(entry.key);
        return result;
    }

    bool operator==(const OrderedMap& other) const
    {
        if (m_entries.size() != other.m_entries.size())
            return false;
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (!(m_entries.at(i).key == other.m_entries.at(i).key) || !(m_entries.at(i).value == other.m_entries.at(i).value))
                return false;
        }
        return true;
    }
    bool operator!=(const OrderedMap& other) const { return !(*this == other); }

private:
    QList<Entry> m_entries;
};
