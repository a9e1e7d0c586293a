/*
 * Checks how the pool of canned responses is loaded, cleared and searched. The tests share one set
 * of three responses, chosen so that a title occurs both with and without a path. A failed search
 * is expected to give a null response, not an error.
 */
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"

#include "model_core/cannedresponsepool.h"

#include <QTest>

using T = ModelEventType;

class tst_CannedResponsePool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLoadAndClearIsAnnounced();
    void findByPathAndTitle_data();
    void findByPathAndTitle();
    void findByIdHash();
};

namespace {

// "Greeting" occurs alone and under [Sales], so a search that ignored the path could return the
// wrong one. "Prices" occurs only under [Sales].
QList<CannedResponse> responses()
{
    return {
        CannedResponse("h1", CannedResponseOwnerType::fromInt(1), "Greeting", "Hello!"),
        CannedResponse("h2", CannedResponseOwnerType::fromInt(1), "[Sales]Greeting", "Hello from sales!"),
        CannedResponse("h3", CannedResponseOwnerType::fromInt(1), "[Sales]Prices", "See the price list."),
    };
}

} // namespace

void tst_CannedResponsePool::everyLoadAndClearIsAnnounced()
{
    Model model(nullptr);
    ModelEventRecorder recorder(&model);

    model.cannedResponsePool->setCannedResponses(responses());
    // Loading the same three again must leave 3, not 6, and must be announced although nothing
    // differs.
    model.cannedResponsePool->setCannedResponses(responses());
    QCOMPARE(model.cannedResponsePool->cannedResponses.size(), 3);
    model.cannedResponsePool->clear();

    QVERIFY(model.cannedResponsePool->cannedResponses.isEmpty());
    QCOMPARE(recorder.names(),
        ModelEventRecorder::names(
            { T::CannedResponsePoolUpdatedModelEvent, T::CannedResponsePoolUpdatedModelEvent, T::CannedResponsePoolUpdatedModelEvent }));
}

void tst_CannedResponsePool::findByPathAndTitle_data()
{
    QTest::addColumn<QString>("pathAndTitle");
    // An empty hash in this column means that nothing may be found.
    QTest::addColumn<QString>("expectedIdHash");

    QTest::newRow("title alone finds the one without a path") << "Greeting"
                                                              << "h1";
    QTest::newRow("path and title") << "[Sales]Greeting"
                                    << "h2";
    // The title exists, but only under a path, so the bare title must not match it.
    QTest::newRow("title alone of a grouped response") << "Prices"
                                                       << "";
    QTest::newRow("exact text only") << "[sales]Greeting"
                                     << "";
}

void tst_CannedResponsePool::findByPathAndTitle()
{
    QFETCH(QString, pathAndTitle);
    QFETCH(QString, expectedIdHash);
    Model model(nullptr);
    model.cannedResponsePool->setCannedResponses(responses());

    const CannedResponse found = model.cannedResponsePool->findCannedResponseByPathAndTitle(pathAndTitle);

    // One column drives both checks: "h2" demands a response that is not null, and an empty hash
    // demands a null one whose own hash is empty.
    QCOMPARE(found.m_isNull, expectedIdHash.isEmpty());
    QCOMPARE(found.m_idHash, expectedIdHash);
}

void tst_CannedResponsePool::findByIdHash()
{
    Model model(nullptr);
    model.cannedResponsePool->setCannedResponses(responses());

    QCOMPARE(model.cannedResponsePool->findCannedResponse("h3").m_title, "Prices");
    // The hash differs from an existing one only in case, and must not match.
    QVERIFY(model.cannedResponsePool->findCannedResponse("H3").m_isNull);
}

TALVORA_TEST_CLASS(tst_CannedResponsePool)

#include "tst_cannedresponsepool.moc"
