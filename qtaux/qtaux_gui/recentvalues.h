#pragma once

#include <QList>

#include <utility>

/// The values of the most recently used keys, at most `Capacity` of them:
/// the few renderings an icon or a widget keeps, searched in turn.
template <typename Key, typename Value, int Capacity> class RecentValues
{
public:
    /// The value of the key, now the most recently used; null when not kept.
    const Value* find(const Key& key)
    {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).first == key) {
                if (i > 0)
                    m_entries.move(i, 0);
                return &m_entries.constFirst().second;
            }
        }
        return nullptr;
    }

    /// Keeps the value as the most recently used, dropping the least recently used beyond the capacity.
    void insert(const Key& key, const Value& value)
    {
        if (m_entries.size() == Capacity)
            m_entries.removeLast();
        m_entries.prepend({ key, value });
    }

    void clear() { m_entries.clear(); }

private:
    QList<std::pair<Key, Value>> m_entries;
};
