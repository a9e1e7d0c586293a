/*
 * Resizes a bar of fixed-size widgets and checks which of them stay in the row and which are
 * offered by the overflow menu. init() builds the same row for each test, five buttons with a
 * separator after the second, plus the overflow button, which is handed to the layout separately.
 * Tests then call resizeTo(), which lets the layout run, and read geometry, visibility, focus
 * policy, overflowedWidgets() or a menu from createOverflowMenu(). As all sizes are constants, the
 * widths at which the row is cut can be worked out exactly.
 */
#include "qtaux_widgets_middle/misc/overflowtoolbarlayout.h"

#include "qtaux_widgets_base/mbutton.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A row of buttons that gives what it lacks room for to an overflow menu
// instead of wrapping or squeezing.
class tst_OverflowToolBarLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void narrowRowMovesItsLastButtonsToTheMenu_data();
    void narrowRowMovesItsLastButtonsToTheMenu();
    void widerRowTakesTheButtonsBack();
    void buttonsHiddenByTheirOwnerStayHidden();
    void menuEntriesStandForTheirButtons();
    void sizes();

private:
    void resizeTo(int width);

    // Parent of the layout and of all widgets below, so resetting it deletes them and leaves the
    // raw pointers dangling until the next init().
    std::unique_ptr<QWidget> m_bar;
    OverflowToolBarLayout* m_layout = nullptr;
    // Index 2 is the separator, so b3, b4 and b5 are at 3, 4 and 5.
    QList<QWidget*> m_row; // b1 b2 | b3 b4 b5
    QPushButton* m_more = nullptr;
};

namespace {

constexpr int ButtonWidth = 40;
constexpr int SeparatorWidth = 4;
constexpr int MoreWidth = 30;
constexpr int Height = 30;

} // namespace

void tst_OverflowToolBarLayout::init()
{
    m_bar = std::make_unique<QWidget>();
    m_layout = new OverflowToolBarLayout(m_bar.get());
    // The same test object serves all tests, so the list still holds pointers to the deleted
    // widgets of the previous one.
    m_row.clear();
    const auto addButton = [this](const QString& name) {
        auto* button = new QPushButton(name, m_bar.get());
        // Tests identify a widget in the row by its object name and a menu entry by its text, so
        // both are the same. The separator gets no name and appears as an empty string in the
        // expected rows.
        button->setObjectName(name);
        button->setFixedSize(ButtonWidth, Height);
        m_layout->addWidget(button);
        m_row.append(button);
    };
    addButton(QStringLiteral("b1"));
    addButton(QStringLiteral("b2"));
    auto* separator = new QFrame(m_bar.get());
    separator->setFrameShape(QFrame::VLine);
    separator->setFixedWidth(SeparatorWidth);
    m_layout->addWidget(separator);
    m_row.append(separator);
    addButton(QStringLiteral("b3"));
    addButton(QStringLiteral("b4"));
    addButton(QStringLiteral("b5"));
    m_more = new QPushButton(QStringLiteral("…"), m_bar.get());
    m_more->setFixedSize(MoreWidth, Height);
    m_layout->setOverflowButton(m_more);
    m_bar->show();
}

void tst_OverflowToolBarLayout::cleanup()
{
    m_bar.reset();
}

void tst_OverflowToolBarLayout::resizeTo(int width)
{
    // Drops any minimum size the bar has, which could otherwise keep it wider than the test asks
    // for.
    m_bar->setMinimumSize(0, 0);
    m_bar->resize(width, Height);
    // Lets pending resize and layout events run, so that callers can read the final geometry
    // straight away.
    QCoreApplication::processEvents();
    QCOMPARE(m_bar->width(), width);
}

void tst_OverflowToolBarLayout::narrowRowMovesItsLastButtonsToTheMenu_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("inRow");
    QTest::addColumn<QStringList>("inMenu");
    // 5 * 40 + 4 = 204 pixels, with no spacing between the widgets.
    const int full = 5 * ButtonWidth + SeparatorWidth;
    QTest::newRow("room for all") << full << QStringList { "b1", "b2", "", "b3", "b4", "b5" } << QStringList {};
    // At 203 pixels the overflow button takes 30 and leaves 173. The row up to b4 needs 164, so
    // only b5 has to go.
    QTest::newRow("one pixel short") << full - 1 << QStringList { "b1", "b2", "", "b3", "b4" } << QStringList { "b5" };
    // The cut falls after the separator, which goes with the buttons behind it.
    QTest::newRow("cut after the separator") << MoreWidth + 2 * ButtonWidth + SeparatorWidth + 10 << QStringList { "b1", "b2" }
                                             << QStringList { "b3", "b4", "b5" };
    QTest::newRow("only the overflow button") << MoreWidth << QStringList {} << QStringList { "b1", "b2", "b3", "b4", "b5" };
}

void tst_OverflowToolBarLayout::narrowRowMovesItsLastButtonsToTheMenu()
{
    QFETCH(int, width);
    QFETCH(QStringList, inRow);
    QFETCH(QStringList, inMenu);
    resizeTo(width);

    QStringList shown;
    int right = 0;
    for (QWidget* widget : std::as_const(m_row)) {
        // Out of the row, a widget is out of sight and out of the focus chain.
        const bool inRow = widget->geometry().intersects(m_bar->rect());
        // The separator takes no focus even in the row. A button loses its focus policy exactly
        // while it is out of the row.
        QCOMPARE(widget->focusPolicy() == Qt::NoFocus, !inRow || widget == m_row.at(2));
        if (!inRow)
            continue;
        shown.append(widget->objectName());
        // Left to right, whole, inside the bar and clear of the overflow button.
        QVERIFY(widget->x() >= right);
        // The layout may move a widget out but not squeeze it.
        QCOMPARE(widget->width(), widget->minimumWidth());
        QVERIFY(m_bar->rect().contains(widget->geometry()));
        // QRect::right() is the last pixel inside, so the next widget may start one further on.
        right = widget->geometry().right() + 1;
    }
    QCOMPARE(shown, inRow);
    QCOMPARE(m_more->isVisible(), !inMenu.isEmpty());
    if (m_more->isVisible()) {
        QVERIFY(right <= m_more->x());
        QCOMPARE(m_more->geometry().right(), m_bar->width() - 1);
    }

    // The caller owns the menu. It is deleted at the end of the test, before cleanup() deletes its
    // parent.
    std::unique_ptr<QMenu> menu(m_layout->createOverflowMenu(m_bar.get()));
    QStringList entries;
    for (const QAction* entry : menu->actions())
        entries.append(entry->text());
    QCOMPARE(entries, inMenu);
}

void tst_OverflowToolBarLayout::widerRowTakesTheButtonsBack()
{
    resizeTo(MoreWidth + ButtonWidth);
    // 70 pixels hold b1 and the overflow button. The other five widgets include the separator,
    // which is counted here although the menu has no entry for it.
    QCOMPARE(m_layout->overflowedWidgets().size(), 5);
    resizeTo(1000);
    QVERIFY(m_layout->overflowedWidgets().isEmpty());
    for (QWidget* widget : std::as_const(m_row)) {
        QVERIFY2(widget->isVisible() && m_bar->rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        if (widget != m_row.at(2))
            QCOMPARE(widget->focusPolicy(), Qt::StrongFocus);
    }
    QVERIFY(!m_more->isVisible());
}

void tst_OverflowToolBarLayout::buttonsHiddenByTheirOwnerStayHidden()
{
    // A button its owner hides takes no room and never comes back by itself.
    m_row.at(0)->hide();
    // Exactly the 164 pixels the other widgets need. If the hidden b1 still counted, the row would
    // need 204 and the overflow button would appear.
    resizeTo(4 * ButtonWidth + SeparatorWidth);
    QVERIFY(!m_more->isVisible());
    QVERIFY(!m_row.at(0)->isVisible());
    QVERIFY(m_row.at(5)->isVisible());

    // A button that mirrors an action hidden while it sat in the menu.
    auto* action = new QAction(QStringLiteral("Mirrored"), m_bar.get());
    auto* mirror = new MButton(m_bar.get());
    mirror->setAction(action, false);
    mirror->setFixedSize(ButtonWidth, Height);
    m_layout->addWidget(mirror);
    resizeTo(MoreWidth + ButtonWidth);
    QVERIFY(m_layout->overflowedWidgets().contains(mirror));
    // The button is overflowed at this moment. Widening the bar must not show it, as its action
    // now hides it, and it no longer counts as overflowed either.
    action->setVisible(false);
    resizeTo(1000);
    QVERIFY(!mirror->isVisible());
    QVERIFY(!m_layout->overflowedWidgets().contains(mirror));
    action->setVisible(true);
    // No resize this time: showing the action again is enough to bring the button back into the
    // row once events have run.
    QCoreApplication::processEvents();
    QVERIFY(mirror->isVisible() && m_bar->rect().contains(mirror->geometry()));
}

void tst_OverflowToolBarLayout::menuEntriesStandForTheirButtons()
{
    auto* action = new QAction(QStringLiteral("From the action"), m_bar.get());
    auto* bound = new MButton(m_bar.get());
    bound->setAction(action, false);
    bound->setToolTip(QStringLiteral("not this"));
    m_layout->addWidget(bound);
    auto* tipped = qobject_cast<QPushButton*>(m_row.at(5));
    tipped->setText(QString());
    tipped->setToolTip(QStringLiteral("From the tool tip"));
    tipped->setCheckable(true);
    tipped->setChecked(true);
    m_row.at(4)->setEnabled(false);
    // 154 pixels less 30 leave 124, just enough for b1, b2, the separator and b3 (40 + 40 + 4 +
    // 40). That puts b4, b5 and the bound button in the menu, in this order.
    resizeTo(MoreWidth + 2 * ButtonWidth + SeparatorWidth + ButtonWidth);

    std::unique_ptr<QMenu> menu(m_layout->createOverflowMenu(m_bar.get()));
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0)->isEnabled(), false);
    // A button without text lends its tool tip to the entry. For a button bound to an action, the
    // action's text wins over the tool tip.
    QCOMPARE(entries.at(1)->text(), QStringLiteral("From the tool tip"));
    QVERIFY(entries.at(1)->isCheckable() && entries.at(1)->isChecked());
    QCOMPARE(entries.at(2)->text(), QStringLiteral("From the action"));

    // An entry does what a click on its button does, once the menu is gone.
    QSignalSpy triggered(action, &QAction::triggered);
    entries.at(2)->trigger();
    // Triggering the entry does not click at once. The click arrives through the event loop, which
    // QTRY_COMPARE keeps running.
    QCOMPARE(triggered.size(), 0);
    QTRY_COMPARE(triggered.size(), 1);
}

void tst_OverflowToolBarLayout::sizes()
{
    m_layout->setContentsMargins(2, 3, 2, 3);
    // The margins add 2 + 2 to the width and 3 + 3 to the height, giving 208 by 36. The minimum
    // needs room for the overflow button only, 34 by 36, because every other widget can move to
    // the menu.
    QCOMPARE(m_layout->sizeHint(), QSize(5 * ButtonWidth + SeparatorWidth + 4, Height + 6));
    QCOMPARE(m_layout->minimumSize(), QSize(MoreWidth + 4, Height + 6));
    m_layout->setSpacingInDip(-3);
    // A negative spacing is raised to 0.
    QCOMPARE(m_layout->spacingInDip(), 0);
}

TALVORA_TEST_CLASS(tst_OverflowToolBarLayout)

#include "tst_overflowtoolbarlayout.moc"
