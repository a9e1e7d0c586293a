/*
 * Checks the WidgetUtil helpers for geometry, focus order, windows, modal dialogs, rendering and
 * list sizes, and the signal of HeaderViewChangeWatcher. The two table-driven tests get their rows
 * from a matching _data slot; the others build one scenario each. The tests share no state: each
 * creates its own widgets on the stack, and children made with new go away with their parent.
 * Tests that depend on focus or key input first show the window and wait until it is exposed.
 */
#include "qtaux_widgets_base/headerviewchangewatcher.h"
#include "qtaux_widgets_base/widgetutil.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

class tst_WidgetUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void adjustedGeometry_data();
    void adjustedGeometry();
    void nextFocusWidget_data();
    void nextFocusWidget();
    void findWindowAndTranslate();
    void toolWindowsCloseOnAnEscapeNoWidgetTook();
    void purgeClosesModalDialogsOnly();
    void renderPaintsTheWidgetAtItsRatio();
    void emptyListFitsItsOwnWidth();
    void frameDarkModeWithoutWindowIsLogged();
    void headerChangesArriveLater();
};

void tst_WidgetUtil::adjustedGeometry_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QRect>("expected");

    const QRect bounds(0, 0, 1000, 800);
    // The width 200 is raised to the minimum 300, while the height 100 already exceeds 50. The
    // left edge then moves from -50 to 0 and the top stays at 10.
    QTest::newRow("grown and moved in") << QRect(-50, 10, 200, 100) << QSize(300, 50) << bounds << QRect(0, 10, 300, 100);
    // A rectangle that cannot fit is cut to 1000 by 800 and moved to the origin, so the result is
    // the bounds themselves.
    QTest::newRow("larger than the bounds") << QRect(-10, -10, 2000, 2000) << QSize(0, 0) << bounds << bounds;
    // The right edge would be at 900 + 200 = 1100, which is 100 too far, so x becomes 800. The
    // bottom at 850 is 50 too far, so y becomes 700. The size is kept.
    QTest::newRow("past the far edges") << QRect(900, 750, 200, 100) << QSize(0, 0) << bounds << QRect(800, 700, 200, 100);
    QTest::newRow("inside stays") << QRect(10, 20, 30, 40) << QSize(5, 5) << bounds << QRect(10, 20, 30, 40);
    // Bounds that do not start at 0,0 show that the limits are taken from their own corner and not
    // only from their size.
    QTest::newRow("offset bounds") << QRect(0, 0, 100, 100) << QSize(0, 0) << QRect(50, 60, 500, 500) << QRect(50, 60, 100, 100);
}

void tst_WidgetUtil::adjustedGeometry()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, minimum);
    QFETCH(QRect, bounds);
    QFETCH(QRect, expected);

    QCOMPARE(WidgetUtil::adjustedGeometry(rect, minimum, bounds), expected);
}

void tst_WidgetUtil::nextFocusWidget_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("expected");

    // Focus chain: outsideBefore, [root: a, hidden, disabled, noFocus, b, c], outsideAfter.
    QTest::newRow("forward skips hidden, disabled and no-focus") << "a" << true << false << "b";
    QTest::newRow("backward") << "c" << false << false << "b";
    QTest::newRow("last without wrap") << "c" << true << false << "";
    QTest::newRow("last with wrap lands on the first") << "c" << true << true << "a";
    QTest::newRow("first backward with wrap lands on the last") << "a" << false << true << "c";
    QTest::newRow("from the root's focus widget") << "" << true << false << "c";
}

void tst_WidgetUtil::nextFocusWidget()
{
    QFETCH(QString, from);
    QFETCH(bool, forward);
    QFETCH(bool, wrap);
    QFETCH(QString, expected);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Qt appends a new widget to the end of its window's focus chain, so the order of these calls
    // is the order the rows rely on.
    const auto add = [&](QWidget* parent, const char* name) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QLatin1String(name));
        if (parent == &window)
            layout->addWidget(edit);
        else
            parent->layout()->addWidget(edit);
        return edit;
    };
    add(&window, "outsideBefore");
    auto* root = new QWidget(&window);
    // The root needs its layout before the first add(root, ...), because the lambda uses
    // parent->layout() without a check.
    root->setLayout(new QVBoxLayout);
    layout->addWidget(root);
    add(root, "a");
    // Hiding a child explicitly before the window is shown keeps it hidden when window.show()
    // shows the others.
    add(root, "hidden")->setVisible(false);
    add(root, "disabled")->setEnabled(false);
    add(root, "noFocus")->setFocusPolicy(Qt::NoFocus);
    QLineEdit* b = add(root, "b");
    add(root, "c");
    add(&window, "outsideAfter");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Gives the root a known focus widget for a row that names no start: going forward from b must
    // give c.
    b->setFocus();

    QWidget* current = from.isEmpty() ? nullptr : window.findChild<QWidget*>(from);
    QWidget* next = WidgetUtil::nextFocusWidget(root, current, forward, wrap);
    // A null result is turned into a null string, which compares equal to an empty one, so a row
    // can expect that no widget is found.
    QCOMPARE(next != nullptr ? next->objectName() : QString(), expected);
}

void tst_WidgetUtil::findWindowAndTranslate()
{
    QWidget window;
    auto* child = new QWidget(&window);
    // A plain QObject is no widget itself, so its window can only be found by climbing through its
    // parents.
    auto* object = new QObject(child);
    QCOMPARE(WidgetUtil::findWindow(object), &window);
    QCOMPARE(WidgetUtil::findWindow(nullptr), nullptr);
    QObject orphan;
    QCOMPARE(WidgetUtil::findWindow(&orphan), nullptr);

    child->setGeometry(10, 20, 30, 40);
    // The offset is added to the position only: 10 + 5 = 15 and 20 - 5 = 15, with the size still
    // 30 by 40.
    WidgetUtil::translateGeometry(child, 5, -5);
    QCOMPARE(child->geometry(), QRect(15, 15, 30, 40));
    // A child widget has no window frame, so its margins are all zero.
    QCOMPARE(WidgetUtil::frameMargins(child), QMargins());
    QCOMPARE(WidgetUtil::defaultDialogWindowFlags(),
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void tst_WidgetUtil::toolWindowsCloseOnAnEscapeNoWidgetTook()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    // A widget that takes Escape itself keeps the window open.
    auto* taker = new QLineEdit(&window);
    // With Qt::WidgetShortcut the shortcut fires only while taker itself has the focus, so it
    // cannot swallow the Escape sent to field later.
    QObject::connect(
        new QShortcut(QKeySequence::Cancel, taker, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, taker, &QLineEdit::clear);
    WidgetUtil::closeOnEscape(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    taker->setText(QStringLiteral("x"));
    taker->setFocus();
    QTest::keyClick(taker, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    // The cleared text proves that the shortcut really ran, and that the Escape was not simply
    // lost.
    QVERIFY(taker->text().isEmpty());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A);
    QVERIFY(window.isVisible());
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void tst_WidgetUtil::purgeClosesModalDialogsOnly()
{
    QWidget window;
    window.show();
    auto* appModal = new QDialog(&window);
    appModal->setWindowModality(Qt::ApplicationModal);
    auto* holder = new QWidget(&window);
    // The parent is a nested widget, so a purge that looked at the window's direct children alone
    // would miss this dialog.
    auto* windowModal = new QDialog(holder);
    windowModal->setWindowModality(Qt::WindowModal);
    auto* modeless = new QDialog(&window);
    for (QDialog* dialog : { appModal, windowModal, modeless })
        dialog->show();

    WidgetUtil::purgeModalWidgetStack(&window);
    QVERIFY(!appModal->isVisible());
    QVERIFY(!windowModal->isVisible());
    QVERIFY(modeless->isVisible());
}

void tst_WidgetUtil::renderPaintsTheWidgetAtItsRatio()
{
    QCOMPARE(WidgetUtil::render(nullptr).isNull(), true);
    QWidget widget;
    widget.resize(30, 20);
    widget.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    widget.setPalette(palette);
    const QPixmap pixmap = WidgetUtil::render(&widget);
    // The size is compared in logical units, so it holds on any screen: at a ratio of 2 the pixmap
    // has 60 by 40 pixels and still reports 30 by 20.
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(30, 20));
    QCOMPARE(pixmap.toImage().pixelColor(5, 5), QColor(10, 200, 30));
}

void tst_WidgetUtil::emptyListFitsItsOwnWidth()
{
    QListWidget list;
    list.resize(123, 77);
    const QSize empty = WidgetUtil::fitToContentSizeHint(&list);
    QCOMPARE(empty.width(), 123);
    const int scrollBarHeight = list.horizontalScrollBar()->sizeHint().height();
    // Without rows the height is that of the horizontal scroll bar; the list's own 77 is used
    // where the style reports none.
    QCOMPARE(empty.height(), scrollBarHeight > 0 ? scrollBarHeight : 77);

    list.addItem(QStringLiteral("short"));
    list.addItem(QStringLiteral("a much longer item text"));
    QFont bold = list.font();
    bold.setBold(true);
    WidgetUtil::setFontForAllItems(&list, bold);
    QCOMPARE(list.item(1)->font(), bold);
    // The metrics use the bold font, since that is the font now set on the items.
    const QFontMetrics metrics(bold);
    const QSize filled = WidgetUtil::fitToContentSizeHint(&list);
    // The widest text sets the width, plus four average characters and the vertical scroll bar.
    // With an advance of 150, an average of 7 and a bar of 16 that is 150 + 28 + 16 = 194.
    QCOMPARE(filled.width(),
        metrics.horizontalAdvance(QStringLiteral("a much longer item text")) + 4 * metrics.averageCharWidth()
            + list.verticalScrollBar()->sizeHint().width());
    QCOMPARE(filled.height(), list.sizeHintForRow(0) + list.sizeHintForRow(1) + scrollBarHeight);
}

void tst_WidgetUtil::frameDarkModeWithoutWindowIsLogged()
{
    LogCapture log;
    WidgetUtil::setWindowFrameDarkMode(nullptr, true);
    // The text is compared exactly and must be the only critical message, so rewording it in the
    // helper means changing it here too.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("window argument in NULL") });
}

void tst_WidgetUtil::headerChangesArriveLater()
{
    QStandardItemModel model(2, 3);
    // Declared after the model so that it is destroyed first and never outlives the model it
    // shows.
    QHeaderView header(Qt::Horizontal);
    header.setModel(&model);
    header.setSortIndicatorShown(true);
    auto* watcher = new HeaderViewChangeWatcher(&header);
    QSignalSpy changed(watcher, &HeaderViewChangeWatcher::changed);

    header.resizeSection(0, 77);
    header.moveSection(0, 2);
    header.setSortIndicator(1, Qt::DescendingOrder);
    // Still zero right after three changes: the watcher must not emit from inside the header's own
    // calls.
    QCOMPARE(changed.size(), 0);
    // Runs the event loop until the count is three, one signal for each change, so the changes are
    // not merged into one.
    QTRY_COMPARE(changed.size(), 3);
}

TALVORA_TEST_CLASS(tst_WidgetUtil)

#include "tst_widgetutil.moc"
