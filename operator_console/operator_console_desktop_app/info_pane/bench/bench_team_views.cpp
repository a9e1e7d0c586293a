// Benchmark of the Team and Events pages under a busy account: 500 operators
// of whom 10 change presence every second, and 1024 display events with 20
// more every second, each table sorted (operators by status, events by time),
// for 60 s. Objective: no event-loop block over 16 ms. It also times one
// rebuild of the operator table and one update of the events table.
//
//     bench_team_views [--seconds 60] [--operators 500]
//
// Run by hand, not by CTest.

#include "event_list_view/eventlistview.h"
#include "event_list_view/src/impl/eventstableview.h"
#include "operator_list_view/operatorlistview.h"
#include "operator_list_view/src/impl/operatorlistviewimpl.h"
#include "operator_list_view/src/impl/operatortablemodel.h"
#include "operator_list_view/src/impl/operatortableview.h"
#include "operator_list_view/tests/operatorlistfixture.h"

#include "model_core/displayeventlist.h"
#include "test_support/benchapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Returns the number after the named option, or the fallback when the option is absent or is the
// last argument. Text that is not a number gives 0, not the fallback.
int intOption(const QStringList& args, const char* name, int fallback)
{
    const int at = int(args.indexOf(QString::fromLatin1(name)));
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

// Builds the rows from the caller's generator, so the same seed gives the same team. Ids start at
// 1000 and are unique, while i % 7 spreads the rows over seven different "Sales<br>Support" texts.
QList<operator_list_test::Colleague> team(int count, QRandomGenerator& random)
{
    static const OperatorPresenceStatus::Value presences[] = { OperatorPresenceStatus::Online, OperatorPresenceStatus::Away,
        OperatorPresenceStatus::Offline };
    QList<operator_list_test::Colleague> colleagues;
    for (int i = 0; i < count; ++i) {
        // Values in braces are evaluated from left to right, which keeps the three random draws
        // for each row in a fixed order.
        colleagues.append({ 1000 + i, QStringLiteral("op%1").arg(random.bounded(100000)), presences[random.bounded(3)], 0,
            QStringLiteral("Operator %1").arg(i), QStringLiteral("Sales<br>Support %1").arg(i % 7),
            QStringLiteral("op%1@shop.example").arg(i), int(random.bounded(12)) });
    }
    return colleagues;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when the application object is created, so this has to come before
    // it. A value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Points the settings at a temporary directory, which keeps the run away from the user's own
    // profiles and starts it from an empty state.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    BenchApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    const QStringList args = app.arguments();
    const int seconds = intOption(args, "--seconds", 60);
    const int operatorCount = intOption(args, "--operators", 500);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    operator_list_test::Fixture f(QStringLiteral("bench-team"));
    // A fixed seed makes the rows and the later choice of operators repeat from run to run.
    QRandomGenerator random(42);
    QList<operator_list_test::Colleague> colleagues = team(operatorCount, random);
    f.report(colleagues);
    // Fills the list to MaxCount first, so both the single update and the live phase work on a
    // long table.
    for (int i = 0; i < DisplayEventList::MaxCount; ++i)
        f.model->displayEventList->appendInfo(QStringLiteral("Operator op%1 is Online").arg(i));

    QWidget window;
    window.resize(1200, 800);
    // From here on the name team means this widget and hides the function that built the rows. The
    // cast is unchecked and relies on createImpl returning this implementation.
    auto* team = static_cast<operator_list_view_impl::OperatorListViewImpl*>(OperatorListView::createImpl(f.context.get(), &window));
    team->setGeometry(0, 0, 1200, 400);
    EventListView* events = EventListView::createImpl(f.profile, f.model, &window);
    events->setGeometry(0, 400, 1200, 400);
    window.show();
    operator_list_view_impl::OperatorTableView* table = team->tableView();
    table->sortByColumn(operator_list_view_impl::OperatorTableModel::StatusColumn, Qt::AscendingOrder);
    // A selected row in the middle gives each rebuild a selection to keep.
    table->selectRow(operatorCount / 2);
    // Handles the events of the first showing now, so that they do not count in the timings below.
    QCoreApplication::processEvents();

    // One of each, with the tables shown and sorted.
    QElapsedTimer once;
    once.start();
    // Reports the unchanged list again; the event processing after it brings the work posted by
    // the rebuild into the measured time.
    f.report(colleagues);
    QCoreApplication::processEvents();
    std::printf("One operator table rebuild (%d operators, sorted by status, selection kept): %.2f ms\n", operatorCount,
        once.nsecsElapsed() / 1e6);
    once.restart();
    f.model->displayEventList->appendInfo(QStringLiteral("one more"));
    QCoreApplication::processEvents();
    std::printf("One events table update (%d events, sorted by time): %.2f ms\n", DisplayEventList::MaxCount, once.nsecsElapsed() / 1e6);

    int presenceChanges = 0;
    int newEvents = 0;
    QTimer presence;
    // One change every 100 ms makes 10 a second, or about 600 in the default 60 s.
    presence.setInterval(100);
    QObject::connect(&presence, &QTimer::timeout, [&] {
        // The server reports the whole operator list on each change.
        operator_list_test::Colleague& colleague = colleagues[random.bounded(int(colleagues.size()))];
        // Online becomes Away, and both Away and Offline become Online, so each tick is a real
        // change. No operator goes back to Offline, so that group shrinks during the run.
        colleague.status = colleague.status == OperatorPresenceStatus::Online ? OperatorPresenceStatus::Away : OperatorPresenceStatus::Online;
        f.report(colleagues);
        ++presenceChanges;
    });
    QTimer eventTimer;
    // 50 ms makes 20 events a second, about 1200 in the default run.
    eventTimer.setInterval(50);
    QObject::connect(&eventTimer, &QTimer::timeout, [&] {
        f.model->displayEventList->appendInfo(QStringLiteral("Event %1").arg(newEvents++));
    });
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &app, &QCoreApplication::quit);

    // Recording starts after the single measurements, so their blocks are not counted in the live
    // result.
    app.startRecording();
    presence.start();
    eventTimer.start();
    end.start(seconds * 1000);
    app.exec();
    app.stopRecording();
    // Qt does not make up for timeouts missed during a block, so counts well below 10 and 20 a
    // second mean the event loop fell behind.
    std::printf("Live: %d s, %d presence changes, %d new events; %d operator rows, %d event rows\n", seconds, presenceChanges, newEvents,
        table->model()->rowCount(), static_cast<event_list_view_impl::EventListViewImpl*>(events)->tableView->model()->rowCount());
    app.report("Live");
    return 0;
}
