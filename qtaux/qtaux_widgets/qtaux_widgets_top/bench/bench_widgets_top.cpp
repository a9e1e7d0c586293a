// Hot paths of the composite widgets, run by hand (not by CI), best under a
// real X server (xvfb-run):
//   the font family dialog with every installed family: first paint (objective
//   <= 300 ms), all previews done, and the longest GUI-thread block while they
//   arrive (<= 16 ms); a carousel slide frame at 1600 x 1000 (<= 5 ms); a
//   snipping mouse-move repaint over a 1600 x 1000 picture (<= 4 ms).

#include "qtaux_widgets_top/src/carousel/carouselwidget.h"
#include "qtaux_widgets_top/src/carousel/carouselwidgettransitionanimator.h"
#include "qtaux_widgets_top/src/font_selection/fontfamilypreviewwidget.h"
#include "qtaux_widgets_top/src/font_selection/selectfontfamilydialog.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingwidget.h"

#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

// The label is padded to 52 characters and the value printed with three decimals, so the rows of
// all benchmarks line up. The objective is only printed next to the value: nothing compares the
// two, and a missed objective does not change the exit code.
void report(const char* what, double value, const char* unit, const char* objective)
{
    std::printf("%-52s %10.3f %-3s (objective %s)\n", what, value, unit, objective);
}

/// Notes when the first paint of a widget ends.
class PaintWatcher : public QObject
{
public:
    // One watcher is installed on every preview tile, so `painted` lets only the first paint of
    // the first tile count. Returning false passes the event on; with true the tile would not be
    // painted at all.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // The paint runs after this filter: mark its end on the next turn.
            QTimer::singleShot(0, [this] { firstPaintDoneNs = clock.nsecsElapsed(); });
        }
        return false;
    }

    // Started by the benchmark, not by the watcher, so that the time also covers building the
    // dialog.
    QElapsedTimer clock;
    bool painted = false;
    // Stays -1 until the first paint is over; the wait loop and the turn timer both test its sign.
    qint64 firstPaintDoneNs = -1;
};

/// Until the window is on the screen: a repaint before that paints nothing.
void waitForExposed(QWidget* widget)
{
    // windowHandle() is null until the widget has a native window, so it is tested before
    // isExposed(). After 5 seconds the wait ends without an error and the benchmark goes on.
    QElapsedTimer timer;
    timer.start();
    while ((widget->windowHandle() == nullptr || !widget->windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // One more pass handles what was queued along with the expose, so that it does not fall into
    // the measured time.
    QApplication::processEvents();
}

// Divides as double to keep the fraction: 16 500 000 ns gives 16.5 ms.
double msOf(qint64 ns)
{
    return double(ns) / 1e6;
}

// Shows an empty window first, then builds the dialog inside it with the clock running. The event
// loop is turned by hand until a first paint is noted and each tile that is not hidden has its
// preview, while a zero timer measures the gaps between turns.
void benchFontDialog()
{
    // Asked for before the clock starts, so the cost of this query is not part of the first paint.
    const int families = int(QFontDatabase::families().size());
    QWidget window;
    window.resize(1000, 700);
    window.setLayout(new QVBoxLayout);
    window.show();
    // The window is already on the screen when the clock starts, so mapping it is not measured.
    waitForExposed(&window);

    PaintWatcher watcher;
    watcher.clock.start();
    auto* dialog = new SelectFontFamilyDialog(false, &window);
    window.layout()->addWidget(dialog);
    // Collected once, right after construction: the wait and the count below look at these tiles
    // only.
    const QList<FontFamilyPreviewWidget*> tiles = dialog->findChildren<FontFamilyPreviewWidget*>();
    for (FontFamilyPreviewWidget* tile : tiles)
        tile->installEventFilter(&watcher);
    dialog->show();

    // The longest gap between event-loop turns while the previews arrive.
    qint64 longestBlockNs = 0;
    qint64 lastTurnNs = watcher.clock.nsecsElapsed();
    QTimer turns;
    // With interval 0 the timer fires whenever the event loop comes round, so a long gap between
    // two timeouts means that something held the GUI thread.
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = watcher.clock.nsecsElapsed();
        // Gaps count only once the first paint is done, but the last turn is noted in any case.
        // Otherwise the first counted gap would reach back to the start. Turns at 310 ms and 324
        // ms give a gap of 14 ms.
        if (watcher.firstPaintDoneNs >= 0)
            longestBlockNs = std::max(longestBlockNs, now - lastTurnNs);
        lastTurnNs = now;
    });
    turns.start();

    // An image at most one pixel wide counts as a preview that has not arrived. Hidden tiles are
    // passed over, since waiting for them could hold up the loop.
    auto allArrived = [&] {
        for (FontFamilyPreviewWidget* tile : tiles) {
            if (tile->isVisible() && tile->previewImage().width() <= 1)
                return false;
        }
        return true;
    };
    int visible = 0;
    while (watcher.firstPaintDoneNs < 0 || !allArrived())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // isVisible() is also true for a tile scrolled out of sight; a visible region that is not
    // empty means that part of it can be seen.
    for (FontFamilyPreviewWidget* tile : tiles)
        visible += tile->isVisible() && !tile->visibleRegion().isEmpty() ? 1 : 0;
    const qint64 allDoneNs = watcher.clock.nsecsElapsed();
    turns.stop();
    // Leaves no preview task running on the pool that could disturb the timings of the next
    // benchmark.
    QThreadPool::globalInstance()->waitForDone();

    std::printf("font families installed: %d, tiles in view: %d\n", families, visible);
    report("font dialog: first paint", msOf(watcher.firstPaintDoneNs), "ms", "<= 300 ms");
    report("font dialog: all previews in view done", msOf(allDoneNs), "ms", "-");
    report("font dialog: longest GUI block while they arrive", msOf(longestBlockNs), "ms", "<= 16 ms");
}

// Builds a page with a heading and 24 check boxes, numbered 0 to 23, to give the slide something
// substantial to draw. The page has no parent when it is returned.
QWidget* optionsPage(const QString& title)
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new MLabel(title, page));
    for (int i = 0; i < 24; ++i)
        layout->addWidget(new MCheckBox(QStringLiteral("Option number %1 of the page %2").arg(i).arg(title), page));
    layout->addStretch(1);
    return page;
}

// Starts a slide, then steps its animator by hand instead of waiting for it to run, so that each
// frame can be timed alone.
void benchCarousel()
{
    CarouselWidget carousel;
    carousel.resize(1600, 1000);
    carousel.addWidget(optionsPage(QStringLiteral("General")));
    carousel.addWidget(optionsPage(QStringLiteral("Notifications")));
    carousel.show();
    waitForExposed(&carousel);

    carousel.slideForward();
    CarouselWidgetTransitionAnimator* animator = nullptr;
    // The animator is looked up among the carousel's direct children after slideForward(). Without
    // one, the function returns and prints no carousel rows.
    for (QObject* child : carousel.children()) {
        if (auto* candidate = dynamic_cast<CarouselWidgetTransitionAnimator*>(child))
            animator = candidate;
    }
    if (animator == nullptr)
        return;
    // Frames after the first, which also takes the two snapshots.
    constexpr int Frames = 29;
    qint64 longestNs = 0;
    qint64 totalNs = 0;
    QElapsedTimer timer;
    // Runs from frame 2 to frame 30, which makes the 29 frames that the mean is divided by. No
    // events are processed in between, so only the work done inside freezeAt() is timed.
    for (int frame = 2; frame <= 1 + Frames; ++frame) {
        timer.start();
        animator->freezeAt(frame);
        const qint64 ns = timer.nsecsElapsed();
        longestNs = std::max(longestNs, ns);
        totalNs += ns;
    }
    report("carousel frame at 1600 x 1000: mean", msOf(totalNs) / Frames, "ms", "<= 5 ms");
    report("carousel frame at 1600 x 1000: longest", msOf(longestNs), "ms", "<= 5 ms");
}

// Presses the left button once and drags over a picture of the widget's own size, timing each move
// by itself.
void benchSnipping()
{
    const QSize size(1600, 1000);
    QPixmap picture(size);
    {
        // A new pixmap has undefined content, so it is filled first. The block ends the painter
        // before the picture is handed to the widget.
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, Qt::darkCyan);
        gradient.setColorAt(1, Qt::darkMagenta);
        painter.fillRect(picture.rect(), gradient);
    }
    ScreenSnippingWidget widget(picture, QRect(QPoint(0, 0), size), nullptr);
    widget.show();
    waitForExposed(&widget);

    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(100, 100), widget.mapToGlobal(QPointF(100, 100)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    constexpr int Moves = 200;
    qint64 longestNs = 0;
    qint64 totalNs = 0;
    QElapsedTimer timer;
    // The drag goes down and to the right by 6 and 4 pixels a step. The last one, i = 200, ends at
    // (1300, 900), still inside the 1600 x 1000 picture.
    for (int i = 1; i <= Moves; ++i) {
        const QPointF position(100 + i * 6, 100 + i * 4);
        // A move has no button of its own, hence NoButton; the held left button is in the button
        // state, which makes this a drag.
        QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        timer.start();
        // sendEvent() returns after the handler has run, so the time covers the handler and
        // whatever it repaints directly. The event is built before the timer starts.
        QCoreApplication::sendEvent(&widget, &move);
        const qint64 ns = timer.nsecsElapsed();
        longestNs = std::max(longestNs, ns);
        totalNs += ns;
    }
    report("snipping mouse-move repaint: mean", msOf(totalNs) / Moves, "ms", "<= 4 ms");
    report("snipping mouse-move repaint: longest", msOf(longestNs), "ms", "<= 4 ms");
}

} // namespace

int main(int argc, char** argv)
{
    // Gives the run an empty home of its own, so the user's settings neither influence the results
    // nor get changed. The variables must be set before QApplication is built, which may already
    // read them. Declared before the application, the directory is removed after it is gone.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    std::printf(
        "platform: %s, pool threads: %d\n", qPrintable(QGuiApplication::platformName()), QThreadPool::globalInstance()->maxThreadCount());
    benchFontDialog();
    benchCarousel();
    benchSnipping();
    return 0;
}
