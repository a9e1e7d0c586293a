/*
 * Tests four small widgets by their visible result: layout numbers, sampled pixels, style options
 * and emitted signals. Expected sizes are computed through DpiInfo at run time instead of being
 * written as pixels, so the checks hold at other display scales. Pixel checks grab a widget into
 * an image and compare colours at points away from blended edges. The language tests share
 * process-wide state, the display language, which is put back after each test function so that a
 * failing test can't change the start of the next.
 */
#include "qtaux_widgets_middle/colorpickerbutton.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "qtaux_widgets_middle/selectdisplaylanguagewidget.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Scans the grabbed image row by row and stops at the first exact match. Alpha is left out of the
// comparison, and anti-aliased pixels are blends that don't match, so at least one pixel must be
// covered completely by the colour. Thin text in a very small font could fail here although its
// pen is right.
bool showsColor(QWidget* widget, const QColor& color)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

} // namespace

// The Q_OBJECT classes are declared in a .cpp, so the moc output has to be included at the end of
// the same file; without it their meta-objects would be missing at link time.
class tst_MGroupBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleAboveTheContent();
    void atLeastAsWideAsTheTitle();
    void titleFollowsThePalette();
};

void tst_MGroupBox::titleAboveTheContent()
{
    MGroupBox box(QStringLiteral("Proxy"), nullptr);
    auto* layout = new QVBoxLayout(&box);
    auto* content = new QLabel(QStringLiteral("Host"), &box);
    layout->addWidget(content);
    const int titleHeight = box.titleWidget()->sizeHint().height();
    // The top margin is what keeps a layout clear of the title: 2 dip plus the title's height
    // hint. With a 20 pixel title at scale 1 it is 22, and the other three sides stay 0.
    QCOMPARE(box.contentsMargins(), QMargins(0, DpiInfo(&box).dipToLogicalY(2) + titleHeight, 0, 0));
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.titleWidget()->geometry(), QRect(0, 0, 300, titleHeight));
    QVERIFY(content->y() >= titleHeight);
    QCOMPARE(box.titleWidget()->label()->text(), QStringLiteral("Proxy"));
    QVERIFY(box.titleWidget()->label()->font().bold());
    // A fresh QLabel gives the application's default font, so the test asks only for a larger
    // title and doesn't fix a point size.
    QVERIFY(box.titleWidget()->label()->font().pointSizeF() > QLabel().font().pointSizeF());

    // No title: the margin still leaves the title row.
    MGroupBox untitled(nullptr);
    QCOMPARE(untitled.contentsMargins().top(), DpiInfo(&untitled).dipToLogicalY(2) + untitled.titleWidget()->sizeHint().height());
    QVERIFY(untitled.titleWidget()->sizeHint().height() > 0);
}

void tst_MGroupBox::atLeastAsWideAsTheTitle()
{
    MGroupBox box(QStringLiteral("Events that show a notification in the corner of the screen"), nullptr);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(QStringLiteral("On"), &box));
    QVERIFY(box.sizeHint().width() >= box.titleWidget()->sizeHint().width());
    // The layout knows just the short "On" label. A box wider than the layout's own hint therefore
    // proves that the title takes part in the size hint; without that a long title would be cut
    // off.
    QVERIFY(box.sizeHint().width() > layout->sizeHint().width());
    box.setTitle(QStringLiteral("Log"));
    QCOMPARE(box.titleWidget()->label()->text(), QStringLiteral("Log"));
}

void tst_MGroupBox::titleFollowsThePalette()
{
    // Declared before the window so that it is destroyed after it: the window and its children use
    // this palette until they are gone.
    MPalette palette;
    QWidget window;
    palette.setInstanceOn(&window);
    auto* box = new MGroupBox(QStringLiteral("Sounds"), &window);
    box->resize(200, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MLabel* label = box->titleWidget()->label();
    QVERIFY(showsColor(label, palette.highlightStrong));
    // The change must reach the existing label. The pointer is compared below to rule out a
    // rebuilt title, and highlightStrong is read again because the new dark colours may have
    // changed it.
    palette.setDarkColors(QColor(0x40, 0x80, 0xC0));
    QCOMPARE(box->titleWidget()->label(), label);
    QVERIFY(showsColor(label, palette.highlightStrong));
}

class tst_MComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listUsesTheToolkitsBarsAndPalette();
    void listRowsLeaveRoomAroundTheirText();
};

void tst_MComboBox::listUsesTheToolkitsBarsAndPalette()
{
    MPalette palette;
    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QWidget window;
    palette.setInstanceOn(&window);
    auto* combo = new MComboBox(&window);
    combo->addItems({ QStringLiteral("Debug"), QStringLiteral("Info"), QStringLiteral("Warning") });
    QVERIFY(qobject_cast<MScrollBar*>(combo->view()->verticalScrollBar()) != nullptr);
    QVERIFY(qobject_cast<MScrollBar*>(combo->view()->horizontalScrollBar()) != nullptr);
    auto* delegate = dynamic_cast<MComboBoxDelegate*>(combo->itemDelegate());
    QVERIFY(delegate != nullptr);
    QCOMPARE(delegate->parent(), combo);
    QStyleOptionViewItem option;
    // Row 1 is an ordinary entry. The delegate is asked directly for its style option, so the list
    // needn't be opened to see which palette its rows are painted with.
    delegate->setupStyleOption(&option, combo->model()->index(1, 0));
    QCOMPARE(option.palette, palette.qpalette());
}

void tst_MComboBox::listRowsLeaveRoomAroundTheirText()
{
    QWidget window;
    auto* combo = new MComboBox(&window);
    combo->addItems({ QStringLiteral("Debug"), QStringLiteral("Info") });
    // At least 4 dip between a row's text and the next row or the list's edge.
    const int text = combo->view()->fontMetrics().height();
    // Twice 4 dip, once above and once below the text. A 16 pixel font at scale 1 needs a row of
    // at least 24. The hint is printed on failure because QVERIFY2 shows no values by itself.
    QVERIFY2(combo->view()->sizeHintForRow(0) >= text + 2 * DpiInfo(combo).dipToLogicalY(4),
        qPrintable(QString::number(combo->view()->sizeHintForRow(0))));
}

class tst_ColorPickerButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void swatchesAreExclusive();
    void checkedSwatchShowsAWhiteDot();
    void rimStandsOutFromThePage_data();
    void rimStandsOutFromThePage();
    void shownColour_data();
    void shownColour();
};

// The swatches are exclusive just by sharing a parent; no button group is set up here. The last
// click lands on the swatch that is already checked and must leave it checked, since otherwise a
// row could end with no colour chosen.
void tst_ColorPickerButton::swatchesAreExclusive()
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    QList<ColorPickerButton*> swatches;
    for (const QColor& color : { QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue) }) {
        swatches.append(new ColorPickerButton(color, &row));
        layout->addWidget(swatches.last());
    }
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QCOMPARE(swatches.first()->size(), DpiInfo(&row).dipToLogicalSize(20));
    QTest::mouseClick(swatches.at(0), Qt::LeftButton);
    QTest::mouseClick(swatches.at(2), Qt::LeftButton);
    QVERIFY(!swatches.at(0)->isChecked());
    QVERIFY(swatches.at(2)->isChecked());
    QTest::mouseClick(swatches.at(2), Qt::LeftButton);
    QVERIFY(swatches.at(2)->isChecked());
}

void tst_ColorPickerButton::checkedSwatchShowsAWhiteDot()
{
    const QColor teal(0x20, 0x90, 0x90);
    ColorPickerButton swatch(teal, nullptr);
    const QPoint centre = swatch.rect().center();
    QCOMPARE(swatch.grab().toImage().pixelColor(centre), teal);
    swatch.setChecked(true);
    const QImage checked = swatch.grab().toImage();
    QCOMPARE(checked.pixelColor(centre), QColor(Qt::white));
    // The dot is half the swatch across: a quarter in from each side.
    const int quarter = swatch.width() / 4;
    QCOMPARE(checked.pixelColor(quarter - 2, centre.y()), teal);
}

// The rows pair a swatch with the page behind it. The dark rows are the hard ones, because swatch
// and page are nearly equal there and the rim alone has to separate them.
void tst_ColorPickerButton::rimStandsOutFromThePage_data()
{
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<QColor>("page");
    QTest::newRow("light tint, light page") << QColor(0xE6, 0xC9, 0x7A) << QColor(0xF1, 0xF1, 0xF1);
    QTest::newRow("blue, light page") << QColor(0x5B, 0x8F, 0xD9) << QColor(0xF1, 0xF1, 0xF1);
    // A dark mode's tint is as dark as the page it is offered on.
    QTest::newRow("dark tint, dark page") << QColor(0x4B, 0x56, 0x67) << QColor(0x2C, 0x2C, 0x2C);
    QTest::newRow("darkest tint, dark page") << QColor(0x2E, 0x2A, 0x2C) << QColor(0x2C, 0x2C, 0x2C);
}

void tst_ColorPickerButton::rimStandsOutFromThePage()
{
    QFETCH(QColor, swatch);
    QFETCH(QColor, page);
    QWidget row;
    QPalette palette = row.palette();
    // Set on the parent before the button is made, so the button inherits the page colour as its
    // Window role. Auto-fill then paints that colour behind the button in the grab.
    palette.setColor(QPalette::Window, page);
    row.setPalette(palette);
    row.setAutoFillBackground(true);
    auto* button = new ColorPickerButton(swatch, &row);
    // The row is just as large as the button, which lies at its origin, so image coordinates are
    // also button coordinates.
    row.resize(button->size());
    const QImage image = row.grab().toImage();
    // The rim's middle, on the swatch's left edge.
    const QColor rim = image.pixelColor(1, button->height() / 2);
    QVERIFY2(ColorUtil::contrastRatio(rim, page) >= 3.0, qPrintable(rim.name()));
}

void tst_ColorPickerButton::shownColour_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("darkerSteps");
    QTest::newRow("plain") << false << false << 0;
    QTest::newRow("hovered") << true << false << 1;
    QTest::newRow("hovered and pressed") << true << true << 2;
}

// Hover and press are set through the widget attribute and setDown(), without mouse events, so the
// result doesn't depend on where the real pointer is.
void tst_ColorPickerButton::shownColour()
{
    QFETCH(bool, hovered);
    QFETCH(bool, pressed);
    QFETCH(int, darkerSteps);
    const QColor blue(0x30, 0x60, 0xD0);
    ColorPickerButton swatch(blue, nullptr);
    swatch.setSaturation(-20);
    swatch.setLightness(10);
    swatch.setAttribute(Qt::WA_UnderMouse, hovered);
    swatch.setDown(pressed);
    // The order matters: the filter is applied to the base colour first and the result is darkened
    // afterwards. Hovered and pressed means two separate steps of darker(110), about 1/1.21 of the
    // brightness, and not one step of darker(120).
    QColor expected = HslFilter(0, -20, 10, QColor()).apply(blue);
    for (int i = 0; i < darkerSteps; ++i)
        expected = expected.darker(110);
    QCOMPARE(swatch.shownColor(), expected);
}

class tst_SelectDisplayLanguageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void currentLanguageStartsSelected();
    void aLanguageNotOfferedSelectsNothing();
    void selectingEmitsOnce();
};

// Runs after each test function, also after a failed one. The display language is global, so a
// leftover German or French would decide which button the next chooser starts with.
void tst_SelectDisplayLanguageWidget::cleanup()
{
    Tr::setDisplayLanguage(Tr::English);
}

void tst_SelectDisplayLanguageWidget::currentLanguageStartsSelected()
{
    Tr::setDisplayLanguage(Tr::German);
    SelectDisplayLanguageWidget chooser({ Tr::English, Tr::Russian, Tr::German }, nullptr);
    QCOMPARE(chooser.selectedDisplayLanguage(), Tr::German);
    QCOMPARE(chooser.radioButtons().size(), 3);
    QCOMPARE(chooser.radioButtons().at(1)->text(), Tr::toLanguageName(Tr::Russian));
    // The button carries its language as an int property, which ties it to the enum value
    // independently of the text shown.
    QCOMPARE(chooser.radioButtons().at(1)->property("LanguageId").toInt(), int(Tr::Russian));
    QCOMPARE(chooser.radioButtons().at(1)->mode(), MCheckBox::RadioButton);
    QVERIFY(chooser.radioButtons().at(2)->isChecked());
}

void tst_SelectDisplayLanguageWidget::aLanguageNotOfferedSelectsNothing()
{
    Tr::setDisplayLanguage(Tr::French);
    SelectDisplayLanguageWidget chooser({ Tr::English, Tr::Russian, Tr::German }, nullptr);
    for (const MCheckBox* button : chooser.radioButtons())
        QVERIFY(!button->isChecked());
    // With no button checked the getter still returns a value, English. English is also the first
    // language offered, so this test doesn't tell a fixed fallback from the first entry.
    QCOMPARE(chooser.selectedDisplayLanguage(), Tr::English);
    QSignalSpy selected(&chooser, &SelectDisplayLanguageWidget::displayLanguageSelected);
    // Asking for a language without a button is ignored: no signal, and the selection stays as it
    // was.
    chooser.setSelectedDisplayLanguage(Tr::Chinese);
    QCOMPARE(selected.size(), 0);
    QCOMPARE(chooser.selectedDisplayLanguage(), Tr::English);
}

void tst_SelectDisplayLanguageWidget::selectingEmitsOnce()
{
    SelectDisplayLanguageWidget chooser({ Tr::English, Tr::Russian, Tr::German }, nullptr);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy selected(&chooser, &SelectDisplayLanguageWidget::displayLanguageSelected);
    // One click changes two buttons, checking German and unchecking English, but must be reported
    // as one selection.
    widget_input::click(chooser.radioButtons().at(2));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(chooser.selectedDisplayLanguage(), Tr::German);
    QVERIFY(!chooser.radioButtons().at(0)->isChecked());

    // Selecting from code emits as well, so the count goes from 1 to 2. A slot that calls this
    // setter has to expect the signal.
    chooser.setSelectedDisplayLanguage(Tr::Russian);
    QCOMPARE(selected.size(), 2);
    QCOMPARE(chooser.selectedDisplayLanguage(), Tr::Russian);
}

TALVORA_TEST_CLASS(tst_MGroupBox)
TALVORA_TEST_CLASS(tst_MComboBox)
TALVORA_TEST_CLASS(tst_ColorPickerButton)
TALVORA_TEST_CLASS(tst_SelectDisplayLanguageWidget)

#include "tst_smallcontrols.moc"
