/*
 * Writes and reads one line of comma-separated fields, as strings or as 64-bit integers. The
 * writer quotes a field only where the reader would otherwise split, trim or refuse it. The reader
 * walks the line once, character by character, and hands its list over only after the whole line
 * was accepted. The integer versions add number conversion, reading through the string version.
 */
#include "qtaux_core_base/csvutil.h"

#include "qtaux_core_base/scalars.h"

namespace {

bool needsQuotes(const QString& field)
{
    // The reader skips spaces before an unquoted field and trims those before a comma, so outer
    // spaces survive only inside quotes.
    if (field != field.trimmed())
        return true;
    for (const QChar ch : field) {
        if (ch == QLatin1Char(',') || ch == QLatin1Char('"') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            return true;
    }
    return false;
}

} // namespace

QString CsvUtil::toCsv(const QStringList& list)
{
    QString line;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        const QString& field = list.at(i);
        if (needsQuotes(field)) {
            QString escaped = field;
            // A quote inside the field is doubled so that it does not end the field: a"b is
            // written as "a""b".
            escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
            line += QLatin1Char('"') + escaped + QLatin1Char('"');
        } else {
            line += field;
        }
    }
    return line;
}

// Here started means that the field has an opening quote or a first character, and quoted that
// commas belong to it: the line a, "b,c" gives the fields a and b,c. A trailing comma adds an
// empty last field, while an empty line gives an empty list.
bool CsvUtil::fromCsv(const QString& line, QStringList* list)
{
    QStringList result;
    QString field;
    bool started = false;
    bool quoted = false;

    const qsizetype size = line.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = line.at(i);
        if (ch == QLatin1Char('"')) {
            if (!started) {
                started = true;
                quoted = true;
                ++i;
                continue;
            }
            if (!quoted)
                return false; // a quote inside an unquoted field
            // A closing quote, or the first of a doubled one.
            qsizetype next = i + 1;
            while (next < size && line.at(next).isSpace())
                ++next;
            if (next == size) {
                i = size;
                break;
            }
            const QChar after = line.at(next);
            if (after == QLatin1Char('"')) {
                field += QLatin1Char('"');
                i = next + 1;
                continue;
            }
            // Spaces after the closing quote were skipped above, but those inside the quotes stay,
            // since a quoted field is not trimmed.
            if (after == QLatin1Char(',')) {
                result.append(field);
                field.clear();
                started = false;
                quoted = false;
                i = next + 1;
                continue;
            }
            return false; // text after a closing quote
        }
        if (ch == QLatin1Char(',')) {
            if (quoted) {
                field += ch;
            } else {
                // Spaces after the text were collected because more text might follow them; at the
                // comma they turn out to be trailing.
                result.append(field.trimmed());
                field.clear();
                started = false;
            }
            ++i;
            continue;
        }
        if (ch.isSpace()) {
            if (started)
                field += ch;
            ++i;
            continue;
        }
        if (!started) {
            field = QString(ch);
            started = true;
        } else {
            field += ch;
        }
        ++i;
    }

    // A quote still open at the end is accepted as it stands.
    if (!result.isEmpty() || !field.isEmpty())
        result.append(field);
    *list = result;
    return true;
}

// In base 16, 255 and -1 give ff,-1. Digits, letters and a minus sign never need quoting.
QString CsvUtil::toCsv(const QList<qint64>& list, int base)
{
    QStringList fields;
    fields.reserve(list.size());
    for (const qint64 number : list)
        fields.append(QString::number(number, base));
    return fields.join(QLatin1Char(','));
}

bool CsvUtil::fromCsv(const QString& line, QList<qint64>* list, int base)
{
    QStringList fields;
    if (!fromCsv(line, &fields))
        return false;
    QList<qint64> numbers;
    numbers.reserve(fields.size());
    for (const QString& field : fields) {
        qint64 number = 0;
        if (!Scalars::fromString(field, &number, base))
            return false;
        numbers.append(number);
    }
    *list = numbers;
    return true;
}
