/*
 * Exercises OverlayWidget on small parents: where it places a hosted widget, how it treats keys
 * and clicks, and when it and its contents go away. Hinted serves as content because its size
 * hints drive the placement, and Parent stands in where input that leaks through must be counted.
 * Closing ends in Qt's deferred deletion, so the tests watch objects through QPointers and call
 * processDeferredDeletes() before looking at them. Tests that need a real window wait for its
 * exposure before they resize it or send input.
 */
#include "qtaux_widgets_base/overlaywidget.h"

#include "qtaux_gui/colorutil.h"
#include "test_support/testrunner.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

/// A widget with the size hints a test asks for.
class Hinted : public QWidget
{
public:
    // The default minimum hint of 10 by 10 is small enough not to affect tests that care about the
    // preferred size alone.
    Hinted(const QSize& hint, const QSize& minimumHint = QSize(10, 10))
        : m_hint(hint)
        , m_minimumHint(minimumHint)
    { }

    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_minimumHint; }

    // Public and not const, so a test can change the hint while the widget is hosted. Changing it
    // calls no updateGeometry(), so no layout request goes out.
    QSize m_hint;
    QSize m_minimumHint;
};

/// A parent that counts the input reaching it.
class Parent : public QWidget
{
public:
    // Qt passes a key or mouse press that a child ignores on to its parent widget. A count above 0
    // therefore means that the overlay let input through.
    int presses = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Sends a move, a press and a release straight to the target, without looking up which child lies
// under the point. The target thus gets the click even where a child covers it, and the events
// still propagate to its parent if it ignores them.
void clickAt(QWidget* target, const QPoint& local)
{
    for (QEvent::Type type : { QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        // buttons is the state after the event, so the release already reports no button down,
        // while button names the one that changed.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

// Deletes at once what was released with deleteLater(), without returning to an event loop, so
// that a QPointer can be checked on the next line.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// In each test the parent is a local object and the overlay its heap child, so an overlay still
// alive at the end is deleted with the parent.
class tst_OverlayWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void coversItsParentAndFollowsIt();
    void keysAreSwallowed_data();
    void keysAreSwallowed();
    void clicks();
    void hostedWidgetLifetime();
    void resizeReplacesNowAndAgainLater();
    void tabStaysInside();
    void closeButton();
    void closeButtonReadsOnTheDimmedWindow_data();
    void closeButtonReadsOnTheDimmedWindow();
};

void tst_OverlayWidget::placement_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QSize>("hint");
    // A plain int rather than the enum, so that a row can pass 7, which the overlay must cope
    // with.
    QTest::addColumn<int>("policy");
    QTest::addColumn<QPoint>("anchor");
    // Expected in margin units: x, y, width, height as (value, margins) pairs
    // are awkward, so rows give a function of the margin m.
    QTest::addColumn<QString>("expected");
    // A null anchor asks for centring: (600 - 300) / 2 = 150 and (400 - 200) / 2 = 100.
    QTest::newRow("centred") << QSize(600, 400) << QSize(300, 200) << 1 << QPoint() << "150,100,300,200";
    QTest::newRow("too wide, maximized") << QSize(320, 400) << QSize(300, 200) << 1 << QPoint() << "0,0,320,400";
    // The 300 wide hint would leave 10 on each side of 320. The margin wins, so the width shrinks
    // to 320 - 2m, while the height still fits and stays centred at 100.
    QTest::newRow("too wide, never maximized") << QSize(320, 400) << QSize(300, 200) << 0 << QPoint() << "m,100,320-2m,200";
    QTest::newRow("too tall") << QSize(600, 400) << QSize(300, 600) << 0 << QPoint() << "150,m,300,400-2m";
    // At x = 590 a 100 wide widget would end at 690. It is pushed back until its right edge is m
    // from 600, which gives 600 - 100 - m, and likewise 400 - 50 - m vertically.
    QTest::newRow("anchor near the far corner") << QSize(600, 400) << QSize(100, 50) << 0 << QPoint(590, 390) << "500-m,350-m,100,50";
    QTest::newRow("anchor near the origin") << QSize(600, 400) << QSize(100, 50) << 0 << QPoint(3, 5) << "m,m,100,50";
    QTest::newRow("always maximized") << QSize(600, 400) << QSize(100, 50) << 3 << QPoint() << "0,0,600,400";
    // The hosted widget's minimum hint is 80 by 20, set in placement(). That fits into 320 - 2m,
    // so the widget is narrowed rather than maximized.
    QTest::newRow("minimum hint fits") << QSize(320, 400) << QSize(300, 200) << 2 << QPoint() << "m,100,320-2m,200";
    // Here 100 - 2m has no room for the minimum width of 80, so the widget fills the parent.
    QTest::newRow("unknown policy acts as minimum hint") << QSize(100, 400) << QSize(300, 200) << 7 << QPoint() << "0,0,100,400";
}

void tst_OverlayWidget::placement()
{
    QFETCH(QSize, parentSize);
    QFETCH(QSize, hint);
    QFETCH(int, policy);
    QFETCH(QPoint, anchor);
    QFETCH(QString, expected);
    QWidget parent;
    parent.resize(parentSize);
    auto* overlay = new OverlayWidget(&parent);
    // The margin is read from the overlay instead of being fixed here, as the rows state their
    // geometry in terms of it.
    const int m = overlay->margin();
    overlay->setMaximizePolicy(OverlayWidget::MaximizePolicy(policy));
    auto* hosted = new Hinted(hint, QSize(80, 20));
    overlay->setHostedWidget(hosted, anchor);
    QList<int> values;
    for (QString part : expected.split(QLatin1Char(','))) {
        int value = 0;
        // Turns one part of the row into pixels. "320-2m" loses its last three characters and
        // becomes 320 - 2 * m, "500-m" loses two and becomes 500 - m, and a bare number is taken
        // as it is.
        if (part.endsWith(QLatin1String("-2m")))
            value = part.chopped(3).toInt() - 2 * m;
        else if (part.endsWith(QLatin1String("-m")))
            value = part.chopped(2).toInt() - m;
        else if (part == QLatin1String("m"))
            value = m;
        else
            value = part.toInt();
        values.append(value);
    }
    QCOMPARE(hosted->geometry(), QRect(values.at(0), values.at(1), values.at(2), values.at(3)));
    QCOMPARE(overlay->hostedWidgetGeometry(), hosted->geometry());
}

void tst_OverlayWidget::coversItsParentAndFollowsIt()
{
    QWidget parent;
    parent.resize(300, 200);
    auto* overlay = new OverlayWidget(&parent);
    QCOMPARE(overlay->objectName(), QStringLiteral("OverlayWidget"));
    QCOMPARE(overlay->geometry(), QRect(0, 0, 300, 200));
    // The parent is not shown yet. isVisibleTo() tells whether the overlay would appear along with
    // it, which isVisible() could not.
    QVERIFY(overlay->isVisibleTo(&parent));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    parent.resize(420, 260);
    QCOMPARE(overlay->geometry(), QRect(0, 0, 420, 260));
    // Half-transparent black over the window below.
    const QImage image = overlay->grab().toImage();
    const QColor below = parent.palette().color(QPalette::Window);
    const QColor dimmed = ColorUtil::combineColors(below, QColor(0, 0, 0, 0x80));
    // One step of tolerance allows for rounding: a channel of 240 under black at 0x80 comes to
    // about 119.5, which two blending paths may round differently.
    QVERIFY(std::abs(image.pixelColor(10, 10).red() - dimmed.red()) <= 1);
}

void tst_OverlayWidget::keysAreSwallowed_data()
{
    QTest::addColumn<bool>("closeOnKey");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Esc closes") << true << int(Qt::Key_Escape) << true;
    QTest::newRow("Back closes") << true << int(Qt::Key_Back) << true;
    QTest::newRow("Esc with closing off") << false << int(Qt::Key_Escape) << false;
    QTest::newRow("a letter") << true << int(Qt::Key_A) << false;
}

void tst_OverlayWidget::keysAreSwallowed()
{
    QFETCH(bool, closeOnKey);
    QFETCH(int, key);
    QFETCH(bool, closed);
    Parent parent;
    parent.resize(300, 200);
    QPointer<OverlayWidget> overlay = new OverlayWidget(&parent);
    overlay->setCloseOnKeyInput(closeOnKey);
    QTest::keyClick(overlay.data(), Qt::Key(key));
    processDeferredDeletes();
    QCOMPARE(overlay.isNull(), closed);
    // Holds for each row: the parent must not see the key whether it closed the overlay or had no
    // effect.
    QCOMPARE(parent.keys, 0);
}

void tst_OverlayWidget::clicks()
{
    Parent parent;
    parent.resize(400, 300);
    auto* overlay = new OverlayWidget(&parent);
    auto* hosted = new Hinted(QSize(100, 80));
    overlay->setHostedWidget(hosted);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QPointer<OverlayWidget> guard(overlay);

    // Closing on a click is off by default, so this click on the dimmed area is swallowed and
    // changes nothing.
    clickAt(overlay, QPoint(5, 5));
    processDeferredDeletes();
    QVERIFY(!guard.isNull());
    QCOMPARE(parent.presses, 0);

    overlay->setCloseOnClickOnDimmedArea(true);
    // The click goes to the overlay itself, at the centre of the hosted widget. The overlay has to
    // compare the position with the hosted geometry and stay open.
    clickAt(overlay, hosted->geometry().center());
    processDeferredDeletes();
    QVERIFY(!guard.isNull());
    clickAt(overlay, QPoint(5, 5));
    processDeferredDeletes();
    QVERIFY(guard.isNull());
    QCOMPARE(parent.presses, 0);
}

void tst_OverlayWidget::hostedWidgetLifetime()
{
    QWidget parent;
    parent.resize(400, 300);
    QPointer<OverlayWidget> overlay = new OverlayWidget(&parent);
    QPointer<QWidget> first = new Hinted(QSize(100, 80));
    overlay->setHostedWidget(first);
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(overlay->focusProxy(), first.data());
    QPointer<QWidget> second = new Hinted(QSize(120, 90));
    overlay->setHostedWidget(second);
    // The replaced widget is gone as soon as setHostedWidget() returns, without any deferred step.
    // Its destruction must not count as the content going away, or the overlay would close during
    // a mere exchange.
    QVERIFY(first.isNull());
    processDeferredDeletes();
    QVERIFY(!overlay.isNull());

    // Hosting nothing keeps an empty, dimming overlay.
    overlay->setHostedWidget(nullptr);
    QVERIFY(second.isNull());
    processDeferredDeletes();
    QVERIFY(!overlay.isNull());

    QPointer<QWidget> third = new Hinted(QSize(120, 90));
    overlay->setHostedWidget(third);
    delete third.data();
    // The overlay reacts to the loss of its content by a deferred deletion, so it still exists
    // right after the delete.
    QVERIFY(!overlay.isNull());
    processDeferredDeletes();
    QVERIFY(overlay.isNull());

    // A hosted widget that closes deletes itself, and the overlay follows.
    overlay = new OverlayWidget(&parent);
    QPointer<QWidget> fourth = new Hinted(QSize(120, 90));
    overlay->setHostedWidget(fourth);
    fourth->close();
    // Two deletions follow one another here, the widget's and then the overlay's, so the check
    // polls instead of running a single deferred pass.
    QTRY_VERIFY(fourth.isNull() && overlay.isNull());
}

void tst_OverlayWidget::resizeReplacesNowAndAgainLater()
{
    QWidget parent;
    parent.resize(600, 400);
    auto* overlay = new OverlayWidget(&parent);
    auto* hosted = new Hinted(QSize(300, 200));
    overlay->setHostedWidget(hosted);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    parent.resize(500, 300);
    // Checked without running the event loop, so the first placement has to happen within the
    // resize: (500 - 300) / 2 = 100 and (300 - 200) / 2 = 50.
    QCOMPARE(hosted->geometry(), QRect(100, 50, 300, 200));
    // A hint that changes with the new size is taken once the delay has run.
    hosted->m_hint = QSize(200, 100);
    QTRY_COMPARE(hosted->geometry(), QRect(150, 100, 200, 100));
}

void tst_OverlayWidget::tabStaysInside()
{
    QWidget window;
    window.resize(400, 300);
    // Belongs to the same window and so to the same focus chain, which makes it the place where
    // Tab would land if focus left the overlay.
    auto* outside = new QLineEdit(&window);
    auto* overlay = new OverlayWidget(&window);
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* first = new QLineEdit(form);
    auto* last = new QLineEdit(form);
    layout->addWidget(first);
    layout->addWidget(last);
    overlay->setHostedWidget(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QApplication::focusWidget() reports a widget of the active window, so the window has to be
    // active before focus is set.
    QApplication::setActiveWindow(&window);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), last);
    QVERIFY(!outside->hasFocus());
}

void tst_OverlayWidget::closeButton()
{
    QWidget parent;
    parent.resize(400, 300);
    auto* hosted = new Hinted(QSize(100, 80));
    OverlayWidget::showNeatly(hosted, &parent);
    QPointer<OverlayWidget> overlay = qobject_cast<OverlayWidget*>(hosted->parentWidget());
    QVERIFY(!overlay.isNull());
    auto* button = overlay->findChild<OverlayWidgetCloseButton*>();
    QVERIFY(button != nullptr);
    QVERIFY(button->isVisibleTo(overlay));
    const QSize s = button->minimumSizeHint();
    // Half the mean of the button's sides. A 24 by 24 button gets an inset of 48 / 4 = 12 and so
    // sits at x = 400 - 24 - 12 = 364.
    const int inset = (s.width() + s.height()) / 4;
    QCOMPARE(button->geometry(), QRect(400 - s.width() - inset, inset, s.width(), s.height()));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    parent.resize(500, 300);
    // right() is x + width - 1, hence the extra 1.
    QCOMPARE(button->geometry().right(), 500 - inset - 1);

    overlay->setCloseButtonVisible(false);
    QVERIFY(!button->isVisibleTo(overlay));
    // Hiding the button leaves the keyboard as a way to close.
    QTest::keyClick(overlay.data(), Qt::Key_Escape);
    processDeferredDeletes();
    QVERIFY(overlay.isNull());

    auto* other = new Hinted(QSize(100, 80));
    OverlayWidget::showNeatly(other, &parent);
    QPointer<OverlayWidget> second = qobject_cast<OverlayWidget*>(other->parentWidget());
    second->findChild<OverlayWidgetCloseButton*>()->click();
    processDeferredDeletes();
    QVERIFY(second.isNull());
}

void tst_OverlayWidget::closeButtonReadsOnTheDimmedWindow_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("light window") << QColor(Qt::white);
    QTest::newRow("light grey window") << QColor(0xF0, 0xF0, 0xF0);
    QTest::newRow("dark window") << QColor(0x23, 0x23, 0x23);
}

// Computes the colours layer by layer instead of grabbing pixels. The row's window colour enters
// as the bottom layer of that sum and is not set on the parent.
void tst_OverlayWidget::closeButtonReadsOnTheDimmedWindow()
{
    QFETCH(QColor, window);
    QWidget parent;
    parent.resize(400, 300);
    OverlayWidget::showNeatly(new Hinted(QSize(100, 80)), &parent);
    auto* button = parent.findChild<OverlayWidgetCloseButton*>();
    QVERIFY(button != nullptr);
    const OverlayWidgetFloatingButtonStyle* style = OverlayWidgetFloatingButtonStyle::global();
    // The window under the overlay's veil (black at half alpha), the button's disc, its cross.
    const QColor disc = ColorUtil::combineColors({ window, QColor(0, 0, 0, 0x80), style->bgColor(button) });
    // The cross is blended onto the finished disc first, since its contrast has to be measured
    // between the opaque colours that end up on screen.
    const QColor cross = ColorUtil::combineColors(disc, style->textColor(button));
    QVERIFY2(ColorUtil::contrastRatio(cross, disc) >= 4.5, qPrintable(cross.name() + " on " + disc.name()));
}

TALVORA_TEST_CLASS(tst_OverlayWidget)

#include "tst_overlaywidget.moc"
