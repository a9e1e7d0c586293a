#include "optstesthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // Whoever starts this executable, the default store must be a fresh one,
    // never the developer's own: the config folder is pointed at a new folder
    // before anything opens a QSettings.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraTests"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tests.talvora.invalid"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));

    int failures = 0;
    failures += runOptsTests(argc, argv);
    failures += runOptsUtilTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
