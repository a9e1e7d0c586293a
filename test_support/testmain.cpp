#include "test_support/testrunner.h"

#ifdef TALVORA_TEST_GUI_APPLICATION
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

#ifdef TALVORA_TEST_GUI_APPLICATION
using TestApplication = QApplication;
#else
using TestApplication = QCoreApplication;
#endif

QList<QPair<const char*, test_runner::Factory>>& registry()
{
    static QList<QPair<const char*, test_runner::Factory>> classes;
    return classes;
}

} // namespace

bool test_runner::registerTestClass(const char* name, Factory factory)
{
    registry().append({ name, std::move(factory) });
    return true;
}

// Usage: tst_<component> [tst_ClassName] [QtTest options...]
// With a class name first, only that class runs with the remaining options.
int main(int argc, char** argv)
{
    // Whoever starts a suite, the settings store, logs and data folders must be
    // fresh ones, never the developer's own: HOME and the XDG folders point at a
    // new folder before anything opens a store.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral(".cache"))));

    TestApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraTests"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tests.talvora.invalid"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    const char* only = nullptr;
    if (argc > 1 && std::strncmp(argv[1], "tst_", 4) == 0) {
        only = argv[1];
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failures = 0;
    bool ran = false;
    for (const auto& [name, factory] : registry()) {
        if (only && std::strcmp(only, name) != 0)
            continue;
        ran = true;
        std::unique_ptr<QObject> testObject(factory());
        failures += QTest::qExec(testObject.get(), argc, argv);
    }
    if (only && !ran) {
        qWarning("No test class named %s", only);
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
