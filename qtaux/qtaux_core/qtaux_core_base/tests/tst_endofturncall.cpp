/*
 * Checks a call that gathers its requests and runs once when the event loop next turns. The tests
 * turn the loop by hand with processEvents() and count the runs, so nothing may run before that.
 * Cancelling, or destroying the context object, drops a request that is waiting.
 */
#include "qtaux_core_base/endofturncall.h"

#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

class tst_EndOfTurnCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnceOnTheNextTurn();
    void cancelledOrOrphanedCallsDoNotRun();
};

void tst_EndOfTurnCall::runsOnceOnTheNextTurn()
{
    QObject context;
    int calls = 0;
    EndOfTurnCall call(&context, [&calls] { ++calls; });
    // Five requests in one turn must give a single run.
    for (int i = 0; i < 5; ++i)
        call.request();
    QCOMPARE(calls, 0);
    QVERIFY(call.isPending());
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    QVERIFY(!call.isPending());
    // A request made while the call runs or after it queues the next one.
    call.request();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 2);
}

void tst_EndOfTurnCall::cancelledOrOrphanedCallsDoNotRun()
{
    int calls = 0;
    {
        QObject context;
        EndOfTurnCall call(&context, [&calls] { ++calls; });
        call.request();
        call.cancel();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
        // Cancelled and asked for again in the same turn: once.
        call.request();
        call.cancel();
        call.request();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
    }
    auto context = std::make_unique<QObject>();
    auto call = std::make_unique<EndOfTurnCall>(context.get(), [&calls] { ++calls; });
    call->request();
    // The context dies first while a request is pending, then the call itself, so neither may
    // touch the other any more.
    context.reset();
    call.reset();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
}

TALVORA_TEST_CLASS(tst_EndOfTurnCall)
#include "tst_endofturncall.moc"
