/*
 * Tests an object that reports chosen event types sent to a target and lets the receiver of its
 * signal stop them. The connected lambda counts the reports and answers through the bool pointer,
 * while Target records what still arrives. sendEvent() runs this whole path before it returns, so
 * the results can be compared at once.
 */
#include "qtaux_core_middle/eventwatcher.h"

#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Records which events reach it.
class Target : public QObject
{
public:
    QList<QEvent::Type> received;

protected:
    bool event(QEvent* event) override
    {
        // event() runs only after the event filters have let the event through, so an entry here
        // means it was delivered.
        received.append(event->type());
        return QObject::event(event);
    }
};

// Types above QEvent::User are not used by Qt itself, so no event of its own can disturb the
// counts.
const QEvent::Type Watched = QEvent::Type(QEvent::User + 1);
const QEvent::Type Other = QEvent::Type(QEvent::User + 2);

} // namespace

class tst_EventWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void watchedEventsAreReportedAndMayBeStopped_data();
    void watchedEventsAreReportedAndMayBeStopped();
    void watcherGoneLeavesEventsAlone();
};

void tst_EventWatcher::watchedEventsAreReportedAndMayBeStopped_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("reports");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("watched, passed on") << int(Watched) << false << 1 << true;
    QTest::newRow("watched, stopped") << int(Watched) << true << 1 << false;
    // stop is true, yet the event arrives: for a type that is not watched the lambda is never
    // asked.
    QTest::newRow("other type passes untouched") << int(Other) << true << 0 << true;
}

void tst_EventWatcher::watchedEventsAreReportedAndMayBeStopped()
{
    QFETCH(int, type);
    QFETCH(bool, stop);
    QFETCH(int, reports);
    QFETCH(bool, delivered);

    Target target;
    EventWatcher watcher(&target, { Watched }, nullptr);
    int reported = 0;
    connect(&watcher, &EventWatcher::eventReceived, this, [&](QEvent* event, bool* isStopBeingHandled) {
        QCOMPARE(event->type(), Watched);
        // The flag comes in as false, so a receiver that does not touch it lets the event pass.
        QCOMPARE(*isStopBeingHandled, false);
        ++reported;
        *isStopBeingHandled = stop;
    });

    QEvent event { QEvent::Type(type) };
    QCoreApplication::sendEvent(&target, &event);
    QCOMPARE(reported, reports);
    QCOMPARE(target.received.contains(QEvent::Type(type)), delivered);
}

void tst_EventWatcher::watcherGoneLeavesEventsAlone()
{
    Target target;
    int reported = 0;
    {
        // The inner block destroys the watcher before the event is sent, while the target lives
        // on.
        EventWatcher watcher(&target, { Watched }, nullptr);
        connect(&watcher, &EventWatcher::eventReceived, this, [&](QEvent*, bool* stop) {
            ++reported;
            *stop = true;
        });
    }
    QEvent event(Watched);
    QCoreApplication::sendEvent(&target, &event);
    QCOMPARE(reported, 0);
    QCOMPARE(target.received, QList<QEvent::Type> { Watched });
}

TALVORA_TEST_CLASS(tst_EventWatcher)
#include "tst_eventwatcher.moc"
