#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

class ConfigSection;

/// An owning set of sections, at most one per class, kept in ascending order
/// of class name: two sets built from the same registry hold the same classes
/// at the same positions, so they compare class by class.
class ConfigSections
{
public:
    ConfigSections() = default;
    /// Takes the sections over; a second section of a class already taken is
    /// deleted.
    explicit ConfigSections(const QList<ConfigSection*>& sections);
    ConfigSections(const ConfigSections& other);
    ConfigSections(ConfigSections&& other) noexcept;
    ~ConfigSections();
    ConfigSections& operator=(const ConfigSections& other);
    ConfigSections& operator=(ConfigSections&& other) noexcept;

    /// Exact, case-sensitive class name; null when the set has none.
    ConfigSection* findConfigSectionByClassName(const QString& name) const;
    QJsonArray toJson() const;

    bool operator==(const ConfigSections& other) const;
    bool operator!=(const ConfigSections& other) const { return !(*this == other); }

    /// Clones of every section of `a` and of each section of `b` whose class
    /// `a` lacks: for a class in both, `a`'s values win.
    static ConfigSections unite(const ConfigSections& a, const ConfigSections& b);

    /// In class-name order; the set keeps owning them.
    const QList<ConfigSection*>& sections() const { return m_sections; }
    qsizetype size() const { return m_sections.size(); }
    bool isEmpty() const { return m_sections.isEmpty(); }

private:
    void deleteAll();

    QList<ConfigSection*> m_sections; // Owned.
};
