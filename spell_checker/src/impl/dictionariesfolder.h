#pragma once

#include "spell_checker/src/impl/dictionaryinfo.h"

#include <QList>
#include <QString>

namespace spell_checker_impl {

/// Where the dictionaries lie: the resources folder's "lex" folder (in a
/// development tree, "third_party/lex" of the source tree), one subfolder per
/// dictionary. Read anew on every call.
class DictionariesFolder
{
public:
    /// The absolute path, or a null string when neither folder exists.
    static QString dictionariesFolderPathName();
    /// One info per subfolder, by name ignoring letter case; hidden folders
    /// are left out.
    static QList<DictionaryInfo> availableDictionaries();

    /// Tests search below folders of their own instead of the application's
    /// resources folder and development tree.
    static void overrideSearchRoots(const QString& resourcesDirPath, const QString& reposDirPath);
    static void restoreSearchRoots();
};

} // namespace spell_checker_impl
