#include "test_support/testrunner.h"

#include "model_entities/displayevent.h"

#include <QDateTime>
#include <QTest>

// No other test of this suite constructs display events, so the ids seen here
// are the first of the process.
class tst_DisplayEvent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idsCountFromOneForTheWholeProcess();
};

void tst_DisplayEvent::idsCountFromOneForTheWholeProcess()
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // As if two profiles each logged a line.
    const DisplayEvent first("Operator Ann is now Online", DisplayEventSeverity::Info);
    const DisplayEvent second("Missed chat request", DisplayEventSeverity::Warn);
    const DisplayEvent third = first; // a copy is the same line, not a new one

    QCOMPARE(first.m_displayEventId, 1);
    QCOMPARE(second.m_displayEventId, 2);
    QCOMPARE(third.m_displayEventId, 1);
    QCOMPARE(DisplayEvent("next", DisplayEventSeverity::Info).m_displayEventId, 3);

    QVERIFY(!first.m_isNull);
    QCOMPARE(second.m_text, "Missed chat request");
    QCOMPARE(second.m_severity.m_value, DisplayEventSeverity::Warn);
    QVERIFY(first.m_createdUtcMillis >= before);
    QVERIFY(first.m_createdUtcMillis <= QDateTime::currentMSecsSinceEpoch());
}

TALVORA_TEST_CLASS(tst_DisplayEvent)
#include "tst_displayevent.moc"
