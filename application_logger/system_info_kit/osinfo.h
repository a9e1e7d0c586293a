#pragma once

#include <QList>
#include <QString>

/// The operating system and the executables of all running processes, for error reports.
class OsInfo
{
public:
    OsInfo(const QString& name, const QList<QString>& processPaths);

    bool isNull() const { return m_isNull; }
    const QString& name() const { return m_name; }
    /// One entry per running process; empty where the path could not be read.
    const QList<QString>& processPaths() const { return m_processPaths; }

    /// Asks the operating system now; never null, what cannot be read stays empty.
    static OsInfo fetch();

private:
    bool m_isNull = false;
    QString m_name;
    QList<QString> m_processPaths;
};
