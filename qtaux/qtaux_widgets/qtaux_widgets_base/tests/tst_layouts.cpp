/*
 * Tests layouts that rearrange their content by the width they get: a flow of items that wraps
 * into rows, a grid of widgets whose column count follows its width, a spacer that gives up its
 * width before a hidden widget, and a fitter that tries whole arrangements in turn. The flow tests
 * use TestItem, a bare layout item that records the geometry it is given and counts how often its
 * hint is asked, so both results and caching can be checked without showing a window. The other
 * tests use real widgets, mostly in a shown window, because layout work there depends on resize
 * and show events. Most data rows sit right at or beside the width where the arrangement changes.
 */
#include "qtaux_widgets_base/adaptivelayoutwidgetlist.h"
#include "qtaux_widgets_base/horizontalflowlayout.h"
#include "qtaux_widgets_base/hspaceritem.h"
#include "qtaux_widgets_base/layoutfitter.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include "qtaux_gui/dpiinfo.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

/// A layout item of given sizes that counts how often its hint is asked. With
/// an area it has height for width: the height that holds the area.
class TestItem : public QLayoutItem
{
public:
    explicit TestItem(const QSize& hint, Qt::Alignment alignment = {})
        : QLayoutItem(alignment)
        , hint(hint)
    { }

    // Counting is the point of this override: a test reads the counter before and after a call to
    // see whether the layout measured again or used a kept answer. The counter is mutable because
    // the hint is asked through a const method.
    QSize sizeHint() const override
    {
        ++asked;
        return hint;
    }
    QSize minimumSize() const override { return minimum; }
    QSize maximumSize() const override { return maximum; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return empty; }
    void setGeometry(const QRect& rect) override { placed = rect; }
    QRect geometry() const override { return placed; }
    bool hasHeightForWidth() const override { return area > 0; }
    // Divides rounding up, so that the area fits: 1200 at width 60 gives 20, and 400 at width 45
    // gives 9 rather than 8. The width must be above zero.
    int heightForWidth(int width) const override { return (area + width - 1) / width; }

    QSize hint;
    QSize minimum { 0, 0 };
    // Qt's own limit for layouts, so an item has no upper bound until a test sets one.
    QSize maximum { QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX };
    int area = 0;
    bool empty = false;
    QRect placed;
    mutable int asked = 0;
};

using Items = QList<TestItem*>;

/// A flow of items of the given sizes, in a widget, with no spacing.
struct Flow
{
    // The items are handed to the layout, and the list keeps plain pointers so that tests can
    // change and inspect them. Changing a field of an item directly does not tell the layout, so
    // invalidate() is needed if it has already measured.
    explicit Flow(const QList<QSize>& sizes)
        : layout(new HorizontalFlowLayout(&widget))
    {
        for (const QSize& size : sizes) {
            auto* item = new TestItem(size);
            items.append(item);
            layout->addItem(item);
        }
    }

    // Must stay above the layout: members are initialised in the order of declaration, and the
    // layout is built on this widget.
    QWidget widget;
    HorizontalFlowLayout* layout;
    Items items;
};

/// A widget that asks for a fixed size.
class Tile : public QWidget
{
public:
    Tile(int width, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_width(width)
    { }
    // The height of 40 is counted on by the scroll area test, which works out row positions from
    // it.
    QSize sizeHint() const override { return QSize(m_width, 40); }

private:
    int m_width;
};

} // namespace

class tst_HorizontalFlowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measurements();
    void heightForWidth_data();
    void heightForWidth();
    void theHintAndTheNarrowestAnswersAskNoItem();
    void threeAnswersAreKept();
    void spacingIsInDipAndNeverNegative();
    void placement();
    void firstItemOfARowShrinksLaterOnesWrap();
    void verticalAlignment_data();
    void verticalAlignment();
    void itemsComeAndGo();
};

void tst_HorizontalFlowLayout::measurements()
{
    Flow flow({ QSize(50, 10), QSize(30, 20), QSize(40, 15) });
    // The widths add up, 50 + 30 + 40, while the height is that of the tallest item, as the hint
    // is a single row.
    QCOMPARE(flow.layout->sizeHint(), QSize(120, 20));
    QCOMPARE(flow.layout->minimumSize(), QSize(0, 0));
    QVERIFY(flow.layout->hasHeightForWidth());
    QCOMPARE(flow.layout->contentsMargins(), QMargins());

    // Bounded by the item's own minimum and maximum; its height for its hint width.
    flow.items[0]->maximum = QSize(45, 12);
    flow.items[1]->minimum = QSize(35, 25);
    flow.items[2]->area = 400;
    flow.items[2]->hint = QSize(40, 99);
    // The sizes were already measured for the hint above, and the fields were changed behind the
    // layout's back.
    flow.layout->invalidate();
    // The first item is cut from 50 to 45 by its maximum, the second raised from 30x20 to 35x25 by
    // its minimum. The third has height for width, so its hinted height of 99 is ignored and 400 /
    // 40 = 10 counts.
    QCOMPARE(flow.layout->sizeHint(), QSize(45 + 35 + 40, 25));
    // 45 is now the width of the widest item, so there is one item per row and the three heights
    // add up.
    QCOMPARE(flow.layout->heightForWidth(45), 10 + 25 + 10);

    Flow empty({});
    QCOMPARE(empty.layout->sizeHint(), QSize(0, 0));
    QCOMPARE(empty.layout->heightForWidth(100), 0);
}

void tst_HorizontalFlowLayout::heightForWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Items 50x10, 30x20, 40x15: all in one row 120 wide, one per row 45 high.
    QTest::newRow("wider than the hint") << 500 << 20;
    QTest::newRow("the hint width") << 120 << 20;
    // 50 + 30 fills 80 exactly and still counts as fitting, so the rows are 20 and 15 high. One
    // pixel less and the first item stays alone with 10, while 30 + 40 = 70 share a row 20 high.
    QTest::newRow("two rows") << 80 << 20 + 15;
    QTest::newRow("first alone, then two") << 79 << 10 + 20;
    QTest::newRow("the widest item") << 50 << 45;
    // Below the widest item the answer no longer changes: one item per row, 10 + 20 + 15 = 45,
    // even at width zero.
    QTest::newRow("narrower than any") << 10 << 45;
    QTest::newRow("no width") << 0 << 45;
}

void tst_HorizontalFlowLayout::heightForWidth()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Flow flow({ QSize(50, 10), QSize(30, 20), QSize(40, 15) });
    QCOMPARE(flow.layout->heightForWidth(width), height);
    QCOMPARE(flow.layout->minimumHeightForWidth(width), height);
}

void tst_HorizontalFlowLayout::theHintAndTheNarrowestAnswersAskNoItem()
{
    // 20 and 30 would share a row at 50, yet the one-per-row answer holds there.
    Flow flow({ QSize(50, 10), QSize(20, 10), QSize(30, 10) });
    // The first call has to measure the items, so the counter is read after it. The calls that
    // follow must answer from those measurements.
    QCOMPARE(flow.layout->heightForWidth(50), 30);
    const int asked = flow.items[0]->asked;
    QCOMPARE(flow.layout->heightForWidth(100), 10);
    QCOMPARE(flow.layout->heightForWidth(40), 30);
    // Between the widest item and the hint width the rows have to be worked out: 50 + 20 fill 70
    // and 30 goes below, which gives 20. Only such an answer is stored; 100, 50 and 40 leave no
    // entry.
    QCOMPARE(flow.layout->heightForWidth(70), 20);
    QCOMPARE(flow.items[0]->asked, asked);
    QVERIFY(flow.layout->storedHeightsForWidths() == (QList<QPair<int, int>> { { 70, 20 } }));
}

void tst_HorizontalFlowLayout::threeAnswersAreKept()
{
    Flow flow({ QSize(50, 10), QSize(30, 20), QSize(40, 15), QSize(60, 5) });
    using Answers = QList<QPair<int, int>>;
    // The hint is 180 wide and the widest item 60, so each of these widths needs its rows worked
    // out and takes up a place in the store.
    for (int width : { 65, 70, 80 })
        flow.layout->heightForWidth(width);
    // Newest first. A wider layout can be higher: at 70 the items 30 and 40 share a row, 10 + 20 +
    // 5 = 35, but at 80 the 30 joins the 50 and leaves the 40 alone, 20 + 15 + 5 = 40. So an
    // answer can't be derived from those of neighbouring widths.
    QCOMPARE(flow.layout->storedHeightsForWidths(), (Answers { { 80, 40 }, { 70, 35 }, { 65, 50 } }));
    // A width already stored is neither added again nor moved to the front, so 80 stays first.
    flow.layout->heightForWidth(70);
    QCOMPARE(flow.layout->storedHeightsForWidths().size(), 3);
    QCOMPARE(flow.layout->storedHeightsForWidths().first(), (QPair<int, int> { 80, 40 }));
    flow.layout->heightForWidth(90);
    // The fourth width pushes out 65, the one stored longest ago.
    QCOMPARE(flow.layout->storedHeightsForWidths(), (Answers { { 90, 40 }, { 80, 40 }, { 70, 35 } }));
    flow.layout->invalidate();
    QVERIFY(flow.layout->storedHeightsForWidths().isEmpty());
}

void tst_HorizontalFlowLayout::spacingIsInDipAndNeverNegative()
{
    Flow flow({ QSize(50, 10), QSize(30, 20), QSize(40, 15) });
    flow.layout->setHorizontalSpacingInDip(-3);
    QCOMPARE(flow.layout->horizontalSpacingInDip(), 0);
    QCOMPARE(flow.layout->sizeHint().width(), 120);
    flow.layout->setHorizontalSpacingInDip(4);
    const int spacing = DpiInfo(&flow.widget).dipToLogicalX(4);
    // Three items have two gaps between them. The hint was already asked before the spacing
    // changed and invalidate() is not called here, so the setter itself has to drop the kept
    // measurements.
    QCOMPARE(flow.layout->sizeHint().width(), 120 + 2 * spacing);
    // 50 + spacing + 30 no longer fits in 80.
    QCOMPARE(flow.layout->heightForWidth(80), 10 + 20);
}

void tst_HorizontalFlowLayout::placement()
{
    Flow flow({ QSize(50, 10), QSize(30, 20), QSize(40, 15), QSize(10, 10) });
    flow.items[2]->empty = true;
    flow.layout->setHorizontalSpacingInDip(0);
    // The rectangle is 85 wide. The first two items take 80, so the last, 10 wide, starts a new
    // row at the left edge, at y 7 + 20 = 27. The empty item's hint of 40 would not fit either,
    // but it neither wraps nor adds width.
    flow.layout->setGeometry(QRect(5, 7, 85, 100));
    // Without vertical alignment an item fills its row's height.
    QCOMPARE(flow.items[0]->placed, QRect(5, 7, 50, 20));
    QCOMPARE(flow.items[1]->placed, QRect(55, 7, 30, 20));
    // An empty item takes no room and gets a zero-size rectangle.
    QCOMPARE(flow.items[2]->placed, QRect(85, 7, 0, 0));
    QCOMPARE(flow.items[3]->placed, QRect(5, 27, 10, 10));
    QCOMPARE(flow.layout->geometry(), QRect(5, 7, 85, 100));
}

void tst_HorizontalFlowLayout::firstItemOfARowShrinksLaterOnesWrap()
{
    Flow flow({ QSize(120, 10), QSize(90, 10), QSize(80, 10) });
    // The first item is to keep an area of 1200: 10 high at its hinted width of 120, 20 high when
    // squeezed to 60.
    flow.items[0]->area = 1200;
    flow.items[0]->hint = QSize(120, 10);
    flow.items[2]->minimum = QSize(70, 10);
    flow.layout->setGeometry(QRect(0, 0, 60, 500));
    // Shrunk to the row, taller for the narrower width.
    QCOMPARE(flow.items[0]->placed, QRect(0, 0, 60, 20));
    // Alone on its row, shrunk too; not below its minimum.
    QCOMPARE(flow.items[1]->placed, QRect(0, 20, 60, 10));
    // It sticks out ten pixels beyond the width of 60, as the minimum of 70 wins over the room
    // there is.
    QCOMPARE(flow.items[2]->placed, QRect(0, 30, 70, 10));

    // 120 + 90 = 210 is too much for 200, so the second item wraps at its full width instead of
    // shrinking. 90 + 80 = 170 then share the second row.
    flow.layout->setGeometry(QRect(0, 0, 200, 500));
    QCOMPARE(flow.items[0]->placed, QRect(0, 0, 120, 10));
    QCOMPARE(flow.items[1]->placed, QRect(0, 10, 90, 10));
    QCOMPARE(flow.items[2]->placed, QRect(90, 10, 80, 10));
}

void tst_HorizontalFlowLayout::verticalAlignment_data()
{
    // The flags are carried as a plain int and turned back into Qt::Alignment in the test. The
    // tested item starts at x 30, behind the first one.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("placed");
    // A 5 high item beside a 20 high one.
    QTest::newRow("none fills the row") << 0 << QRect(30, 0, 10, 20);
    QTest::newRow("top") << int(Qt::AlignTop) << QRect(30, 0, 10, 5);
    QTest::newRow("baseline") << int(Qt::AlignBaseline) << QRect(30, 0, 10, 5);
    // The free height is 20 - 5 = 15, and half of that, 7.5, becomes 7.
    QTest::newRow("centre rounds down") << int(Qt::AlignVCenter) << QRect(30, 7, 10, 5);
    QTest::newRow("bottom") << int(Qt::AlignBottom) << QRect(30, 15, 10, 5);
    // With only horizontal bits set there is no vertical alignment, so the item fills the row as
    // in the first case.
    QTest::newRow("horizontal flags ignored") << int(Qt::AlignRight | Qt::AlignHCenter) << QRect(30, 0, 10, 20);
}

void tst_HorizontalFlowLayout::verticalAlignment()
{
    QFETCH(int, alignment);
    QFETCH(QRect, placed);
    Flow flow({ QSize(30, 20), QSize(10, 5) });
    flow.items[1]->setAlignment(Qt::Alignment(alignment));
    flow.layout->setGeometry(QRect(0, 0, 100, 100));
    QCOMPARE(flow.items[1]->placed, placed);
}

void tst_HorizontalFlowLayout::itemsComeAndGo()
{
    QWidget parent;
    auto* layout = new HorizontalFlowLayout(&parent);
    auto* label = new QLabel(QStringLiteral("Warnings"));
    layout->addWidget(label, Qt::AlignVCenter);
    layout->addWidget(new QLabel(QStringLiteral("Errors")));
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), label);
    QCOMPARE(layout->itemAt(0)->alignment(), Qt::AlignVCenter);
    QCOMPARE(label->parentWidget(), &parent);
    // An index outside the list gives null and not an error. Code that walks a layout with
    // itemAt() or takeAt() until it gets null depends on this.
    QCOMPARE(layout->itemAt(2), nullptr);
    QCOMPARE(layout->takeAt(-1), nullptr);
    QCOMPARE(layout->takeAt(2), nullptr);
    const int twoWide = layout->sizeHint().width();
    // Taking an item hands it over to the caller, who deletes it. That deletes only the layout
    // item: the label is still a child of the parent widget, which deletes it.
    QLayoutItem* taken = layout->takeAt(0);
    QCOMPARE(taken->widget(), label);
    delete taken;
    // The hint was kept from before, so takeAt() must drop it for the new width to show.
    QVERIFY(layout->sizeHint().width() < twoWide);
    QCOMPARE(layout->count(), 1);
}

class tst_AdaptiveLayoutWidgetList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsFollowTheWidth_data();
    void columnsFollowTheWidth();
    void sizeHintIsTheMaximumColumnCount();
    void addingAWidgetTwiceChangesNothingButTheArrangement();
    void inAScrollAreaItIsAsHighAsItsRows_data();
    void inAScrollAreaItIsAsHighAsItsRows();
};

void tst_AdaptiveLayoutWidgetList::columnsFollowTheWidth_data()
{
    // The tiles are 100 wide with a spacing of 8 dip. At one pixel per dip two columns need 208
    // and three need 316, so 230 gives two. At 50 not even one tile fits, yet one column is the
    // least there is.
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("narrower than the first") << 3 << 50 << 1;
    QTest::newRow("two fit") << 3 << 100 + 100 + 30 << 2;
    QTest::newRow("all fit, up to the maximum") << 3 << 2000 << 3;
    QTest::newRow("maximum below 1 is 1") << 0 << 2000 << 1;
}

void tst_AdaptiveLayoutWidgetList::columnsFollowTheWidth()
{
    QFETCH(int, maximum);
    QFETCH(int, width);
    QFETCH(int, columns);
    AdaptiveLayoutWidgetList list(maximum, nullptr);
    list.addWidgets({ new Tile(100), new Tile(100), new Tile(100), new Tile(100), new Tile(100) });
    list.resize(width, 300);
    list.show();
    // The column count follows from the width the list really has, so it is checked once the
    // window has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto* grid = qobject_cast<QGridLayout*>(list.layout());
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->columnCount(), columns);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), list.widgets().at(0));
    QCOMPARE(grid->horizontalSpacing(), 8);
    // addWidgets() makes the list the parent of the tiles, which were created without one and are
    // deleted with the list.
    QCOMPARE(list.widgets().first()->parentWidget(), &list);
}

void tst_AdaptiveLayoutWidgetList::sizeHintIsTheMaximumColumnCount()
{
    AdaptiveLayoutWidgetList list(3, nullptr);
    const QSize empty = list.sizeHint();
    // Without widgets there is no column width to multiply, so the list answers like a plain
    // QWidget.
    QCOMPARE(empty, QWidget().sizeHint());
    list.addWidgets({ new Tile(80), new Tile(120) });
    // Counts three columns as wide as the widest tile, plus two gaps, though there are only two
    // tiles: 3 * 120 + 2 * 8 = 376 at one pixel per dip.
    QCOMPARE(list.sizeHint().width(), 120 * 3 + 2 * DpiInfo(&list).dipToLogicalX(8));
}

void tst_AdaptiveLayoutWidgetList::addingAWidgetTwiceChangesNothingButTheArrangement()
{
    AdaptiveLayoutWidgetList list(4, nullptr);
    auto* tile = new Tile(100);
    list.addWidgets({ tile, new Tile(100) });
    // The tile is already in the list. A second entry would show up in both counts: the list's own
    // and that of the grid.
    list.addWidgets({ tile });
    QCOMPARE(list.widgets().size(), 2);
    QCOMPARE(list.layout()->count(), 2);
}

void tst_AdaptiveLayoutWidgetList::inAScrollAreaItIsAsHighAsItsRows_data()
{
    QTest::addColumn<int>("areaHeight");
    // The six rows of 40 need 240 and the spacing between them, which is more than 150 and, with a
    // spacing of 8, for example, 280, less than 500. The two rows thus cover the case with a
    // scroll range and the one without.
    QTest::newRow("rows taller than the area") << 150;
    QTest::newRow("rows lower than the area") << 500;
}

void tst_AdaptiveLayoutWidgetList::inAScrollAreaItIsAsHighAsItsRows()
{
    // As the font dialog holds its tiles: the scroll bar tells how much there is.
    QFETCH(int, areaHeight);
    QWidget window;
    auto* list = new AdaptiveLayoutWidgetList(5, nullptr);
    QList<QWidget*> tiles;
    for (int i = 0; i < 21; ++i) {
        auto* tile = new Tile(100);
        // A fixed height keeps the tiles from stretching when the list is made higher than its
        // rows need.
        tile->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        tiles.append(tile);
    }
    list->addWidgets(tiles);
    auto* area = new MScrollArea(list, &window);
    area->setGeometry(0, 0, 450, areaHeight);
    window.resize(450, areaHeight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* grid = qobject_cast<QGridLayout*>(list->layout());
    // Five columns would need more than 500 of the 450 pixels; four need 400 and three gaps. The
    // check is repeated while events run, because the list gets its final width only once the
    // scroll area has been laid out.
    QTRY_COMPARE(grid->columnCount(), 4);
    const int spacing = std::max(0, grid->verticalSpacing());
    // 21 tiles in four columns make five full rows and one more with a single tile.
    const int rows = 6;
    const int needed = rows * 40 + (rows - 1) * spacing;
    // The list fills the viewport when its rows are lower and outgrows it when they are higher.
    // The scroll bar's range is what sticks out, or zero.
    QTRY_COMPARE(list->height(), std::max(needed, area->viewport()->height()));
    QCOMPARE(area->verticalScrollBar()->maximum(), std::max(0, needed - area->viewport()->height()));
    // The rows lie one under the other from the top.
    QCOMPARE(tiles.at(0)->y(), 0);
    // With four columns, index 4 is the first tile of the second row and index 20 the only one in
    // the sixth, five row steps down.
    QCOMPARE(tiles.at(4)->y(), 40 + spacing);
    QCOMPARE(tiles.at(20)->y(), 5 * (40 + spacing));
}

class tst_HSpacerItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesItsWidthOnlyBeforeAShownWidget();
    void atTheEndOrBeforeANonWidgetItTakesItsWidth();
};

void tst_HSpacerItem::takesItsWidthOnlyBeforeAShownWidget()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no margins and no spacing, the gap between the two labels comes from the spacer alone.
    layout->setSpacing(0);
    auto* first = new QLabel(QStringLiteral("Level"));
    // The spacer is given the layout it will stand in, because its width depends on the item that
    // follows it there.
    auto* spacer = new HSpacerItem(20, layout);
    auto* second = new QLabel(QStringLiteral("Details"));
    layout->addWidget(first);
    layout->addItem(spacer);
    layout->addWidget(second);
    layout->addStretch(1);
    window.resize(400, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(spacer->isSpacingRequired());
    // right() is the last pixel inside the label, hence the extra 1: a label ending at pixel 29
    // and the next starting at 50 are 20 apart.
    QCOMPARE(second->x() - first->geometry().right() - 1, 20);

    second->hide();
    // Hiding a widget only posts a request for a new layout. activate() carries it out now, so
    // that the spacer's geometry can be checked at once.
    layout->activate();
    QVERIFY(!spacer->isSpacingRequired());
    QCOMPARE(spacer->sizeHint(), QSize(0, 0));
    QCOMPARE(spacer->geometry().width(), 0);

    second->show();
    layout->activate();
    QCOMPARE(spacer->sizeHint(), QSize(20, 1));
    QCOMPARE(second->x() - first->geometry().right() - 1, 20);
}

void tst_HSpacerItem::atTheEndOrBeforeANonWidgetItTakesItsWidth()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* spacer = new HSpacerItem(12, layout);
    layout->addWidget(new QLabel(QStringLiteral("Level")));
    layout->addItem(spacer);
    // Only a hidden widget behind it makes the spacer give up its width. With nothing behind it,
    // or with a stretch, which is no widget, it keeps it.
    QVERIFY(spacer->isSpacingRequired());
    layout->addStretch(1);
    QVERIFY(spacer->isSpacingRequired());
    QCOMPARE(spacer->sizeHint(), QSize(12, 1));
    // Without a layout there is nothing to look at, and the answer is no.
    QVERIFY(!HSpacerItem(12, nullptr).isSpacingRequired());
}

class tst_LayoutFitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picksTheFirstArrangementThatFits_data();
    void picksTheFirstArrangementThatFits();
};

void tst_LayoutFitter::picksTheFirstArrangementThatFits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    // The tiles need 100 each, so the arrangements need 300, 200 and 100. Exactly 300 still fits,
    // 250 falls to two columns and 150 to one.
    QTest::newRow("wide: three columns") << 400 << 3;
    QTest::newRow("exactly the first") << 300 << 3;
    QTest::newRow("two columns") << 250 << 2;
    QTest::newRow("one column") << 150 << 1;
}

void tst_LayoutFitter::picksTheFirstArrangementThatFits()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QWidget widget;
    QList<QWidget*> tiles;
    for (int i = 0; i < 3; ++i) {
        auto* tile = new QWidget(&widget);
        tile->setMinimumSize(100, 20);
        tiles.append(tile);
    }
    // Three, two and one columns of tiles.
    QList<std::function<void()>> arrangements;
    // From the widest to the narrowest: the fitter takes the first that fits, so in the reverse
    // order one column would win at each of these widths.
    for (int perRow : { 3, 2, 1 }) {
        arrangements.append([&widget, tiles, perRow] {
            // A widget holds one layout at a time, so the old one must go before the new grid is
            // set. Deleting a layout leaves its widgets alone, and the same tiles go into the next
            // grid.
            delete widget.layout();
            auto* grid = new QGridLayout(&widget);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setSpacing(0);
            for (int i = 0; i < tiles.size(); ++i)
                grid->addWidget(tiles.at(i), i / perRow, i % perRow);
        });
    }
    widget.resize(width, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The constructor already chooses an arrangement for the current width; no resize is needed
    // before the checks. The fitter becomes a child of the widget, which deletes it.
    auto* fitter = new LayoutFitter(arrangements, &widget);
    QCOMPARE(fitter->parent(), &widget);
    QCOMPARE(qobject_cast<QGridLayout*>(widget.layout())->columnCount(), columns);
    // The hint is that of the first arrangement, whichever is in use, while the minimum width is
    // that of the narrowest. Taking the minimum from the current arrangement would keep the window
    // from shrinking to a narrower one.
    QCOMPARE(fitter->sizeHint(), QSize(300, 20));
    QCOMPARE(widget.minimumWidth(), 100);

    // Again on every resize.
    widget.resize(1000, 200);
    QCOMPARE(qobject_cast<QGridLayout*>(widget.layout())->columnCount(), 3);
    // Going straight from three columns to one: 120 is too narrow for the 200 that two need.
    widget.resize(120, 200);
    QCOMPARE(qobject_cast<QGridLayout*>(widget.layout())->columnCount(), 1);
}

TALVORA_TEST_CLASS(tst_HorizontalFlowLayout)
TALVORA_TEST_CLASS(tst_AdaptiveLayoutWidgetList)
TALVORA_TEST_CLASS(tst_HSpacerItem)
TALVORA_TEST_CLASS(tst_LayoutFitter)

#include "tst_layouts.moc"
