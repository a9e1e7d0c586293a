/*
 * Ranks the suggestions of several dictionaries into one list, and holds two small helpers, one
 * that tests for Arabic code units and one that encodes file paths.
 */
#include "spell_checker/src/impl/spellcheckerutil.h"

#include "qtaux_core_base/stringutil.h"

#include <QPair>

#include <algorithm>
#include <limits>

namespace spell_checker_impl {

QList<QString> SpellCheckerUtil::mergeSuggestionLists(
    const QString& word, const QList<QList<QString>>& lists, int maxCount, int maxDistance)
{
    // A negative limit becomes the largest int, so the one comparison below serves both cases.
    const int bound = maxDistance < 0 ? std::numeric_limits<int>::max() : maxDistance;
    QList<QPair<int, QString>> ranked;
    for (const QList<QString>& list : lists) {
        for (const QString& suggestion : list) {
            const int distance = StringUtil::damerauLevenshteinDistance(word, suggestion);
            if (distance <= bound)
                ranked.append({ distance, suggestion });
        }
    }
    // The sort must be stable to keep list order among equals: a, b and c at distances 2, 1 and 1
    // come out as b, c, a.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QString> result;
    // Cut only after sorting, so the nearest ones survive. A `maxCount` of zero or less gives an
    // empty list.
    for (qsizetype i = 0; i < ranked.size() && i < maxCount; ++i)
        result.append(ranked.at(i).second);
    return result;
}

bool SpellCheckerUtil::isArabicChar(const QChar& ch)
{
    const ushort unit = ch.unicode();
    return (unit >= 0x0600 && unit <= 0x06FF) || (unit >= 0x0750 && unit <= 0x077F) || (unit >= 0x08A0 && unit <= 0x08FF)
        || (unit >= 0xFB50 && unit <= 0xFDFF) || (unit >= 0xFE70 && unit <= 0xFEFF);
}

QByteArray SpellCheckerUtil::localPath(const QString& path)
{
    const QByteArray local = path.toLocal8Bit();
    return local.isNull() ? QByteArray("") : local;
}

} // namespace spell_checker_impl
