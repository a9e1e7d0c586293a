/*
 * Manages a set of heap-allocated sections that it alone owns. The list constructor drops
 * duplicates and sorts by class name; copies clone the sections in that order, and moves hand over
 * the pointers. Comparison relies on the order, and unite builds its result through the same
 * constructor.
 */
#include "application_config_core/configsections.h"

#include "application_config_core/configsection.h"

#include <algorithm>

ConfigSections::ConfigSections(const QList<ConfigSection*>& sections)
{
    for (ConfigSection* section : sections) {
        if (!section)
            continue;
        // The first section of a class wins: of A, B, A the third is deleted. The list must
        // therefore not hold the same pointer twice, or the set would keep a deleted section.
        if (findConfigSectionByClassName(section->className())) {
            delete section;
            continue;
        }
        m_sections.append(section);
    }
    // operator== compares by position, so it depends on this order.
    std::stable_sort(m_sections.begin(), m_sections.end(),
        [](const ConfigSection* a, const ConfigSection* b) { return a->className() < b->className(); });
}

ConfigSections::ConfigSections(const ConfigSections& other)
{
    for (const ConfigSection* section : other.m_sections)
        m_sections.append(section->clone());
}

ConfigSections::ConfigSections(ConfigSections&& other) noexcept
    : m_sections(std::move(other.m_sections))
{
    // Leaves the source empty, so that only one set deletes the sections.
    other.m_sections.clear();
}

ConfigSections::~ConfigSections()
{
    deleteAll();
}

ConfigSections& ConfigSections::operator=(const ConfigSections& other)
{
    // On self-assignment, deleteAll would destroy the very sections about to be cloned.
    if (this == &other)
        return *this;
    deleteAll();
    for (const ConfigSection* section : other.m_sections)
        m_sections.append(section->clone());
    return *this;
}

ConfigSections& ConfigSections::operator=(ConfigSections&& other) noexcept
{
    if (this == &other)
        return *this;
    deleteAll();
    m_sections = std::move(other.m_sections);
    other.m_sections.clear();
    return *this;
}

// The section stays owned by the set and can be modified even through a const set; the pointer
// ends with the next assignment to the set.
ConfigSection* ConfigSections::findConfigSectionByClassName(const QString& name) const
{
    for (ConfigSection* section : m_sections) {
        if (section->className() == name)
            return section;
    }
    return nullptr;
}

QJsonArray ConfigSections::toJson() const
{
    QJsonArray json;
    for (const ConfigSection* section : m_sections)
        json.append(section->toJson());
    return json;
}

bool ConfigSections::operator==(const ConfigSections& other) const
{
    if (m_sections.size() != other.m_sections.size())
        return false;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        const ConfigSection* a = m_sections.at(i);
        const ConfigSection* b = other.m_sections.at(i);
        // Class names are compared first because onSubclassEquals expects a section of the same
        // class.
        if (a->className() != b->className() || !a->onSubclassEquals(*b))
            return false;
    }
    return true;
}

ConfigSections ConfigSections::unite(const ConfigSections& a, const ConfigSections& b)
{
    QList<ConfigSection*> sections;
    for (const ConfigSection* section : a.m_sections)
        sections.append(section->clone());
    // With A and B in the first set and B and C in the second, the result holds the first set's A
    // and B and the second's C.
    for (const ConfigSection* section : b.m_sections) {
        if (!a.findConfigSectionByClassName(section->className()))
            sections.append(section->clone());
    }
    // The constructor takes over the clones and sorts them, so the order of appending does not
    // matter.
    return ConfigSections(sections);
}

void ConfigSections::deleteAll()
{
    qDeleteAll(m_sections);
    m_sections.clear();
}
