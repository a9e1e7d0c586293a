// Adds a faulty page to an options widget, which must stop the process:
// "duplicate" adds a second page of the same class, "emptyTitle" a page
// without a title.

#include "credential_store/memorycredentialstore.h"
#include "testpages.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace options_test;

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    const QString error = argc > 1 ? QString::fromLatin1(argv[1]) : QString();

    MemoryCredentialStore credentials;
    CredentialStore::setGlobal(&credentials);
    ApplicationConfig config(nullptr);
    registerTestSections(&config);
    OptionsWidget widget(config.getOrCreateProfile(QStringLiteral("p1")));
    if (error == QLatin1String("duplicate")) {
        widget.addOptionsPage(new TextPage(&widget, OptionsPage::SaveEachChange));
        widget.addOptionsPage(new TextPage(&widget, OptionsPage::SaveEachChange, QStringLiteral("Again")));
    } else if (error == QLatin1String("emptyTitle")) {
        widget.addOptionsPage(new TextPage(&widget, OptionsPage::SaveEachChange, QString()));
    }
    return 0;
}
