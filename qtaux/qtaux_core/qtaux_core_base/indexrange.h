#pragma once

#include <QtGlobal>

/// A half-open range [start, end) of positions in a text. Start is not checked
/// against end.
class IndexRange
{
public:
    IndexRange() = default;
    IndexRange(qint64 startIndex, qint64 endIndex)
        : m_isNull(false)
        , m_startIndex(startIndex)
        , m_endIndex(endIndex)
    { }

    bool isNull() const { return m_isNull; }
    qint64 startIndex() const { return m_startIndex; }
    qint64 endIndex() const { return m_endIndex; }
    qint64 length() const { return m_endIndex - m_startIndex; }

private:
    bool m_isNull = true;
    qint64 m_startIndex = 0;
    qint64 m_endIndex = 0;
};
