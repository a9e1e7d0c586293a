#pragma once

// A test waits for what it tests with a deadline that is a margin, not a
// budget: on a slow or busy machine every such deadline stretches by one
// factor, TALVORA_TEST_TIME_FACTOR (a whole number, 1 when unset). CMake
// passes the factor it was configured with to every test and stretches the
// tests' own limits by it; scripts/test.sh sets it. A test that passes waits
// no longer for it.
//
// Every test source of a component's suite gets this header ahead of its own
// code, so each QTRY_* deadline stretches without a word in the test. Other
// waits name it: `spy.wait(test_time::scaled(5000))`.

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtTest/qtestcase.h>

#include <chrono>
#include <limits>

namespace test_time {

/// The factor from the environment, read once.
inline int factor()
{
    static const int value = [] {
        bool ok = false;
        const int parsed = qEnvironmentVariable("TALVORA_TEST_TIME_FACTOR").toInt(&ok);
        return ok && parsed >= 1 ? parsed : 1;
    }();
    return value;
}

/// A deadline in milliseconds, stretched by the factor.
inline int scaled(int milliseconds)
{
    const qint64 stretched = qint64(milliseconds) * factor();
    return stretched > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(stretched);
}

inline std::chrono::milliseconds scaled(std::chrono::milliseconds deadline)
{
    return deadline * factor();
}

} // namespace test_time

// QTest's own polling loop, with the deadline stretched (the polling step
// stays the one Qt picks for the written deadline).
#ifdef QTRY_IMPL
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                                                           \
    const int qt_test_step = (timeout) < 350 ? (timeout) / 7 + 1 : 50;                                                                     \
    const int qt_test_timeoutValue = test_time::scaled(timeout);                                                                           \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) } QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
#endif
