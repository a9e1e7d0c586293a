#include "application_config_core/optschildren.h"

#include "application_config_core/opts.h"

#include <QJsonObject>

#include <utility>

OptsChildren::OptsChildren(const OptsChildren& other)
{
    for (const auto& entry : other.m_children.entries())
        m_children.insert(entry.key, new Opts(*entry.value));
}

OptsChildren::OptsChildren(OptsChildren&& other) noexcept
    : m_children(std::exchange(other.m_children, {}))
{ }

OptsChildren::~OptsChildren()
{
    deleteAll();
}

OptsChildren& OptsChildren::operator=(const OptsChildren& other)
{
    // Copy before deleting: `other` may be this list or lie inside one of its
    // children (a tree assigned from its own sub-tree).
    OptsChildren copy(other);
    std::swap(m_children, copy.m_children);
    return *this;
}

OptsChildren& OptsChildren::operator=(OptsChildren&& other) noexcept
{
    // Through a temporary, so the old children are deleted here and never end
    // up inside `other` (which may be one of them).
    OptsChildren taken(std::move(other));
    std::swap(m_children, taken.m_children);
    return *this;
}

Opts* OptsChildren::findChild(const QString& name) const
{
    return m_children.value(name, nullptr);
}

Opts* OptsChildren::getOrCreateChild(const QString& name)
{
    Opts* child = findChild(name);
    if (!child) {
        child = new Opts;
        m_children.insert(name, child);
    }
    return child;
}

void OptsChildren::deleteAll()
{
    const auto entries = m_children.entries();
    m_children.clear();
    for (const auto& entry : entries)
        delete entry.value;
}

void OptsChildren::serializeIntoJson(QJsonObject* json) const
{
    // A child can carry a secret too (a list kept under a password key).
    for (const auto& entry : m_children.entries()) {
        if (entry.key.contains(QLatin1String("password"), Qt::CaseInsensitive))
            continue;
        json->insert(entry.key, entry.value->toJson());
    }
}
