/*
 * Checks the list of language check boxes: how it spreads them over columns at a given width, and
 * how its map of names to checked states goes in and comes back out. The layout tests read the
 * boxes' positions from the widget's own grid after showing and resizing it. The others toggle
 * boxes and compare the changed signals and the resulting map. Boxes follow the order of the map's
 * keys, which is by code unit.
 */
#include "spell_checker/src/impl/languageslistwidget.h"

#include "qtaux_widgets_base/mcheckbox.h"
#include "test_support/testrunner.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QTest>

using spell_checker_impl::LanguagesListWidget;

namespace {

// Every third language is checked: 0, 3 and 6 out of eight. Up to ten names, the map's key order
// equals the numeric order; beyond that "Language 10" would sort before "Language 2".
QMap<QString, bool> languages(int count)
{
    QMap<QString, bool> map;
    for (int i = 0; i < count; ++i)
        map.insert(QStringLiteral("Language %1").arg(i), i % 3 == 0);
    return map;
}

/// The number of boxes in each column of the list's grid, and whether every
/// column is filled top down in creation order.
QList<int> columnSizes(const LanguagesListWidget& list, bool* inOrder)
{
    auto* grid = qobject_cast<QGridLayout*>(list.layout());
    QList<int> sizes;
    QList<QWidget*> placed;
    for (int column = 0; column < grid->columnCount(); ++column) {
        int size = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            // A cell without a box gives null, as at the bottom of a last column that isn't full.
            if (QLayoutItem* item = grid->itemAtPosition(row, column)) {
                placed.append(item->widget());
                ++size;
            }
        }
        // A grid layout doesn't lower its column count when items leave, so columns emptied by a
        // narrower arrangement are skipped here.
        if (size > 0)
            sizes.append(size);
    }
    QList<QWidget*> created;
    for (MCheckBox* box : list.checkBoxes())
        created.append(box);
    *inOrder = placed == created;
    return sizes;
}

} // namespace

class tst_LanguagesListWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsColumnsToFitTheWidth_data();
    void fillsColumnsToFitTheWidth();
    void togglesAreAnnouncedAndRead();
    void romanianShowsInRomanian();
    void emptyListPlacesNothing();
};

// Rows are the count divided by the columns, rounded up, and columns fill top down: 8 over 3 gives
// 3 rows, so 3, 3 and 2; 5 over 2 also gives 3 rows, so 3 and 2.
void tst_LanguagesListWidget::fillsColumnsToFitTheWidth_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("widthShort"); // Pixels short of the three-column width.
    QTest::addColumn<QList<int>>("columns");

    QTest::newRow("eight, three columns") << 8 << 0 << QList<int> { 3, 3, 2 };
    // A single missing pixel is enough to lose the third column.
    QTest::newRow("five, two columns") << 5 << 1 << QList<int> { 3, 2 };
    QTest::newRow("three, three columns of one") << 3 << 0 << QList<int> { 1, 1, 1 };
    // The huge shortfall is cut to a width of 1, which the widget's minimum then raises to one
    // column.
    QTest::newRow("eight, one column") << 8 << 100000 << QList<int> { 8 };
}

void tst_LanguagesListWidget::fillsColumnsToFitTheWidth()
{
    QFETCH(int, count);
    QFETCH(int, widthShort);
    QFETCH(QList<int>, columns);

    LanguagesListWidget list(languages(count), nullptr);
    // Resized at once, not when a window system gets round to it.
    list.setAttribute(Qt::WA_DontShowOnScreen);
    list.show();
    // The size hint asks for three columns, so it serves as the width from which the rows
    // subtract.
    const int threeColumns = list.sizeHint().width();
    QVERIFY(threeColumns > list.minimumWidth());
    // Never narrower than one column.
    list.resize(std::max(threeColumns - widthShort, 1), 400);
    QVERIFY(list.width() >= list.minimumWidth());
    bool inOrder = false;
    QCOMPARE(columnSizes(list, &inOrder), columns);
    QVERIFY(inOrder);
    // The hint must not follow the current arrangement, or a list once narrowed would no longer
    // ask for its full width.
    QCOMPARE(list.sizeHint().width(), threeColumns);
}

// "English (USA)" comes first because a capital E sorts before a small d. Each toggle must give
// one signal, and the map read back must show both boxes flipped.
void tst_LanguagesListWidget::togglesAreAnnouncedAndRead()
{
    LanguagesListWidget list({ { QStringLiteral("English (USA)"), true }, { QStringLiteral("deutsch"), false } }, nullptr);
    QCOMPARE(list.windowTitle(), QStringLiteral("Choose Languages"));
    QCOMPARE(list.checkBoxes().size(), 2);
    QCOMPARE(list.checkBoxes().at(0)->text(), QStringLiteral("English (USA)"));
    QVERIFY(list.checkBoxes().at(0)->isChecked());
    QVERIFY(!list.checkBoxes().at(1)->isChecked());

    QSignalSpy changed(&list, &LanguagesListWidget::changed);
    list.checkBoxes().at(1)->toggle();
    list.checkBoxes().at(0)->toggle();
    QCOMPARE(changed.count(), 2);
    const QMap<QString, bool> expected { { QStringLiteral("English (USA)"), false }, { QStringLiteral("deutsch"), true } };
    QCOMPARE(list.languages(), expected);
}

// The shown text and the key differ for this language: toggling the box labelled "Română" must
// come back under "Romanian".
void tst_LanguagesListWidget::romanianShowsInRomanian()
{
    // The folder keeps the English name that its letter mending looks for;
    // among the other dictionaries' own names it shows in its own language.
    LanguagesListWidget list({ { QStringLiteral("Deutsch"), false }, { QStringLiteral("Romanian"), false } }, nullptr);
    QCOMPARE(list.checkBoxes().at(1)->text(), QStringLiteral("Română"));
    list.checkBoxes().at(1)->toggle();
    const QMap<QString, bool> expected { { QStringLiteral("Deutsch"), false }, { QStringLiteral("Romanian"), true } };
    QCOMPARE(list.languages(), expected);
}

// Showing and resizing run the column arrangement with no boxes at all, which must leave the grid
// empty.
void tst_LanguagesListWidget::emptyListPlacesNothing()
{
    LanguagesListWidget list({}, nullptr);
    list.setAttribute(Qt::WA_DontShowOnScreen);
    list.show();
    list.resize(300, 200);
    QVERIFY(list.languages().isEmpty());
    QCOMPARE(list.layout()->count(), 0);
}

TALVORA_TEST_CLASS(tst_LanguagesListWidget)

#include "tst_languageslistwidget.moc"
