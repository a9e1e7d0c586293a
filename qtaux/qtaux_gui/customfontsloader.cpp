/*
 * Picks one font folder, lists its *.ttf files and registers each with Qt's application font
 * database. Failures end in a warning, never in an error to the caller, so the program runs on
 * with whatever fonts did load.
 */
#include "qtaux_gui/customfontsloader.h"

#include "qtaux_core_middle/dirutil.h"
#include "qtaux_core_middle/standarddirs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

void CustomFontsLoader::loadCustomFontsFromDisk()
{
    qtaux_gui_impl::loadCustomFontsFromDir(customFontsDir());
}

// The resources folder wins over the repository's third_party/fonts, and the two are not merged.
// An empty result means that neither exists.
QString CustomFontsLoader::customFontsDir()
{
    const QString resourcesFonts = StandardDirs::resourcesDir().absolutePath() + QLatin1String("/fonts");
    if (QFileInfo(resourcesFonts).isDir())
        return resourcesFonts;
    const QString repos = DirUtil::reposDir();
    if (!repos.isEmpty()) {
        const QString treeFonts = repos + QLatin1String("/third_party/fonts");
        if (QFileInfo(treeFonts).isDir())
            return treeFonts;
    }
    return QString();
}

void qtaux_gui_impl::loadCustomFontsFromDir(const QString& dirPath)
{
    // QDir takes an empty path for the working directory, which does exist. The isEmpty() test
    // keeps a failed lookup from loading fonts out of whatever folder the program was started in.
    const QDir dir(dirPath);
    if (dirPath.isEmpty() || !dir.exists()) {
        qWarning().noquote() << "Font directory not found: " + dirPath;
        return;
    }
    const QFileInfoList files
        = dir.entryInfoList({ QStringLiteral("*.ttf") }, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (files.isEmpty()) {
        qWarning().noquote() << "No *.ttf files found in " + dirPath;
        return;
    }
    registerFontFiles(files);
}

int qtaux_gui_impl::registerFontFiles(const QFileInfoList& files)
{
    int registered = 0;
    for (const QFileInfo& info : files) {
        QFile file(info.absoluteFilePath());
        // One unreadable file must not keep the fonts after it from loading.
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "Cannot open font file: " + info.absoluteFilePath() + "; " + file.errorString();
            continue;
        }
        // Qt gets the file's bytes, not its path, and answers -1 when it can't use them as a font.
        if (QFontDatabase::addApplicationFontFromData(file.readAll()) == -1) {
            qWarning().noquote() << "Failed to load font: " + info.absoluteFilePath();
            continue;
        }
        ++registered;
    }
    return registered;
}
