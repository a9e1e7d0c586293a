/*
 * Tests Timeout against a clock that the tests move by hand, so nothing waits and deadlines can be
 * checked to the millisecond. Each test starts with the fake clock installed at a fixed time,
 * makes a Timeout, moves the clock and asks whether the time is out. Where a deadline is random or
 * forced, a helper finds it by stepping the clock forward from the current moment. The clock is
 * one global variable, so its value has to be put back after such a search.
 */
#include "qtaux_core_middle/timeout.h"

#include "test_support/testrunner.h"

#include <QSet>
#include <QTest>

#include <cmath>

namespace {

// The test clock every Timeout reads while a test runs.
qint64 g_fakeNow = 0;
// A plain function, since its address is handed to Timeout as the time source; the tests steer it
// through g_fakeNow.
qint64 fakeNow()
{
    return g_fakeNow;
}

constexpr qint64 StartOfTest = 1'700'000'000'000;

} // namespace

class tst_Timeout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void deadlineWithoutSpread_data();
    void deadlineWithoutSpread();
    void spreadDrawsDeadlinesOnBothSidesWithinBounds();
    void zeroTimeoutWithSpreadIsDueAtOnce();
    void invalidArgumentsAreLoggedAndReplaced_data();
    void invalidArgumentsAreLoggedAndReplaced();
    void forceTimeout_data();
    void forceTimeout();
    void resetRestartsFromNow();

private:
    // The first millisecond after the last restart at which the timeout is out.
    static qint64 deadlineOf(const Timeout& timeout, qint64 searchUpTo);
};

// The clock must be in place before a test constructs its Timeout, because the deadlines expected
// below count from StartOfTest.
void tst_Timeout::init()
{
    g_fakeNow = StartOfTest;
    Timeout::setNowFunction(&fakeNow);
}

void tst_Timeout::cleanup()
{
    // Takes fakeNow out again, so that the hand-moved clock does not outlive the test.
    Timeout::setNowFunction(nullptr);
}

// Tries the offsets 0, 1, 2 and so on up to searchUpTo and returns the first at which timeIsOut()
// is true, or -1 if there is none. It counts from the current clock value, so call it right after
// a restart.
qint64 tst_Timeout::deadlineOf(const Timeout& timeout, qint64 searchUpTo)
{
    const qint64 restartedAt = g_fakeNow;
    qint64 found = -1;
    for (qint64 after = 0; after <= searchUpTo; ++after) {
        g_fakeNow = restartedAt + after;
        if (timeout.timeIsOut()) {
            found = after;
            break;
        }
    }
    // Puts the clock back, so that a following reset() or search starts from the same moment as
    // this one.
    g_fakeNow = restartedAt;
    return found;
}

void tst_Timeout::deadlineWithoutSpread_data()
{
    QTest::addColumn<qint64>("timeoutMillis");
    QTest::addColumn<int>("timeoutSecs"); // used instead when not negative
    QTest::addColumn<qint64>("expectedDeadline");

    QTest::newRow("1000 ms") << Q_INT64_C(1000) << -1 << Q_INT64_C(1000);
    QTest::newRow("zero is out at once") << Q_INT64_C(0) << -1 << Q_INT64_C(0);
    QTest::newRow("3 s") << Q_INT64_C(0) << 3 << Q_INT64_C(3000);
    // 3,000,000 s are 3,000,000,000 ms, above the 32-bit maximum of 2,147,483,647; a
    // multiplication done in int would overflow.
    QTest::newRow("seconds beyond 32-bit millis") << Q_INT64_C(0) << 3'000'000 << Q_INT64_C(3'000'000'000);
}

void tst_Timeout::deadlineWithoutSpread()
{
    QFETCH(qint64, timeoutMillis);
    QFETCH(int, timeoutSecs);
    QFETCH(qint64, expectedDeadline);

    Timeout timeout(timeoutMillis, 0);
    if (timeoutSecs >= 0)
        timeout.setTimeoutSecs(timeoutSecs, 0);

    // A deadline of 0 has no earlier moment to check. For 1000 the clock is tested at 999, 1000
    // and 1001: not out, out, still out.
    if (expectedDeadline > 0) {
        g_fakeNow = StartOfTest + expectedDeadline - 1;
        QVERIFY(!timeout.timeIsOut());
    }
    g_fakeNow = StartOfTest + expectedDeadline;
    QVERIFY(timeout.timeIsOut());
    g_fakeNow = StartOfTest + expectedDeadline + 1;
    QVERIFY(timeout.timeIsOut());
}

void tst_Timeout::spreadDrawsDeadlinesOnBothSidesWithinBounds()
{
    // A spread of 0.1 on 1000 ms allows deadlines from 900 to 1100.
    Timeout timeout(1000, 0.1f);
    QSet<qint64> deadlines;
    for (int i = 0; i < 200; ++i) {
        // Each reset() draws a new deadline; without it the 200 rounds would all find the same
        // one.
        timeout.reset();
        // Searching to 1200 goes beyond the upper bound, so a deadline that is too late is
        // reported with its value, or as -1 if it lies past 1200.
        const qint64 deadline = deadlineOf(timeout, 1200);
        QVERIFY2(deadline >= 900 && deadline <= 1100, qPrintable(QString::number(deadline)));
        deadlines.insert(deadline);
    }
    // A spread that only ever lengthens (an unsigned remainder) or never
    // varies would pass the bounds above.
    const auto [minIt, maxIt] = std::minmax_element(deadlines.cbegin(), deadlines.cend());
    QVERIFY(*minIt < 1000);
    QVERIFY(*maxIt > 1000);
}

void tst_Timeout::zeroTimeoutWithSpreadIsDueAtOnce()
{
    // A spread is a share of the timeout, and half of 0 is still 0, so the timeout must be due at
    // once after each draw.
    Timeout timeout(0, 0.5f);
    for (int i = 0; i < 10; ++i) {
        timeout.reset();
        QVERIFY(timeout.timeIsOut());
    }
    timeout.setTimeoutSecs(0, 1.0f);
    QVERIFY(timeout.timeIsOut());
}

void tst_Timeout::invalidArgumentsAreLoggedAndReplaced_data()
{
    QTest::addColumn<qint64>("timeoutMillis");
    QTest::addColumn<float>("dispersion");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("expectedDeadline");

    QTest::newRow("negative timeout") << Q_INT64_C(-5) << 0.0f << "Invalid timeoutMillis=-5; 0 value will be used instead." << Q_INT64_C(0);
    QTest::newRow("dispersion above 1") << Q_INT64_C(100) << 2.0f << "Invalid dispersion=2; 0 value will be used instead."
                                        << Q_INT64_C(100);
    QTest::newRow("negative dispersion") << Q_INT64_C(100) << -0.5f << "Invalid dispersion=-0.5; 0 value will be used instead."
                                         << Q_INT64_C(100);
    QTest::newRow("NaN dispersion") << Q_INT64_C(100) << std::nanf("") << "Invalid dispersion=nan; 0 value will be used instead."
                                    << Q_INT64_C(100);
}

void tst_Timeout::invalidArgumentsAreLoggedAndReplaced()
{
    QFETCH(qint64, timeoutMillis);
    QFETCH(float, dispersion);
    QFETCH(QString, message);
    QFETCH(qint64, expectedDeadline);

    Timeout timeout;
    // The message must be announced before the call that logs it. The test fails if this exact
    // text does not arrive as a critical message.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    timeout.setTimeoutMillis(timeoutMillis, dispersion);
    // With the dispersion replaced by 0 the deadline is exact.
    for (int i = 0; i < 5; ++i) {
        timeout.reset();
        // With -5 replaced by 0 the deadline is 0; the rows with a bad dispersion keep their 100
        // ms. Searching to 200 leaves room to see a deadline that is too late.
        QCOMPARE(deadlineOf(timeout, 200), expectedDeadline);
    }
}

void tst_Timeout::forceTimeout_data()
{
    QTest::addColumn<float>("dispersion");
    QTest::addColumn<qint64>("afterMillis");

    QTest::newRow("at once") << 0.0f << Q_INT64_C(0);
    QTest::newRow("1 ms") << 0.0f << Q_INT64_C(1);
    QTest::newRow("500 ms") << 0.0f << Q_INT64_C(500);
    QTest::newRow("500 ms, spread ignored") << 0.3f << Q_INT64_C(500);
    // 5000 is longer than the timeout of 1000, so forcing can also move the deadline further away.
    QTest::newRow("beyond the timeout") << 0.0f << Q_INT64_C(5000);
}

void tst_Timeout::forceTimeout()
{
    QFETCH(float, dispersion);
    QFETCH(qint64, afterMillis);

    Timeout timeout(1000, dispersion);
    // Moves the clock off the construction time, so the test can tell whether the forced time
    // counts from the call or from the start.
    g_fakeNow += 123;
    timeout.forceTimeout(afterMillis);
    // The time is out one millisecond before the given span has passed: 500 gives 499 and 5000
    // gives 4999. Both 1 and 0 give 0, which is why qMax is needed.
    QCOMPARE(deadlineOf(timeout, 6000), qMax<qint64>(0, afterMillis - 1));
}

void tst_Timeout::resetRestartsFromNow()
{
    Timeout timeout(1000, 0);
    g_fakeNow += 5000;
    QVERIFY(timeout.timeIsOut());
    timeout.reset();
    // The clock stands 5000 ms after construction, yet the full 1000 ms must run again from here.
    QCOMPARE(deadlineOf(timeout, 2000), Q_INT64_C(1000));
}

TALVORA_TEST_CLASS(tst_Timeout)
#include "tst_timeout.moc"
