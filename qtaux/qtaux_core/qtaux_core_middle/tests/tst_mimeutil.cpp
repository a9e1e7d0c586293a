/*
 * Runs the MimeUtil functions on a real folder tree that is built anew in a temporary folder for
 * each data row. Items given as short texts are turned into URLs, put into a QMimeData, and the
 * paths that come back are counted and matched to the URL they came from. Further tests call the
 * folder walk directly, to check its limit across sub-folders and its end when links form a loop.
 */
#include "qtaux_core_middle/mimeutil.h"

#include "test_support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class tst_MimeUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void containsLocalFiles_data();
    void containsLocalFiles();
    void toLocalFilesPathsRecursively_data();
    void toLocalFilesPathsRecursively();
    void limitSpansSubFolders();
    void linkLoopEnds();

private:
    QString path(const QString& relative) const { return m_dir->filePath(relative); }
    // Creates count empty files named prefix, number, ".txt", such as "f0.txt", in a folder below
    // the test folder. An empty folder name means the test folder itself, and a count of 0 just
    // makes the folder.
    void makeFiles(const QString& folder, int count, const QString& prefix = QStringLiteral("f"));
    QList<QUrl> urls(const QStringList& items) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_MimeUtil::makeFiles(const QString& folder, int count, const QString& prefix)
{
    const QDir dir(folder.isEmpty() ? m_dir->path() : path(folder));
    // mkpath(".") creates the folder of dir itself with its missing parents. A failed QVERIFY here
    // leaves only this helper; the calling function runs on, with the test already marked as
    // failed.
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    for (int i = 0; i < count; ++i) {
        QFile file(dir.filePath(QStringLiteral("%1%2.txt").arg(prefix).arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

// Items: "web:<url>" stays a web URL; anything else is a path below the test folder.
QList<QUrl> tst_MimeUtil::urls(const QStringList& items) const
{
    QList<QUrl> result;
    for (const QString& item : items) {
        if (item.startsWith(QLatin1String("web:")))
            result.append(QUrl(item.mid(4)));
        else
            result.append(QUrl::fromLocalFile(path(item)));
    }
    return result;
}

void tst_MimeUtil::init()
{
    // Must come before the makeFiles() calls, which resolve their paths through m_dir.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    makeFiles(QStringLiteral("big"), 120);
    makeFiles(QStringLiteral("small"), 3);
    // The leading dot in ".hidden0.txt" and in ".hiddenfolder" is what makes these entries hidden
    // on Unix-like systems.
    makeFiles(QStringLiteral("small"), 1, QStringLiteral(".hidden"));
    makeFiles(QStringLiteral("small/.hiddenfolder"), 2);
    makeFiles(QStringLiteral("small/sub"), 2, QStringLiteral("s"));
    makeFiles(QStringLiteral("empty"), 0);
    makeFiles(QString(), 1, QStringLiteral("single"));
}

void tst_MimeUtil::cleanup()
{
    // Destroying the QTemporaryDir removes the tree from disk, so the next row starts without
    // leftovers.
    m_dir.reset();
}

void tst_MimeUtil::containsLocalFiles_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("expected");

    QTest::newRow("no URLs") << QStringList() << false;
    QTest::newRow("web URLs only") << QStringList { "web:https://example.com/a.png", "web:ftp://example.com/b" } << false;
    QTest::newRow("missing local file") << QStringList { "nothing-here.txt" } << false;
    QTest::newRow("existing file after a web URL") << QStringList { "web:https://example.com/", "single0.txt" } << true;
    QTest::newRow("existing folder") << QStringList { "empty" } << true;
}

void tst_MimeUtil::containsLocalFiles()
{
    QFETCH(QStringList, items);
    QFETCH(bool, expected);

    QMimeData data;
    data.setUrls(urls(items));
    QCOMPARE(MimeUtil::containsLocalFiles(&data), expected);
}

void tst_MimeUtil::toLocalFilesPathsRecursively_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QList<int>>("expectedCountPerItem");

    // The limit of 50 cuts the 120 files of "big", yet the single file after it is still
    // delivered: 51 paths in all.
    QTest::newRow("folder of 120 and a file, limit 50") << QStringList { "big", "single0.txt" } << Q_INT64_C(50) << QList<int> { 50, 1 };
    // The same folder given twice is walked twice. Neither a shared limit of 70 nor the dropping
    // of duplicates would give 140 paths.
    QTest::newRow("the limit counts per URL") << QStringList { "big", "big" } << Q_INT64_C(70) << QList<int> { 70, 70 };
    QTest::newRow("whole folder under the limit") << QStringList { "big" } << Q_INT64_C(1000) << QList<int> { 120 };
    // 3 files in "small" and 2 in "small/sub" make 5; the hidden file and the 2 files in the
    // hidden folder are not counted.
    QTest::newRow("hidden entries left out, sub-folders walked") << QStringList { "small" } << Q_INT64_C(100) << QList<int> { 5 };
    QTest::newRow("empty folder") << QStringList { "empty" } << Q_INT64_C(10) << QList<int> { 0 };
    QTest::newRow("limit 0") << QStringList { "big", "single0.txt" } << Q_INT64_C(0) << QList<int> { 0, 0 };
    QTest::newRow("negative limit") << QStringList { "single0.txt" } << Q_INT64_C(-1) << QList<int> { 0 };
    QTest::newRow("web URLs and missing paths give nothing")
        << QStringList { "web:https://example.com/a.png", "nothing-here.txt" } << Q_INT64_C(10) << QList<int> { 0, 0 };
}

// Walks the result with one running index: each item claims as many paths as its row expects, and
// these must lie at or below that item's own path.
void tst_MimeUtil::toLocalFilesPathsRecursively()
{
    QFETCH(QStringList, items);
    QFETCH(qint64, limit);
    QFETCH(QList<int>, expectedCountPerItem);

    QMimeData data;
    data.setUrls(urls(items));
    const QStringList paths = MimeUtil::toLocalFilesPathsRecursively(&data, limit);

    // The paths come URL by URL, each group from below its own URL.
    qsizetype at = 0;
    for (int i = 0; i < items.size(); ++i) {
        const QString root = path(items.at(i));
        for (int n = 0; n < expectedCountPerItem.at(i); ++n, ++at) {
            QVERIFY2(at < paths.size(), "too few paths");
            // A file URL gives back its own path, a folder URL paths below it. The added '/' keeps
            // a sibling whose name merely starts with the same letters from passing.
            QVERIFY2(paths.at(at) == root || paths.at(at).startsWith(root + QLatin1Char('/')), qPrintable(paths.at(at)));
            QVERIFY(QFileInfo(paths.at(at)).isAbsolute());
            QVERIFY(!paths.at(at).contains(QLatin1String("/.hidden")));
        }
    }
    // Catches surplus paths: at now equals the sum of the expected counts.
    QCOMPARE(paths.size(), at);
}

void tst_MimeUtil::limitSpansSubFolders()
{
    // 3 files at the top and 2 in "sub": with a limit of 4 the walk stops
    // inside or after "sub", whichever the file system lists first.
    const QList<QFileInfo> files = MimeUtil::listFilesRecursively(QFileInfo(path(QStringLiteral("small"))), 4);
    // A set of absolute paths shows whether a file was listed twice, which the plain count of 4
    // would hide.
    QSet<QString> distinct;
    for (const QFileInfo& file : files)
        distinct.insert(file.absoluteFilePath());
    QCOMPARE(files.size(), 4);
    QCOMPARE(distinct.size(), 4);
}

void tst_MimeUtil::linkLoopEnds()
{
    // loop/a/up -> loop and loop/a/side -> loop/a: both lead back into the walk.
    makeFiles(QStringLiteral("loop/a"), 2);
    // QFile::link() takes the target first and the name of the new link second.
    QVERIFY(QFile::link(path(QStringLiteral("loop")), path(QStringLiteral("loop/a/up"))));
    QVERIFY(QFile::link(path(QStringLiteral("loop/a")), path(QStringLiteral("loop/a/side"))));
    makeFiles(QStringLiteral("loop"), 1, QStringLiteral("top"));

    const QList<QFileInfo> files = MimeUtil::listFilesRecursively(QFileInfo(path(QStringLiteral("loop"))), 1000);
    // 2 files in "loop/a" and 1 in "loop". The limit of 1000 is far above that, so a walk that
    // followed the links round again would show as a higher count.
    QCOMPARE(files.size(), 3);

    QMimeData data;
    // The walk can also start at a link: "loop/a/up" leads to "loop", and the same 3 files are
    // found, each once.
    data.setUrls({ QUrl::fromLocalFile(path(QStringLiteral("loop/a/up"))) });
    QCOMPARE(MimeUtil::toLocalFilesPathsRecursively(&data, 1000).size(), 3);
}

TALVORA_TEST_CLASS(tst_MimeUtil)
#include "tst_mimeutil.moc"
