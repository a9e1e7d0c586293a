#pragma once

#include <QList>
#include <QObject>

// The component has one test executable with several test classes: each test
// file registers its class, and testmain.cpp runs them in turn.
namespace network_core_tests {

using TestFactory = QObject* (*)();

QList<TestFactory>& registeredTests();

struct TestRegistration
{
    explicit TestRegistration(TestFactory factory) { registeredTests().append(factory); }
};

} // namespace network_core_tests

#define NETWORK_CORE_TEST(TestClass)                                                                                                       \
    static const network_core_tests::TestRegistration s_registration##TestClass([]() -> QObject* { return new TestClass; });
