#pragma once

#include <QString>

namespace spell_checker_impl {

/// One dictionary found in the dictionaries folder: its folder's name and its
/// two files.
class DictionaryInfo
{
public:
    /// A fixed underlying type: a stored or passed number outside the two
    /// names is a value of its own, handled where the type is read.
    enum DictionaryType : int
    {
        Ssce = 0,
        Hunspell = 1,
    };

    /// The null info.
    DictionaryInfo() = default;
    /// `mainFilePathName`: the ".dic" or ".clx" file; `auxFilePathName`: the
    /// ".aff" or ".tlx" file.
    DictionaryInfo(const QString& name, const QString& mainFilePathName, const QString& auxFilePathName, DictionaryType type);

    bool isNull() const { return m_isNull; }
    const QString& name() const { return m_name; }
    const QString& mainFilePathName() const { return m_mainFilePathName; }
    const QString& auxFilePathName() const { return m_auxFilePathName; }
    DictionaryType type() const { return m_type; }

    /// Every field, texts exactly.
    bool operator==(const DictionaryInfo& other) const;
    bool operator!=(const DictionaryInfo& other) const { return !(*this == other); }
    size_t hashCode(size_t seed) const;

private:
    bool m_isNull = true;
    QString m_name;
    QString m_mainFilePathName;
    QString m_auxFilePathName;
    DictionaryType m_type = Ssce;
};

} // namespace spell_checker_impl
