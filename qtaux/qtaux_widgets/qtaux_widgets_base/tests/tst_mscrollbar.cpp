/*
 * Checks a scroll bar that lies over the content it scrolls, and the scroll area built around it.
 * The thumb's colour is tested first as a pure function of surface and hover state, then through
 * the style option of a bar fed with mouse events. The remaining tests cover geometry and
 * ownership: how large the viewport is, what the area takes over from its content, and what
 * happens to a content that is replaced or taken back.
 */
#include "qtaux_widgets_base/mscrollbar.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

// Derives the causing button from the type: none for a move, the left one otherwise. The caller
// passes the buttons held after the event.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Reads the colour from the option that the bar prepares for the style, so the hover and held
// states are included.
QColor thumbColour(const MScrollBar* bar)
{
    QStyleOptionSlider option;
    bar->initStyleOption(&option);
    return option.palette.color(QPalette::Button);
}

} // namespace

class tst_MScrollBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thicknessAndLook();
    void thumbStandsOutFromItsSurface_data();
    void thumbStandsOutFromItsSurface();
    void thumbDarkensWhileHoveredOrHeld();
    void barsLieOverTheContent();
    void tableViewportLeavesRoomForTheHeader();
    void areaSqueezedBelowItsFramesGetsAnEmptyViewport();
    void onlyAScrollAreaParentIsWatched();
    void areaFollowsItsContent();
    void areaMirrorsTheContentTitle();
};

void tst_MScrollBar::thicknessAndLook()
{
    QWidget window;
    MScrollBar vertical(Qt::Vertical, &window);
    MScrollBar horizontal(Qt::Horizontal, &window);
    // Taken from the same DPI helper, so the expected value holds at other screen scales too.
    const int thickness = DpiInfo(&vertical).dipToLogicalX(8);
    // Minimum and maximum agree, which fixes the thickness while the length stays free.
    QCOMPARE(vertical.minimumWidth(), thickness);
    QCOMPARE(vertical.maximumWidth(), thickness);
    QCOMPARE(horizontal.minimumHeight(), thickness);
    QCOMPARE(horizontal.maximumHeight(), thickness);
    QCOMPARE(vertical.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!vertical.autoFillBackground());
}

// Every row is a surface a bar lies on, given as the window colour of the
// bar's parent, behind a pane whose own window colour is transparent (as the
// navigation rail's dark strip lies behind its scroll area).
void tst_MScrollBar::thumbStandsOutFromItsSurface_data()
{
    QTest::addColumn<QColor>("surface");
    // The thumb's colour without its alpha: black on light surfaces, white on dark ones.
    QTest::addColumn<QColor>("ink");
    QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("light grey") << QColor(0xF1, 0xF1, 0xF1) << QColor(Qt::black);
    QTest::newRow("dark window") << QColor(0x23, 0x23, 0x23) << QColor(Qt::white);
    QTest::newRow("dark strip of a light window") << QColor(0x24, 0x26, 0x28) << QColor(Qt::white);
    // By the WCAG formula this grey has about 5.3:1 against black and 3.9:1 against white, so only
    // black can reach the 4.5 asked of a hovered thumb.
    QTest::newRow("middle grey") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black);
}

void tst_MScrollBar::thumbStandsOutFromItsSurface()
{
    QFETCH(QColor, surface);
    QFETCH(QColor, ink);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, surface);
    window.setPalette(palette);
    auto* pane = new QWidget(&window);
    QPalette clear = pane->palette();
    // A transparent parent forces surfaceOf() to look further up, to the window's colour.
    clear.setBrush(QPalette::Window, Qt::transparent);
    pane->setPalette(clear);
    MScrollBar bar(Qt::Vertical, pane);
    QCOMPARE(MScrollBar::surfaceOf(&bar), surface);

    // The contrast that the thumb must reach: 3:1 at rest and 4.5:1 when hovered.
    for (const auto& [hovered, ratio] : { std::pair(false, 3.0), std::pair(true, 4.5) }) {
        const QColor thumb = MScrollBar::thumbColor(MScrollBar::surfaceOf(&bar), hovered);
        QCOMPARE(thumb.rgb(), ink.rgb());
        // As drawn: composed over the surface in 8 bits per channel.
        const auto drawn = [&surface](QColor colour, int alpha) {
            // Alpha is a parameter so that the same thumb can be tried one step fainter. The full
            // alpha must reach the ratio and alpha minus one must miss it, which pins the smallest
            // value that works.
            colour.setAlpha(alpha);
            return QColor(ColorUtil::combineColors(surface, colour).rgb());
        };
        QVERIFY2(ColorUtil::contrastRatio(drawn(thumb, thumb.alpha()), surface) >= ratio, qPrintable(thumb.name(QColor::HexArgb)));
        // No heavier than it needs to be.
        QVERIFY(ColorUtil::contrastRatio(drawn(thumb, thumb.alpha() - 1), surface) < ratio);
    }
}

void tst_MScrollBar::thumbDarkensWhileHoveredOrHeld()
{
    QWidget window;
    window.resize(100, 300);
    auto* bar = new MScrollBar(Qt::Vertical, &window);
    // There is no layout, so the bar is placed by hand; its width is already fixed by the bar
    // itself.
    bar->setGeometry(80, 0, bar->width(), 300);
    bar->setRange(0, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint inside(bar->width() / 2, 20);
    // Relative to the bar at x 80, so this is x 40 in the window: off the bar but still over its
    // parent.
    const QPoint outside(-40, 20);

    const QColor surface = MScrollBar::surfaceOf(bar);
    // Both states share one ink on a given surface, so comparing alpha alone tells them apart.
    const int resting = MScrollBar::thumbColor(surface, false).alpha();
    const int hovered = MScrollBar::thumbColor(surface, true).alpha();
    QVERIFY(hovered > resting);

    sendMouse(bar, QEvent::MouseMove, inside, Qt::NoButton);
    QCOMPARE(thumbColour(bar).alpha(), hovered);
    QStyleOptionSlider option;
    bar->initStyleOption(&option);
    // The style is told of the hover as well, not just given the darker colour.
    QVERIFY(option.state.testFlag(QStyle::State_MouseOver));
    sendMouse(bar, QEvent::MouseMove, outside, Qt::NoButton);
    QCOMPARE(thumbColour(bar).alpha(), resting);

    // Held and dragged off the bar: still dark until the release.
    sendMouse(bar, QEvent::MouseMove, inside, Qt::NoButton);
    sendMouse(bar, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, outside, Qt::LeftButton);
    QCOMPARE(thumbColour(bar).alpha(), hovered);
    // The release ends the hold with the pointer already off the bar, so the thumb goes straight
    // back to resting.
    sendMouse(bar, QEvent::MouseButtonRelease, outside, Qt::NoButton);
    QCOMPARE(thumbColour(bar).alpha(), resting);
}

void tst_MScrollBar::barsLieOverTheContent()
{
    MScrollArea area(new QWidget, nullptr);
    // Larger than both sizes the area is given, so there is something to scroll in both
    // directions.
    area.widget()->setMinimumSize(600, 600);
    area.resize(200, 150);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(area.frameWidth(), 0);
    // The full size of the area: bars that took room would leave the viewport smaller by their
    // thickness.
    QCOMPARE(area.viewport()->size(), QSize(200, 150));
    QVERIFY(qobject_cast<MScrollBar*>(area.verticalScrollBar()) != nullptr);
    QVERIFY(qobject_cast<MScrollBar*>(area.horizontalScrollBar()) != nullptr);
    QVERIFY(area.verticalScrollBar()->isVisible());
    // A second size shows that the viewport is fitted again on each resize and not just once.
    area.resize(260, 170);
    QCOMPARE(area.viewport()->size(), QSize(260, 170));
}

void tst_MScrollBar::tableViewportLeavesRoomForTheHeader()
{
    QStandardItemModel model(50, 8);
    QTableView table;
    table.setModel(&model);
    // The bars also work in an ordinary Qt scroll area, which takes ownership of them here.
    table.setVerticalScrollBar(new MScrollBar(Qt::Vertical, &table));
    table.setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, &table));
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // With a frame of 1 and row numbers 20 wide, for example, the viewport would be 300 - 2 - 20 =
    // 278 wide.
    const int frame = table.frameWidth();
    // Beside the row numbers too: a viewport as wide as the area would hide its last pixels under the right edge.
    QCOMPARE(table.viewport()->size(),
        QSize(300 - 2 * frame - table.verticalHeader()->width(), 200 - 2 * frame - table.horizontalHeader()->height()));
}

void tst_MScrollBar::areaSqueezedBelowItsFramesGetsAnEmptyViewport()
{
    QTextEdit edit;
    edit.setVerticalScrollBar(new MScrollBar(Qt::Vertical, &edit));
    const int frame = edit.frameWidth();
    // The test needs a frame: without one the height below would not be too small for it.
    QVERIFY(frame > 0);
    LogCapture log;
    // One frame high, while the top and bottom frames together need two: that leaves minus one
    // frame for the viewport, which has to become zero.
    edit.resize(80, frame);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.viewport()->height(), 0);
    // Qt refuses a negative fixed size with a warning.
    QCOMPARE(log.texts(QtWarningMsg), QStringList());
}

void tst_MScrollBar::onlyAScrollAreaParentIsWatched()
{
    QWidget plain;
    plain.resize(100, 100);
    LogCapture log;
    auto* bar = new MScrollBar(Qt::Vertical, &plain);
    // Would reach a filter on the parent if the bar had installed one. An empty log shows that it
    // did not.
    plain.resize(120, 140);
    QCoreApplication::processEvents();
    QCOMPARE(log.count(), 0);
    // A filter somebody else installs still never eats events; a wrong host is logged.
    plain.installEventFilter(bar);
    QResizeEvent resize(QSize(1, 1), QSize(2, 2));
    // False lets the event go on to its receiver.
    QVERIFY(!bar->eventFilter(&plain, &resize));
    QVERIFY(log.anyLineContains(QStringLiteral("QScrollArea expected")));
}

void tst_MScrollBar::areaFollowsItsContent()
{
    MScrollArea area(nullptr);
    QCOMPARE(area.minimumSizeHint(), QSize(-1, -1));
    // An area made without a content brings one of its own. Taking it passes ownership to the
    // caller, hence the unique_ptr.
    const std::unique_ptr<QWidget> initial(area.takeWidget());
    QVERIFY(initial != nullptr);
    QVERIFY(area.widget() == nullptr);
    // An invalid size means no minimum, and the area has to answer so without a content too.
    QCOMPARE(area.minimumSizeHint(), QSize(-1, -1));

    auto* content = new QWidget;
    content->setMinimumSize(30, 40);
    auto* layout = new QVBoxLayout(content);
    auto* child = new QWidget(content);
    child->setMinimumSize(120, 90);
    layout->addWidget(child);
    area.setWidget(content);
    QCOMPARE(area.sizeHint(), content->sizeHint());
    QCOMPARE(area.minimumSizeHint(), content->minimumSizeHint());
    QCOMPARE(area.hasHeightForWidth(), content->hasHeightForWidth());

    // A content of fixed width wider than its layout asks for: the area asks for that width.
    content->setFixedWidth(400);
    // The fixed 400 wins over the layout, which asks for the child's 120 plus margins; the height
    // still comes from the content's own hint.
    QCOMPARE(area.sizeHint(), QSize(400, content->sizeHint().height()));
    // Lifts the minimum of 400 first, so that the maximum alone limits the width. The hint is then
    // cut to 60, although the child asks for 120.
    content->setMinimumWidth(0);
    content->setMaximumWidth(60);
    QCOMPARE(area.sizeHint().width(), 60);
}

void tst_MScrollBar::areaMirrorsTheContentTitle()
{
    auto* first = new QWidget;
    first->setWindowTitle(QStringLiteral("First"));
    MScrollArea area(first, nullptr);
    QCOMPARE(area.windowTitle(), QStringLiteral("First"));
    first->setWindowTitle(QStringLiteral("First, renamed"));
    QCOMPARE(area.windowTitle(), QStringLiteral("First, renamed"));

    // Replaced: the old content is deleted and the title follows the new one.
    QPointer<QWidget> replaced(first);
    auto* second = new QWidget;
    second->setWindowTitle(QStringLiteral("Second"));
    area.setWidget(second);
    // The QPointer turns null when the widget is destroyed, which shows that the area deleted its
    // old content.
    QVERIFY(replaced.isNull());
    QCOMPARE(area.windowTitle(), QStringLiteral("Second"));

    // Taken back: its later titles no longer reach the area.
    std::unique_ptr<QWidget> taken(area.takeWidget());
    QCOMPARE(area.windowTitle(), QString());
    // The widget is still alive here, so a connection left behind would carry this title to the
    // area.
    taken->setWindowTitle(QStringLiteral("Stale"));
    QCOMPARE(area.windowTitle(), QString());
}

TALVORA_TEST_CLASS(tst_MScrollBar)

#include "tst_mscrollbar.moc"
