/*
 * Drives the emoticon picker with synthetic mouse events and checks the hovered cell, the emitted
 * choice and the picker's lifetime. Events go straight to the widget through sendEvent, so their
 * effects are there when the helpers return. Deletion is the exception: it is deferred, and a test
 * has to deliver it before looking at a QPointer. The empty-cell case relies on initTestCase
 * having proved that the emoticons do not fill the grid.
 */
#include "emoticon.h"
#include "emoticonlist.h"
#include "input_pane/src/impl/selectemoticondialog.h"
#include "qtaux_gui/dpiinfo.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace input_pane_impl;

// The emoticon picker: its grid, the cell under the mouse, a choice on
// release, and what becomes of a picker closed without one.
class tst_SelectEmoticonDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hasTheFixedSize();
    void positionsMapToCells_data();
    void positionsMapToCells();
    void releaseOverAnEmoticonChoosesItOnce();
    void releaseOverAnEmptyCellKeepsThePopup();
    void releaseAfterLeavingChoosesNothing();
    void closingWithoutAChoiceDeletesThePicker();

private:
    static QPoint cellCentre(const SelectEmoticonDialog& picker, int row, int column);
};

namespace {

void move(QWidget* picker, const QPointF& position)
{
    // QMouseEvent takes the local and the global position separately; mapToGlobal keeps the two in
    // agreement.
    QMouseEvent event(QEvent::MouseMove, position, picker->mapToGlobal(position), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &event);
}

void release(QWidget* picker, const QPointF& position)
{
    // Left is the button that caused the event, while the set of buttons still held is empty, as
    // it is once the last button is up.
    QMouseEvent event(QEvent::MouseButtonRelease, position, picker->mapToGlobal(position), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &event);
}

int emoticonCount()
{
    return int(EmoticonList::instance()->emoticonsWithSigns().size());
}

} // namespace

void tst_SelectEmoticonDialog::initTestCase()
{
    // QSignalSpy can record an argument only if its type is known to the meta-type system, and the
    // choice is read back as this pointer type.
    qRegisterMetaType<const Emoticon*>();
    // The grid's last cell must be empty for the cases below.
    QVERIFY2(emoticonCount() > 1 && emoticonCount() < SelectEmoticonDialog::ColumnCount * SelectEmoticonDialog::RowCount,
        qPrintable(QString::number(emoticonCount())));
}

// Works in double and rounds at the end, so the error does not grow with the column. In a 305 by
// 205 picker with 10 columns and 6 rows, cell (0, 1) gives (45.75, 17.08), rounded to (46, 17).
QPoint tst_SelectEmoticonDialog::cellCentre(const SelectEmoticonDialog& picker, int row, int column)
{
    const double width = picker.width() / double(SelectEmoticonDialog::ColumnCount);
    const double height = picker.height() / double(SelectEmoticonDialog::RowCount);
    return QPointF((column + 0.5) * width, (row + 0.5) * height).toPoint();
}

void tst_SelectEmoticonDialog::hasTheFixedSize()
{
    SelectEmoticonDialog picker(QPoint(30, 40), nullptr);
    QCOMPARE(picker.size(), DpiInfo(&picker).dipToLogical(QSize(305, 205)));
    QVERIFY(picker.isVisible());
    // The test platform may add a frame of a few pixels.
    QVERIFY((picker.pos() - QPoint(30, 40)).manhattanLength() <= 4);
}

void tst_SelectEmoticonDialog::positionsMapToCells_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Fractions of the width and height; 1 is the right or bottom border.
    QTest::newRow("top left corner") << 0.0 << 0.0 << 0 << 0;
    // With ten columns, 0.15 of the width is 1.5 cells, hence column 1.
    QTest::newRow("second cell") << 0.15 << 0.01 << 0 << 1;
    // The border is one step past the last cell: 1.0 times 10 columns would be column 10, so it
    // has to be held at 9.
    QTest::newRow("right border") << 1.0 << 0.0 << 0 << 9;
    QTest::newRow("bottom border") << 0.0 << 1.0 << 5 << 0;
    QTest::newRow("bottom right corner") << 1.0 << 1.0 << 5 << 9;
    // 0.55 of six rows is 3.3 and of ten columns 5.5; both are cut down to 3 and 5, not rounded.
    QTest::newRow("middle") << 0.55 << 0.55 << 3 << 5;
}

void tst_SelectEmoticonDialog::positionsMapToCells()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, row);
    QFETCH(int, column);

    SelectEmoticonDialog picker(QPoint(0, 0), nullptr);
    LogCapture log;
    move(&picker, QPointF(x * picker.width(), y * picker.height()));
    QCOMPARE(picker.hoveredRow(), row);
    QCOMPARE(picker.hoveredColumn(), column);

    // Outside the popup the hovered cell stays.
    move(&picker, QPointF(picker.width() + 1, 2));
    // Both outside points have y = 2, which lies in row 0. Had they been accepted, the cases in
    // rows 3 and 5 would see their row change.
    move(&picker, QPointF(-1, 2));
    QCOMPARE(picker.hoveredRow(), row);
    QCOMPARE(picker.hoveredColumn(), column);
}

void tst_SelectEmoticonDialog::releaseOverAnEmoticonChoosesItOnce()
{
    // On the heap, because a choice ends in a deferred delete, which an object on the stack must
    // not receive.
    auto* picker = new SelectEmoticonDialog(QPoint(0, 0), nullptr);
    QPointer<SelectEmoticonDialog> guard(picker);
    QSignalSpy chosen(picker, &SelectEmoticonDialog::emoticonSelected);

    move(picker, cellCentre(*picker, 0, 1));
    release(picker, cellCentre(*picker, 0, 1));

    QCOMPARE(chosen.size(), 1);
    // Cells are filled row by row, so row 0, column 1 is index 1 of the list.
    QCOMPARE(chosen.first().at(0).value<const Emoticon*>(), EmoticonList::instance()->emoticonsWithSigns().at(1));
    // No event loop runs here, so the deferred delete has to be delivered by hand before the guard
    // can become null.
    widget_input::deliverDeferredDeletes();
    QVERIFY(guard.isNull());
}

void tst_SelectEmoticonDialog::releaseOverAnEmptyCellKeepsThePopup()
{
    SelectEmoticonDialog picker(QPoint(0, 0), nullptr);
    QSignalSpy chosen(&picker, &SelectEmoticonDialog::emoticonSelected);
    LogCapture log;

    // With ten columns this is index 5 * 10 + 9 = 59, the last cell, which initTestCase made sure
    // is beyond the list.
    move(&picker, cellCentre(picker, 5, 9));
    QVERIFY(picker.currentEmoticon() == nullptr);
    release(&picker, cellCentre(picker, 5, 9));

    QCOMPARE(chosen.size(), 0);
    QVERIFY(log.countLinesContaining(QStringLiteral("Emoticon index is invalid.")) > 0);
    // A deletion scheduled by mistake would take effect here, so the visibility check after it
    // covers that as well.
    widget_input::deliverDeferredDeletes();
    QVERIFY(picker.isVisible());
}

void tst_SelectEmoticonDialog::releaseAfterLeavingChoosesNothing()
{
    SelectEmoticonDialog picker(QPoint(0, 0), nullptr);
    QSignalSpy chosen(&picker, &SelectEmoticonDialog::emoticonSelected);
    move(&picker, cellCentre(picker, 0, 0));
    // Proves that an emoticon was under the mouse first; otherwise the empty result at the end
    // would say nothing about leaving.
    QVERIFY(picker.currentEmoticon() != nullptr);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&picker, &leave);
    release(&picker, QPointF(picker.width() + 20, 10));

    QCOMPARE(picker.hoveredRow(), -1);
    QCOMPARE(chosen.size(), 0);
}

void tst_SelectEmoticonDialog::closingWithoutAChoiceDeletesThePicker()
{
    QWidget button;
    // The parent outlives the check, so a null pointer can only come from closing the picker, not
    // from the parent deleting its child.
    QPointer<SelectEmoticonDialog> picker(new SelectEmoticonDialog(QPoint(0, 0), &button));
    picker->close();
    widget_input::deliverDeferredDeletes();
    QVERIFY(picker.isNull());
}

TALVORA_TEST_CLASS(tst_SelectEmoticonDialog)
#include "tst_selectemoticondialog.moc"
