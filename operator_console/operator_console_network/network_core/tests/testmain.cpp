#include "testregistry.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace network_core_tests {

QList<TestFactory>& registeredTests()
{
    static QList<TestFactory> tests;
    return tests;
}

} // namespace network_core_tests

// Runs every registered test class. A first argument naming a class (such as
// tst_Args) runs only that one, with the remaining arguments passed on to it.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    QString onlyClass;
    if (arguments.size() > 1 && arguments.at(1).startsWith(QLatin1String("tst_"))) {
        onlyClass = arguments.takeAt(1);
    }
    int failures = 0;
    bool found = false;
    for (const network_core_tests::TestFactory factory : network_core_tests::registeredTests()) {
        std::unique_ptr<QObject> test(factory());
        if (!onlyClass.isEmpty() && onlyClass != QLatin1String(test->metaObject()->className()))
            continue;
        found = true;
        failures += QTest::qExec(test.get(), arguments);
    }
    if (!found) {
        qWarning().noquote() << "No test class named" << onlyClass;
        return 1;
    }
    return failures;
}
