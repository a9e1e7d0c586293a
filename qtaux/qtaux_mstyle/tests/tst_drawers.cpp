/*
 * Paints single style elements, whole menus and sliders into images and checks the pixels for
 * position, colour, contrast and emptiness. A typical test fills a style option by hand, sends it
 * through the style that installedStyle() puts over Fusion, then samples points or scans rows of
 * the result. Expected colours are largely taken from the MPalette of the same widget and expected
 * lengths from its DpiInfo, not from fixed numbers. A slot ending in _data supplies the rows that
 * the slot of the same name fetches.
 */
#include "stylefixture.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "test_support/imagecontrast.h"
#include "test_support/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOption>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <tuple>

namespace {

// Blank means fully transparent, so this suits images from transparentImage() and not ones filled
// with a colour. QRect's right() and bottom() lie inside the rectangle, hence the <= bounds; an
// empty rectangle skips the loops and counts as blank.
bool isBlank(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
        }
    }
    return true;
}

// Columns form the outer loop, so the first differing pixel lies in the leftmost inked column,
// whatever its row. The tolerance of 40 per channel lets faint smoothing pass as background:
// against 240, a channel of 205 is still background and 195 is ink. The result is -1 when the area
// holds no ink.
int leftmostInk(const QImage& image, const QRect& area, const QColor& background)
{
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (!sameRgb(image.pixelColor(x, y), background, 40))
                return x;
        }
    }
    return -1;
}

// Goes through the installed style and not straight to a drawer, so the choice of drawer is tested
// too. The transparent start lets callers tell unpainted pixels by their alpha of 0.
QImage paintPrimitive(QStyle::PrimitiveElement element, const QStyleOption& option, const QWidget* widget, const QSize& size)
{
    QImage image = transparentImage(size.width(), size.height());
    QPainter painter(&image);
    installedStyle()->drawPrimitive(element, &option, &painter, widget);
    return image;
}

} // namespace

// Qt Test runs the private slots in the order declared here, apart from initTestCase, which it
// calls before the tests, and the _data slots, which it pairs with their tests by name. Q_OBJECT
// in a .cpp file needs the moc include at the end of the file.
class tst_Drawers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkBoxLayout();
    void radioRingReadsOnTheWindow_data();
    void radioRingReadsOnTheWindow();
    void comboTextEndsBeforeTheArrow();
    void fieldEdgeShowsFocus_data();
    void fieldEdgeShowsFocus();
    void checkBoxIndicator_data();
    void checkBoxIndicator();
    void markColourFollowsTheState_data();
    void markColourFollowsTheState();
    void menuLabelsAlign();
    void plainMenuHasNoMarkColumn();
    void menuSeparatorIsOneDevicePixel();
    void scrollBarThumb_data();
    void scrollBarThumb();
    void scrollBarWithoutThumbDrawsNothing();
    void sliderTicks();
    void sliderAccentBeforeTheHandle();
    void listSelectionAndChecks();
};

void tst_Drawers::initTestCase()
{
    // Installed before any test builds a widget, so the widgets start out with this style.
    installedStyle();
}

void tst_Drawers::checkBoxLayout()
{
    QCheckBox box(QStringLiteral("Remember"));
    const DpiInfo dpi(&box);
    const MPalette* palette = MPalette::instance(&box);
    QStyleOptionButton option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, 100, 20);
    option.text = box.text();
    option.state = QStyle::State_Enabled | QStyle::State_Off;
    QImage image = transparentImage(100, 20);
    {
        // The block ends the painter, so painting is finished before the pixels are read.
        QPainter painter(&image);
        installedStyle()->drawControl(QStyle::CE_CheckBox, &option, &painter, &box);
    }
    // At one logical pixel per dip the box is 14 wide and starts at row (20 - 14) / 2 = 3, and the
    // label starts at column 18.
    const int side = dpi.dipToLogicalX(14);
    const int top = (20 - side) / 2;
    const int labelX = side + dpi.dipToLogicalX(4);
    // The box: frame edges at its outline, nothing above it.
    // An outline that stands out from the box's surface.
    const QColor outline = image.pixelColor(0, top);
    QVERIFY(ColorUtil::contrastRatio(outline, palette->qpalette().color(QPalette::Base)) >= 3.0);
    // The opposite corner, pixel (13, 16) at that scale, must have the same colour, which pins
    // down the size of the box as well as its position.
    QVERIFY(sameRgb(image.pixelColor(side - 1, top + side - 1), outline));
    if (top > 0)
        QCOMPARE(image.pixelColor(0, top - 1).alpha(), 0);
    QCOMPARE(image.pixelColor(side, top).alpha(), 0);
    // The label starts at its own column.
    QVERIFY(isBlank(image, QRect(side, 0, labelX - side, 20)));
    // Without this check a style that dropped the label would pass the blank gap above.
    QVERIFY(!isBlank(image, QRect(labelX, 0, 100 - labelX, 20)));
}

void tst_Drawers::radioRingReadsOnTheWindow_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("enabled");
    for (bool dark : { false, true }) {
        QTest::addRow("%s", dark ? "dark" : "light") << dark << true;
        QTest::addRow("%s, disabled", dark ? "dark" : "light") << dark << false;
    }
}

// An empty radio button is its ring: it stands out at 3:1 from the window it
// is drawn on, at the sizes a dip gives.
void tst_Drawers::radioRingReadsOnTheWindow()
{
    QFETCH(bool, dark);
    QFETCH(bool, enabled);
    QWidget window;
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    // Ties the palette to the window that is handed to the style below, so it has to happen before
    // the painting.
    palette.setInstanceOn(&window);
    const QColor surface = palette.qpalette().color(QPalette::Window);
    // Odd sides put the ring's centre in the middle of a pixel and even ones between two pixels,
    // which spreads its smoothed edge differently, so both kinds are measured.
    for (int side = 13; side <= 18; ++side) {
        QStyleOptionButton option;
        option.rect = QRect(0, 0, side, side);
        option.state = enabled ? QStyle::State_Enabled | QStyle::State_Off : QStyle::State_Off;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // Filled with the window colour because the ring's smoothed edge blends with what lies
        // under it, and the contrast is measured on that blend.
        image.fill(surface);
        {
            QPainter painter(&image);
            installedStyle()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, &window);
        }
        const double best = test_support::strongestContrast(image, surface, ColorUtil::contrastRatio);
        // The row name does not tell the size, so the message carries it with the contrast
        // reached.
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1 px: %2").arg(side).arg(best)));
    }
}

// A field's edge stands out from its surface in both modes, and a focused
// field is framed in the selection colour, never fainter than an idle one.
// A box too narrow for its current text ends it in an ellipsis inside the
// field instead of cutting a letter at the field's edge.
void tst_Drawers::comboTextEndsBeforeTheArrow()
{
    QComboBox combo;
    combo.resize(90, 26);
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    option.editable = false;
    // Only the text changes between two calls, so any difference between the images comes from the
    // text.
    const auto label = [&](const QString& text) {
        option.currentText = text;
        QImage image = transparentImage(combo.width(), combo.height());
        QPainter painter(&image);
        installedStyle()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, &combo);
        return image;
    };
    const QString text = QStringLiteral("-- Not detected at all --");
    const QRect field = installedStyle()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // Shortened to two pixels less than the field's width. The ellipsis, U+2026, checked at its
    // end proves that the full text really is too long for the field; otherwise the comparison
    // below would show nothing.
    const QString elided = option.fontMetrics.elidedText(text, Qt::ElideRight, field.width() - 2);
    QVERIFY(elided.endsWith(QChar(0x2026)));
    // Equal images mean that the style shortened the full text to this same string and drew the
    // already short one unchanged.
    QCOMPARE(label(text), label(elided));
}

void tst_Drawers::fieldEdgeShowsFocus_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("focusEdge");
    const int enabled = QStyle::State_Enabled;
    for (bool dark : { false, true }) {
        const char* mode = dark ? "dark" : "light";
        QTest::addRow("%s, idle", mode) << dark << enabled << false;
        QTest::addRow("%s, focused", mode) << dark << (enabled | QStyle::State_HasFocus) << true;
        // Read-only wins over focus: such a field keeps the idle edge.
        QTest::addRow("%s, focused, read-only", mode) << dark << (enabled | QStyle::State_HasFocus | QStyle::State_ReadOnly) << false;
    }
}

void tst_Drawers::fieldEdgeShowsFocus()
{
    QFETCH(bool, dark);
    QFETCH(int, state);
    QFETCH(bool, focusEdge);
    QLineEdit field;
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    palette.setInstanceOn(&field);
    QStyleOption option;
    option.initFrom(&field);
    // initFrom() has filled in the widget's own state, so the row's state must be set after it.
    option.state = QStyle::State(state);
    // Column 20 of 40 in the top row lies on the edge, well away from the corners.
    const QColor edge = paintPrimitive(QStyle::PE_Frame, option, &field, QSize(40, 20)).pixelColor(20, 0);
    QVERIFY(ColorUtil::contrastRatio(edge, palette.qpalette().color(QPalette::Base)) >= 3.0);
    // Compared with the flag, not just required, so an idle field in the focus colour fails as
    // surely as a focused field without it.
    QCOMPARE(sameRgb(edge, palette.focusOutline()), focusEdge);
    QCOMPARE(sameRgb(edge, palette.outline()), !focusEdge);
    // Only the hue is held to the highlight, within 2 degrees; lightness and saturation may
    // differ.
    if (focusEdge)
        QVERIFY(std::abs(edge.hslHue() - palette.highlight.hslHue()) <= 2);
}

void tst_Drawers::checkBoxIndicator_data()
{
    QTest::addColumn<bool>("inMenu");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("boxDrawn");
    QTest::addColumn<bool>("markDrawn");
    QTest::addColumn<bool>("hoverFill");
    const int enabled = QStyle::State_Enabled;
    QTest::newRow("unchecked") << false << enabled << true << false << false;
    QTest::newRow("checked") << false << (enabled | QStyle::State_On) << true << true << false;
    // The third state expects a box without a mark, the same picture as unchecked.
    QTest::newRow("partly checked") << false << (enabled | QStyle::State_NoChange) << true << false << false;
    QTest::newRow("hovered") << false << (enabled | QStyle::State_MouseOver) << true << false << true;
    QTest::newRow("hovered, disabled") << false << int(QStyle::State_MouseOver) << true << false << false;
    // In a menu the box is left out and only the mark may show, so an unchecked item leaves the
    // sampled points transparent.
    QTest::newRow("checked in a menu") << true << (enabled | QStyle::State_On) << false << true << false;
    QTest::newRow("unchecked in a menu") << true << enabled << false << false << false;
}

void tst_Drawers::checkBoxIndicator()
{
    QFETCH(bool, inMenu);
    QFETCH(int, state);
    QFETCH(bool, boxDrawn);
    QFETCH(bool, markDrawn);
    QFETCH(bool, hoverFill);
    QMenu menu;
    QCheckBox box;
    // The cast gives the conditional a common type, since QMenu* and QCheckBox* do not convert to
    // each other.
    const QWidget* widget = inMenu ? static_cast<QWidget*>(&menu) : &box;
    const MPalette* palette = MPalette::instance(widget);
    QStyleOption option;
    option.rect = QRect(0, 0, 28, 28);
    option.state = QStyle::State(state);
    const QImage image = paintPrimitive(QStyle::PE_IndicatorCheckBox, option, widget, QSize(28, 28));
    // Pixel (0, 0) belongs to the box's edge and (2, 2) to its fill, so both parts are checked.
    QCOMPARE(image.pixelColor(0, 0).alpha() != 0, boxDrawn);
    QCOMPARE(image.pixelColor(2, 2).alpha() != 0, boxDrawn);
    if (boxDrawn) {
        const QColor fill = image.pixelColor(2, 2);
        // sameRgb() ignores alpha, so a hover colour of the wrong opacity is caught by the
        // separate comparison.
        QCOMPARE(sameRgb(fill, palette->highlightHover) && fill.alpha() == palette->highlightHover.alpha(), hoverFill);
    }
    // The mark crosses the middle of the box.
    const QColor middle = image.pixelColor(14, 18);
    // With a box the mark has to differ from the fill, in a menu from full transparency; measured
    // by alpha alone, the fill would pass for a mark.
    const QColor blank = boxDrawn ? image.pixelColor(2, 2) : QColor(Qt::transparent);
    QCOMPARE(middle != blank, markDrawn);
}

void tst_Drawers::markColourFollowsTheState_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("colour");
    // A point well inside the mark of a 28-px check box and inside the dot of a radio button.
    const QPoint checkMark(14, 18);
    const QPoint dot(14, 14);
    const int on = QStyle::State_On;
    const int enabled = QStyle::State_Enabled | on;
    const int selected = QStyle::State_Selected | enabled;
    for (const auto& [name, element, inside] : { std::tuple { "check box", QStyle::PE_IndicatorCheckBox, checkMark },
             std::tuple { "radio button", QStyle::PE_IndicatorRadioButton, dot } }) {
        QTest::addRow("%s, enabled", name) << int(element) << inside << enabled << "text 0";
        QTest::addRow("%s, disabled", name) << int(element) << inside << on << "text 2";
        // Selection decides before the enabled state: the mark takes the highlighted text colour
        // with or without State_Enabled.
        QTest::addRow("%s, selected", name) << int(element) << inside << selected << "highlighted text";
        QTest::addRow("%s, selected and disabled", name)
            << int(element) << inside << int(QStyle::State_Selected | on) << "highlighted text";
    }
}

void tst_Drawers::markColourFollowsTheState()
{
    QFETCH(int, element);
    QFETCH(QPoint, inside);
    QFETCH(int, state);
    QFETCH(QString, colour);
    // In a menu only the mark is drawn, so its pixels are its own colour.
    QMenu menu;
    const MPalette* palette = MPalette::instance(&menu);
    // Stands for "text 0"; the two other names used in the rows replace it below.
    QColor expected = palette->text(0);
    if (colour == QLatin1String("text 2"))
        expected = palette->text(2);
    else if (colour == QLatin1String("highlighted text"))
        expected = palette->qpalette().color(QPalette::Current, QPalette::HighlightedText);
    QStyleOption option;
    option.rect = QRect(0, 0, 28, 28);
    option.state = QStyle::State(state);
    const QColor painted = paintPrimitive(QStyle::PrimitiveElement(element), option, &menu, QSize(28, 28)).pixelColor(inside);
    // The image stores colours multiplied by alpha in 8 bits, so a translucent colour can come
    // back slightly off: at alpha 128, a red of 101 is stored as 51 and read as 102. The tolerance
    // of 3 absorbs this.
    QVERIFY2(sameRgb(painted, expected, 3) && std::abs(painted.alpha() - expected.alpha()) <= 3,
        qPrintable(painted.name(QColor::HexArgb) + QLatin1String(" instead of ") + expected.name(QColor::HexArgb)));
}

void tst_Drawers::menuLabelsAlign()
{
    QMenu menu;
    // Both labels begin with H, so their first ink lies equally far from the start of the text and
    // the two columns can be compared.
    QAction* checkable = menu.addAction(QStringLiteral("Hello"));
    checkable->setCheckable(true);
    QAction* plain = menu.addAction(QStringLiteral("Hat"));
    menu.resize(menu.sizeHint());
    QImage image(menu.size(), QImage::Format_ARGB32_Premultiplied);
    menu.render(&image);
    const QColor background = MPalette::instance(&menu)->qpalette().color(QPalette::Window);
    // The inset of 2 pixels on each side keeps ink at the item's border from being taken for the
    // label.
    const int first = leftmostInk(image, menu.actionGeometry(checkable).adjusted(2, 2, -2, -2), background);
    const int second = leftmostInk(image, menu.actionGeometry(plain).adjusted(2, 2, -2, -2), background);
    // Shows that the mark column is kept, and also rules out -1 for both labels, which would pass
    // the comparison below.
    QVERIFY(first > DpiInfo(&menu).dipToLogicalX(16));
    QCOMPARE(first, second);
}

void tst_Drawers::plainMenuHasNoMarkColumn()
{
    // Neither a checkable item nor an icon: no empty column before the labels.
    QMenu plain;
    plain.addAction(QStringLiteral("Hello"));
    QMenu marked;
    // An unchecked item is enough: being checkable is what opens the column.
    marked.addAction(QStringLiteral("Hello"))->setCheckable(true);
    int left[2] = {};
    int index = 0;
    for (QMenu* menu : { &plain, &marked }) {
        menu->resize(menu->sizeHint());
        QImage image(menu->size(), QImage::Format_ARGB32_Premultiplied);
        menu->render(&image);
        const QColor background = MPalette::instance(menu)->qpalette().color(QPalette::Window);
        left[index++] = leftmostInk(image, menu->actionGeometry(menu->actions().constFirst()).adjusted(2, 2, -2, -2), background);
    }
    const int column = DpiInfo(&plain).dipToLogicalX(16);
    // The plain label starts inside the first 16 dip, so no column can precede it. The marked
    // label and the marked menu's width must both grow by exactly that column: at one pixel per
    // dip, a plain label at 8 means a marked one at 24.
    QVERIFY2(left[0] < column, qPrintable(QString::number(left[0])));
    QCOMPARE(left[1] - left[0], column);
    QCOMPARE(marked.sizeHint().width() - plain.sizeHint().width(), column);
}

void tst_Drawers::menuSeparatorIsOneDevicePixel()
{
    QMenu menu;
    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    option.menuItemType = QStyleOptionMenuItem::Separator;
    option.rect = QRect(0, 0, 60, 9);
    // At a ratio of 2 the image has 120 by 18 device pixels for the same 60 by 9 logical ones, and
    // a separator one logical pixel thick would ink two rows.
    const double ratio = menu.devicePixelRatio();
    QImage image(int(60 * ratio), int(9 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        installedStyle()->drawControl(QStyle::CE_MenuItem, &option, &painter, &menu);
    }
    int inkedRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(image.width() / 2, y).alpha() != 0)
            ++inkedRows;
    }
    QCOMPARE(inkedRows, 1);
}

void tst_Drawers::scrollBarThumb_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("thicknessInDip");
    QTest::newRow("at rest") << false << false << 5;
    QTest::newRow("hovered") << false << true << 8;
    // A bar the toolkit did not make looks the same.
    QTest::newRow("plain bar at rest") << true << false << 5;
    QTest::newRow("plain bar hovered") << true << true << 8;
}

void tst_Drawers::scrollBarThumb()
{
    QFETCH(bool, plain);
    QFETCH(bool, hovered);
    QFETCH(int, thicknessInDip);
    QWidget window;
    auto* bar = plain ? new QScrollBar(Qt::Vertical, &window) : new MScrollBar(Qt::Vertical, &window);
    bar->resize(DpiInfo(bar).dipToLogicalX(MScrollBar::ThicknessInDip), 200);
    bar->setRange(0, 100);
    bar->setPageStep(20);
    bar->resize(bar->width(), 200);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 100;
    option.pageStep = 20;
    // QScrollBar keeps initStyleOption() protected, so a plain bar relies on the values set by
    // hand above, while the toolkit's bar fills the option itself.
    if (auto* toolkitBar = qobject_cast<MScrollBar*>(bar))
        toolkitBar->initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    // Set after initStyleOption(), so that the row decides about hover without a real pointer.
    option.state.setFlag(QStyle::State_MouseOver, hovered);
    QImage image = transparentImage(bar->width(), 200);
    {
        QPainter painter(&image);
        installedStyle()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
    }
    // The style reports this rectangle for the same option it has just painted, so the painted
    // thumb is checked against its hit area.
    const QRect thumb = installedStyle()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const int row = thumb.center().y();
    int inked = 0;
    for (int x = 0; x < image.width(); ++x) {
        // An alpha of 8 or less is taken for smoothing and left out of the width.
        if (image.pixelColor(x, row).alpha() > 8)
            ++inked;
    }
    // A translucent thumb in the palette's text colour, never a solid bar; the
    // toolkit's bar brings the colour of its own hover in its option.
    const QColor thumbColour = plain ? MScrollBar::thumbColor(MScrollBar::surfaceOf(bar), hovered) : option.palette.color(QPalette::Button);
    QCOMPARE(image.pixelColor(image.width() / 2, row), thumbColour);
    // The thumb cannot be wider than the bar. One pixel of slack in the check below covers its
    // smoothed sides.
    const int expected = std::min(DpiInfo(bar).dipToLogicalX(thicknessInDip), bar->width());
    QVERIFY2(std::abs(inked - expected) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(inked).arg(expected)));
    // No track: nothing beyond the thumb's ends.
    QVERIFY(isBlank(image, QRect(0, thumb.bottom() + 2, image.width(), 200 - thumb.bottom() - 2)));
}

void tst_Drawers::scrollBarWithoutThumbDrawsNothing()
{
    QWidget window;
    auto* bar = new MScrollBar(Qt::Vertical, &window);
    bar->setRange(0, 100);
    bar->resize(bar->width(), 200);
    QStyleOptionSlider option;
    bar->initStyleOption(&option);
    // The thumb's sub-control is left out while the groove and a line button are requested:
    // neither may paint anything.
    option.subControls = QStyle::SC_ScrollBarGroove | QStyle::SC_ScrollBarAddLine;
    QImage image = transparentImage(bar->width(), 200);
    {
        QPainter painter(&image);
        installedStyle()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
    }
    QVERIFY(isBlank(image, image.rect()));
}

namespace {

// QSlider::initStyleOption() is protected, so the option is built from public getters. The
// rectangle is fixed at 200 by 30 whatever the slider's own size; painting and the handle lookup
// in sliderTicks() both use it and so agree on the geometry.
QStyleOptionSlider sliderOption(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.rect = QRect(0, 0, 200, 30);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderValue = option.sliderPosition = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.subControls = QStyle::SC_All;
    return option;
}

QImage paintedSlider(QSlider* slider)
{
    const QStyleOptionSlider option = sliderOption(slider);
    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    // On opaque white, ink shows as a lower red value, and grey can be told from the accent by its
    // channels.
    image.fill(Qt::white);
    QPainter painter(&image);
    installedStyle()->drawComplexControl(QStyle::CC_Slider, &option, &painter, slider);
    return image;
}

} // namespace

void tst_Drawers::sliderTicks()
{
    QSlider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.setValue(5);
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setTickInterval(3);
    const QImage image = paintedSlider(&slider);
    const DpiInfo dpi(&slider);
    // A row crossed by the ticks but not by the groove.
    const int grooveTop = (30 - dpi.dipToLogicalX(4)) / 2;
    // At one pixel per dip the groove is 4 high and starts at row 13, so this is row 12.
    const int row = grooveTop - 1;
    const QStyleOptionSlider option = sliderOption(&slider);
    const QRect handle = installedStyle()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < 200; ++x) {
        // Handle pixels are skipped because they would count as a tick. Neighbouring dark columns
        // form one run, so a tick two pixels wide still counts once.
        const bool ink = !handle.contains(x, row) && image.pixelColor(x, row).red() < 250;
        if (ink && !inRun)
            ++runs;
        inRun = ink;
    }
    // Two inner ticks and the two end ticks; none hides under the handle at 5.
    QCOMPARE(runs, 4);
}

void tst_Drawers::sliderAccentBeforeTheHandle()
{
    QSlider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.setValue(5);
    const int row = 15;
    // Value 5 of 0 to 10 puts the handle near column 100, so column 10 lies before it and column
    // 190 after it, and row 15 runs along the groove.
    const QImage middle = paintedSlider(&slider);
    QVERIFY(middle.pixelColor(10, row).blue() > 200 && middle.pixelColor(10, row).red() < 100);
    QVERIFY(sameRgb(middle.pixelColor(190, row),
        QColor(middle.pixelColor(190, row).red(), middle.pixelColor(190, row).red(), middle.pixelColor(190, row).red())));
    // At the minimum the handle sits at the left end, so column 100 shows the plain groove: red
    // above 150 rules out the accent and blue below 250 the white background.
    slider.setValue(0);
    const QImage atMinimum = paintedSlider(&slider);
    QVERIFY(atMinimum.pixelColor(100, row).blue() < 250 && atMinimum.pixelColor(100, row).red() > 150);
}

void tst_Drawers::listSelectionAndChecks()
{
    QListWidget list;
    QTreeWidget tree;
    MPalette dark;
    dark.setDarkColors(QColor(0x80, 0x80, 0x80));
    QListWidget darkList;
    dark.setInstanceOn(&darkList);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 16);
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    // Captures option by reference, so a later change to option.state applies to the next call.
    const auto fillOf = [&option](const QWidget* widget) {
        return paintPrimitive(QStyle::PE_PanelItemViewItem, option, widget, QSize(40, 16)).pixelColor(20, 8);
    };
    // The selection colour, opaque, on which the row's white text reads.
    QCOMPARE(fillOf(&list), MPalette::instance(&list)->qpalette().color(QPalette::Highlight));
    QCOMPARE(fillOf(&darkList), dark.highlight);
    // Other views keep the platform's selection.
    QVERIFY(fillOf(&tree) != fillOf(&list));
    option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
    QCOMPARE(fillOf(&list).alpha(), MPalette::instance(&list)->highlightHover.alpha());
    // State_Enabled is missing: a disabled selected row must not get the opaque fill, even under
    // the pointer.
    option.state = QStyle::State_MouseOver | QStyle::State_Selected;
    QVERIFY(fillOf(&list).alpha() != 255);

    // Only a checked item gets an indicator, in the text colour.
    QStyleOptionViewItem check;
    check.rect = QRect(0, 0, 16, 16);
    // The option is not filled from a widget, so its palette is set here; the expected mark
    // colours are read from the same palette.
    check.palette = MPalette::instance(&list)->qpalette();
    check.state = QStyle::State_Off;
    QVERIFY(isBlank(paintPrimitive(QStyle::PE_IndicatorItemViewItemCheck, check, &list, QSize(16, 16)), QRect(0, 0, 16, 16)));
    check.state = QStyle::State_NoChange;
    QVERIFY(isBlank(paintPrimitive(QStyle::PE_IndicatorItemViewItemCheck, check, &list, QSize(16, 16)), QRect(0, 0, 16, 16)));
    check.state = QStyle::State_On;
    const QImage mark = paintPrimitive(QStyle::PE_IndicatorItemViewItemCheck, check, &list, QSize(16, 16));
    QVERIFY(!isBlank(mark, QRect(0, 0, 16, 16)));
    QVERIFY(sameRgb(mark.pixelColor(6, 11), check.palette.color(QPalette::Text), 3));
    // On a selected row the mark has to switch to the highlighted text colour, sampled at the same
    // point as above.
    check.state = QStyle::State_On | QStyle::State_Selected;
    QVERIFY(sameRgb(paintPrimitive(QStyle::PE_IndicatorItemViewItemCheck, check, &list, QSize(16, 16)).pixelColor(6, 11),
        check.palette.color(QPalette::HighlightedText), 3));
}

TALVORA_TEST_CLASS(tst_Drawers)

#include "tst_drawers.moc"
