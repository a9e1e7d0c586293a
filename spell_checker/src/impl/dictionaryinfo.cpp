/*
 * Gives a dictionary's description value equality and a hash over the same five fields, so that
 * equal infos hash alike.
 */
#include "spell_checker/src/impl/dictionaryinfo.h"

#include <QHash>

namespace spell_checker_impl {

DictionaryInfo::DictionaryInfo(const QString& name, const QString& mainFilePathName, const QString& auxFilePathName, DictionaryType type)
    : m_isNull(false)
    , m_name(name)
    , m_mainFilePathName(mainFilePathName)
    , m_auxFilePathName(auxFilePathName)
    , m_type(type)
{ }

bool DictionaryInfo::operator==(const DictionaryInfo& other) const
{
    return m_isNull == other.m_isNull && m_name == other.m_name && m_mainFilePathName == other.m_mainFilePathName
        && m_auxFilePathName == other.m_auxFilePathName && m_type == other.m_type;
}

// A sum ignores order: swapping the main and auxiliary paths gives the same hash, and operator==
// is what tells two such infos apart.
size_t DictionaryInfo::hashCode(size_t seed) const
{
    return ::qHash(m_isNull, seed) + ::qHash(m_name, seed) + ::qHash(m_mainFilePathName, seed) + ::qHash(m_auxFilePathName, seed)
        + ::qHash(int(m_type), seed);
}

} // namespace spell_checker_impl
