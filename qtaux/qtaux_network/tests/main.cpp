/*
 * Runs the test classes that registered themselves in a shared list, or just the one named by the
 * first argument, and returns their failures added up.
 */
#include "testrunner.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

QList<QPair<const char*, test_runner::Factory>>& registry()
{
    // Local to the function, so the list exists even when a registration runs during static
    // initialisation.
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
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const char* only = nullptr;
    if (argc > 1 && std::strncmp(argv[1], "tst_", 4) == 0) {
        only = argv[1];
        // The program name takes the class name's place, so QtTest sees an ordinary command line.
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
    return failures;
}
