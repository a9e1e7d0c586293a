#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// Cuts a text at a list of delimiter strings (case-sensitive). Where several
/// delimiters start at the same position, the one listed first wins.
class StringTokenizer
{
public:
    /// Empty delimiters are ignored.
    StringTokenizer(const QString& text, const QStringList& delimiters, bool returnDelimiters);

    /// True while a token was produced. Without returnDelimiters, delimiters are
    /// skipped and consecutive ones yield no empty tokens. At the end `*token`
    /// is set to a null string.
    bool next(QString* token, bool* isDelimiter);
    bool next(QString* token);

    /// What has not been returned yet.
    QString tail() const;

private:
    qint64 nextOccurrence(qsizetype delimiterIndex);

    QString m_text;
    QStringList m_delimiters;
    bool m_returnDelimiters = false;
    qint64 m_position = 0;
    QList<qint64> m_nextOccurrences; // per delimiter, cached search results
};
