/*
 * Tests the typing dots and the spinner by their computed geometry, by grabbed pixels and by
 * counted paint events. Geometry at frame 0 is checked before an event loop can run the timer;
 * tests of movement wait for the frame counter instead of sleeping for a fixed time. The last test
 * runs the same steps on both widgets, to show that hiding stops the painting but not the
 * counting.
 */
#include "qtaux_widgets_base/progressspinner.h"
#include "qtaux_widgets_base/typingindicator.h"

#include "qtaux_gui/mpalette.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

/// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so counting does not suppress the painting.
        return false;
    }
    int paints = 0;
};

} // namespace

class tst_Indicators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingIndicatorIsAThirdAsHighAsWide_data();
    void typingIndicatorIsAThirdAsHighAsWide();
    void typingDots();
    void typingDotsTakeThePalettesLinkUnlessColoured();
    void spinnerSpokes();
    void spinnerTurnsClockwise();
    void hiddenIndicatorsCountWithoutPainting_data();
    void hiddenIndicatorsCountWithoutPainting();
};

void tst_Indicators::typingIndicatorIsAThirdAsHighAsWide_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("30") << 30 << 10;
    // A third is rounded up: 31 / 3 = 10.33 gives 11, while 33 still gives exactly 11.
    QTest::newRow("31") << 31 << 11;
    QTest::newRow("32") << 32 << 11;
    QTest::newRow("33") << 33 << 11;
    QTest::newRow("0") << 0 << 0;
}

void tst_Indicators::typingIndicatorIsAThirdAsHighAsWide()
{
    QFETCH(int, width);
    QFETCH(int, height);
    TypingIndicator dots;
    QVERIFY(dots.hasHeightForWidth());
    QCOMPARE(dots.heightForWidth(width), height);
}

void tst_Indicators::typingDots()
{
    TypingIndicator dots;
    dots.resize(30, 10);
    // No event loop has run since construction, so the phases below are those of frame 0.
    QCOMPARE(dots.frame(), 0);
    const QList<TypingIndicator::Dot> at = dots.dots();
    QCOMPARE(at.size(), 3);
    // Unit round((30 - 2) / 6) = 5, one pixel in from the left, on the middle line.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(at.at(i).centre, QPointF((2 * i + 1) * 5 + 1, 5));
    // Between half and five sixths of the unit, a third of a period apart.
    QCOMPARE(at.at(0).radius, 10.0 / 3.0);
    QVERIFY(qAbs(at.at(1).radius - (10.0 / 3.0 - 5.0 / 6.0 * std::sqrt(3.0) / 2.0)) < 1e-9);
    QVERIFY(qAbs(at.at(2).radius - (10.0 / 3.0 + 5.0 / 6.0 * std::sqrt(3.0) / 2.0)) < 1e-9);
}

void tst_Indicators::typingDotsTakeThePalettesLinkUnlessColoured()
{
    // Declared before the window, so the palette is destroyed after the widgets that use it.
    MPalette palette;
    QWidget window;
    palette.setInstanceOn(&window);
    auto* dots = new TypingIndicator(&window);
    dots->resize(60, 20);
    // The centre of a dot is covered at every radius, so the sampled pixel does not depend on the
    // frame.
    const QPoint middle = dots->dots().at(0).centre.toPoint();
    // The link's blue, which reads on every surface the dots are drawn on.
    QCOMPARE(dots->grab().toImage().pixelColor(middle), palette.link);
    palette.setDarkColors(QColor(0xC0, 0x40, 0x40));
    QCOMPARE(dots->grab().toImage().pixelColor(middle), palette.link);
    dots->setColor(QColor(0x2E, 0x9E, 0x5B));
    QCOMPARE(dots->grab().toImage().pixelColor(middle), QColor(0x2E, 0x9E, 0x5B));
}

void tst_Indicators::spinnerSpokes()
{
    ProgressSpinner spinner;
    spinner.resize(48, 48);
    QCOMPARE(spinner.penWidth(), 3);
    const QList<ProgressSpinner::Spoke> spokes = spinner.spokes();
    QCOMPARE(spokes.size(), 12);
    const QPointF centre(24, 24);
    for (const ProgressSpinner::Spoke& spoke : spokes) {
        // Spokes run from half the radius, 12, to a fourteenth short of the full radius of 24.
        QVERIFY(qAbs(QLineF(centre, spoke.line.p1()).length() - 12.0) < 1e-9);
        QVERIFY(qAbs(QLineF(centre, spoke.line.p2()).length() - (24.0 - 24.0 / 14.0)) < 1e-9);
    }
    QCOMPARE(spokes.at(0).opacity, 0.8);
    QVERIFY(qAbs(spokes.at(1).opacity - 0.72) < 1e-12);
    QVERIFY(qAbs(spokes.at(11).opacity - 0.8 * std::pow(0.9, 11)) < 1e-12);
    // Frame 0: the brightest spoke points right, the next one 30 degrees counter-clockwise.
    QVERIFY(qAbs(spokes.at(0).line.p2().y() - 24) < 1e-9);
    // A smaller y is higher on the screen, hence counter-clockwise from the right.
    QVERIFY(spokes.at(1).line.p2().y() < 24);

    spinner.resize(60, 30);
    // The shorter side counts: 15 / 7 truncates to 2, and the inner end lies 7.5 right of the
    // centre (30, 15).
    QCOMPARE(spinner.penWidth(), 2);
    QCOMPARE(spinner.spokes().at(0).line.p1(), QPointF(30 + 7.5, 15));
}

void tst_Indicators::spinnerTurnsClockwise()
{
    ProgressSpinner spinner;
    spinner.resize(48, 48);
    spinner.show();
    QTRY_VERIFY(spinner.frame() >= 1);
    // No events are processed from here on, so the spokes read below belong to this same frame.
    const int frame = spinner.frame();
    // At frame 1 the angle is about -0.544 radians, which puts the tip near (43.1, 35.5): right of
    // the centre and below it, so the wheel has turned clockwise.
    const double angle = -(frame % 12) * std::numbers::pi / 6 - frame / 50.0;
    const QPointF tip = spinner.spokes().at(0).line.p2();
    const double outer = 24.0 - 24.0 / 14.0;
    QVERIFY(qAbs(tip.x() - (24 + outer * std::cos(angle))) < 1e-9);
    QVERIFY(qAbs(tip.y() - (24 - outer * std::sin(angle))) < 1e-9);
}

void tst_Indicators::hiddenIndicatorsCountWithoutPainting_data()
{
    QTest::addColumn<bool>("spinner");
    QTest::newRow("progress spinner") << true;
    QTest::newRow("typing indicator") << false;
}

void tst_Indicators::hiddenIndicatorsCountWithoutPainting()
{
    QFETCH(bool, spinner);
    QWidget window;
    window.resize(100, 100);
    QWidget* indicator = spinner ? static_cast<QWidget*>(new ProgressSpinner(&window)) : new TypingIndicator(&window);
    indicator->resize(48, 48);
    // An explicitly hidden child stays hidden when its window is shown.
    indicator->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter(indicator);
    // The pointer is cast back to the created type because QWidget has no frame().
    const auto frame
        = [&] { return spinner ? static_cast<ProgressSpinner*>(indicator)->frame() : static_cast<TypingIndicator*>(indicator)->frame(); };
    const int start = frame();
    // Waiting for two more frames proves that the timer runs, so a paint count of zero means
    // something.
    QTRY_VERIFY(frame() >= start + 2);
    QCOMPARE(counter.paints, 0);
    indicator->show();
    // Showing the widget may account for one paint; asking for two makes the test wait for a
    // further one.
    QTRY_VERIFY(counter.paints >= 2);
}

TALVORA_TEST_CLASS(tst_Indicators)

#include "tst_indicators.moc"
