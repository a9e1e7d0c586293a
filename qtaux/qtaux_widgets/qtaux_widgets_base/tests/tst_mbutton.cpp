/*
 * Checks a push button's size, colours, painting, input and link to an action by building real
 * buttons in a throwaway window and comparing what they report or draw. Mouse input goes through
 * sendEvent(), which returns once the event is handled, so results can be checked on the next
 * line. Painting is read back with grab() or straight from MButtonDrawer, while the colour tests
 * set widget states by hand and ask the style objects. The tests share m_window, which init()
 * creates and cleanup() deletes along with the buttons parented to it.
 */
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/imageutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"
#include "test_support/logcapture.h"
#include "test_support/imagecontrast.h"
#include "test_support/testrunner.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// The square fills its whole view box, so the middle pixel of a drawn icon shows the icon's colour
// and the icon's ink spans its full height.
const QByteArray SquareSvg = QByteArrayLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><rect width=\"16\" height=\"16\" fill=\"#000000\"/></svg>");

// Qt expects buttons to be the state after the event: LeftButton for a press, NoButton for the
// release that ends it. The point (3, 3) lies near the top left corner, so the target must be
// larger than that.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPoint local(3, 3);
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Unlike sendMouse(), this takes a free position and reports no button as the cause of the event,
// which is what a plain move looks like.
void moveMouse(QWidget* target, const QPoint& local)
{
    QMouseEvent event(
        QEvent::MouseMove, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Leaving is told by a move to (-50, -50), outside the widget; no Enter or Leave event is sent. A
// button therefore has to work out its hover state from the position in the move.
void hover(QWidget* target, bool over)
{
    moveMouse(target, over ? QPoint(3, 3) : QPoint(-50, -50));
}

// Allows a difference of 3 in red, green and blue, so 100 matches 103 but not 104. Alpha is not
// compared.
bool sameColour(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

// The move comes first so that the button already knows the pointer is over it when the press
// arrives.
void click(QWidget* target)
{
    sendMouse(target, QEvent::MouseMove, Qt::NoButton);
    sendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, Qt::NoButton);
}

} // namespace

// QtTest runs the private slots as tests and takes the rows of a test from the slot of the same
// name ending in _data.
class tst_MButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function, and before each row of one with data, so no button or window
    // state carries over.
    void init();
    void cleanup();
    void baseStyleSize();
    void textShownAsAPushButtonShowsIt_data();
    void textShownAsAPushButtonShowsIt();
    void iconAndTextShareOneCentreLine_data();
    void iconAndTextShareOneCentreLine();
    void keysThatClick_data();
    void keysThatClick();
    void doubleClickIsOneClick();
    void focusRingOnlyWithABorder();
    void becomingTheDefaultRepaintsItFilled();
    void cursorFollowsTheStyle();
    void colours();
    void destructiveReadsRedAndIsNeverFilled_data();
    void destructiveReadsRedAndIsNeverFilled();
    void monochromeIconTakesTheTextColour();
    void boundToACheckableAction();
    void cancelledActionClick();
    void actionTextAndUnbinding();
    void hiddenButtonQuietsItsOwnAction();
    void stretchedWhenLaidOutLarger();
    void earlierLooksComeBackAsIfBuiltAfresh_data();
    void earlierLooksComeBackAsIfBuiltAfresh();

private:
    // Owns the buttons as their parent. init() assigns a new window before a test body can use it.
    QWidget* m_window = nullptr;
};

void tst_MButton::init()
{
    m_window = new QWidget;
    m_window->resize(400, 200);
}

void tst_MButton::cleanup()
{
    delete m_window;
}

// Rebuilds the expected size hint from its parts, independently of the button: icon or text, gap,
// padding and border. A change to the base style's padding or border has to be made here too.
void tst_MButton::baseStyleSize()
{
    auto* button = new MButton(SvgIcon::fromData(SquareSvg), QStringLiteral("Send"), m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // When the environment sets a scale factor, it must really have reached the button; otherwise
    // the sums below would pass without testing that scale.
    const double ratio = button->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());

    const DpiInfo dpi(button);
    // The icon side is rounded to whole device pixels before it enters the sum, so a fraction here
    // cannot push the later ceil() up by one.
    const double iconSide = std::round(dpi.dipToLogicalX(16.0) * ratio);
    const QImage text = ImageUtil::textLineToImageNoCrop(
        QStringLiteral("Send"), button->font(), MPalette::global()->text(1), button->devicePixelRatioF());
    // Padding 6 dip above and below, a border of 2/3 dip on each side.
    const double height = std::max(iconSide, double(text.height())) + (6 + 6) * dpi.logicalDpiY / 72.0 * ratio
        + 2 * (2.0 / 3.0) * dpi.logicalDpiX / 72.0 * ratio;
    // The parts are summed in device pixels, rounded up, and only then turned back into logical
    // pixels. With content 20 pixels high at 96 dpi and ratio 1.5, that is 20 + 24 + 2.67 = 46.67,
    // up to 47, and 47 / 1.5 = 31.33 gives 31.
    const int expectedHeight = qtaux_gui_impl::roundHalfAwayFromZero(std::ceil(height) / ratio);
    QCOMPARE(button->sizeHint().height(), expectedHeight);
    QCOMPARE(button->minimumSizeHint(), button->sizeHint());
    // The gap between icon and text is one average character, cut down to whole device pixels: a
    // width of 7 at ratio 1.5 gives 10, not 10.5.
    const int gap = int(ratio * QFontMetrics(button->font()).averageCharWidth());
    const double width
        = iconSide + gap + text.width() + (12 + 12) * dpi.logicalDpiX / 72.0 * ratio + 2 * (2.0 / 3.0) * dpi.logicalDpiX / 72.0 * ratio;
    QCOMPARE(button->sizeHint().width(), qtaux_gui_impl::roundHalfAwayFromZero(std::ceil(width) / ratio));
    // Maximum lets a layout make the button narrower than its hint but not wider, while Fixed
    // holds the height at the hint.
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

namespace {

// Changes the icon size alone and leaves fonts, colours and padding to the base style, so the
// centre line test varies a single thing.
class IconSizeStyle : public MButtonStyleBase
{
public:
    IconSizeStyle(int side, QObject* parent)
        : MButtonStyleBase(parent)
        , m_side(side)
    { }

    QSize iconSizeInDip() const override { return QSize(m_side, m_side); }

private:
    // Side of the square icon in dip, not in pixels.
    int m_side;
};

// The middle of the rows that hold ink between two columns.
double inkMiddle(const QImage& image, int fromColumn, int toColumn)
{
    // Starting from height and -1 lets the first ink row set both ends. If no ink is found they
    // stay as they are, and the result is (height - 1) / 2, the middle of the image.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // toColumn is excluded, so the icon's width can be passed as it is.
        for (int x = fromColumn; x < toColumn; ++x) {
            // Pixels at half opacity or less do not count, which keeps faint smoothed edges from
            // moving the ends.
            if (qAlpha(image.pixel(x, y)) > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both ends are included: ink on rows 4 to 9 has its middle at 6.5.
    return (top + bottom) / 2.0;
}

} // namespace

// The two sizes make first the text and then the icon the taller part, so each of them is once the
// one that has to be centred against the other.
void tst_MButton::iconAndTextShareOneCentreLine_data()
{
    QTest::addColumn<int>("iconSideInDip");
    QTest::newRow("icon lower than the text") << 6;
    QTest::newRow("icon taller than the text") << 32;
}

// Draws icon and text into one content image, then finds the ink middle of the icon's columns and
// of the columns to their right. The text is HHH because capitals without descenders have ink that
// is even about their middle.
void tst_MButton::iconAndTextShareOneCentreLine()
{
    QFETCH(int, iconSideInDip);
    auto* button = new MButton(SvgIcon::fromData(SquareSvg), QStringLiteral("HHH"), m_window);
    // The button is the style's parent, so the style is deleted with it.
    button->setStyle(new IconSizeStyle(iconSideInDip, button));
    const MButtonDrawer drawer(button);
    QImage content = drawer.createContentImage();
    const int iconWidth = drawer.createIconImage().width();
    content.setDevicePixelRatio(1);
    const double iconMiddle = inkMiddle(content, 0, iconWidth);
    // Starts one column past the icon so that none of its ink is counted as text.
    const double textMiddle = inkMiddle(content, iconWidth + 1, content.width());
    // The tolerance is 1.5 logical pixels, scaled because the middles are in device pixels: at
    // ratio 2 they may differ by 3.
    QVERIFY2(std::abs(iconMiddle - textMiddle) <= 1.5 * button->devicePixelRatioF(),
        qPrintable(QStringLiteral("icon %1, text %2").arg(iconMiddle).arg(textMiddle)));
}

void tst_MButton::textShownAsAPushButtonShowsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("plain") << "Save" << "Save";
    // A name that holds one comes with it doubled, so that it gives no Alt key.
    QTest::newRow("ampersand doubled") << "R&&D" << "R&D";
    // A single ampersand marks the Alt key and is not drawn.
    QTest::newRow("mnemonic") << "&Save" << "Save";
    // clang-format on
}

// Compares the drawer's text image with the expected words drawn directly in the style's own font
// and colour, so a stray ampersand shows up as a different picture.
void tst_MButton::textShownAsAPushButtonShowsIt()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    auto* button = new MButton(text, m_window);
    const MButtonStyleBase* style = button->buttonStyle();
    QCOMPARE(MButtonDrawer(button).createTextImage(),
        ImageUtil::textLineToImageNoCrop(shown, style->font(button), style->textColor(button), button->devicePixelRatioF()));
}

// The rows hold the rule for which keys click: Return without modifiers, and Enter with the keypad
// flag. Keys and modifiers travel as int and are cast back in the test.
void tst_MButton::keysThatClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << 0;
    QTest::newRow("Enter without keypad") << int(Qt::Key_Enter) << int(Qt::NoModifier) << false << 0;
    // A default button is pressed once, not by the push button and again.
    QTest::newRow("Return, default button") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 1;
    QTest::newRow("keypad Enter, default button") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
}

void tst_MButton::keysThatClick()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, isDefault);
    QFETCH(int, clicks);

    auto* button = new MButton(QStringLiteral("Ok"), m_window);
    button->setDefault(isDefault);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    button->setFocus();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // keyClick() sends press and release, so a button reacting to both would be counted twice.
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.size(), clicks);
}

// Follows the order in which Qt reports a double click: press, release, double click, release. The
// second half must add neither a press nor a click.
void tst_MButton::doubleClickIsOneClick()
{
    auto* button = new MButton(QStringLiteral("Ok"), m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QSignalSpy pressed(button, &QAbstractButton::pressed);
    click(button);
    QCOMPARE(clicked.size(), 1);
    // Remembered instead of written as 1, since the test asks only that the double click adds no
    // further press.
    const int pressesOfOneClick = int(pressed.size());
    sendMouse(button, QEvent::MouseButtonDblClick, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, Qt::NoButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(pressed.size(), pressesOfOneClick);
    // A button that took the double click as a press but missed its end would stay down here.
    QVERIFY(!button->isDown());
}

// The light style must look the same pixel for pixel with and without focus, while the base style
// must change and show the highlight colour at its edge.
void tst_MButton::focusRingOnlyWithABorder()
{
    auto* base = new MButton(QStringLiteral("Base"), m_window);
    auto* light = new MButton(QStringLiteral("Light"), m_window);
    light->setStyle(MButtonStyleLight::global());
    light->move(0, 50);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // With this attribute off, macOS does not add a focus ring of its own.
    QVERIFY(!light->testAttribute(Qt::WA_MacShowFocusRect));

    const QImage lightBefore = light->grab().toImage();
    light->setFocus();
    QVERIFY(light->hasFocus());
    QCOMPARE(light->grab().toImage(), lightBefore);

    // The focus was moved to the light button above, so this picture shows the base button without
    // focus.
    const QImage baseBefore = base->grab().toImage();
    base->setFocus();
    const QImage baseFocused = base->grab().toImage();
    QVERIFY(baseFocused != baseBefore);
    // The ring is the highlight colour along the edge.
    const QColor edge = baseFocused.pixelColor(baseFocused.width() / 2, 0);
    // Red and blue may each be off by up to 39, which leaves room for the ring's smoothing and
    // blending.
    const QColor highlight = base->palette().color(QPalette::Highlight);
    QVERIFY2(std::abs(edge.blue() - highlight.blue()) < 40 && std::abs(edge.red() - highlight.red()) < 40, qPrintable(edge.name()));
}

// Reads the same pixel three times: before, as the default button, and after the default is taken
// away. The last must equal the first exactly, so nothing of the filled look may remain.
void tst_MButton::becomingTheDefaultRepaintsItFilled()
{
    MPalette palette;
    palette.setInstanceOn(m_window);
    auto* button = new MButton(QStringLiteral("Save"), m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QPoint inside(button->width() / 2, button->height() - 3);
    const QColor plain = button->grab().toImage().pixelColor(inside);
    QVERIFY2(!sameColour(plain, palette.qpalette().color(QPalette::Highlight)), qPrintable(plain.name()));

    // Windows mark their action once it is built, often after its first paint.
    button->setDefault(true);
    const QColor filled = button->grab().toImage().pixelColor(inside);
    // Compared with a small tolerance, as painting can round a colour slightly away from the one
    // the style reports.
    QVERIFY2(sameColour(filled, button->buttonStyle()->bgColor(button)), qPrintable(filled.name()));
    QVERIFY2(!sameColour(filled, plain), qPrintable(filled.name()));
    button->setDefault(false);
    QCOMPARE(button->grab().toImage().pixelColor(inside), plain);
}

// The pointer moves over the button once. Later style changes must set the cursor by themselves,
// without waiting for another move.
void tst_MButton::cursorFollowsTheStyle()
{
    auto* button = new MButton(QStringLiteral("Ok"), m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    sendMouse(button, QEvent::MouseMove, Qt::NoButton);
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    button->setStyle(MButtonStyleLight::global());
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    button->setStyle(MButtonStyleBase::global());
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
}

// Asks the styles for colours without painting. The button's state builds up from step to step, so
// moving a line changes what the following checks see.
void tst_MButton::colours()
{
    MPalette palette;
    palette.setInstanceOn(m_window);
    auto* button = new MButton(QStringLiteral("Ok"), m_window);
    button->setCheckable(true);
    const MButtonStyleBase* base = MButtonStyleBase::global();
    const MButtonStyleLight* light = MButtonStyleLight::global();
    // A faint black laid over the fill, once for each state that darkens it.
    const QColor veil(0, 0, 0, 16);

    QCOMPARE(base->bgColor(button), palette.bg(2));
    QCOMPARE(base->textColor(button), palette.text(1));
    QColor halfText = palette.text(1);
    // Halved as an integer: an alpha of 255 becomes 127.
    halfText.setAlpha(halfText.alpha() / 2);
    QCOMPARE(base->borderColor(button), halfText);
    QCOMPARE(light->bgColor(button), QColor(Qt::transparent));

    // Set by hand, so hover does not depend on where the real pointer is.
    button->setAttribute(Qt::WA_UnderMouse, true);
    QCOMPARE(base->bgColor(button), ColorUtil::combineColors(palette.bg(2), veil));
    QCOMPARE(base->textColor(button), palette.text(0));
    button->setChecked(true);
    button->setDown(true);
    // Hovered, checked and pressed each add a veil, hence three over the plain fill.
    QCOMPARE(base->bgColor(button), ColorUtil::combineColors({ palette.bg(2), veil, veil, veil }));
    // In the light style pressed wins over checked: the button is both here, yet does not get the
    // selection colour.
    QCOMPARE(light->bgColor(button), palette.text(5));
    button->setDown(false);
    // Checked: white text on the selection colour, on which it reads.
    const QColor selection = palette.qpalette().color(QPalette::Highlight);
    // Hovering a checked light button darkens the selection; a factor of 110 divides the colour's
    // brightness value by 1.1.
    QCOMPARE(light->bgColor(button), selection.darker(110));
    QCOMPARE(light->textColor(button), QColor(255, 255, 255));
    button->setAttribute(Qt::WA_UnderMouse, false);
    QCOMPARE(light->bgColor(button), selection);
    QVERIFY(ColorUtil::contrastRatio(light->textColor(button), light->bgColor(button)) >= 4.5);

    // Disabled text still reads: 3:1 on the button.
    button->setEnabled(false);
    // The button is still checked, so this also shows that a disabled button drops the veil for
    // checked.
    QCOMPARE(base->bgColor(button), palette.bg(1));
    QVERIFY(ColorUtil::contrastRatio(base->textColor(button), base->bgColor(button)) >= 3);
    // Measured against a palette background, not the light style's own fill.
    QVERIFY(ColorUtil::contrastRatio(light->textColor(button), palette.bg(3)) >= 3);
    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    // In the dark palette the fills move up by one shade: bg(1) becomes bg(2) when disabled, and
    // bg(2) becomes bg(3) when enabled below.
    QCOMPARE(base->bgColor(button), palette.bg(2));
    QVERIFY(ColorUtil::contrastRatio(base->textColor(button), base->bgColor(button)) >= 3);
    button->setEnabled(true);
    button->setChecked(false);
    QCOMPARE(base->bgColor(button), palette.bg(3));

    // The default button stands out from the others: white on the selection colour.
    button->setDefault(true);
    QCOMPARE(base->bgColor(button), palette.qpalette().color(QPalette::Highlight));
    QCOMPARE(base->textColor(button), QColor(255, 255, 255));
    QCOMPARE(base->borderColor(button), palette.qpalette().color(QPalette::Highlight));
}

// The source icon is black, so white or the disabled text colour in its middle proves that the
// drawer recoloured it. QColor::rgb() drops the alpha, so only the colour itself is compared.
void tst_MButton::monochromeIconTakesTheTextColour()
{
    MPalette palette;
    palette.setInstanceOn(m_window);
    auto* button = new MButton(SvgIcon::fromData(SquareSvg), m_window);
    button->setStyle(MButtonStyleLight::global());
    button->setCheckable(true);
    button->setChecked(true);
    const QImage checked = MButtonDrawer(button).createIconImage();
    QCOMPARE(checked.pixelColor(checked.width() / 2, checked.height() / 2).rgb(), qRgb(255, 255, 255));
    button->setChecked(false);
    button->setEnabled(false);
    const QImage disabled = MButtonDrawer(button).createIconImage();
    QCOMPARE(disabled.pixelColor(disabled.width() / 2, disabled.height() / 2).rgb(),
        palette.qpalette().color(QPalette::Disabled, QPalette::ButtonText).rgb());
}

// Follows the state both ways: a click on the button reaches the action, and a change made on the
// action reaches the button. This constructor takes over the tool tip but leaves the button
// without text.
void tst_MButton::boundToACheckableAction()
{
    QAction action(QStringLiteral("Mute"));
    action.setCheckable(true);
    action.setToolTip(QStringLiteral("tip"));
    auto* button = new MButton(&action, m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QSignalSpy triggered(&action, &QAction::triggered);
    QVERIFY(button->isCheckable());
    QCOMPARE(button->toolTip(), QStringLiteral("tip"));
    QVERIFY(button->text().isEmpty());

    click(button);
    QCOMPARE(triggered.size(), 1);
    QVERIFY(action.isChecked());
    QVERIFY(button->isChecked());
    action.setChecked(false);
    QVERIFY(!button->isChecked());
    action.setEnabled(false);
    QVERIFY(!button->isEnabled());
}

// A listener of MAction::clicked can stop the click by writing true through the pointer. Then
// neither action nor button may change its checked state, although QAbstractButton flips a
// checkable button on a click by default.
void tst_MButton::cancelledActionClick()
{
    MAction action(QStringLiteral("Delete"), nullptr);
    action.setCheckable(true);
    auto* button = new MButton(&action, m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QSignalSpy triggered(&action, &QAction::triggered);
    bool cancel = true;
    // Captured by reference, so setting cancel to false below changes the answer for the second
    // click.
    connect(&action, &MAction::clicked, this, [&cancel](bool* cancelTrigger) { *cancelTrigger = cancel; });

    click(button);
    QCOMPARE(triggered.size(), 0);
    QVERIFY(!action.isChecked());
    QVERIFY(!button->isChecked());
    cancel = false;
    click(button);
    QCOMPARE(triggered.size(), 1);
    QVERIFY(action.isChecked());
}

void tst_MButton::actionTextAndUnbinding()
{
    auto* button = new MButton(m_window);
    // A QPointer turns null when its object is deleted, which is how the test sees the deletion
    // below.
    QPointer<QAction> owned = new QAction(QStringLiteral("Owned"), button);
    // With true as second argument the button shows the action's text and follows its later
    // changes.
    button->setAction(owned, true);
    QCOMPARE(button->text(), QStringLiteral("Owned"));
    owned->setText(QStringLiteral("Renamed"));
    QCOMPARE(button->text(), QStringLiteral("Renamed"));
    button->setAction(nullptr, false);
    // Unbinding deletes an action that is a child of the button, so callers must not keep a plain
    // pointer to it.
    QVERIFY(owned.isNull());
    QCOMPARE(button->action(), nullptr);

    LogCapture log;
    // Matching without an action is reported as a critical message and does not crash.
    button->matchToAction();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("m_action == nullptr") });

    auto* foreign = new QAction(QStringLiteral("Foreign"));
    button->setAction(foreign, false);
    // Deleted from outside while still bound; the button must forget the pointer instead of
    // keeping a dangling one.
    delete foreign;
    QCOMPARE(button->action(), nullptr);
}

// An action that is a child of the button has its signals blocked while it is invisible, and
// unblocked once it is visible again. An action from elsewhere is left alone, since blocking it
// would silence its other listeners too.
void tst_MButton::hiddenButtonQuietsItsOwnAction()
{
    auto* button = new MButton(m_window);
    auto* action = new QAction(QStringLiteral("Own"), button);
    button->setAction(action, true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QSignalSpy changed(action, &QAction::changed);

    action->setVisible(false);
    QVERIFY(!button->isVisible());
    QVERIFY(action->signalsBlocked());
    action->setText(QStringLiteral("quiet"));
    QCOMPARE(changed.size(), 0);
    // Its change events still reach the button, which shows again in sync.
    action->setVisible(true);
    QVERIFY(button->isVisible());
    QVERIFY(!action->signalsBlocked());
    QCOMPARE(button->text(), QStringLiteral("quiet"));
    action->setText(QStringLiteral("heard"));
    // At least one, because a single change may be announced more than once.
    QVERIFY(changed.size() >= 1);

    QAction foreign;
    button->setAction(&foreign, false);
    foreign.setVisible(false);
    QVERIFY(!button->isVisible());
    QVERIFY(!foreign.signalsBlocked());
}

void tst_MButton::stretchedWhenLaidOutLarger()
{
    auto* button = new MButton(QStringLiteral("Ok"), m_window);
    // Keeps the focus ring out of the pictures.
    button->setFocusPolicy(Qt::NoFocus);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QSize hint = button->sizeHint();
    button->resize(hint);
    const QImage natural = button->grab().toImage();
    button->resize(hint.width() * 2, hint.height());
    const QImage stretched = button->grab().toImage();
    // The background reaches the far edge of the larger button.
    const int middle = stretched.height() / 2;
    // Takes one pixel 12 in from either side at the same height. Had the fill stopped at the
    // natural width, the right one would show the window behind.
    QCOMPARE(stretched.pixelColor(stretched.width() - 12, middle), stretched.pixelColor(12, middle));
    QCOMPARE(natural.size(), hint * button->devicePixelRatioF());
}

// Each name selects a branch in makeChange(). A name without a branch there would change nothing,
// and its row would pass while testing nothing new.
void tst_MButton::earlierLooksComeBackAsIfBuiltAfresh_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("no change") << "";
    QTest::newRow("palette turns dark") << "dark";
    QTest::newRow("text") << "text";
    QTest::newRow("icon") << "icon";
    QTest::newRow("checked") << "checked";
    QTest::newRow("light style") << "style";
    QTest::newRow("disabled") << "disabled";
}

void tst_MButton::destructiveReadsRedAndIsNeverFilled_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("hovered");
    for (bool dark : { false, true }) {
        for (bool isDefault : { false, true }) {
            for (bool hovered : { false, true }) {
                // Eight rows, with names put together from the flags, such as "dark, default,
                // hovered".
                QTest::addRow("%s%s%s", dark ? "dark" : "light", isDefault ? ", default" : "", hovered ? ", hovered" : "")
                    << dark << isDefault << hovered;
            }
        }
    }
}

// Compares a destructive button with a plain one in the same hover state. The fills must match
// even if the destructive one is the default, and the text must be red and readable both as
// reported and as painted.
void tst_MButton::destructiveReadsRedAndIsNeverFilled()
{
    QFETCH(bool, dark);
    QFETCH(bool, isDefault);
    QFETCH(bool, hovered);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    palette.setInstanceOn(m_window);
    auto* plain = new MButton(QStringLiteral("Cancel"), m_window);
    // A thin word, as the delete box's: the worst case of smoothed strokes.
    auto* remove = new MButton(QStringLiteral("Yes"), m_window);
    remove->setDestructive(true);
    remove->setFocusPolicy(Qt::NoFocus);
    // A dialog that makes its focused button the default must not fill it.
    remove->setDefault(isDefault);
    plain->setAttribute(Qt::WA_UnderMouse, hovered);
    remove->setAttribute(Qt::WA_UnderMouse, hovered);
    const MButtonStyleBase* style = MButtonStyleBase::global();

    QCOMPARE(style->bgColor(remove), style->bgColor(plain));
    // Red lies at both ends of the hue circle, so 355 and 5 pass and 20 fails. A grey has hue -1,
    // which would pass as well; the saturation check rules it out.
    const QColor text = style->textColor(remove);
    // A red, light on a dark button: a red hue, fully saturated.
    QVERIFY2((text.hslHue() <= 10 || text.hslHue() >= 350) && text.hslSaturation() > 200, qPrintable(text.name()));
    QVERIFY2(ColorUtil::contrastRatio(text, style->bgColor(remove)) >= 4.5, qPrintable(text.name()));
    // Drawn, the word's strongest pixel still reads at 4.5:1 on the fill
    // inside the rounded frame, however faint its smoothed edges.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QImage image = remove->grab().toImage();
    // Four logical pixels in device pixels, rounded up: 6 at ratio 1.5. This cuts the border off,
    // whose contrast could otherwise stand in for the word's.
    const int frame = int(std::ceil(4 * image.devicePixelRatio()));
    const double drawn = test_support::strongestContrast(
        image, style->bgColor(remove), &ColorUtil::contrastRatio, image.rect().adjusted(frame, frame, -frame, -frame));
    QVERIFY2(drawn >= 4.5, qPrintable(QString::number(drawn, 'f', 2)));

    remove->setEnabled(false);
    plain->setEnabled(false);
    // Disabled, the button gives up its red and reads like its neighbours.
    QCOMPARE(style->textColor(remove), style->textColor(plain));
}

// Puts one button through its looks, changes it, and compares it with a new button given the same
// change. A picture kept from before the change and wrongly used again would show as a difference.
void tst_MButton::earlierLooksComeBackAsIfBuiltAfresh()
{
    QFETCH(QString, change);
    MPalette palette;
    palette.setInstanceOn(m_window);
    const auto makeButton = [this] {
        auto* button = new MButton(SvgIcon::fromData(SquareSvg), QStringLiteral("Ok"), m_window);
        // A child added to a window that is already visible stays hidden until it is shown.
        button->show();
        return button;
    };
    const auto makeChange = [&](MButton* button) {
        if (change == QLatin1String("dark"))
            palette.setDarkColors(QColor(0x80, 0x80, 0x80));
        else if (change == QLatin1String("text"))
            button->setText(QStringLiteral("Cancel"));
        else if (change == QLatin1String("icon"))
            button->setIcon(SvgIcon());
        else if (change == QLatin1String("checked")) {
            button->setCheckable(true);
            button->setChecked(true);
        } else if (change == QLatin1String("style"))
            button->setStyle(MButtonStyleLight::global());
        else if (change == QLatin1String("disabled"))
            button->setEnabled(false);
    };
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // Every look once: at rest, hovered, pressed, hovered again, at rest.
    MButton* used = makeButton();
    // grab() paints right away, so each look has been drawn once before the change is made.
    used->grab();
    hover(used, true);
    used->grab();
    sendMouse(used, QEvent::MouseButtonPress, Qt::LeftButton);
    used->grab();
    sendMouse(used, QEvent::MouseButtonRelease, Qt::NoButton);
    used->grab();
    hover(used, false);
    used->grab();
    makeChange(used);
    MButton* fresh = makeButton();
    // For the dark row this sets the shared palette to the same colours a second time, which
    // leaves both buttons under one palette.
    makeChange(fresh);

    // Ends hovered, so that the presses below meet both buttons in the same state.
    for (const bool over : { true, false, true }) {
        hover(used, over);
        hover(fresh, over);
        QCOMPARE(used->grab().toImage(), fresh->grab().toImage());
    }
    sendMouse(used, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(fresh, QEvent::MouseButtonPress, Qt::LeftButton);
    QCOMPARE(used->grab().toImage(), fresh->grab().toImage());
}

TALVORA_TEST_CLASS(tst_MButton)

#include "tst_mbutton.moc"
