/*
 * Checks that each appended line is announced with its id, and that a full list drops its oldest
 * line for a new one. The second test compares ids as well as texts, because the event names the
 * added and removed lines by id.
 */
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"

#include "model_core/displayeventlist.h"

#include <QTest>

using T = ModelEventType;

class tst_DisplayEventList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendAnnouncesTheNewLine();
    void theListKeepsTheNewest1024();
};

void tst_DisplayEventList::appendAnnouncesTheNewLine()
{
    Model model(nullptr);
    ModelEventRecorder recorder(&model);

    model.displayEventList->appendWarn("first");
    model.displayEventList->appendInfo("second");

    const QList<DisplayEvent>& events = model.displayEventList->displayEvents;
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0).m_text, "first");
    QCOMPARE(events.at(0).m_severity, DisplayEventSeverity::Warn);
    QCOMPARE(events.at(1).m_severity, DisplayEventSeverity::Info);
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::DisplayEventListUpdatedModelEvent, T::DisplayEventListUpdatedModelEvent }));
    // The second event names only the second line, not the whole list.
    QCOMPARE(recorder.at<DisplayEventListUpdatedModelEvent>(1).m_addedDisplayEventIds, QList<qint64> { events.at(1).m_displayEventId });
    QVERIFY(recorder.at<DisplayEventListUpdatedModelEvent>(1).m_removedDisplayEventIds.isEmpty());
}

void tst_DisplayEventList::theListKeepsTheNewest1024()
{
    Model model(nullptr);
    DisplayEventList* list = model.displayEventList;
    // Fills the list exactly to its limit with the texts "0" to "1023", so that nothing has been
    // dropped yet.
    for (int i = 0; i < DisplayEventList::MaxCount; ++i)
        list->appendInfo(QString::number(i));
    QCOMPARE(list->displayEvents.size(), 1024);
    // Read before the next append, because the line is gone afterwards.
    const qint64 oldestId = list->displayEvents.first().m_displayEventId;
    ModelEventRecorder recorder(&model);

    list->appendInfo("1025th");

    // Adding and dropping are reported together in one event.
    QCOMPARE(recorder.count(), 1);
    const auto& event = recorder.at<DisplayEventListUpdatedModelEvent>(0);
    QCOMPARE(event.m_addedDisplayEventIds, QList<qint64> { list->displayEvents.last().m_displayEventId });
    QCOMPARE(event.m_removedDisplayEventIds, QList<qint64> { oldestId });
    QCOMPARE(list->displayEvents.size(), 1024);
    // "0" was dropped, so "1" is now the oldest.
    QCOMPARE(list->displayEvents.first().m_text, "1");
    QCOMPARE(list->displayEvents.last().m_text, "1025th");
}

TALVORA_TEST_CLASS(tst_DisplayEventList)

#include "tst_displayeventlist.moc"
