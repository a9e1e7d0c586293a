/*
 * Checks the boxes that draw a state machine, with no network behind them. A box receives a
 * history and the seconds left through updateData(), and its look depends on whether its own value
 * is the last entry, an earlier one or absent. Colour, caption and click are tested on single
 * boxes from data tables. The last test puts three boxes into a view and checks that order, clicks
 * and updates pass through it.
 */
#include "network_gui/src/impl/statemachineview.h"

#include "qtaux_gui/mpalette.h"
#include "test_support/testrunner.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using network_gui_impl::StateMachineView;
using network_gui_impl::StateWidget;

/// The boxes of one state machine: their colours, captions and clicks.
class tst_StateMachineView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxColour_data();
    void boxColour();
    void caption_data();
    void caption();
    void click_data();
    void click();
    void boxesInOrderOfAdding();
};

namespace {

// The value of the single box under test. The other entries in the histories, 0, 2 and 4, only
// have to differ from it.
constexpr int Connecting = 3;

// The fixed size makes the sampled pixel land in the fill whatever the size hint is; grab() paints
// the box without it being shown.
QColor fillColour(StateWidget* box)
{
    box->resize(160, 30);
    // Inside the border, away from the number and the centred caption.
    return box->grab().toImage().pixelColor(2, 2);
}

} // namespace

void tst_StateMachineView::boxColour_data()
{
    QTest::addColumn<QList<int>>("history");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");

    const QColor grey = StateWidget::NotInHistoryColor;
    const QColor orange = StateWidget::CurrentColor;
    const QColor blue = StateWidget::InHistoryColor;
    QTest::newRow("empty history") << QList<int> {} << false << grey;
    QTest::newRow("never reached") << QList<int> { 0, 2 } << false << grey;
    QTest::newRow("current") << QList<int> { 0, 2, Connecting } << false << orange;
    QTest::newRow("reached before") << QList<int> { 0, Connecting, 4 } << false << blue;
    // The last entry decides: in 3, 4, 3 the box is both past and current, and current wins.
    QTest::newRow("current, reached before too") << QList<int> { Connecting, 4, Connecting } << false << orange;
    // darker(200) halves the brightness, so a dark palette keeps the three hues and only dims
    // them.
    QTest::newRow("dark, never reached") << QList<int> { 0 } << true << grey.darker(200);
    QTest::newRow("dark, current") << QList<int> { Connecting } << true << orange.darker(200);
    QTest::newRow("dark, reached before") << QList<int> { Connecting, 0 } << true << blue.darker(200);
}

void tst_StateMachineView::boxColour()
{
    QFETCH(QList<int>, history);
    QFETCH(bool, dark);
    QFETCH(QColor, colour);

    StateWidget box(Connecting, QStringLiteral("Connecting"), nullptr);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x30, 0x60, 0xA0));
    // The box has no parent to take a palette from, so it gets its own.
    palette.setInstanceOn(&box);
    box.updateData(history, 12);
    // Comparing names reduces both colours to #rrggbb, which leaves out alpha and the colour's
    // internal format and reads well in a failure.
    QCOMPARE(fillColour(&box).name(), colour.name());
}

void tst_StateMachineView::caption_data()
{
    QTest::addColumn<QList<int>>("history");
    QTest::addColumn<int>("remainingSeconds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");

    QTest::newRow("current with time-out") << QList<int> { 0, Connecting } << 14 << "Connecting 14" << true;
    // A negative number means no time-out and shows no digits, whereas 0 in the next row is a real
    // remaining time and is shown.
    QTest::newRow("current without time-out") << QList<int> { 0, Connecting } << -1 << "Connecting" << true;
    QTest::newRow("current, 0 s left") << QList<int> { Connecting } << 0 << "Connecting 0" << true;
    // The seconds belong to the current state, here 4, so the box of state 3 must not show the 9.
    QTest::newRow("another state's time-out") << QList<int> { Connecting, 4 } << 9 << "Connecting" << false;
    QTest::newRow("empty history") << QList<int> {} << 9 << "Connecting" << false;
}

void tst_StateMachineView::caption()
{
    QFETCH(QList<int>, history);
    QFETCH(int, remainingSeconds);
    QFETCH(QString, text);
    QFETCH(bool, bold);

    StateWidget box(Connecting, QStringLiteral("Connecting"), nullptr);
    // What an earlier update showed must not linger.
    box.updateData({ Connecting }, 99);
    // The box reads "Connecting 99" in bold at this point, so the rows that expect a plain
    // "Connecting" prove that both number and font are reset.
    box.updateData(history, remainingSeconds);
    QCOMPARE(box.nameLabel()->text(), text);
    QCOMPARE(box.nameLabel()->font().bold(), bold);
}

void tst_StateMachineView::click_data()
{
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("clicked");

    QTest::newRow("released on the box") << QPoint(40, 10) << true;
    // Points are relative to the box, which is 160 wide and 30 high: x = 200 lies past its right
    // edge, y = -5 above its top.
    QTest::newRow("released right of the box") << QPoint(200, 10) << false;
    QTest::newRow("released above the box") << QPoint(40, -5) << false;
}

void tst_StateMachineView::click()
{
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, clicked);

    QWidget window;
    window.resize(300, 200);
    auto* box = new StateWidget(Connecting, QStringLiteral("Connecting"), &window);
    // Placed away from the window's edges, so that releases outside the box still fall inside the
    // window: (200, 10) is (250, 60) there, and (40, -5) is (90, 45).
    box->setGeometry(50, 50, 160, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(box, &StateWidget::clicked);
    // Press and release are sent separately because they happen at different points; a click
    // counts only if the release is on the box, even when the pointer moved within it.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(box, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(spy.size(), clicked ? 1 : 0);
    if (clicked)
        QCOMPARE(spy.first().first().toInt(), Connecting);
}

void tst_StateMachineView::boxesInOrderOfAdding()
{
    StateMachineView view(QStringLiteral("HttpChannelState"), nullptr);
    QCOMPARE(view.title(), QStringLiteral(" HttpChannelState "));
    view.addState(0, QStringLiteral("Idle"));
    view.addState(1, QStringLiteral("StreamStart"));
    view.addState(2, QStringLiteral("Stream"));
    view.resize(200, 400);
    view.show();
    // Positions are final only once the layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QList<StateWidget*> boxes = view.findChildren<StateWidget*>();
    QCOMPARE(boxes.size(), 3);
    QStringList captions;
    // Below any valid position, so a first box at y = 0 passes the strict comparison.
    int lastTop = -1;
    for (StateWidget* box : boxes) {
        captions.append(box->nameLabel()->text());
        QVERIFY2(box->y() > lastTop, "boxes stand in the order added");
        lastTop = box->y();
    }
    QCOMPARE(captions, (QStringList { "Idle", "StreamStart", "Stream" }));
    // The stretch below keeps the boxes at their natural height.
    QVERIFY(boxes.last()->geometry().bottom() < view.height() / 2);

    QSignalSpy clicked(&view, &StateMachineView::stateClicked);
    QTest::mouseClick(boxes[1], Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);

    // State 2 is last and takes the 7; state 0 is in the past and keeps its bare name.
    view.updateData({ 0, 2 }, 7);
    QCOMPARE(boxes[2]->nameLabel()->text(), QStringLiteral("Stream 7"));
    QCOMPARE(boxes[0]->nameLabel()->text(), QStringLiteral("Idle"));
}

TALVORA_TEST_CLASS(tst_StateMachineView)

#include "tst_statemachineview.moc"
