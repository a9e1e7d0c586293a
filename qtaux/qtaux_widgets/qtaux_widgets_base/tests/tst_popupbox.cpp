/*
 * Checks how PopupBox::popup() picks a window, puts the box into an OverlayWidget there and ties
 * the lifetimes of the two together, and how a PopupBoxSection is painted. Once shown, the box
 * sits inside a scroll area whose parent is the overlay, so position and size are read from the
 * scroll area. Each test gets a fresh 600 by 400 window from init(), and the expected coordinates
 * rely on that size.
 */
#include "qtaux_widgets_base/popupbox.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/roundedboxgraphicseffect.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The sections have a fixed minimum of 160 by 60, which gives the box a size that does not depend
// on any text.
PopupBox* boxWithSections(QWidget* parent, int sections)
{
    auto* box = new PopupBox(parent);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < sections; ++i) {
        auto* section = new PopupBoxSection(box);
        section->setMinimumSize(160, 60);
        layout->addWidget(section);
    }
    return box;
}

// Yields null when the box has no scroll area, or when the parent of that area is not an
// OverlayWidget.
OverlayWidget* overlayOf(PopupBox* box)
{
    return box->scrollArea() != nullptr ? qobject_cast<OverlayWidget*>(box->scrollArea()->parentWidget()) : nullptr;
}

} // namespace

class tst_PopupBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensInItsOwnWindow();
    void parentlessWithoutActiveWindowIsDeleted();
    void staysInsideTheWindowAtTheCursor();
    void centreAligned();
    void closesWithItsOverlay();
    void growsWithItsContents();
    void sectionLook_data();
    void sectionLook();

private:
    QWidget* m_window = nullptr;
};

void tst_PopupBox::init()
{
    m_window = new QWidget;
    m_window->resize(600, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_PopupBox::cleanup()
{
    // Takes along the boxes and overlays that a test left open in the window.
    delete m_window;
}

// Another window is active here. The box must still open in the window of its parent widget, even
// though that parent is nested inside it.
void tst_PopupBox::opensInItsOwnWindow()
{
    QWidget other;
    other.resize(200, 200);
    other.show();
    QApplication::setActiveWindow(&other);
    auto* inner = new QWidget(m_window);
    PopupBox* box = boxWithSections(inner, 2);
    box->popup();
    OverlayWidget* overlay = overlayOf(box);
    QVERIFY(overlay != nullptr);
    QCOMPARE(overlay->parentWidget(), m_window);
    QCOMPARE(box->window(), m_window);
    QVERIFY(!box->autoFillBackground());
    // Both the box and the viewport around it leave their background unpainted, so the dimmed
    // window shows between the sections.
    QCOMPARE(box->scrollArea()->viewport()->palette().color(QPalette::Window), QColor(Qt::transparent));
}

// Without a parent the box falls back to the active window. If there is none either, popup() logs
// the fact and disposes of the box, which nobody else owns.
void tst_PopupBox::parentlessWithoutActiveWindowIsDeleted()
{
    QApplication::setActiveWindow(nullptr);
    LogCapture log;
    QPointer<PopupBox> box = boxWithSections(nullptr, 1);
    box->popup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
    QVERIFY(log.anyLineContains(QStringLiteral("No activeWindow found")));
    QVERIFY(m_window->findChildren<OverlayWidget*>().isEmpty());

    QApplication::setActiveWindow(m_window);
    PopupBox* shown = boxWithSections(nullptr, 1);
    shown->popup();
    QCOMPARE(overlayOf(shown)->parentWidget(), m_window);
}

void tst_PopupBox::staysInsideTheWindowAtTheCursor()
{
    QCursor::setPos(m_window->mapToGlobal(QPoint(595, 395)));
    if (QCursor::pos() != m_window->mapToGlobal(QPoint(595, 395)))
        QSKIP("This platform cannot place the pointer");
    PopupBox* box = boxWithSections(m_window, 2);
    box->popup();
    // The distance kept from the window's edges, scaled as the box scales it. With m = 20 the
    // right edge is at 579 and the bottom edge at 379.
    const int m = DpiInfo(m_window).dipToLogicalX(20);
    const QRect placed = box->scrollArea()->geometry();
    QCOMPARE(placed.right(), 600 - m - 1);
    QCOMPARE(placed.bottom(), 400 - m - 1);
    // The box is moved to fit, not shrunk.
    QCOMPARE(placed.size(), box->sizeHint());
}

void tst_PopupBox::centreAligned()
{
    // The pointer is put well away from the middle, so a box that still followed it would fail the
    // comparison.
    QCursor::setPos(m_window->mapToGlobal(QPoint(30, 30)));
    PopupBox* box = boxWithSections(m_window, 1);
    box->setCenterAligned(true);
    box->popup();
    const QRect placed = box->scrollArea()->geometry();
    QCOMPARE(placed.center(), QRect(0, 0, 600, 400).center());
}

void tst_PopupBox::closesWithItsOverlay()
{
    PopupBox* box = boxWithSections(m_window, 1);
    box->popup();
    QPointer<OverlayWidget> overlay = overlayOf(box);
    QPointer<PopupBox> guard(box);
    // The key goes to the overlay, and the box has to go with it.
    QTest::keyClick(overlay.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(overlay.isNull());
    QVERIFY(guard.isNull());

    // A box that deletes itself takes the dimming with it.
    PopupBox* second = boxWithSections(m_window, 1);
    second->popup();
    QPointer<OverlayWidget> secondOverlay = overlayOf(second);
    // The opposite direction: the box is deleted first and the overlay follows by deferred
    // deletion.
    delete second;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(secondOverlay.isNull());
}

void tst_PopupBox::growsWithItsContents()
{
    PopupBox* box = boxWithSections(m_window, 1);
    box->setCenterAligned(true);
    box->setResizeToContents(true);
    box->popup();
    const int before = box->scrollArea()->height();
    auto* section = new PopupBoxSection(box);
    section->setMinimumSize(160, 60);
    box->layout()->addWidget(section);
    // The new section changes the layout, and the resize that follows needs the event loop, so the
    // height is polled.
    QTRY_VERIFY(box->scrollArea()->height() > before);
}

void tst_PopupBox::sectionLook_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("bgLevel");
    QTest::addColumn<QColor>("border");
    QTest::newRow("light") << false << 0 << QColor(0, 0, 0, 0x80);
    QTest::newRow("dark") << true << 3 << QColor(255, 255, 255, 0x60);
}

void tst_PopupBox::sectionLook()
{
    QFETCH(bool, dark);
    QFETCH(int, bgLevel);
    QFETCH(QColor, border);
    MPalette palette;
    // The light row keeps the palette as it is constructed.
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QWidget host;
    // Set on the host, from where the section below it has to pick up its colours.
    palette.setInstanceOn(&host);
    host.resize(200, 100);
    auto* section = new PopupBoxSection(&host);
    section->setGeometry(10, 10, 160, 60);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto* effect = qobject_cast<RoundedBoxGraphicsEffect*>(section->graphicsEffect());
    QVERIFY(effect != nullptr);
    QCOMPARE(effect->borderRadiusInDip(), 6.0);
    QCOMPARE(effect->borderWidth(), 1.5);
    QCOMPARE(effect->borderColor(), border);
    const QImage image = host.grab().toImage();
    // The section covers x 10 to 169 and y 10 to 69, so (90, 40) is in its middle, clear of the
    // border and the rounded corners.
    QCOMPARE(image.pixelColor(90, 40).rgb(), palette.bg(bgLevel).rgb());
}

TALVORA_TEST_CLASS(tst_PopupBox)

#include "tst_popupbox.moc"
