#pragma once

#include <QList>

#include <algorithm>
#include <initializer_list>

/// A small set kept as a sorted list without duplicates: cheap to walk and
/// to search by position.
template <typename T> class FlatSet
{
public:
    FlatSet(std::initializer_list<T> values)
        : m_values(values)
    {
        sortAndRemoveDuplicates();
    }

    const QList<T>& values() const { return m_values; }
    int size() const { return int(m_values.size()); }
    const T& at(int index) const { return m_values.at(index); }
    const T& first() const { return m_values.first(); }
    const T& last() const { return m_values.last(); }

    /// The value's position, -1 when absent.
    int indexOf(const T& value) const
    {
        const auto found = std::lower_bound(m_values.cbegin(), m_values.cend(), value);
        return found != m_values.cend() && !(value < *found) ? int(found - m_values.cbegin()) : -1;
    }

    bool contains(const T& value) const { return indexOf(value) >= 0; }

private:
    void sortAndRemoveDuplicates()
    {
        std::sort(m_values.begin(), m_values.end());
        m_values.erase(std::unique(m_values.begin(), m_values.end()), m_values.end());
    }

    QList<T> m_values;
};
