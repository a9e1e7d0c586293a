/*
 * Keeps the operator's words in memory and in one file that several sessions share. Construction
 * reads the file, and lookups then use the memory alone. Adding a word reads the file again,
 * merges what it holds into memory, and rewrites it only if the word is missing there. Reading on
 * construction and adding both take the path from dictFilePathName(), which may create the folder
 * and copy an older file into place first.
 */
#include "spell_checker/src/impl/userdictionary.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace spell_checker_impl {

namespace {

const QString FileName = QStringLiteral("user-dict.dic");
const QString FolderName = QStringLiteral("user_dictionaries");

QString joinPath(const QString& folder, const QString& name)
{
    return QStringLiteral("%1/%2").arg(folder, name);
}

} // namespace

UserDictionary::UserDictionary()
{
    loadFromFile();
}

bool UserDictionary::containsWord(const QString& word) const
{
    return m_words.contains(word);
}

void UserDictionary::addWord(const QString& word)
{
    if (m_words.contains(word)) {
        qCritical() << "Word" << word << "alredy is in user dictionary.";
        return;
    }
    // The file as it is now: another profile may have added words since this
    // list was read, and they must not be lost.
    const QString path = dictFilePathName();
    QList<QString> fileWords = readFile(path);
    // With a, b in the file and only a in memory, adding c leaves a, b, c in both.
    for (const QString& fileWord : std::as_const(fileWords)) {
        if (!m_words.contains(fileWord))
            m_words.append(fileWord);
    }
    // The merge may just have brought this very word in, so membership is tested a second time.
    if (!m_words.contains(word))
        m_words.append(word);
    if (fileWords.contains(word))
        return;
    // The file's own list is extended, not m_words, so a word that memory alone holds is not
    // written along with this one.
    fileWords.append(word);
    saveToFile(path, fileWords);
}

QString UserDictionary::dictFilePathName()
{
    const QString folder = joinPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), FolderName);
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        qCritical().noquote() << "Cannot create folder for user dictionaries: " + folder;
    const QString path = joinPath(folder, FileName);
    // The copy is tried only while the new file is missing, so it cannot replace words already
    // saved there; the older file stays where it is.
    if (!QFile::exists(path)) {
        const QString previous = joinPath(QStandardPaths::writableLocation(QStandardPaths::HomeLocation), FileName);
        if (QFile::exists(previous) && !QFile::copy(previous, path))
            qCritical().noquote() << "Cannot copy old dicts to new path";
    }
    return path;
}

void UserDictionary::loadFromFile()
{
    m_words.append(readFile(dictFilePathName()));
}

QList<QString> UserDictionary::readFile(const QString& path)
{
    QList<QString> words;
    // No file yet is an ordinary state and gives an empty list without a log entry.
    if (!QFile::exists(path))
        return words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Cannot open user dictionary file:" << path << "; error:" << file.errorString();
        return words;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    // readLine() strips LF and CR LF alike, so the words come back without line ends.
    while (!stream.atEnd())
        words.append(stream.readLine());
    return words;
}

void UserDictionary::saveToFile(const QString& path, const QList<QString>& words)
{
    // Written aside and put in place whole: a failed write leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "Cannot create user dictionary file:" << path << "; error:" << file.errorString();
        return;
    }
    QByteArray content;
    for (const QString& word : words)
        content.append(word.toUtf8()).append("\r\n");
    // After a short write commit() is skipped, and QSaveFile discards its temporary file when
    // destroyed.
    if (file.write(content) != content.size() || !file.commit())
        qCritical() << "Cannot create user dictionary file:" << path << "; error:" << file.errorString();
}

} // namespace spell_checker_impl
