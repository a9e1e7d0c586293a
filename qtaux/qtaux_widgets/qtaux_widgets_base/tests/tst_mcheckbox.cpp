/*
 * Checks a check box that can also appear as a radio button or a switch: its state and signals,
 * exclusivity, keyboard and mouse input, and the layout of its figure beside its buddy label.
 * Input is sent straight to the box with sendEvent(), and a QSignalSpy or ToggleLog then tells
 * what was announced and in which order. Boxes live in m_window, made anew by init(); those built
 * on the stack leave it when their test ends. Layout is read from size hints and widget geometry,
 * not from painted pixels.
 */
#include "qtaux_widgets_base/mcheckbox.h"

#include "qtaux_widgets_base/mlabel.h"
#include "test_support/testrunner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Clicks two pixels from the right edge at half height, far from a figure on the left; a box of
// 200 by 30 is hit at (198, 15). The move names no button, and the release reports none still
// held.
void clickBox(QWidget* target)
{
    const QPoint local(target->width() - 2, target->height() / 2);
    for (QEvent::Type type : { QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

/// Records the order of toggled signals across several boxes.
struct ToggleLog
{
    // Adds "A+" when box A is checked and "A-" when it is unchecked. The lambda keeps a pointer to
    // the log, so the log must stay in place while watched boxes can still toggle.
    void watch(MCheckBox* box, const QString& name)
    {
        QObject::connect(box, &MCheckBox::toggled, box,
            [this, name](bool on) { entries.append(name + (on ? QStringLiteral("+") : QStringLiteral("-"))); });
    }
    QStringList entries;
};

} // namespace

class tst_MCheckBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newBox();
    void setCheckedAndToggle();
    void clickAnywhereFlips();
    void radioButtonsAreExclusiveAmongSiblings();
    void groupIsExclusive();
    void modeChangeKeepsTheState();
    void heldSpaceTogglesOnce();
    void figureSizes();
    void textGoesToTheBuddy();
    void marginsAndLayout();
    void figureStandsBesideTheFirstLine_data();
    void figureStandsBesideTheFirstLine();

private:
    // Parent of the boxes made with new, which are deleted with it in cleanup().
    QWidget* m_window = nullptr;
};

void tst_MCheckBox::init()
{
    m_window = new QWidget;
    m_window->resize(400, 300);
}

void tst_MCheckBox::cleanup()
{
    delete m_window;
}

// Without a text the box has no buddy at all. TabFocus means the keyboard can reach it, but a
// click does not move the focus to it.
void tst_MCheckBox::newBox()
{
    MCheckBox box(m_window);
    QVERIFY(!box.isChecked());
    QCOMPARE(box.mode(), MCheckBox::CheckBox);
    QVERIFY(box.buddy() == nullptr);
    QCOMPARE(box.text(), QString());
    QCOMPARE(box.focusPolicy(), Qt::TabFocus);
    QVERIFY(qobject_cast<mcheck_box_impl::CheckBoxFigure*>(box.figure()) != nullptr);
}

void tst_MCheckBox::setCheckedAndToggle()
{
    MCheckBox box(QStringLiteral("Sound"), m_window);
    QSignalSpy toggled(&box, &MCheckBox::toggled);
    // Setting the state it already has is silent; only a real change emits toggled.
    box.setChecked(false);
    QCOMPARE(toggled.size(), 0);
    box.toggle();
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(toggled.last().at(0).toBool(), true);
    box.setChecked(true);
    QCOMPARE(toggled.size(), 1);
}

void tst_MCheckBox::clickAnywhereFlips()
{
    auto* box = new MCheckBox(QStringLiteral("Sound"), m_window);
    box->resize(200, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QSignalSpy toggled(box, &MCheckBox::toggled);
    clickBox(box);
    QVERIFY(box->isChecked());
    clickBox(box);
    QVERIFY(!box->isChecked());
    QCOMPARE(toggled.size(), 2);
}

// Exclusivity covers radio buttons under the same parent. A sibling in check box mode and a radio
// button inside another widget keep their state.
void tst_MCheckBox::radioButtonsAreExclusiveAmongSiblings()
{
    auto* a = new MCheckBox(MCheckBox::RadioButton, QStringLiteral("A"), m_window);
    auto* b = new MCheckBox(MCheckBox::RadioButton, QStringLiteral("B"), m_window);
    auto* sibling = new MCheckBox(MCheckBox::CheckBox, QStringLiteral("Check"), m_window);
    auto* inner = new QWidget(m_window);
    auto* elsewhere = new MCheckBox(MCheckBox::RadioButton, QStringLiteral("Elsewhere"), inner);
    a->setChecked(true);
    sibling->setChecked(true);
    elsewhere->setChecked(true);
    // Connected after the first states are set, so the log starts empty.
    ToggleLog log;
    log.watch(a, QStringLiteral("A"));
    log.watch(b, QStringLiteral("B"));
    log.watch(sibling, QStringLiteral("Check"));
    log.watch(elsewhere, QStringLiteral("Elsewhere"));

    b->setChecked(true);
    // The newly checked button reports first and the old one after it. A listener to B+ must not
    // assume that A has already announced its change.
    QCOMPARE(log.entries, QStringList({ QStringLiteral("B+"), QStringLiteral("A-") }));
    QVERIFY(sibling->isChecked());
    QVERIFY(elsewhere->isChecked());

    // A checked radio button stays checked, by click or by setChecked(false).
    log.entries.clear();
    b->setChecked(false);
    b->resize(100, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    clickBox(b);
    QVERIFY(b->isChecked());
    QVERIFY(log.entries.isEmpty());
    a->resize(100, 30);
    clickBox(a);
    QCOMPARE(log.entries, QStringList({ QStringLiteral("A+"), QStringLiteral("B-") }));
}

// A group makes ordinary check boxes exclusive, with the same order of signals as radio buttons:
// the new one first, then the old.
void tst_MCheckBox::groupIsExclusive()
{
    MCheckBoxesGroup group;
    auto* a = new MCheckBox(QStringLiteral("A"), m_window);
    auto* b = new MCheckBox(QStringLiteral("B"), m_window);
    auto* c = new MCheckBox(QStringLiteral("C"), m_window);
    for (MCheckBox* box : { a, b, c })
        group.addCheckBox(box);
    QCOMPARE(a->group(), &group);
    ToggleLog log;
    log.watch(a, QStringLiteral("A"));
    log.watch(b, QStringLiteral("B"));
    log.watch(c, QStringLiteral("C"));
    a->setChecked(true);
    c->setChecked(true);
    QCOMPARE(log.entries, QStringList({ QStringLiteral("A+"), QStringLiteral("C+"), QStringLiteral("A-") }));
    // Unchecking the checked box directly is refused, so the group keeps one checked.
    c->setChecked(false);
    QVERIFY(c->isChecked());

    QSignalSpy clicked(&group, &MCheckBoxesGroup::checkBoxClicked);
    b->resize(100, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    clickBox(b);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(b->isChecked());
    QVERIFY(!c->isChecked());
    // A deleted box takes itself out of the group, leaving two of three.
    delete a;
    QCOMPARE(group.checkBoxes().size(), 2);
}

// Changing the mode replaces the figure but must neither lose the state nor announce it again.
void tst_MCheckBox::modeChangeKeepsTheState()
{
    auto* box = new MCheckBox(QStringLiteral("Dark mode"), m_window);
    box->setChecked(true);
    QSignalSpy toggled(box, &MCheckBox::toggled);
    box->setMode(MCheckBox::ToggleSwitch);
    QVERIFY(box->isChecked());
    QCOMPARE(toggled.size(), 0);
    auto* figure = qobject_cast<mcheck_box_impl::ToggleSwitchFigure*>(box->figure());
    QVERIFY(figure != nullptr);
    // The new switch starts at its end position, 1.0 for checked, instead of sliding there.
    QCOMPARE(figure->switchPosition(), 1.0);
    box->resize(300, 40);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The switch stands right of its label.
    QVERIFY(figure->geometry().left() > box->buddy()->geometry().right());
    box->setChecked(false);
    // No events are processed in between, so a change made from code moves the switch at once,
    // even in a visible window.
    QCOMPARE(figure->switchPosition(), 0.0);
}

void tst_MCheckBox::heldSpaceTogglesOnce()
{
    MCheckBox box(QStringLiteral("Sound"), m_window);
    QSignalSpy toggled(&box, &MCheckBox::toggled);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&box, &first);
    for (int i = 0; i < 5; ++i) {
        // The last argument marks the event as an automatic repeat of a held key. Repeats are
        // accepted, so they do not travel on to the parent, but they toggle nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QCoreApplication::sendEvent(&box, &repeat);
        QVERIFY(repeat.isAccepted());
    }
    QCOMPARE(toggled.size(), 1);
    QVERIFY(box.isChecked());
}

void tst_MCheckBox::figureSizes()
{
    QFont font = m_window->font();
    // A size in pixels, so the screen's dpi does not alter the font.
    font.setPixelSize(13);
    MCheckBox box(m_window);
    box.setFont(font);
    const int lineHeight = QFontMetrics(box.figure()->font()).height();
    // The side is 17/16 of the line height, rounded: 16 gives 17, and 20 gives 21.25 and so 21. A
    // toggle switch is twice as wide as it is high.
    const int side = qRound(lineHeight * 1.0625);
    QCOMPARE(box.figure()->sizeHint(), QSize(side, side));
    box.setMode(MCheckBox::ToggleSwitch);
    QCOMPARE(box.figure()->sizeHint(), QSize(2 * side, side));
    // Line height differs between fonts and platforms, so the fixed numbers are checked only where
    // it is 16.
    if (lineHeight == 16) {
        QCOMPARE(side, 17);
        QCOMPARE(box.figure()->sizeHint(), QSize(34, 17));
    }
}

// The box keeps its text in the buddy. A label made by the box and a plain QLabel set later must
// both receive new text, and word wrap is passed on as well.
void tst_MCheckBox::textGoesToTheBuddy()
{
    MCheckBox box(QStringLiteral("First"), m_window);
    auto* label = qobject_cast<MLabel*>(box.buddy());
    QVERIFY(label != nullptr);
    box.setText(QStringLiteral("Second"));
    QCOMPARE(label->text(), QStringLiteral("Second"));
    QCOMPARE(box.text(), QStringLiteral("Second"));
    // Made without a parent; setBuddy() makes the box its parent, so the box deletes it.
    auto* plain = new QLabel(QStringLiteral("Plain"));
    box.setBuddy(plain);
    QCOMPARE(plain->parent(), &box);
    box.setText(QStringLiteral("Third"));
    QCOMPARE(plain->text(), QStringLiteral("Third"));
    box.setWordWrapEnabled(true);
    QVERIFY(plain->wordWrap());
}

void tst_MCheckBox::marginsAndLayout()
{
    MCheckBox box(QStringLiteral("Text"), m_window);
    box.setMarginsInDip(QMargins(0, 0, 0, 0));
    // Margins of zero still leave one pixel on each side.
    QCOMPARE(box.layout()->contentsMargins(), QMargins(1, 1, 1, 1));
    box.setMode(MCheckBox::UpDownSwitch);
    // The up-down switch stands after its label, the rotary switch before it, so a mode change
    // also reorders the layout.
    QCOMPARE(box.layout()->itemAt(1)->widget(), box.figure());
    box.setMode(MCheckBox::RotarySwitch);
    QCOMPARE(box.layout()->itemAt(0)->widget(), box.figure());
}

void tst_MCheckBox::figureStandsBesideTheFirstLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("latin") << QStringLiteral("Deutsch - German");
    // Taller fonts than the box's own make the line taller than the figure.
    QTest::newRow("chinese") << QStringLiteral("中文 - Chinese");
    QTest::newRow("emoji") << QStringLiteral("\U0001F600 Smile");
}

void tst_MCheckBox::figureStandsBesideTheFirstLine()
{
    QFETCH(QString, text);
    for (const MCheckBox::Mode mode : { MCheckBox::RadioButton, MCheckBox::CheckBox }) {
        MCheckBox box(mode, text, m_window);
        box.resize(box.sizeHint());
        // The box is never shown, so its layout has to be activated by hand before positions can
        // be read.
        box.layout()->activate();
        // One line: the line's middle is the buddy's.
        const auto middle = [](const QWidget* widget) { return widget->y() + widget->height() / 2.0; };
        const double line = middle(box.buddy());
        const double figure = middle(box.figure());
        QVERIFY2(qAbs(figure - line) <= 0.5, qPrintable(QStringLiteral("%1 against %2").arg(figure).arg(line)));
    }
}

TALVORA_TEST_CLASS(tst_MCheckBox)

#include "tst_mcheckbox.moc"
