/*
 * Checks UserDictionary against real files: loading, adding words, sharing the file with another
 * session and failing to write. Each UserDictionary object stands for one session, which loads the
 * file when constructed and takes in its current content again when a word is added. Files are
 * compared as raw bytes because line ends are part of what is checked. The folder and the old home
 * file are removed before and after each test, so no words carry over.
 */
#include "spell_checker/src/impl/userdictionary.h"

#include "spellcheckertesthelpers.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QStandardPaths>
#include <QTest>

using spell_checker_impl::UserDictionary;
using spell_checker_tests::readFile;
using spell_checker_tests::writeFile;

class tst_UserDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartMakesTheFolderAndWritesNothing();
    void fileOfThePreviousPlaceIsCopied();
    void linesAreReadAsWords_data();
    void linesAreReadAsWords();
    void addingAppendsAndRewritesWithCrLf();
    void addingAPresentWordLeavesTheFileAndLogs();
    void twoSessionsKeepEachOthersWords();
    void wordsAddedElsewhereAreNotWrittenTwice();
    void unwritableFileKeepsTheWordForTheSession();

private:
    static QString folderPath();
    static QString filePath() { return folderPath() + QStringLiteral("/user-dict.dic"); }
    static QString previousPath();
};

QString tst_UserDictionary::folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/user_dictionaries");
}

QString tst_UserDictionary::previousPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/user-dict.dic");
}

// Deletes real paths, wherever QStandardPaths points during the run. Both places must go: an old
// file left in the home folder would be copied into the next dictionary.
void tst_UserDictionary::init()
{
    QDir(folderPath()).removeRecursively();
    QFile::remove(previousPath());
}

void tst_UserDictionary::cleanup()
{
    init();
}

void tst_UserDictionary::firstStartMakesTheFolderAndWritesNothing()
{
    LogCapture log;
    const UserDictionary dictionary;
    QVERIFY(dictionary.words().isEmpty());
    QVERIFY(QFileInfo(folderPath()).isDir());
    // Constructing makes only the folder; the file appears with the first added word.
    QVERIFY(!QFile::exists(filePath()));
    QCOMPARE(UserDictionary::dictFilePathName(), filePath());
    QCOMPARE(log.count(), 0);
}

void tst_UserDictionary::fileOfThePreviousPlaceIsCopied()
{
    writeFile(previousPath(), "Talvora\r\n");
    const UserDictionary dictionary;
    QVERIFY(dictionary.containsWord(QStringLiteral("Talvora")));
    QCOMPARE(readFile(filePath()), QByteArray("Talvora\r\n"));
    // The old file is copied, not moved, so it must still be there.
    QVERIFY(QFile::exists(previousPath()));

    // From then on the new place is read: the old file no longer counts.
    writeFile(previousPath(), "Other\r\n");
    // The copy made above still says "Talvora", and its presence is enough for the old file's
    // "Other" to be ignored.
    QCOMPARE(UserDictionary().words(), QList<QString> { "Talvora" });
}

void tst_UserDictionary::linesAreReadAsWords_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QString>>("words");

    QTest::newRow("CR LF") << QByteArray("Foo\r\nbar\r\n") << QList<QString> { "Foo", "bar" };
    QTest::newRow("LF") << QByteArray("Foo\nbar\n") << QList<QString> { "Foo", "bar" };
    QTest::newRow("no end on the last line") << QByteArray("Foo\r\nbar") << QList<QString> { "Foo", "bar" };
    // The middle line gives an empty word, but the line end after "bar" does not start a fourth
    // one.
    QTest::newRow("empty line kept") << QByteArray("Foo\r\n\r\nbar\r\n") << QList<QString> { "Foo", "", "bar" };
    // Lines are neither trimmed nor merged, so " Foo" and "Foo" are two words.
    QTest::newRow("duplicates and blanks kept") << QByteArray(" Foo\r\nFoo\r\n") << QList<QString> { " Foo", "Foo" };
    QTest::newRow("UTF-8") << QByteArray("na\xC3\xAFve\r\n") << QList<QString> { "naïve" };
    // No bytes give no words, not one empty word.
    QTest::newRow("empty file") << QByteArray() << QList<QString>();
}

void tst_UserDictionary::linesAreReadAsWords()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QString>, words);

    // No dictionary has been constructed yet, so the test makes the folder itself.
    QDir().mkpath(folderPath());
    writeFile(filePath(), content);
    QCOMPARE(UserDictionary().words(), words);
}

void tst_UserDictionary::addingAppendsAndRewritesWithCrLf()
{
    QDir().mkpath(folderPath());
    writeFile(filePath(), "first\n\nsecond\n");
    UserDictionary dictionary;
    dictionary.addWord(QStringLiteral("Foo"));
    // The whole file is rewritten, not just extended: the LF ends of the old lines become CR LF,
    // and the empty line survives.
    QCOMPARE(readFile(filePath()), QByteArray("first\r\n\r\nsecond\r\nFoo\r\n"));
    // Case counts: "foo" is a new word beside "Foo", while "FOO" is not found.
    dictionary.addWord(QStringLiteral("foo"));
    QCOMPARE(readFile(filePath()), QByteArray("first\r\n\r\nsecond\r\nFoo\r\nfoo\r\n"));
    QVERIFY(dictionary.containsWord(QStringLiteral("foo")));
    QVERIFY(!dictionary.containsWord(QStringLiteral("FOO")));
}

void tst_UserDictionary::addingAPresentWordLeavesTheFileAndLogs()
{
    UserDictionary dictionary;
    dictionary.addWord(QStringLiteral("Foo"));
    // Taken before the second add, because a rewrite with the same words would leave the content
    // equal and only the time could show it.
    const QDateTime written = QFileInfo(filePath()).lastModified();
    LogCapture log;
    dictionary.addWord(QStringLiteral("Foo"));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Word \"Foo\" alredy is in user dictionary." });
    QCOMPARE(readFile(filePath()), QByteArray("Foo\r\n"));
    QCOMPARE(QFileInfo(filePath()).lastModified(), written);
}

void tst_UserDictionary::twoSessionsKeepEachOthersWords()
{
    // Both sessions start before either adds a word, so both begin empty.
    UserDictionary first;
    UserDictionary second;
    first.addWord(QStringLiteral("foo"));
    second.addWord(QStringLiteral("bar"));
    QCOMPARE(readFile(filePath()), QByteArray("foo\r\nbar\r\n"));
    // The second session picked up "foo" from the file while adding "bar". The first has added
    // nothing since, so it does not know "bar" yet.
    QVERIFY(second.containsWord(QStringLiteral("foo")));
    QVERIFY(!first.containsWord(QStringLiteral("bar")));
    QCOMPARE(UserDictionary().words(), (QList<QString> { "foo", "bar" }));
}

void tst_UserDictionary::wordsAddedElsewhereAreNotWrittenTwice()
{
    UserDictionary first;
    UserDictionary second;
    first.addWord(QStringLiteral("foo"));
    LogCapture log;
    // This session does not hold "foo" until it reads the file during the add. It then takes the
    // word over silently, whereas adding a word it already holds logs a message.
    second.addWord(QStringLiteral("foo"));
    QCOMPARE(readFile(filePath()), QByteArray("foo\r\n"));
    QVERIFY(second.containsWord(QStringLiteral("foo")));
    QCOMPARE(log.count(), 0);
}

void tst_UserDictionary::unwritableFileKeepsTheWordForTheSession()
{
    UserDictionary dictionary;
    dictionary.addWord(QStringLiteral("kept"));
    // A folder where the file should be: neither read nor written, whoever runs the test.
    QFile::remove(filePath());
    // The file is removed first, since a folder cannot be made where a file of that name exists.
    QDir().mkpath(filePath());
    LogCapture log;
    dictionary.addWord(QStringLiteral("Foo"));
    const QStringList lines = log.texts(QtCriticalMsg);
    // One line for the failed read and one for the failed write, in that order: the write is still
    // tried after the read fails.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QLatin1String("Cannot open user dictionary file: \"") + filePath()));
    QVERIFY(lines.at(1).startsWith(QLatin1String("Cannot create user dictionary file: \"") + filePath()));
    QVERIFY(dictionary.containsWord(QStringLiteral("Foo")));
    // A failed read must not empty the list in memory, so the earlier word stays beside the new
    // one.
    QVERIFY(dictionary.containsWord(QStringLiteral("kept")));
}

TALVORA_TEST_CLASS(tst_UserDictionary)
#include "tst_userdictionary.moc"
