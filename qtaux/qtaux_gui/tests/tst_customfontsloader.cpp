/*
 * Tests where the font loader looks for fonts and how it copes with folders and files it cannot
 * use. Each loading test builds its own temporary folder, runs the loader under a LogCapture and
 * compares the exact list of warnings, so an extra warning fails as surely as a missing one.
 */
#include "qtaux_gui/customfontsloader.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small real font from the system, copied into the test's own folder.
const QString SystemFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

// The file is closed, and so flushed, on return. A failed QVERIFY here leaves this helper but not
// the calling test, which goes on already marked as failed.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class tst_CustomFontsLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void customFontsDirIsBesideTheBinaries();
    void missingOrEmptyFolder();
    void goesOnPastFilesItCannotLoad();
    void onlyPlainTtfFilesAreTried();
};

void tst_CustomFontsLoader::customFontsDirIsBesideTheBinaries()
{
    // The build tree keeps Resources/fonts beside the executables' folders.
    const QString expected = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/fonts"));
    QCOMPARE(CustomFontsLoader::customFontsDir(), expected);
}

void tst_CustomFontsLoader::missingOrEmptyFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("nowhere"));
    {
        LogCapture log;
        qtaux_gui_impl::loadCustomFontsFromDir(missing);
        QCOMPARE(log.texts(QtWarningMsg), QStringList { "Font directory not found: " + missing });
    }
    {
        LogCapture log;
        // The folder now has content but no match, which must give a different message from a
        // missing folder.
        writeFile(dir.filePath(QStringLiteral("readme.txt")), "not a font");
        qtaux_gui_impl::loadCustomFontsFromDir(dir.path());
        QCOMPARE(log.texts(QtWarningMsg), QStringList { "No *.ttf files found in " + dir.path() });
    }
}

void tst_CustomFontsLoader::goesOnPastFilesItCannotLoad()
{
    if (!QFile::exists(SystemFont))
        QSKIP("DejaVu Sans Mono is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This path is never created. It is handed directly to registerFontFiles() below, since a
    // folder listing would not return it.
    const QString vanished = dir.filePath(QStringLiteral("a-vanished.ttf"));
    const QString garbage = dir.filePath(QStringLiteral("b-garbage.ttf"));
    const QString good = dir.filePath(QStringLiteral("c-good.ttf"));
    writeFile(garbage, "this is no font");
    QVERIFY(QFile::copy(SystemFont, good));

    LogCapture log;
    // The good font comes last, so a count of 1 shows that both failures before it were passed
    // over.
    const int registered = qtaux_gui_impl::registerFontFiles({ QFileInfo(vanished), QFileInfo(garbage), QFileInfo(good) });
    QCOMPARE(registered, 1);
    const QStringList warnings = log.texts(QtWarningMsg);
    QCOMPARE(warnings.size(), 2);
    // A file that cannot be opened and one that holds no font give different messages. Of the
    // first, the part after the semicolon is left unchecked.
    QVERIFY2(warnings.at(0).startsWith("Cannot open font file: " + vanished + "; "), qPrintable(warnings.at(0)));
    QCOMPARE(warnings.at(1), "Failed to load font: " + garbage);
}

void tst_CustomFontsLoader::onlyPlainTtfFilesAreTried()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString garbage = dir.filePath(QStringLiteral("garbage.ttf"));
    // Content that fails to load makes the loader name the file, so the warnings show which files
    // were tried.
    writeFile(garbage, "this is no font");
    writeFile(dir.filePath(QStringLiteral("garbage.otf")), "not looked at");
    // Following the link would add a second warning, naming link.ttf.
    QVERIFY(QFile::link(garbage, dir.filePath(QStringLiteral("link.ttf"))));
    // A directory whose name matches the pattern must be left out too.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.ttf")));

    LogCapture log;
    qtaux_gui_impl::loadCustomFontsFromDir(dir.path());
    QCOMPARE(log.texts(QtWarningMsg), QStringList { "Failed to load font: " + garbage });
}

TALVORA_TEST_CLASS(tst_CustomFontsLoader)
#include "tst_customfontsloader.moc"
