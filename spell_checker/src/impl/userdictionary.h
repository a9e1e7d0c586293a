#pragma once

#include <QList>
#include <QString>

namespace spell_checker_impl {

/// The words the operator declared correct: one UTF-8 file for the whole
/// application, one word a line, each line ended by CR LF. Every session holds
/// its own copy of the list, read when the session is made; a word added
/// through any session is written into the file as it is then, so words that
/// other sessions added in the meantime stay.
class UserDictionary
{
public:
    /// Reads the file.
    UserDictionary();

    /// Exact, case-sensitive.
    bool containsWord(const QString& word) const;
    /// Adds the word to the list and to the file, unless the list holds it
    /// already (logged). A file that cannot be written keeps the word in the
    /// list for the life of the session.
    void addWord(const QString& word);

    /// The file's path, after making its folder and carrying over the file of
    /// the previous place (the home folder).
    static QString dictFilePathName();

    const QList<QString>& words() const { return m_words; }

private:
    void loadFromFile();
    static QList<QString> readFile(const QString& path);
    static void saveToFile(const QString& path, const QList<QString>& words);

    QList<QString> m_words;
};

} // namespace spell_checker_impl
