// Hot paths of the toolkit's animated and arranging widgets, run by hand (not by CI):
//   the CPU share of a visible TypingIndicator (50 repaints/s) and of a
//   ProgressSpinner (objective < 2 % of a core each), 200 uncached height
//   questions to a 300-item HorizontalFlowLayout (<= 0.2 ms each) and the ticks
//   of eight sliding corner notifications (<= 1 ms per tick).
// Arguments name the sections to run (indicators, flow, notifications); none runs all.

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/horizontalflowlayout.h"
#include "qtaux_widgets_base/progressspinner.h"
#include "qtaux_widgets_base/typingindicator.h"
#include "qtaux_widgets_top/src/notification_area/impl/notificationmanagerimpl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

void report(const char* what, double value, const char* unit, const char* objective)
{
    std::printf("%-52s %10.3f %-6s (objective %s)\n", what, value, unit, objective);
}

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// The share of one core the process used while the event loop ran for a while.
double cpuShareWhileRunning(int millis)
{
    QElapsedTimer wall;
    const double cpuBefore = processCpuSeconds();
    wall.start();
    QTest::qWait(millis);
    return (processCpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
}

struct Spread
{
    double median;
    double max;
};

Spread spreadOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return Spread { values.at(values.size() / 2), values.last() };
}

/// The CPU share of the widget shown in a window, less that of the window alone.
double indicatorShare(QWidget* indicator, int millis)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(indicator);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return -1;
    indicator->hide();
    const double idle = cpuShareWhileRunning(millis);
    indicator->show();
    const double busy = cpuShareWhileRunning(millis);
    return std::max(busy - idle, 0.0) * 100.0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList only = QCoreApplication::arguments().mid(1);
    const auto wanted = [&only](const char* section) { return only.isEmpty() || only.contains(QLatin1String(section)); };
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    constexpr int SampleMillis = 5000;

    if (wanted("indicators")) {
        auto* dots = new TypingIndicator;
        dots->setFixedSize(DpiInfo(dots).dipToLogicalX(30), DpiInfo(dots).dipToLogicalX(10));
        report("TypingIndicator visible, 50 repaints/s", indicatorShare(dots, SampleMillis), "%", "< 2 % of a core");
        auto* wheel = new ProgressSpinner;
        wheel->setFixedSize(DpiInfo(wheel).dipToLogicalSize(48));
        report("ProgressSpinner visible, 12.5 repaints/s", indicatorShare(wheel, SampleMillis), "%", "< 2 % of a core");
    }
    if (wanted("flow")) {
        QWidget parent;
        auto* flow = new HorizontalFlowLayout(&parent);
        flow->setHorizontalSpacingInDip(4);
        for (int i = 0; i < 300; ++i)
            flow->addWidget(new QLabel(QStringLiteral("Option %1").arg(i * 37 % 1000), &parent), Qt::AlignVCenter);
        QElapsedTimer first;
        first.start();
        const int hintWidth = flow->sizeHint().width();
        report("300-item flow: first measurement of the items", double(first.nsecsElapsed()) / 1e6, "ms", "-");
        QList<double> millis;
        for (int i = 0; i < 200; ++i) {
            // Distinct widths between the widest item and the hint: every one is walked.
            const int width = 200 + i * (hintWidth - 400) / 200;
            QElapsedTimer timer;
            timer.start();
            flow->heightForWidth(width);
            millis.append(double(timer.nsecsElapsed()) / 1e6);
        }
        const Spread spread = spreadOf(millis);
        report("300-item flow: uncached height for width, median", spread.median, "ms", "<= 0.2 ms");
        report("300-item flow: uncached height for width, longest", spread.max, "ms", "<= 0.2 ms");
    }
    if (wanted("notifications")) {
        using namespace notification_area_impl;
        NotificationManagerImpl manager;
        QList<QWidget*> cards;
        for (int i = 0; i < NotificationManagerImpl::MaximumNotificationCount; ++i) {
            auto* card = new QLabel(QStringLiteral("Notification %1").arg(i));
            card->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            card->setFixedSize(300, 70);
            cards.append(card);
            manager.putNotification(card, 60'000, i < 4 ? Qt::TopRightCorner : Qt::BottomRightCorner);
        }
        NotificationStack* top = manager.stack(Qt::TopRightCorner);
        NotificationStack* bottom = manager.stack(Qt::BottomRightCorner);
        // The nearest of each corner fades; the others then slide into its place.
        manager.fadeNotification(cards.at(0));
        manager.fadeNotification(cards.at(4));
        QList<double> millis;
        for (int tick = 0; tick < 40; ++tick) {
            QElapsedTimer timer;
            timer.start();
            top->service();
            bottom->service();
            millis.append(double(timer.nsecsElapsed()) / 1e6);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const Spread spread = spreadOf(millis);
        report("eight notifications fading and sliding: tick, median", spread.median, "ms", "<= 1 ms");
        report("eight notifications fading and sliding: tick, longest", spread.max, "ms", "<= 1 ms");
    }
    return 0;
}
