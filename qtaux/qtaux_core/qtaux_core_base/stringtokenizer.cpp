#include "qtaux_core_base/stringtokenizer.h"

namespace {

constexpr qint64 NotSearchedYet = -2;
constexpr qint64 NotFound = -1;

} // namespace

StringTokenizer::StringTokenizer(const QString& text, const QStringList& delimiters, bool returnDelimiters)
    : m_text(text)
    , m_returnDelimiters(returnDelimiters)
{
    // An empty delimiter would match everywhere without advancing.
    for (const QString& delimiter : delimiters) {
        if (!delimiter.isEmpty())
            m_delimiters.append(delimiter);
    }
    m_nextOccurrences.fill(NotSearchedYet, m_delimiters.size());
}

qint64 StringTokenizer::nextOccurrence(qsizetype delimiterIndex)
{
    // The text never changes, so an occurrence found at or after an earlier
    // position is still the first one at or after any later position up to it.
    qint64& cached = m_nextOccurrences[delimiterIndex];
    if (cached == NotFound)
        return NotFound;
    if (cached < m_position)
        cached = m_text.indexOf(m_delimiters.at(delimiterIndex), m_position, Qt::CaseSensitive);
    return cached;
}

bool StringTokenizer::next(QString* token, bool* isDelimiter)
{
    for (;;) {
        qint64 found = NotFound;
        qsizetype foundIndex = -1;
        for (qsizetype i = 0; i < m_delimiters.size(); ++i) {
            const qint64 position = nextOccurrence(i);
            // Strictly smaller: at equal positions the delimiter listed first wins.
            if (position != NotFound && (found == NotFound || position < found)) {
                found = position;
                foundIndex = i;
            }
        }

        if (found == NotFound) {
            if (isDelimiter)
                *isDelimiter = false;
            if (m_position < m_text.size()) {
                *token = m_text.mid(m_position);
                m_position = m_text.size();
                return true;
            }
            *token = QString();
            return false;
        }

        if (found > m_position) {
            *token = m_text.mid(m_position, found - m_position);
            if (isDelimiter)
                *isDelimiter = false;
            m_position = found;
            return true;
        }

        const QString& delimiter = m_delimiters.at(foundIndex);
        m_position += delimiter.size();
        if (m_returnDelimiters) {
            *token = delimiter;
            if (isDelimiter)
                *isDelimiter = true;
            return true;
        }
    }
}

bool StringTokenizer::next(QString* token)
{
    return next(token, nullptr);
}

QString StringTokenizer::tail() const
{
    return m_text.mid(m_position);
}
