/*
 * Turns a list of text items into one line of wire text and back, and converts single items to
 * typed values on request. Items are kept as text, so a number is parsed at each getter call and a
 * wrong type shows up there, not on loading. Reading the wire text is left to ArgsStringReader,
 * whose prefix rules must match those toArgsString writes.
 */
#include "network_core/args.h"

#include "network_core/argsstringreader.h"
#include "network_core/unitlog.h"

#include "qtaux_core_base/csvutil.h"
#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace {

bool needsLengthPrefix(const QString& item)
{
    // Without a prefix an empty item would leave just a blank, which the reader skips, and the
    // items after it would move up by one index.
    if (item.isEmpty())
        return true;
    for (const QChar c : item) {
        switch (c.unicode()) {
        case u'.':
        case u' ':
        case u'\t':
        case u'\n':
        case u'\r':
        case u'\f':
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

void Args::add(const QString& item)
{
    m_items.append(item);
}

void Args::add(qint64 value)
{
    m_items.append(QString::number(value));
}

// The items "5", "" and "a b" become "5 .0. .3.a b".
QString Args::toArgsString() const
{
    QString result;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const QString& item = m_items.at(i);
        if (i > 0)
            result += u' ';
        if (needsLengthPrefix(item)) {
            result += u'.';
            result += QString::number(item.size());
            result += u'.';
        }
        result += item;
    }
    return result;
}

bool Args::loadFromArgsString(const QString& argsString)
{
    // Items gather in a local list that replaces m_items at End, so a text that breaks off halfway
    // changes nothing.
    QStringList items;
    network_core_impl::ArgsStringReader reader(argsString);
    QString item;
    for (;;) {
        switch (reader.next(&item)) {
        case network_core_impl::ArgsStringReader::Item:
            items.append(item);
            break;
        case network_core_impl::ArgsStringReader::End:
            m_items = items;
            return true;
        case network_core_impl::ArgsStringReader::Error:
            return false;
        }
    }
}

bool Args::getString(int index, QString* value) const
{
    if (!isValidIndex(index))
        return false;
    *value = m_items.at(index);
    return true;
}

bool Args::getInt32(int index, int* value) const
{
    return isValidIndex(index) && Scalars::fromString(m_items.at(index), value, 10);
}

bool Args::getInt64(int index, qint64* value) const
{
    return isValidIndex(index) && Scalars::fromString(m_items.at(index), value, 10);
}

bool Args::getFloat(int index, float* value) const
{
    return isValidIndex(index) && Scalars::fromString(m_items.at(index), value);
}

bool Args::getBool(int index, bool* value) const
{
    int number = 0;
    if (!getInt32(index, &number))
        return false;
    *value = number != 0;
    return true;
}

bool Args::getOrderedMap(int index, OrderedMap<QString, QString>* value) const
{
    // With index 2 and a count of 3 the last value sits at 2 + 2 * 3 = 8, so the list needs at
    // least 9 items. The sum is done in 64 bits because doubling a large count would overflow an
    // int. A count of zero or below gives an empty map and true.
    int pairCount = 0;
    // The size check comes first so that a huge count from the server costs nothing.
    if (!getInt32(index, &pairCount) || (pairCount > 0 && qint64(index) + 2 * qint64(pairCount) >= m_items.size())) {
        LOG_INVALID_ARGS(*this);
        return false;
    }
    OrderedMap<QString, QString> map;
    for (int i = 0; i < pairCount; ++i) {
        const qsizetype keyIndex = qsizetype(index) + 1 + 2 * qsizetype(i);
        map.insert(m_items.at(keyIndex), m_items.at(keyIndex + 1));
    }
    *value = map;
    return true;
}

bool Args::getInt64Array(int index, QList<qint64>* value) const
{
    return isValidIndex(index) && CsvUtil::fromCsv(m_items.at(index), value, 10);
}

QString Args::toString() const
{
    // A log form: the items are outside text, and a huge list is cut.
    return QStringLiteral("Args[") + StringUtil::cutForLog(m_items.join(QStringLiteral(", "))) + u']';
}

// The items "ab" and "" give "Args(count=2, lengths=[2, 0])".
QString Args::toShapeString() const
{
    QStringList lengths;
    lengths.reserve(m_items.size());
    for (const QString& item : m_items)
        lengths.append(QString::number(item.size()));
    return QStringLiteral("Args(count=%1, lengths=[").arg(m_items.size()) + StringUtil::cutForLog(lengths.join(QStringLiteral(", ")))
        + QStringLiteral("])");
}
