/*
 * Reads a file chunk by chunk and hands the bytes over only after the whole read has succeeded.
 */
#include "qtaux_core_middle/fileutil.h"

#include <QDebug>
#include <QFile>

bool FileUtil::readAll(const QString& pathName, QByteArray* data)
{
    QFile file(pathName);
    if (!file.exists()) {
        qCritical().noquote() << QStringLiteral("File does not exist: %1.").arg(pathName);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << QStringLiteral("Cannot open file: %1; %2").arg(pathName, file.errorString());
        return false;
    }

    // Collected in a local, so an error after some chunks does not leave half a file in *data.
    QByteArray content;
    QByteArray chunk(ReadChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(chunk.data(), chunk.size());
        if (count < 0) {
            qCritical().noquote() << QStringLiteral("Cannot read file: %1; %2").arg(pathName, file.errorString());
            return false;
        }
        // Zero bytes means the end of the file; a short chunk does not end the loop.
        if (count == 0)
            break;
        content.append(chunk.constData(), count);
    }
    *data = content;
    return true;
}
