// Hot paths of the style, run by hand (not by CI):
//   a 40-visible-row checkable QListWidget repainted (objective <= 8 ms, with
//   the drawer lookups <= 1 % of it), a 30-item QMenu painted and 20 arrows.

#include "qtaux_mstyle/mstyle.h"
#include "qtaux_mstyle/mstyleimpl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstdio>

namespace {

// Gives the mean wall time of one run in milliseconds: the nanoseconds of the whole loop divided
// by 1e6 and by `runs`, so 50,000,000 ns over 200 runs gives 0.25. `runs` must be above zero.
// Nothing is warmed up here, so callers run the work once beforehand if the first run costs more.
template <typename Work> double millisPerRun(int runs, Work work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        work(i);
    return double(timer.nsecsElapsed()) / 1e6 / runs;
}

void report(const char* what, double value, const char* unit, const char* objective)
{
    std::printf("%-48s %10.4f %-4s (objective %s)\n", what, value, unit, objective);
}

/// Counts the paint requests that reach the style during one repaint.
class CountingStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the style passed in, so it must not be one that something
    // else owns.
    explicit CountingStyle(QStyle* style)
        : QProxyStyle(style)
    { }

    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        ++requests;
        QProxyStyle::drawPrimitive(e, o, p, w);
    }
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        ++requests;
        QProxyStyle::drawControl(e, o, p, w);
    }
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const override
    {
        ++requests;
        QProxyStyle::drawComplexControl(c, o, p, w);
    }

    // Mutable because the draw overrides are const. Nested requests count too where they come back
    // through this proxy.
    mutable long requests = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The cast opens up drawers() and has no run-time check, so createInstance() must keep
    // returning an MStyleImpl.
    auto* style = static_cast<mstyle_impl::MStyleImpl*>(MStyle::createInstance(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setStyle(style);

    QListWidget list;
    // 200 rows keep a 40-row viewport full. Every third one is unchecked, so both looks are
    // painted.
    for (int i = 0; i < 200; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("Visitor %1 from a page with a long title").arg(i), &list);
        item->setCheckState(i % 3 == 0 ? Qt::Unchecked : Qt::Checked);
    }
    list.setCurrentRow(5);
    list.show();
    const int rowHeight = list.visualItemRect(list.item(0)).height();
    // Room for 40 rows plus the frame above and below: with rows of 20 and a frame of 1 that makes
    // 802.
    list.resize(420, rowHeight * 40 + 2 * list.frameWidth());
    // Handles the pending show and resize events before anything is timed, and the untimed render
    // that follows keeps first-paint costs out of the mean.
    QCoreApplication::processEvents();
    QImage canvas(list.size(), QImage::Format_ARGB32_Premultiplied);
    list.render(&canvas);
    const double listMs = millisPerRun(200, [&](int) { list.render(&canvas); });
    report("40-row checkable list repaint", listMs, "ms", "<= 8 ms");
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    list.setStyle(fusion);
    // Untimed, so that work done once after a style change stays out of the comparison.
    list.render(&canvas);
    report("the same with the platform style alone", millisPerRun(200, [&](int) { list.render(&canvas); }), "ms", "-");
    list.setStyle(style);

    // How many requests one repaint makes, and what their lookups cost.
    auto* counting = new CountingStyle(MStyle::createInstance(QStyleFactory::create(QStringLiteral("Fusion"))));
    list.setStyle(counting);
    list.render(&canvas);
    // Reset after a first render, so that the count covers exactly one settled repaint.
    counting->requests = 0;
    list.render(&canvas);
    const long requests = counting->requests;
    list.setStyle(style);
    const auto& drawers = style->drawers();
    volatile const void* sink = nullptr;
    const double lookupMs = millisPerRun(1'000'000, [&](int i) {
        switch (i % 3) {
        case 0:
            sink = drawers.findWhoCanDrawPrimitive(QStyle::PE_PanelItemViewItem);
            break;
        case 1:
            sink = drawers.findWhoCanDrawControl(QStyle::CE_ItemViewItem);
            break;
        default:
            sink = drawers.findWhoCanDrawComplexControl(QStyle::CC_ScrollBar);
        }
    });
    // Cost of one lookup times the lookups of a repaint, as a percentage of that repaint: 0.00002
    // ms times 400 requests is 0.008 ms, which is 0.2 % of a 4 ms repaint.
    const double lookupShare = lookupMs * requests / listMs * 100.0;
    std::printf("%-48s %10ld\n", "paint requests per list repaint", requests);
    report("drawer lookups, share of the repaint", lookupShare, "%", "<= 1 %");

    QMenu menu;
    for (int i = 0; i < 30; ++i) {
        QAction* action = menu.addAction(QStringLiteral("Menu item %1\tCtrl+%2").arg(i).arg(i % 10));
        // Even items are checkable and every fourth is checked, which gives 15 plain items, 8
        // checked and 7 unchecked.
        action->setCheckable(i % 2 == 0);
        action->setChecked(i % 4 == 0);
    }
    // The menu is never shown, so it has to be given its size by hand before the canvas is made
    // from it.
    menu.resize(menu.sizeHint());
    QImage menuCanvas(menu.size(), QImage::Format_ARGB32_Premultiplied);
    menu.render(&menuCanvas);
    report("30-item menu paint", millisPerRun(100, [&](int) { menu.render(&menuCanvas); }), "ms", "-");

    QImage arrows(400, 20, QImage::Format_ARGB32_Premultiplied);
    QWidget owner;
    const double arrowMs = millisPerRun(100, [&](int) {
        QPainter painter(&arrows);
        QStyleOption option;
        option.state = QStyle::State_Enabled;
        for (int k = 0; k < 20; ++k) {
            option.rect = QRect(k * 20, 0, 16, 16);
            // Relies on the four arrow elements being consecutive in Qt's enum, starting at the
            // down arrow; each direction is drawn five times.
            style->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_IndicatorArrowDown + k % 4), &option, &painter, &owner);
        }
    });
    // The time is for all 20 arrows together, including opening the painter.
    report("20 arrows", arrowMs, "ms", "-");
    return 0;
}
