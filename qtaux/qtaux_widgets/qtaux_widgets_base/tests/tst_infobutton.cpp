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

namespace {

class UrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

InfoButtonOverlay* openBubble(InfoButton* button)
{
    button->onClicked();
    return button->window()->findChild<InfoButtonOverlay*>();
}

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
    m_window = new QWidget;
    m_window->resize(500, 400);
}

void tst_InfoButton::cleanup()
{
    delete m_window;
}

void tst_InfoButton::lookAndText()
{
    InfoButton button(QStringLiteral("Help"), m_window);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QCOMPARE(button.buttonStyle(), InfoButtonStyle::global());
    const DpiInfo dpi(&button);
    QCOMPARE(button.sizeHint().width(), dpi.dipToLogicalX(16) + 2 * dpi.dipToLogicalX(2));
    QCOMPARE(button.text(), QStringLiteral("Help"));
    button.setText(QStringLiteral("<b>More</b>"));
    QCOMPARE(button.text(), QStringLiteral("<b>More</b>"));
}

void tst_InfoButton::bubbleStaysInsideTheWindow()
{
    auto* button = new InfoButton(QStringLiteral("Some words that explain the field."), m_window);
    button->move(2, 2);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    InfoButtonOverlay* bubble = openBubble(button);
    QVERIFY(bubble != nullptr);
    QCOMPARE(bubble->parentWidget(), m_window);
    const int inset = DpiInfo(bubble).dipToLogicalX(4);
    QCOMPARE(bubble->geometry().topLeft(), QPoint(inset, inset));

    // Far from the corner it ends just above and left of a point a third into the button.
    delete bubble;
    button->move(400, 300);
    bubble = openBubble(button);
    const QPoint anchor(400 + qRound(button->width() / 3.0), 300 + qRound(button->height() / 3.0));
    QCOMPARE(bubble->geometry().bottomRight(), anchor - QPoint(1, 1));
    // It follows the button.
    button->move(420, 320);
    QCOMPARE(bubble->geometry().bottomRight(), QPoint(420 + qRound(button->width() / 3.0) - 1, 320 + qRound(button->height() / 3.0) - 1));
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
    QVERIFY2(ratio > 1.5 && ratio < 2.7, qPrintable(QString::number(ratio)));
}

void tst_InfoButton::linksGoThroughTheLinkOpener()
{
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("javascript"), &sink, "open");
    auto* button = new InfoButton(QStringLiteral("<a href=\"https://example.com/help\">help</a>"), m_window);
    QPointer<InfoButtonOverlay> bubble = openBubble(button);
    auto* label = bubble->findChild<QLabel*>();
    Q_EMIT label->linkActivated(QStringLiteral("https://example.com/help"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(sink.opened, QList<QUrl>({ QUrl(QStringLiteral("https://example.com/help")) }));
    QVERIFY(bubble.isNull());

    LogCapture log;
    bubble = openBubble(button);
    Q_EMIT bubble->findChild<QLabel*>()->linkActivated(QStringLiteral("javascript:alert(1)"));
    QCOMPARE(sink.opened.size(), 1);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A press on the text itself keeps it open.
    QVERIFY(!bubble.isNull());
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
    QVERIFY(!bubble->isVisible());
    bubble->repaint();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(bubble.isNull());
}

void tst_InfoButton::sizeForAspectRatioNeedsHeightForWidth()
{
    LogCapture log;
    QWidget plain;
    QCOMPARE(InfoButtonOverlay::sizeForAspectRatio(2.0, &plain), QSize(-1, -1));
    QVERIFY(log.anyLineContains(QStringLiteral("The target must implement QWidget::hasHeightForWidth")));
}

void tst_InfoButton::roundedBoxCorners()
{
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
    auto* effect = new RoundedBoxGraphicsEffect(box);
    QCOMPARE(box->graphicsEffect(), effect);
    QVERIFY(!effect->borderColor().isValid());
    QCOMPARE(effect->borderWidth(), 0.0);
    QCOMPARE(effect->borderRadiusInDip(), 10.0);
    QCOMPARE(effect->backgroundColor(), QColor(Qt::transparent));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QImage image = m_window->grab().toImage();
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(169, 129), QColor(Qt::white));
    QCOMPARE(image.pixelColor(110, 90), QColor(Qt::red));
    QCOMPARE(image.pixelColor(110, 50), QColor(Qt::red));
}

TALVORA_TEST_CLASS(tst_InfoButton)

#include "tst_infobutton.moc"
