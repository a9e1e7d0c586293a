#pragma once

#include <QList>
#include <QSet>

/// A list that keeps the first occurrence of each element, in order. Elements
/// are equal by their own operator==, and need a matching qHash.
template <typename T> class OrderedSet : public QList<T>
{
public:
    static OrderedSet fromList(const QList<T>& list)
    {
        OrderedSet result;
        QSet<T> seen;
        seen.reserve(list.size());
        for (const T& element : list) {
            if (seen.contains(element))
                continue;
            seen.insert(element);
            result.append(element);
        }
        return result;
    }

    static void removeDuplicates(QList<T>* list) { *list = fromList(*list); }
};
