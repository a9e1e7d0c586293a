#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace spell_checker_impl {

class SpellCheckerUtil
{
public:
    /// The suggestions of every list ranked by edit distance to the word
    /// (equal distances keep list order, then each list's order), without
    /// those more than `maxDistance` edits away (no bound when negative), cut
    /// to `maxCount`.
    static QList<QString> mergeSuggestionLists(const QString& word, const QList<QList<QString>>& lists, int maxCount, int maxDistance);
    /// A code unit of the Arabic blocks and presentation forms.
    static bool isArabicChar(const QChar& ch);
    /// The path in the local 8-bit encoding for the dictionary libraries; a
    /// null path reaches them as an empty one.
    static QByteArray localPath(const QString& path);
};

} // namespace spell_checker_impl
