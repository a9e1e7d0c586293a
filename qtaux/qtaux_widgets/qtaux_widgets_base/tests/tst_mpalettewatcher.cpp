/*
 * Checks that a palette's colours reach a window's widgets, its frame, its links and the tool tips
 * through MPaletteWatcher, and that they follow when the palette changes. A fake platform,
 * installed for the length of a test, records the frame calls instead of a real desktop. The tests
 * declare the palette before the window, so it is still there while the window is destroyed.
 */
#include "qtaux_widgets_base/mpalettewatcher.h"

#include "appearance/tests/fakeappearanceplatform.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/testrunner.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

class PaletteRepaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    // Grows with each paint event and is not reset, so a test notes it and looks for a higher
    // count later.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class tst_MPaletteWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void appliesThePaletteToTheTree();
    void frameFollowsOnceThereIsAWindow();
    void watcherWithoutPaletteAttachesTheFoundOne();
    void linksAndToolTipsTakeTheModesColours();

private:
    // Registered by address in init(), so it has to stay in place while a test runs.
    FakeAppearancePlatform m_platform;
};

void tst_MPaletteWatcher::init()
{
    // A fresh value drops the frames recorded by the test before.
    m_platform = FakeAppearancePlatform();
    AppearancePlatform::setInstance(&m_platform);
}

void tst_MPaletteWatcher::cleanup()
{
    AppearancePlatform::setInstance(nullptr);
}

void tst_MPaletteWatcher::appliesThePaletteToTheTree()
{
    MPalette palette;
    QWidget window;
    auto* inner = new QWidget(&window);
    auto* counter = new PaletteRepaintCounter(inner);
    window.resize(100, 100);
    counter->resize(20, 20);
    new MPaletteWatcher(&palette, &window);
    QCOMPARE(MPalette::instance(counter), &palette);
    QCOMPARE(window.palette().color(QPalette::Window), palette.bg(3));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first paint has to be in before the count is noted, or it could pass for the repaint
    // that the palette change must cause.
    QTRY_VERIFY(counter->paints > 0);
    const int paintsBefore = counter->paints;
    palette.setDarkColors(QColor(0x30, 0x40, 0x50));
    // Colours are compared at once, while the repaint needs the event loop and is waited for.
    QCOMPARE(window.palette().color(QPalette::Window), palette.bg(3));
    QCOMPARE(counter->palette().color(QPalette::Window), palette.bg(3));
    QTRY_VERIFY(counter->paints > paintsBefore);
}

void tst_MPaletteWatcher::frameFollowsOnceThereIsAWindow()
{
    MPalette palette;
    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QWidget window;
    new MPaletteWatcher(&palette, &window);
    // Without a native window there is no frame to colour, so nothing may be recorded before
    // show().
    QVERIFY(m_platform.m_frames.isEmpty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!m_platform.m_frames.isEmpty());
    QCOMPARE(m_platform.m_frames.last().first, window.windowHandle());
    // The second value of a recorded frame is true for dark colours and false for light ones.
    QCOMPARE(m_platform.m_frames.last().second, true);

    palette.setLightColors(QColor(0x80, 0x80, 0x80));
    QCOMPARE(m_platform.m_frames.last().second, false);
}

void tst_MPaletteWatcher::watcherWithoutPaletteAttachesTheFoundOne()
{
    MPalette palette;
    QWidget window;
    palette.setInstanceOn(&window);
    auto* child = new QWidget(&window);
    new MPaletteWatcher(child);
    // The child gets a pointer of its own instead of sharing the window's, yet both lead to the
    // same palette.
    QVERIFY(MPalettePointer::findFirstInParentChain(child) != MPalettePointer::findFirstInParentChain(&window));
    QCOMPARE(MPalette::instance(child), &palette);
    QCOMPARE(child->palette().color(QPalette::Base), palette.bg(0));
}

namespace {

// Walks the fragments of the label's text document and returns the colour of the first link, or an
// invalid colour if there is none. The label has to hold rich text, as the document is found among
// its children.
QColor linkColourOf(const QLabel* label)
{
    // The label reads its text when it is first measured.
    label->sizeHint();
    const QTextDocument* document = label->findChild<QTextDocument*>();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                return it.fragment().charFormat().foreground().color();
        }
    }
    return QColor();
}

} // namespace

// Qt's rich text reads a link's colour from the application's palette: never
// its default blue, but the link colour of the window's mode, also after the
// mode changes; tool tips take the colours of the mode too.
void tst_MPaletteWatcher::linksAndToolTipsTakeTheModesColours()
{
    MPalette palette;
    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QWidget window;
    new MPaletteWatcher(&palette, &window);
    auto* label = new QLabel(QStringLiteral("See <a href=\"https://example.com\">the help</a>."), &window);
    QCOMPARE(linkColourOf(label), palette.qpalette().color(QPalette::Link));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), palette.qpalette().color(QPalette::ToolTipBase));
    // The same label is measured again after the switch, so a colour kept from the dark mode would
    // show.
    palette.setLightColors(QColor(0x80, 0x80, 0x80));
    QCOMPARE(linkColourOf(label), palette.qpalette().color(QPalette::Link));
    // The comparisons above would also hold if the palette itself carried Qt's default blue, so
    // that is ruled out here.
    QVERIFY(palette.qpalette().color(QPalette::Link) != QColor(0, 0, 255));
}

TALVORA_TEST_CLASS(tst_MPaletteWatcher)

#include "tst_mpalettewatcher.moc"
