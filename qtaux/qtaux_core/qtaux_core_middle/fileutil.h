#pragma once

#include <QByteArray>
#include <QString>

/// Whole files.
class FileUtil
{
public:
    static constexpr qint64 ReadChunkSize = 1024 * 1024;

    /// The whole content of the file (a Qt resource path works too) into
    /// `*data`. Failures are logged at the critical level and leave `*data`
    /// untouched.
    static bool readAll(const QString& pathName, QByteArray* data);
};
