#include "qtaux_gui/customfontsloader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

namespace {

// The bundle layout: Resources/ beside the executable's folder, or in a build
// tree the folder before "/GeneratedFiles/".
QString resourcesDir()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const int generated = appDir.indexOf(QLatin1String("/GeneratedFiles/"));
    if (generated >= 0)
        return appDir.left(generated);
    return QDir::cleanPath(appDir + QLatin1String("/../Resources"));
}

// The root of a source tree above the executable, for fonts kept in the tree
// during development; empty in an installed application.
QString reposDir()
{
    QDir dir(QCoreApplication::applicationDirPath());
    if (dir.path().isEmpty())
        return QString();
    while (true) {
        if (QFileInfo(dir.filePath(QStringLiteral("qtaux/qtaux_gui/CMakeLists.txt"))).isFile())
            return dir.absolutePath();
        if (!dir.cdUp())
            return QString();
    }
}

} // namespace

void CustomFontsLoader::loadCustomFontsFromDisk()
{
    qtaux_gui_impl::loadCustomFontsFromDir(customFontsDir());
}

QString CustomFontsLoader::customFontsDir()
{
    const QString resourcesFonts = QDir(resourcesDir()).absolutePath() + QLatin1String("/fonts");
    if (QFileInfo(resourcesFonts).isDir())
        return resourcesFonts;
    const QString repos = reposDir();
    if (!repos.isEmpty()) {
        const QString treeFonts = repos + QLatin1String("/third_party/fonts");
        if (QFileInfo(treeFonts).isDir())
            return treeFonts;
    }
    return QString();
}

void qtaux_gui_impl::loadCustomFontsFromDir(const QString& dirPath)
{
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
        if (QFontDatabase::addApplicationFontFromData(file.readAll()) == -1) {
            qWarning().noquote() << "Failed to load font: " + info.absoluteFilePath();
            continue;
        }
        ++registered;
    }
    return registered;
}
