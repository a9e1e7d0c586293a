/*
 * Tests folder creation, the upward search for a development tree and the lookup of the resources
 * folder. Qt Test calls init() before and cleanup() after each data row, so each row starts in a
 * fresh temporary folder that is also the current folder, and relative paths resolve inside it.
 * Rows are written with placeholders such as "<tmp>", which the test method replaces once the real
 * path is known. The check on the real source tree depends on the environment and skips itself
 * where it would have no meaning.
 */
#include "qtaux_core_middle/dirutil.h"
#include "qtaux_core_middle/standarddirs.h"

#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_DirUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mkpath_data();
    void mkpath();
    void reposDirAbove_data();
    void reposDirAbove();
    void reposDirIsAboveTheSourceTree();
    void resourcesDirFor_data();
    void resourcesDirFor();

private:
    // Owned for the length of one row; destroying it removes the folder and whatever the row made
    // in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The current folder belongs to the whole process, so the old one is kept here until cleanup()
    // puts it back.
    QString m_previousCurrent;
};

void tst_DirUtil::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Rows with a relative path need a first folder that is already there.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("existing")));
    m_previousCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void tst_DirUtil::cleanup()
{
    // Leave the folder before it is removed: Windows refuses to delete the current folder of a
    // running process.
    QDir::setCurrent(m_previousCurrent);
    m_dir.reset();
}

void tst_DirUtil::mkpath_data()
{
    // "<tmp>" stands for the test's own absolute folder.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("expectedFolder"); // relative to <tmp>; empty: nothing to check

    QTest::newRow("absolute, three missing levels") << "<tmp>/a/b/c" << true << "a/b/c";
    QTest::newRow("absolute, already there") << "<tmp>/existing" << true << "existing";
    // Expecting x/y means that backslashes split the path even on systems that allow them inside a
    // file name.
    QTest::newRow("backslashes as slashes") << "<tmp>\\x\\y" << true << "x/y";
    QTest::newRow("doubled and trailing separators") << "<tmp>//d//e/" << true << "d/e";
    QTest::newRow("relative below an existing first folder") << "existing/f/g" << true << "existing/f/g";
    // A relative path is only extended below a first folder that exists: "existing/f/g" gains two
    // levels, "missing/h" fails.
    QTest::newRow("relative, first folder missing") << "missing/h" << false << "";
    QTest::newRow("relative, existing folder only") << "existing" << true << "existing";
    // The root exists, yet false is expected: a path that names no folder is refused.
    QTest::newRow("root") << "/" << false << "";
    QTest::newRow("separators only") << "//\\/" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void tst_DirUtil::mkpath()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    QFETCH(QString, expectedFolder);

    path.replace(QStringLiteral("<tmp>"), m_dir->path());
    QCOMPARE(DirUtil::mkpath(path), expected);
    if (!expectedFolder.isEmpty())
        QVERIFY(QDir(m_dir->filePath(expectedFolder)).exists());
    // Checked in each row, but aimed at "missing/h": a refused path must not leave its first
    // folder behind.
    QVERIFY(!QDir(m_dir->filePath(QStringLiteral("missing"))).exists());
}

void tst_DirUtil::reposDirAbove_data()
{
    // A development tree made in the test's folder: "<checkout>" is the source
    // tree (named as the build names it), "top" the folder that holds it. The
    // walk stops at the test's folder or below, so whatever lies above it (the
    // real checkout, when it was made in the temporary folder) is never found.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("limit"); // relative to the test's folder
    QTest::addColumn<QString>("expected"); // relative to the test's folder; empty: none

    // Going up from tests through build and the checkout, the walk ends at top: the result is the
    // folder that holds the tree, not the tree itself.
    QTest::newRow("build folder inside the checkout") << "top/<checkout>/build/tests"
                                                      << "."
                                                      << "top";
    QTest::newRow("build folder beside the checkout") << "top/build-ci/bin"
                                                      << "."
                                                      << "top";
    QTest::newRow("the folder that holds the checkout") << "top"
                                                        << "."
                                                        << "top";
    // Both top and top/inner hold a tree; coming from below, the walk meets top/inner first.
    QTest::newRow("nearest tree wins") << "top/inner/build/tests"
                                       << "."
                                       << "top/inner";
    QTest::newRow("build folder elsewhere") << "elsewhere/build/tests"
                                            << "."
                                            << "";
    // The limit itself is still examined, so a tree held directly by it is found.
    QTest::newRow("the limit holds the checkout") << "top/build/tests"
                                                  << "top"
                                                  << "top";
    // Here tests and build are examined and the walk ends at build, one level short of the tree in
    // top.
    QTest::newRow("a tree above the limit") << "top/build/tests"
                                            << "top/build"
                                            << "";
}

void tst_DirUtil::reposDirAbove()
{
    QFETCH(QString, start);
    QFETCH(QString, limit);
    QFETCH(QString, expected);

    // The first part of the toolkit path is the name of the checkout folder: "a/b/c" would give
    // "a".
    const QString checkout = DirUtil::ReposToolkitPath.section(QLatin1Char('/'), 0, 0);
    const QDir base(m_dir->path());
    // Both trees are made in each row, also in those that must find none, so an empty result comes
    // from the start and the limit.
    QVERIFY(base.mkpath(QStringLiteral("top/") + DirUtil::ReposToolkitPath));
    QVERIFY(base.mkpath(QStringLiteral("top/inner/") + DirUtil::ReposToolkitPath));
    start.replace(QStringLiteral("<checkout>"), checkout);
    QVERIFY(base.mkpath(start));

    // The limit "." is handed over as a path ending in "/.", not in its shortest form.
    const QString found = DirUtil::reposDirAbove(base.filePath(start), base.filePath(limit));
    QCOMPARE(found, expected.isEmpty() ? QString() : base.filePath(expected));
}

void tst_DirUtil::reposDirIsAboveTheSourceTree()
{
    const QString sourceDir = qEnvironmentVariable("TALVORA_SOURCE_DIR");
    if (sourceDir.isEmpty())
        QSKIP("TALVORA_SOURCE_DIR names the source tree when CTest runs the suite");
    // For "/work/tree" this gives "/work", the folder that holds the tree.
    const QString holder = QFileInfo(sourceDir).absolutePath();
    // The added slash keeps "/work2/build" from passing as a folder inside "/work".
    if (!QCoreApplication::applicationDirPath().startsWith(holder + QLatin1Char('/')))
        QSKIP("The build folder lies outside the folder that holds the source tree: no development tree above the executable");
    // The executable lies in the build tree, which the walk leaves upwards.
    const QString reposDir = DirUtil::reposDir();
    QCOMPARE(reposDir, holder);
    QVERIFY(QDir(reposDir).exists(DirUtil::ReposToolkitPath));
}

void tst_DirUtil::resourcesDirFor_data()
{
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("expected");

    // The test makes none of these folders, so the expected results follow from the text of the
    // path.
    QTest::newRow("bin beside Resources") << "/opt/console/bin"
                                          << "/opt/console/Resources";
    QTest::newRow("dots resolved") << "/opt/console/./bin/../bin"
                                   << "/opt/console/Resources";
    // The path is cut before GeneratedFiles, and what remains is the result, with no Resources
    // appended.
    QTest::newRow("generated build tree") << "/src/console/GeneratedFiles/Debug"
                                          << "/src/console";
    // Nothing follows GeneratedFiles here, so it counts as an ordinary last folder and is replaced
    // by Resources.
    QTest::newRow("GeneratedFiles must be a whole folder in the middle") << "/src/GeneratedFiles"
                                                                         << "/src/Resources";
}

void tst_DirUtil::resourcesDirFor()
{
    QFETCH(QString, executableDir);
    QFETCH(QString, expected);

    QCOMPARE(StandardDirs::resourcesDirFor(executableDir).path(), expected);
}

TALVORA_TEST_CLASS(tst_DirUtil)
#include "tst_dirutil.moc"
