#pragma once

#include <QString>
#include <QStringList>

/// Cuts a text at a list of delimiter strings (case-sensitive). Where several
/// delimiters start at the same position, the one listed first wins.
class StringTokenizer
{
public:
    /// Delimiters must not be empty.
    StringTokenizer(const QString& text, const QStringList& delimiters, bool returnDelimiters);

    /// True while a token was produced. Without returnDelimiters, delimiters are
    /// skipped and consecutive ones yield no empty tokens. At the end `*token`
    /// is set to a null string.
    bool next(QString* token, bool* isDelimiter);
    bool next(QString* token);

    /// What has not been returned yet.
    QString tail() const;

private:
    QString m_text;
    QStringList m_delimiters;
    bool m_returnDelimiters = false;
    qint64 m_position = 0;
};
