/*
 * Checks a button that opens an explanatory bubble over its window: where the bubble goes, how
 * wide its text is laid out, how links leave it, and what closes it. Each test gets a fresh 500 by
 * 400 window from init(), puts a button in it and mostly goes through openBubble(), which clicks
 * the button in code and looks the bubble up among the window's children. The bubble goes away by
 * deferred deletion, so tests that expect it gone first flush the posted DeferredDelete events and
 * then look at a QPointer. The geometry rules are also checked without widgets, through the static
 * place(). A last test grabs pixels to check the rounded box effect.
 */
#include "qtaux_widgets_base/infobutton.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/roundedboxgraphicseffect.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Stands in for the desktop's link handling by recording each URL it is given. QDesktopServices
// finds the receiving method by its name, so open() has to stay a slot that takes one QUrl and the
// string passed to setUrlHandler() has to match it.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

// Calls the click handler directly, so neither a shown window nor a mouse event is needed. The
// lookup returns one bubble found below the window, or null; a test that opens a second bubble
// must first flush the deletion of the former one, or it may get the old one back.
InfoButtonOverlay* openBubble(InfoButton* button)
{
    button->onClicked();
    return button->window()->findChild<InfoButtonOverlay*>();
}

// Takes a point in the target's own coordinates. sendEvent() delivers the press before it returns
// and does not take ownership, so the event can live on the stack, and a bubble closed by the
// press is already marked for deletion when the caller goes on. No release follows.
void pressAt(QWidget* target, const QPoint& local)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

class tst_InfoButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lookAndText();
    void bubbleStaysInsideTheWindow();
    void placement_data();
    void placement();
    void coversNeitherItsButtonNorTheTextItExplains();
    void longTextIsAboutTwiceAsWideAsHigh();
    void linksGoThroughTheLinkOpener();
    void clickOutsideCloses();
    void deletingTheButtonClosesTheBubble();
    void sizeForAspectRatioNeedsHeightForWidth();
    void roundedBoxCorners();

private:
    QWidget* m_window = nullptr;
};

void tst_InfoButton::init()
{
    // Without a parent, so cleanup() has to delete it; that also deletes the buttons and bubbles
    // left in it. The expectations below repeat the size 500 by 400 as plain numbers and must
    // change along with it.
    m_window = new QWidget;
    m_window->resize(500, 400);
}

void tst_InfoButton::cleanup()
{
    delete m_window;
}

void tst_InfoButton::lookAndText()
{
    // On the stack although it has a parent: it is destroyed at the end of this function and takes
    // itself out of the window's children before cleanup() deletes the window.
    InfoButton button(QStringLiteral("Help"), m_window);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QCOMPARE(button.buttonStyle(), InfoButtonStyle::global());
    const DpiInfo dpi(&button);
    // A 16 dip icon with 2 dip on either side: 16 + 2 * 2 = 20 where a dip is one logical pixel.
    // The parts are converted separately, as rounding the sum could give another result at other
    // scales.
    QCOMPARE(button.sizeHint().width(), dpi.dipToLogicalX(16) + 2 * dpi.dipToLogicalX(2));
    QCOMPARE(button.text(), QStringLiteral("Help"));
    button.setText(QStringLiteral("<b>More</b>"));
    QCOMPARE(button.text(), QStringLiteral("<b>More</b>"));
}

void tst_InfoButton::bubbleStaysInsideTheWindow()
{
    auto* button = new InfoButton(QStringLiteral("Some words that explain the field."), m_window);
    // Two pixels from the top left corner, so that nothing fits above and a bubble centred on the
    // button would stick out to the left.
    button->move(2, 2);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    InfoButtonOverlay* bubble = openBubble(button);
    QVERIFY(bubble != nullptr);
    QCOMPARE(bubble->parentWidget(), m_window);
    const int inset = DpiInfo(bubble).dipToLogicalX(4);
    // No room above: below the button, inside the window.
    QVERIFY(bubble->placement().below);
    QVERIFY(QRect(inset, inset, 500 - 2 * inset, 400 - 2 * inset).contains(bubble->geometry()));
    QVERIFY(!bubble->geometry().intersects(button->geometry()));

    // It follows the button.
    button->move(420, 320);
    QVERIFY(!bubble->placement().below);
    // No event loop runs between the move and these checks, so the bubble has to place itself
    // again within move(). The button's top is 320 and the tip is the pixel just above it, 319.
    QCOMPARE(bubble->placement().tip, QPoint(button->geometry().center().x(), 319));
    QVERIFY(!bubble->placement().body.intersects(button->geometry()));
}

void tst_InfoButton::placement_data()
{
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QRect>("row");
    QTest::addColumn<QSize>("body");
    QTest::addColumn<bool>("below");
    // In a window 400 high with a margin of 4, this body needs 108 pixels on one side of the row:
    // 100 for itself and 8 up to the tip. In the first case there are 195 - 4 = 191 above; in the
    // second only 41, so it goes below.
    const QSize body(200, 100);
    QTest::newRow("room above") << QRect(300, 200, 20, 20) << QRect(100, 195, 220, 30) << body << false;
    QTest::newRow("no room above") << QRect(300, 50, 20, 20) << QRect(100, 45, 220, 30) << body << true;
    // The button's centre is at x 479, and a body 200 wide centred there would end at 578. It must
    // be pushed left to end by 495 while the tip stays at 479.
    QTest::newRow("by the right edge") << QRect(470, 200, 20, 20) << QRect(300, 200, 190, 20) << body << false;
    QTest::newRow("by the left edge") << QRect(5, 300, 20, 20) << QRect(5, 300, 20, 20) << body << false;
    // The body needs 188 but has 146 above and 186 below, so below wins as the larger side. To
    // stay within the margin its top can be at most 216, where 218 would leave the full distance
    // to the tip.
    QTest::newRow("neither above nor below: the larger side")
        << QRect(300, 180, 20, 20) << QRect(0, 150, 500, 60) << QSize(200, 180) << true;
}

void tst_InfoButton::placement()
{
    QFETCH(QRect, button);
    QFETCH(QRect, row);
    QFETCH(QSize, body);
    QFETCH(bool, below);
    const QSize window(500, 400);
    const InfoButtonOverlay::Placement placed = InfoButtonOverlay::place(window, button, row, body, 7, 4);
    QCOMPARE(placed.below, below);
    QCOMPARE(placed.body.size(), body);
    QVERIFY(QRect(4, 4, 492, 392).contains(placed.body));
    // The tip belongs to the button horizontally but to the whole row vertically. QRect's right
    // and bottom are the last pixels inside, so bottom() + 1 and top() - 1 are the first pixels
    // outside the row.
    QCOMPARE(placed.tip.x(), button.center().x());
    QCOMPARE(placed.tip.y(), below ? row.bottom() + 1 : row.top() - 1);
    // Where the window has the room: covering neither the button nor its
    // row, with the pointer reaching from the box to the row.
    if (body.height() + 8 <= std::max(row.top() - 4, 400 - 4 - row.bottom() - 1)) {
        QVERIFY(!placed.body.intersects(row));
        // For the "no room above" case the row ends at 74, the tip is at 75 and the body starts at
        // 83, which leaves seven pixel rows, 76 to 82, strictly between them.
        QCOMPARE(below ? placed.body.top() - 8 : placed.body.bottom() + 8, placed.tip.y());
    }
}

void tst_InfoButton::coversNeitherItsButtonNorTheTextItExplains()
{
    // As on an options page: the text, then its button, at the foot of the window.
    auto* layout = new QVBoxLayout(m_window);
    // The stretch pushes the row to the foot of the window, so the bubble has to open upwards. The
    // pixel check at the end relies on that, since it looks for the pointer above the tip.
    layout->addStretch(1);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Idle time before Away"), m_window);
    auto* button = new InfoButton(QStringLiteral("After this many minutes without a key press or a mouse move the console sets "
                                                 "your status to <b>Away</b>."),
        m_window);
    row->addStretch(1);
    row->addWidget(label);
    row->addWidget(button);
    layout->addLayout(row);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    InfoButtonOverlay* bubble = openBubble(button);
    QVERIFY(!bubble->geometry().intersects(label->geometry()));
    QVERIFY(!bubble->geometry().intersects(button->geometry()));
    QVERIFY(button->geometry().left() <= bubble->placement().tip.x() && bubble->placement().tip.x() <= button->geometry().right());
    // The pointer is drawn: the bubble's surface reaches down to the row.
    const QImage image = m_window->grab().toImage();
    const QRect body = bubble->placement().body;
    // Three pixels above the tip the pointer must have the same colour as the body just inside its
    // top edge. If it were not painted, the window's background would show here.
    const QPoint inThePointer(bubble->placement().tip.x(), bubble->placement().tip.y() - 3);
    QCOMPARE(image.pixelColor(inThePointer), image.pixelColor(body.center().x(), body.top() + 3));
}

void tst_InfoButton::longTextIsAboutTwiceAsWideAsHigh()
{
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    auto* button = new InfoButton(text, m_window);
    button->move(450, 350);
    InfoButtonOverlay* bubble = openBubble(button);
    auto* label = bubble->findChild<QLabel*>();
    const QSize size = InfoButtonOverlay::sizeForAspectRatio(2.0, label);
    const double ratio = double(size.width()) / size.height();
    // Wrapped text grows by whole lines, so the exact ratio of 2.0 can't be expected and a range
    // around it is accepted.
    QVERIFY2(ratio > 1.5 && ratio < 2.7, qPrintable(QString::number(ratio)));
}

void tst_InfoButton::linksGoThroughTheLinkOpener()
{
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    // The sink is registered for this scheme too, so that a javascript link passed on to
    // QDesktopServices would show up as a second entry instead of vanishing unnoticed.
    QDesktopServices::setUrlHandler(QStringLiteral("javascript"), &sink, "open");
    auto* button = new InfoButton(QStringLiteral("<a href=\"https://example.com/help\">help</a>"), m_window);
    QPointer<InfoButtonOverlay> bubble = openBubble(button);
    auto* label = bubble->findChild<QLabel*>();
    Q_EMIT label->linkActivated(QStringLiteral("https://example.com/help"));
    // No event loop runs in this test, so a deleteLater() takes effect only when its event is
    // delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(sink.opened, QList<QUrl>({ QUrl(QStringLiteral("https://example.com/help")) }));
    QVERIFY(bubble.isNull());

    LogCapture log;
    bubble = openBubble(button);
    Q_EMIT bubble->findChild<QLabel*>()->linkActivated(QStringLiteral("javascript:alert(1)"));
    // Still the single https entry from before: the javascript link was stopped ahead of
    // QDesktopServices.
    QCOMPARE(sink.opened.size(), 1);
    // Handlers are registered for the whole process and not for one test, so they are taken down
    // again here.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("javascript"));
}

void tst_InfoButton::clickOutsideCloses()
{
    auto* button = new InfoButton(QStringLiteral("Text"), m_window);
    button->move(300, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QPointer<InfoButtonOverlay> bubble = openBubble(button);
    pressAt(bubble.data(), QPoint(bubble->width() / 2, bubble->height() / 2));
    // Flushed although the bubble should stay: without this, a deletion that was wrongly requested
    // would still be pending and the check below would pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A press on the text itself keeps it open.
    QVERIFY(!bubble.isNull());
    // Sent to the window and not to the bubble, which must close on a press that is delivered to
    // another widget. The point is left of and below the button at (300, 300), clear of the bubble
    // above it.
    pressAt(m_window, QPoint(10, 390));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(bubble.isNull());
}

void tst_InfoButton::deletingTheButtonClosesTheBubble()
{
    auto* button = new InfoButton(QStringLiteral("Text"), m_window);
    button->move(300, 300);
    m_window->show();
    QPointer<InfoButtonOverlay> bubble = openBubble(button);
    delete button;
    // The bubble must be hidden as soon as the button is gone, yet still exist, as it is used
    // through the pointer here. Until the deferred deletion runs it may be asked to paint, and
    // that has to work without the button.
    QVERIFY(!bubble->isVisible());
    bubble->repaint();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(bubble.isNull());
}

void tst_InfoButton::sizeForAspectRatioNeedsHeightForWidth()
{
    LogCapture log;
    QWidget plain;
    // A plain widget without a layout has no height for width, so there is nothing to search and
    // the invalid size comes back. The log capture is created before the call so that it is there
    // when the message is written.
    QCOMPARE(InfoButtonOverlay::sizeForAspectRatio(2.0, &plain), QSize(-1, -1));
    QVERIFY(log.anyLineContains(QStringLiteral("The target must implement QWidget::hasHeightForWidth")));
}

void tst_InfoButton::roundedBoxCorners()
{
    // Child widgets don't fill their background by themselves. Both the window and the box are
    // told to, so that each pixel checked is plainly white or red.
    m_window->setAutoFillBackground(true);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_window->setPalette(palette);
    auto* box = new QWidget(m_window);
    box->setAutoFillBackground(true);
    QPalette red = box->palette();
    red.setColor(QPalette::Window, Qt::red);
    box->setPalette(red);
    box->setGeometry(50, 50, 120, 80);
    // The constructor installs the effect on the box, which then owns it as its graphics effect;
    // it is not deleted here.
    auto* effect = new RoundedBoxGraphicsEffect(box);
    QCOMPARE(box->graphicsEffect(), effect);
    QVERIFY(!effect->borderColor().isValid());
    QCOMPARE(effect->borderWidth(), 0.0);
    QCOMPARE(effect->borderRadiusInDip(), 10.0);
    QCOMPARE(effect->backgroundColor(), QColor(Qt::transparent));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QImage image = m_window->grab().toImage();
    // The box covers x 50 to 169 and y 50 to 129, so these are its first and last pixels. With a
    // radius of 10 the arc's centre is at (60, 60), and the corner pixel is more than 12 away from
    // it, fully outside. The middle of the top edge stays red, as only the corners are cut.
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(169, 129), QColor(Qt::white));
    QCOMPARE(image.pixelColor(110, 90), QColor(Qt::red));
    QCOMPARE(image.pixelColor(110, 50), QColor(Qt::red));
}

// UrlSink and the test class declare Q_OBJECT in a source file, so the moc output has to be
// included below their definitions.
TALVORA_TEST_CLASS(tst_InfoButton)

#include "tst_infobutton.moc"
