#pragma once

#include <QObject>

#include <functional>

// All test classes of the component run from one executable; each tst_*.cpp
// registers its class with TALVORA_TEST_CLASS(tst_Name).
namespace test_runner {

using Factory = std::function<QObject*()>;

bool registerTestClass(const char* name, Factory factory);

} // namespace test_runner

#define TALVORA_TEST_CLASS(TestClass)                                                                                                      \
    namespace {                                                                                                                            \
    [[maybe_unused]] const bool registered_##TestClass                                                                                     \
        = test_runner::registerTestClass(#TestClass, [] { return static_cast<QObject*>(new TestClass); });                                 \
    }
