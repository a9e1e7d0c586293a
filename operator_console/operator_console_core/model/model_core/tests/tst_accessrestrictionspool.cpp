/*
 * Checks that an update replaces the whole list of restricted addresses and is announced, even
 * when the new list is empty, while clear() empties it silently.
 */
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"

#include "model_core/accessrestrictionspool.h"

#include <QTest>

using T = ModelEventType;

class tst_AccessRestrictionsPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updateReplacesAndAnnouncesClearDoesNot();
};

void tst_AccessRestrictionsPool::updateReplacesAndAnnouncesClearDoesNot()
{
    Model model(nullptr);
    AccessRestrictionsPool* pool = model.accessRestrictionsPool;
    ModelEventRecorder recorder(&model);

    // The entries are created with new and handed over; the test does not delete them.
    pool->update({ new AccessRestrictionsIpAddress("192.0.2.1", "spam"), new AccessRestrictionsIpAddress("192.0.2.2", "") });
    QCOMPARE(pool->accessRestrictionsIpAddresses.size(), 2);
    QCOMPARE(pool->accessRestrictionsIpAddresses.at(1)->m_ipAddress, "192.0.2.2");
    pool->update({});
    QVERIFY(pool->accessRestrictionsIpAddresses.isEmpty());
    QCOMPARE(recorder.names(),
        ModelEventRecorder::names({ T::AccessRestrictionsPoolUpdatedModelEvent, T::AccessRestrictionsPoolUpdatedModelEvent }));

    // The pool's own entries handed back are kept, not freed.
    pool->update({ new AccessRestrictionsIpAddress("192.0.2.3", "") });
    // Passes the pool its own list. Freeing the old entries first would leave dangling pointers,
    // which the address read below would run into.
    pool->update(pool->accessRestrictionsIpAddresses);
    QCOMPARE(pool->accessRestrictionsIpAddresses.first()->m_ipAddress, "192.0.2.3");
    // Drops the events of the updates so that the count covers clear() alone.
    recorder.clear();
    pool->clear();
    QVERIFY(pool->accessRestrictionsIpAddresses.isEmpty());
    QCOMPARE(recorder.count(), 0);
}

TALVORA_TEST_CLASS(tst_AccessRestrictionsPool)

#include "tst_accessrestrictionspool.moc"
