/*
 * Expands the local URLs of dropped data into file paths. Each URL is handed to the recursive
 * listing, which walks folders depth first, in no sorted order, and stops at a file limit. A set
 * of canonical folder paths is shared through one walk to keep links from looping.
 */
#include "qtaux_core_middle/mimeutil.h"

#include <QDir>
#include <QMimeData>
#include <QSet>
#include <QUrl>

namespace {

void listFolder(const QFileInfo& folder, qint64 maxFilesCount, QSet<QString>* walkedFolders, QList<QFileInfo>* files)
{
    // Links can lead back into a folder already walked, or above it; its
    // files are in the result already.
    const QString canonicalPath = folder.canonicalFilePath();
    // The canonical path is empty when the folder does not exist.
    if (canonicalPath.isEmpty() || walkedFolders->contains(canonicalPath))
        return;
    // Entered before the descent, so that a link inside the folder that leads back to it is
    // already recognised.
    walkedFolders->insert(canonicalPath);

    const qint64 startCount = files->size();
    const QFileInfoList entries
        = QDir(folder.absoluteFilePath()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // The list may hold files from folders above, so only those added since this call began
        // count against its limit.
        if (files->size() - startCount >= maxFilesCount)
            return;
        // The sub-folder gets what is left: with a limit of 5 and 3 files found, it may add 2.
        if (entry.isDir())
            listFolder(entry, maxFilesCount - (files->size() - startCount), walkedFolders, files);
        else
            files->append(entry);
    }
}

} // namespace

bool MimeUtil::containsLocalFiles(const QMimeData* data)
{
    if (data == nullptr)
        return false;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile()))
            return true;
    }
    return false;
}

QStringList MimeUtil::toLocalFilesPathsRecursively(const QMimeData* data, qint64 maxFilesCount)
{
    QStringList paths;
    if (data == nullptr)
        return paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        // Empty for a URL that is not a local file.
        const QString localPath = url.toLocalFile();
        if (localPath.isEmpty())
            continue;
        // The limit and the walked set start afresh for each URL, so a folder dropped together
        // with one of its files can list that file twice.
        const QList<QFileInfo> files = listFilesRecursively(QFileInfo(localPath), maxFilesCount);
        for (const QFileInfo& file : files)
            paths.append(file.absoluteFilePath());
    }
    return paths;
}

QList<QFileInfo> MimeUtil::listFilesRecursively(const QFileInfo& fileInfo, qint64 maxFilesCount)
{
    QList<QFileInfo> files;
    if (maxFilesCount <= 0)
        return files;
    if (fileInfo.isDir()) {
        QSet<QString> walkedFolders;
        listFolder(fileInfo, maxFilesCount, &walkedFolders, &files);
    } else if (fileInfo.exists()) {
        files.append(fileInfo);
    }
    return files;
}
