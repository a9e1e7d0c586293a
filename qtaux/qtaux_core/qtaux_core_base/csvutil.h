#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// One comma-separated line, written and read.
class CsvUtil
{
public:
    static QString toCsv(const QStringList& list);
    /// On failure (a malformed line) `*list` is left untouched.
    static bool fromCsv(const QString& line, QStringList* list);

    /// Numbers in the given base, joined by ",".
    static QString toCsv(const QList<qint64>& list, int base);
    /// Fails (list untouched) on a malformed line or at the first field that does not convert.
    static bool fromCsv(const QString& line, QList<qint64>* list, int base);
};
