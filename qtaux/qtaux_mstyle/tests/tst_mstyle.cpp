/*
 * Asks the installed style for metrics, rectangles, hints and painted pixels through the ordinary
 * QStyle calls, and compares the answers with values worked out from DpiInfo and MPalette.
 * initTestCase() obtains the style before the other tests, and
 * messageBoxGlyphFollowsItsWindowsMode() depends on that because it never asks for the style
 * itself. Sizes given in dips are converted with the DpiInfo of the widget under test, so the
 * expected numbers follow the scale of the screen. The drawing tests paint on transparent images
 * through drawnArrow() and then pick out the glyph's colour with inkOf(). Tests with a matching
 * _data slot run once for each row it adds.
 */
#include "stylefixture.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_mstyle/mstyleimpl.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "test_support/testrunner.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOption>
#include <QTest>

using mstyle_impl::MStyleImpl;

// Qt Test runs the private slots in the order they are declared. It treats a slot whose name ends
// in _data as the table for the slot of the same name without that ending, so the two must be
// renamed together.
class tst_MStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void registryOrder();
    void scrollBarMetricsAndRects();
    void sliderRects_data();
    void sliderRects();
    void sliderHitTestPrefersTheHandle();
    void menuBarItemSize();
    void arrowGlyphFollowsDirection();
    void arrowColours_data();
    void arrowColours();
    void arrowIconStates_data();
    void arrowIconStates();
    void gridLineColourFollowsThePalette();
    void polishDropsTheNativeFocusRing();
    void messageBoxGlyphFollowsItsWindowsMode();
    void tabRightButton();
    void qtBoxesSayTheSharedOk_data();
    void qtBoxesSayTheSharedOk();
    void qtBoxButtonsKeepRoomBesideLongTexts();
    void framedFieldsKeepTheirTextOffTheBorder();
    void listRowsLeaveRoomAroundTheirText();
};

void tst_MStyle::initTestCase()
{
    // This runs before the first test, so tests that build widgets without calling
    // installedStyle() still come after it.
    installedStyle();
}

void tst_MStyle::registryOrder()
{
    // drawers() is not part of QStyle, hence the cast. It is unchecked and relies on
    // installedStyle() returning a MStyleImpl.
    const auto* style = static_cast<const MStyleImpl*>(installedStyle());
    const auto& drawers = style->drawers();
    // The count is exact: adding or removing a drawer means changing this number too.
    QCOMPARE(drawers.drawers().size(), 16);
    // Every element belongs to exactly one drawer, and the lookup finds it.
    QSet<int> controls;
    // Each kind of element needs its own set, because the three Qt enums overlap as integers:
    // CE_PushButton, PE_Frame and CC_SpinBox are all 0.
    QSet<int> primitives;
    QSet<int> complexControls;
    for (const mstyle_impl::StyleDrawer* drawer : drawers.drawers()) {
        for (auto element : drawer->duty.controls()) {
            QVERIFY2(!controls.contains(element), "a control element claimed twice");
            controls.insert(element);
            // The pointers are compared, so the lookup must return this very drawer and not merely
            // one that could draw the element.
            QCOMPARE(drawers.findWhoCanDrawControl(element), drawer);
        }
        for (auto element : drawer->duty.primitives()) {
            QVERIFY2(!primitives.contains(element), "a primitive element claimed twice");
            primitives.insert(element);
            QCOMPARE(drawers.findWhoCanDrawPrimitive(element), drawer);
        }
        for (auto control : drawer->duty.complexControls()) {
            QVERIFY(!complexControls.contains(control));
            complexControls.insert(control);
            QCOMPARE(drawers.findWhoCanDrawComplexControl(control), drawer);
        }
    }
    // No drawer may claim these two. The arrow tests below still expect pixels for
    // PE_IndicatorArrowLeft, so drawPrimitive() has to serve it by some way other than this
    // lookup.
    QCOMPARE(drawers.findWhoCanDrawControl(QStyle::CE_ToolButtonLabel), nullptr);
    QCOMPARE(drawers.findWhoCanDrawPrimitive(QStyle::PE_IndicatorArrowLeft), nullptr);
    QVERIFY(drawers.findWhoCanDrawComplexControl(QStyle::CC_Slider) != nullptr);
}

void tst_MStyle::scrollBarMetricsAndRects()
{
    QStyle* style = installedStyle();
    QWidget area;
    // Both bars are asked with the same option, so a difference between their answers can come
    // only from the widget passed along.
    auto* toolkitBar = new MScrollBar(Qt::Vertical, &area);
    auto* plainBar = new QScrollBar(Qt::Vertical, &area);
    QStyleOptionSlider option;
    option.orientation = Qt::Vertical;
    option.rect = QRect(0, 0, 12, 300);
    option.minimum = 0;
    option.maximum = 100;
    option.pageStep = 20;
    option.sliderPosition = option.sliderValue = 40;
    option.subControls = QStyle::SC_All;

    QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarExtent, &option, toolkitBar), 12);
    // Every other bar is as thin as the toolkit's, whoever made it.
    QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarExtent, &option, plainBar), DpiInfo(plainBar).dipToLogicalX(8));
    // With neither an option nor a widget there is nothing to take a scale from, and the bare 8 is
    // expected.
    QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, nullptr), 8);
    QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, toolkitBar), DpiInfo(toolkitBar).dipToLogicalX(24));
    QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, plainBar), DpiInfo(plainBar).dipToLogicalX(24));

    // The cast gives both list entries one type; a braced list of an MScrollBar pointer and a
    // QScrollBar pointer would not compile here.
    for (QScrollBar* bar : { static_cast<QScrollBar*>(toolkitBar), plainBar }) {
        QVERIFY(style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarFirst, bar).isNull());
        QVERIFY(style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarLast, bar).isNull());
        const QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        QCOMPARE(thumb.left(), 0);
        // QRect::right() is left + width - 1, so 0 to 11 means that the thumb fills the whole
        // 12-pixel width.
        QCOMPARE(thumb.right(), 11);
        QVERIFY(thumb.height() > 0);
    }
}

namespace {

// Value and position start out equal; a test that needs them to differ changes a copy. The range
// is 0 to 10, so 0 puts the handle at the left end, 5 in the middle and 10 at the right end.
QStyleOptionSlider sliderOption(const QRect& rect, QSlider::TickPosition ticks, int value)
{
    QStyleOptionSlider option;
    option.orientation = Qt::Horizontal;
    option.rect = rect;
    option.minimum = 0;
    option.maximum = 10;
    option.sliderValue = value;
    option.sliderPosition = value;
    option.tickPosition = ticks;
    option.tickInterval = 3;
    option.subControls = QStyle::SC_All;
    option.state = QStyle::State_Enabled;
    return option;
}

} // namespace

void tst_MStyle::sliderRects_data()
{
    QTest::addColumn<bool>("ticks");
    QTest::addColumn<int>("handleLengthInDip");
    QTest::newRow("round handle") << false << 21;
    // Ticks change only the handle's length; its height stays at 21 dips in both rows.
    QTest::newRow("pill with ticks") << true << 9;
}

void tst_MStyle::sliderRects()
{
    QFETCH(bool, ticks);
    QFETCH(int, handleLengthInDip);
    QSlider slider(Qt::Horizontal);
    const DpiInfo dpi(&slider);
    QStyle* style = installedStyle();
    const QStyleOptionSlider option = sliderOption(QRect(0, 0, 200, 30), ticks ? QSlider::TicksBelow : QSlider::NoTicks, 0);
    const int t = dpi.dipToLogicalX(21);
    const int g = dpi.dipToLogicalX(4);

    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    // With one pixel to a dip, t is 21 and the integer division gives a top of (30 - 21) / 2 = 4.
    // The handle is then QRect(0, 4, 21, 21), or 9 wide with ticks.
    QCOMPARE(handle, QRect(0, (30 - t) / 2, dpi.dipToLogicalX(handleLengthInDip), t));
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    // The groove takes the full 200 pixels and does not stop half a handle short of the ends. With
    // g = 4 its top is (30 - 4) / 2 = 13.
    QCOMPARE(groove, QRect(0, (30 - g) / 2, 200, g));

    // The value, not the dragged position, places the handle.
    QStyleOptionSlider dragged = option;
    // Only the position moves to the far end while the value stays 0, so the handle must not move.
    dragged.sliderPosition = 10;
    QCOMPARE(style->subControlRect(QStyle::CC_Slider, &dragged, QStyle::SC_SliderHandle, &slider), handle);
    QStyleOptionSlider atEnd = option;
    atEnd.sliderValue = 10;
    // At the maximum the handle ends flush with the rectangle: a 21-pixel handle starts at 200 -
    // 21 = 179 and its right() is 179 + 21 - 1 = 199. The 9-pixel one starts at 191 and ends at
    // the same place.
    QCOMPARE(style->subControlRect(QStyle::CC_Slider, &atEnd, QStyle::SC_SliderHandle, &slider).right(), 199);

    // Without a slider option there is no geometry.
    QStyleOptionComplex wrong;
    QVERIFY(style->subControlRect(QStyle::CC_Slider, &wrong, QStyle::SC_SliderHandle, &slider).isNull());
    // The contents of 1 x 1 are too small to matter, so the height has to come from the style and
    // must hold the handle.
    QVERIFY(style->sizeFromContents(QStyle::CT_Slider, &option, QSize(1, 1), &slider).height() >= t);
}

void tst_MStyle::sliderHitTestPrefersTheHandle()
{
    QSlider slider(Qt::Horizontal);
    QStyle* style = installedStyle();
    // Value 5 puts the handle near x = 89 to 109, which leaves x = 1 clear of it for the checks
    // below.
    const QStyleOptionSlider option = sliderOption(QRect(0, 0, 200, 30), QSlider::NoTicks, 5);
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    // The handle's centre lies on the groove as well: with one pixel to a dip it is at y 14, and
    // the groove covers y 13 to 16. The handle must win there, or a press on it would count as a
    // press on the groove.
    QCOMPARE(style->hitTestComplexControl(QStyle::CC_Slider, &option, handle.center(), &slider), QStyle::SC_SliderHandle);
    QCOMPARE(style->hitTestComplexControl(QStyle::CC_Slider, &option, QPoint(1, groove.center().y()), &slider), QStyle::SC_SliderGroove);
    // Beside the handle but within its height, here at y 4 and above the groove, the answer is the
    // tickmarks part even though the option has NoTicks. Above that band, at y 0, it is SC_None.
    QCOMPARE(style->hitTestComplexControl(QStyle::CC_Slider, &option, QPoint(1, handle.top()), &slider), QStyle::SC_SliderTickmarks);
    QCOMPARE(style->hitTestComplexControl(QStyle::CC_Slider, &option, QPoint(1, 0), &slider), QStyle::SC_None);
}

void tst_MStyle::menuBarItemSize()
{
    QMenuBar bar;
    const DpiInfo dpi(&bar);
    QStyleOptionMenuItem option;
    const QSize size = installedStyle()->sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(40, 16), &bar);
    // With one pixel to a dip, 40 x 16 grows to 56 x 20. The vertical padding is converted with
    // dipToLogicalX() too, so the expected value uses the same call.
    QCOMPARE(size, QSize(40 + 2 * dpi.dipToLogicalX(8), 16 + 2 * dpi.dipToLogicalX(2)));
}

namespace {

QImage drawnArrow(QStyle::PrimitiveElement element, Qt::LayoutDirection direction, QStyle::State state, const QWidget* widget)
{
    // Starting from a transparent image, everything visible was painted by the style, so two
    // results can be compared as whole images.
    QImage image = transparentImage(20, 20);
    QStyleOption option;
    option.rect = QRect(0, 0, 20, 20);
    option.direction = direction;
    option.state = state;
    QPainter painter(&image);
    installedStyle()->drawPrimitive(element, &option, &painter, widget);
    return image;
}

// The colour of the most opaque pixel: the glyph's own ink.
QColor inkOf(const QImage& image)
{
    // A blank image returns this transparent colour, which callers can tell by its alpha of 0. The
    // comparison below is strict, so among equally opaque pixels the first one found stays, and
    // the fainter pixels of smoothed edges lose to the solid ones.
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best.alpha())
                best = c;
        }
    }
    return best;
}

} // namespace

void tst_MStyle::arrowGlyphFollowsDirection()
{
    QWidget widget;
    const QStyle::State enabled = QStyle::State_Enabled;
    const QImage leftLtr = drawnArrow(QStyle::PE_IndicatorArrowLeft, Qt::LeftToRight, enabled, &widget);
    const QImage rightLtr = drawnArrow(QStyle::PE_IndicatorArrowRight, Qt::LeftToRight, enabled, &widget);
    // This has to hold first: if both glyphs were the same, the two mirrored comparisons below
    // would pass without any swap.
    QVERIFY(leftLtr != rightLtr);
    QCOMPARE(drawnArrow(QStyle::PE_IndicatorArrowLeft, Qt::RightToLeft, enabled, &widget), rightLtr);
    QCOMPARE(drawnArrow(QStyle::PE_IndicatorArrowRight, Qt::RightToLeft, enabled, &widget), leftLtr);
    QVERIFY(drawnArrow(QStyle::PE_IndicatorArrowUp, Qt::LeftToRight, enabled, &widget)
        != drawnArrow(QStyle::PE_IndicatorArrowDown, Qt::LeftToRight, enabled, &widget));

    // A 10 x 20 rectangle holds a 10-pixel arrow 5 pixels down.
    QImage image = transparentImage(10, 20);
    QStyleOption option;
    option.rect = QRect(0, 0, 10, 20);
    option.state = enabled;
    {
        // The inner braces end the painter before the pixels are read.
        QPainter painter(&image);
        installedStyle()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &widget);
    }
    for (int x = 0; x < 10; ++x) {
        for (int y : { 0, 1, 2, 3, 4, 15, 16, 17, 18, 19 })
            QCOMPARE(image.pixelColor(x, y).alpha(), 0);
    }
    // The empty rows alone would also fit an arrow that was never drawn, so some ink must exist as
    // well.
    QVERIFY(inkOf(image).alpha() > 0);
}

void tst_MStyle::arrowColours_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("textLevel");
    QTest::newRow("disabled") << int(QStyle::State_None) << 5;
    // State_Enabled is missing here, so the disabled level 5 must win although the pointer is over
    // the arrow.
    QTest::newRow("disabled under the pointer") << int(QStyle::State_MouseOver) << 5;
    QTest::newRow("enabled") << int(QStyle::State_Enabled) << 1;
    QTest::newRow("hovered") << int(QStyle::State_Enabled | QStyle::State_MouseOver) << 0;
    QTest::newRow("pressed") << int(QStyle::State_Enabled | QStyle::State_Sunken) << 0;
}

void tst_MStyle::arrowColours()
{
    QFETCH(int, state);
    QFETCH(int, textLevel);
    QWidget widget;
    // The arrow is drawn for the same widget that MPalette::instance() is asked about, so both
    // sides of the comparison use one palette.
    const QColor ink = inkOf(drawnArrow(QStyle::PE_IndicatorArrowUp, Qt::LeftToRight, QStyle::State(state), &widget));
    QVERIFY2(sameRgb(ink, MPalette::instance(&widget)->text(textLevel)), qPrintable(ink.name()));
}

void tst_MStyle::arrowIconStates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QString>("background");
    // The names are resolved in arrowIconStates(): "textN" is text level N of the palette,
    // "highlight" its highlight colour, and an empty background asks for a fully transparent
    // corner.
    QTest::newRow("normal off") << int(QIcon::Normal) << int(QIcon::Off) << "text1"
                                << "";
    QTest::newRow("normal on") << int(QIcon::Normal) << int(QIcon::On) << "highlight"
                               << "text5";
    QTest::newRow("active off") << int(QIcon::Active) << int(QIcon::Off) << "text0"
                                << "";
    QTest::newRow("active on") << int(QIcon::Active) << int(QIcon::On) << "highlight"
                               << "text5";
    QTest::newRow("disabled off") << int(QIcon::Disabled) << int(QIcon::Off) << "text5"
                                  << "";
    // Disabled outweighs On: the row expects the same as "disabled off", with neither the
    // highlight nor a fill.
    QTest::newRow("disabled on") << int(QIcon::Disabled) << int(QIcon::On) << "text5"
                                 << "";
}

void tst_MStyle::arrowIconStates()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(QString, glyph);
    QFETCH(QString, background);
    QWidget widget;
    const MPalette* palette = MPalette::instance(&widget);
    // Turns a name from the table into a colour: "text5" loses its first four letters and becomes
    // level 5. An empty background name must not get here, so the callers test for it first.
    const auto colour = [palette](const QString& name) {
        if (name == QLatin1String("highlight"))
            return palette->highlight;
        return palette->text(name.mid(4).toInt());
    };
    const QIcon icon = installedStyle()->standardIcon(QStyle::SP_ArrowRight, nullptr, &widget);
    const int side = DpiInfo(&widget).dipToLogicalX(32);
    const QImage image = icon.pixmap(QSize(side, side), QIcon::Mode(mode), QIcon::State(state)).toImage();
    QVERIFY(!image.isNull());
    // The top left pixel stands for the background, so a fill has to reach the very corner and the
    // glyph must stay out of it.
    const QColor corner = image.pixelColor(0, 0);
    if (background.isEmpty())
        QCOMPARE(corner.alpha(), 0);
    else
        QVERIFY2(sameRgb(corner, colour(background), 3) && std::abs(corner.alpha() - colour(background).alpha()) <= 1,
            qPrintable(corner.name(QColor::HexArgb)));
    // The glyph's most saturated ink against that background.
    QColor ink;
    // Starting at -1 lets the first pixel be taken even at distance 0, so ink is a valid colour
    // after the loop.
    int inkAlpha = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Without a fill the distance is the alpha. On a fill it is the change in red plus the
            // change in blue: from a corner of (200, 200, 200) to a pixel of (0, 120, 250) it is
            // 200 + 50 = 250, and green is not counted.
            const int distance = background.isEmpty() ? c.alpha() : std::abs(c.red() - corner.red()) + std::abs(c.blue() - corner.blue());
            if (distance > inkAlpha) {
                inkAlpha = distance;
                ink = c;
            }
        }
    }
    QVERIFY2(sameRgb(ink, colour(glyph), 3), qPrintable(ink.name()));
}

void tst_MStyle::gridLineColourFollowsThePalette()
{
    QWidget light;
    QWidget dark;
    MPalette darkPalette;
    darkPalette.setDarkColors(QColor(0x80, 0x80, 0x80));
    darkPalette.setInstanceOn(&dark);
    // The translucent line as it shows over the table's base, drawn opaque.
    const auto overBase = [](const MPalette* palette) {
        return ColorUtil::combineColors(palette->qpalette().color(QPalette::Base), palette->gridLine).rgba();
    };
    QStyleOptionViewItem option;
    option.palette = MPalette::instance(&light)->qpalette();
    QStyle* style = installedStyle();
    // styleHint() returns an int, and an opaque colour such as 0xFFC0C0C0 is negative in that
    // type. The cast to QRgb brings back the unsigned value.
    QCOMPARE(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, &light)), overBase(MPalette::instance(&light)));
    QCOMPARE(qAlpha(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, &light))), 255);
    option.widget = &dark;
    option.palette = darkPalette.qpalette();
    // The widget argument is still the light one and only the option has changed, so what the
    // option carries must outweigh the argument.
    QCOMPARE(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, &light)), overBase(&darkPalette));
    // Shows that the two palettes really give different lines; otherwise the comparison above
    // would prove nothing.
    QVERIFY(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, &light)) != overBase(MPalette::instance(&light)));
    // A left press moves a slider straight to the pointer, while a middle press moves it by a
    // page.
    QCOMPARE(style->styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));
    QCOMPARE(style->styleHint(QStyle::SH_Slider_PageSetButtons), int(Qt::MiddleButton));
}

void tst_MStyle::polishDropsTheNativeFocusRing()
{
    QLineEdit edit;
    // Set by hand so that the test does not depend on the attribute's initial value. The flag is
    // stored on every platform, so the check works away from macOS too.
    edit.setAttribute(Qt::WA_MacShowFocusRect, true);
    installedStyle()->polish(&edit);
    QVERIFY(!edit.testAttribute(Qt::WA_MacShowFocusRect));
}

void tst_MStyle::listRowsLeaveRoomAroundTheirText()
{
    installedStyle();
    QListWidget list;
    list.addItems({ QStringLiteral("Visitor call"), QStringLiteral("User message") });
    const int pad = DpiInfo(&list).dipToLogicalX(4);
    // The row must hold the text height and a pad on both sides: a 16-pixel font needs at least 24
    // with one pixel to a dip.
    QVERIFY2(list.sizeHintForRow(0) >= list.fontMetrics().height() + 2 * pad, qPrintable(QString::number(list.sizeHintForRow(0))));
    // The text starts clear of the row's edge, where the selection begins.
    QStyleOptionViewItem option;
    option.initFrom(&list);
    // Set after initFrom(), which fills in the list's own rectangle and would overwrite this one.
    option.rect = QRect(0, 0, 200, list.sizeHintForRow(0));
    // Qt lays out a text area only for items with this feature; setting option.text alone is not
    // enough.
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = list.item(0)->text();
    const QRect text = list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
    QVERIFY2(text.left() >= pad, qPrintable(QString::number(text.left())));
}

namespace {

// The mean lightness of a glyph's ink (its opaque pixels).
int inkLightness(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Leaves out the half-transparent pixels of smoothed edges, which would blur the mean.
            if (c.alpha() > 200) {
                sum += c.lightness();
                ++count;
            }
        }
    }
    // Without any opaque pixel the result is -1. That is below the 160 asked of a dark box, so a
    // missing icon fails there.
    return count > 0 ? int(sum / count) : -1;
}

} // namespace

// A box made without a parent, as an error box is, takes the colours of the
// window that shows it: its glyph reads on a dark box, and follows the mode
// while the box is open.
void tst_MStyle::messageBoxGlyphFollowsItsWindowsMode()
{
    MPalette window;
    window.setDarkColors(QColor(0x80, 0x80, 0x80));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Update"), QStringLiteral("Cannot retrieve the update."), QMessageBox::Ok);
    window.setInstanceOn(&box);
    box.setPalette(window.qpalette());
    // Polishes the box without showing it, after both palettes are in place.
    box.ensurePolished();
    QVERIFY2(inkLightness(box.iconPixmap()) > 160, qPrintable(QString::number(inkLightness(box.iconPixmap()))));

    // The same MPalette object, already set on the box, turns light in place. There is no second
    // ensurePolished(): the glyph has to follow from this and setPalette() alone.
    window.setLightColors(QColor(0x80, 0x80, 0x80));
    box.setPalette(window.qpalette());
    QVERIFY2(inkLightness(box.iconPixmap()) < 96, qPrintable(QString::number(inkLightness(box.iconPixmap()))));
}

void tst_MStyle::tabRightButton()
{
    QWidget widget;
    QStyleOptionTab option;
    option.rect = QRect(10, 0, 100, 30);
    option.rightButtonSize = QSize(16, 16);
    const QRect button = installedStyle()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, &widget);
    QCOMPARE(button.size(), QSize(16, 16));
    // The tab covers x 10 to 109. With one pixel to a dip the button's right edge is 109 - 5 =
    // 104, so its 16 pixels run from 89 to 104.
    QCOMPARE(button.right(), 109 - DpiInfo(&widget).dipToLogicalX(5));
    // Centred in the height: (30 - 16) / 2 = 7.
    QCOMPARE(button.top(), 7);
}

void tst_MStyle::qtBoxesSayTheSharedOk_data()
{
    QTest::addColumn<int>("language");
    for (Tr::LanguageId language : { Tr::English, Tr::German, Tr::Vietnamese, Tr::Spanish })
        QTest::addRow("%s", qPrintable(Tr::toLanguageCode(language))) << int(language);
}

// Qt's "OK" would stand beside the console's own word in the same language.
void tst_MStyle::qtBoxesSayTheSharedOk()
{
    QFETCH(int, language);
    installedStyle();
    // Set before the box exists, because the constructor already creates its buttons.
    Tr::setDisplayLanguage(Tr::LanguageId(language));
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("Update"), QStringLiteral("Up to date."), QMessageBox::Ok | QMessageBox::Cancel);
    box.ensurePolished();
    const QString ok = box.button(QMessageBox::Ok)->text();
    const QString cancel = box.button(QMessageBox::Cancel)->text();
    const QString shared = TrCommon::ok();
    // English comes back before the first comparison: a failed QCOMPARE returns at once and would
    // leave the row's language to the tests that follow. The texts are therefore copied
    // beforehand.
    Tr::setDisplayLanguage(Tr::English);
    QCOMPARE(ok, shared);
    // Only the one word is the console's; the others stay Qt's.
    QCOMPARE(cancel, QStringLiteral("Cancel"));
}

void tst_MStyle::qtBoxButtonsKeepRoomBesideLongTexts()
{
    installedStyle();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Talvora"), QStringLiteral("The console is already running."));
    // The long label shows that the width grows with the text; a short one such as "Close" could
    // also fit by a minimum width.
    QPushButton* open = box.addButton(QStringLiteral("Open Profile Manager"), QMessageBox::AcceptRole);
    QPushButton* close = box.addButton(QStringLiteral("Close"), QMessageBox::RejectRole);
    box.setDefaultButton(open);
    box.ensurePolished();
    const int padding = DpiInfo(&box).dipToLogicalX(12);
    for (QPushButton* button : { open, close }) {
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(button->sizeHint().width() >= text + 2 * padding,
            qPrintable(QStringLiteral("%1: %2 for %3").arg(button->text()).arg(button->sizeHint().width()).arg(text)));
    }
}

void tst_MStyle::framedFieldsKeepTheirTextOffTheBorder()
{
    installedStyle();
    QLineEdit framed(QStringLiteral("3128"));
    QLineEdit bare(QStringLiteral("3128"));
    // Both fields hold the same text, so the frame alone makes the difference between them.
    bare.setFrame(false);
    const int padding = DpiInfo(&framed).dipToLogicalX(4);
    const auto contents = [](const QLineEdit& edit) {
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = QRect(0, 0, 80, 24);
        // The line width is how the option tells the style about the frame: 0 stands for none.
        // QLineEdit fills in its own option in the same way.
        option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
        return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    };
    // With one pixel to a dip the text area starts at 5 or later and ends at 74 or earlier, which
    // leaves at most 70 of the 80 pixels: 4 of padding and 1 of border on each side.
    QVERIFY2(contents(framed).left() >= padding + 1, qPrintable(QString::number(contents(framed).left())));
    QVERIFY2(contents(framed).right() <= 79 - padding - 1, qPrintable(QString::number(contents(framed).right())));
    // The editor inside a spin box has its box's frame around it, and no room to give.
    QCOMPARE(contents(bare).left(), 0);
    // A field sized to its text keeps room for the padding.
    QVERIFY(framed.sizeHint().width() >= bare.sizeHint().width() + 2 * padding);
}

TALVORA_TEST_CLASS(tst_MStyle)

#include "tst_mstyle.moc"
