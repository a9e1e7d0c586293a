/*
 * Splits an args string into items by moving one position forward through the text, a step per
 * call. Plain items end at a blank or a full stop; a full stop at the start of an item hands over
 * to the length-prefixed form, where the content is taken by count and may hold separators itself.
 */
#include "network_core/argsstringreader.h"

#include "network_core/unitlog.h"

#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_core_impl {

ArgsStringReader::ArgsStringReader(const QString& argsString, ErrorLogging errorLogging)
    : m_text(argsString)
    , m_errorLogging(errorLogging)
{ }

// The text "12  .3.a b" gives "12", then "a b", then End: a run of blanks counts as one separator.
// In "ab.2.cd" the full stop ends "ab" and opens the prefix of "cd".
ArgsStringReader::Result ArgsStringReader::next(QString* item)
{
    if (m_failed)
        return Error;
    const qsizetype size = m_text.size();
    qsizetype tokenStart = -1;
    while (m_position < size) {
        const QChar c = m_text.at(m_position);
        if (c == u' ' || c == u'.') {
            if (tokenStart >= 0) {
                // The separator stays unread: a full stop still has to start its prefix.
                *item = m_text.mid(tokenStart, m_position - tokenStart);
                return Item;
            }
            if (c == u'.')
                return readLengthPrefixedItem(item);
            ++m_position;
            continue;
        }
        if (tokenStart < 0)
            tokenStart = m_position;
        ++m_position;
    }
    // The last item has no separator behind it; the position is already at the end, so the next
    // call returns End.
    if (tokenStart >= 0) {
        *item = m_text.mid(tokenStart);
        return Item;
    }
    return End;
}

ArgsStringReader::Result ArgsStringReader::readLengthPrefixedItem(QString* item)
{
    const qsizetype lengthStart = m_position + 1;
    const qsizetype trailingDot = m_text.indexOf(u'.', lengthStart);
    if (trailingDot < 0) {
        if (m_errorLogging == LogErrors)
            LOG_CRITICAL_UNIT("Missing trailing dot in length prefix of commandString: ", UnitLog::shapeOf(m_text),
                StringUtil::cutForLog(m_text));
        m_failed = true;
        return Error;
    }
    const QString lengthText = m_text.mid(lengthStart, trailingDot - lengthStart);
    qint32 length = -1;
    // A negative length would send the reader backwards over text it has already read.
    if (!Scalars::fromString(lengthText, &length, 10) || length < 0) {
        if (m_errorLogging == LogErrors)
            LOG_CRITICAL_UNIT("Cannot parse string as int32: ",
                UnitLog::shapeOf(lengthText) + QStringLiteral("; commandString: ") + UnitLog::shapeOf(m_text),
                StringUtil::cutForLog(lengthText) + QStringLiteral("; commandString: ") + StringUtil::cutForLog(m_text));
        m_failed = true;
        return Error;
    }
    const qsizetype itemStart = trailingDot + 1;
    // A length beyond the text is cut to what is left: ".9.abc" gives "abc". This also keeps the
    // position from passing the end.
    const qsizetype itemLength = qMin<qsizetype>(length, m_text.size() - itemStart);
    *item = m_text.mid(itemStart, itemLength);
    m_position = itemStart + itemLength;
    return Item;
}

} // namespace network_core_impl
