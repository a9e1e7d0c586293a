#pragma once

#include "qtaux_core_base/orderedmap.h"

#include <QString>

class Opts;
class QJsonObject;

/// The named sub-trees of one level of a settings tree, in insertion order.
/// Owns its children: they go with the list, when it is assigned over, and by
/// deleteAll().
class OptsChildren
{
public:
    OptsChildren() = default;
    OptsChildren(const OptsChildren& other);
    OptsChildren(OptsChildren&& other) noexcept;
    ~OptsChildren();

    OptsChildren& operator=(const OptsChildren& other);
    OptsChildren& operator=(OptsChildren&& other) noexcept;

    /// The child of exactly that name, or null.
    Opts* findChild(const QString& name) const;
    /// The child of that name; a missing one is created empty and appended.
    Opts* getOrCreateChild(const QString& name);
    void deleteAll();
    /// Puts each child's JSON form under its name into `json`; a child whose
    /// name contains "password" (any letter case) is left out.
    void serializeIntoJson(QJsonObject* json) const;

    bool isEmpty() const { return m_children.isEmpty(); }
    qsizetype size() const { return m_children.size(); }
    /// Names and children in order; the children stay owned by this list.
    const OrderedMap<QString, Opts*>& map() const { return m_children; }

private:
    OrderedMap<QString, Opts*> m_children; // Owned values.
};
