#pragma once

#include <QFileInfo>
#include <QList>
#include <QStringList>

class QMimeData;

/// Local files in dropped or pasted data.
class MimeUtil
{
public:
    /// True when one URL of the data names an existing local file or folder.
    static bool containsLocalFiles(const QMimeData* data);
    /// The absolute paths of the files under each local URL of the data, in
    /// order; at most `maxFilesCount` from each URL.
    static QStringList toLocalFilesPathsRecursively(const QMimeData* data, qint64 maxFilesCount);
    /// The file itself, or up to `maxFilesCount` files found in the folder and
    /// its sub-folders (hidden entries left out). Symbolic links are followed,
    /// but a folder reached a second time is not walked again, so a link loop
    /// ends.
    static QList<QFileInfo> listFilesRecursively(const QFileInfo& fileInfo, qint64 maxFilesCount);
};
