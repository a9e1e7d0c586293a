/*
 * Checks the look of the console's tables by painting cells into images and reading the pixels
 * back. Most tests build a Fixture, fill its one-cell model through the item roles, paint with a
 * StyledItemDelegate or CustomDrawItemDelegate and compare colours or ink positions. Others
 * inspect the style option, the text cutting, or the whole view with its headers and scroll bars.
 * Colour checks use tolerances or contrast ratios where antialiasing blends the text with its
 * background.
 */
#include "test_support/testrunner.h"
#include "view_commons/styleditemdelegate.h"
#include "view_commons/styledtableview.h"

#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTest>

// The shared table look: palette on the view and headers, the translucent
// selection over the model's background, and the custom-drawn icon column.
class tst_StyledTableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsPaletteChangesOfItsPalette();
    void scrollBarsLieOverTheRows();
    void styleOptionHasNoFocusNoWrapAndPaletteSelection_data();
    void styleOptionHasNoFocusNoWrapAndPaletteSelection();
    void selectionCoversTheModelBackground_data();
    void selectionCoversTheModelBackground();
    void customDrawnTextStartsAfterTheDecoration_data();
    void customDrawnTextStartsAfterTheDecoration();
    void longTextsAreCutButStillElided_data();
    void longTextsAreCutButStillElided();
    void outsideTextStaysInItsCellOnOneLine_data();
    void outsideTextStaysInItsCellOnOneLine();
    void foregroundBrushColoursSelectedAndPlainRows_data();
    void foregroundBrushColoursSelectedAndPlainRows();
    void linkColourReadsOnTheSelection_data();
    void linkColourReadsOnTheSelection();
    void linkColourReadsOnAColouredRow_data();
    void linkColourReadsOnAColouredRow();
    void linkColourReadsOnASelectedRowOfTheTable_data();
    void linkColourReadsOnASelectedRowOfTheTable();

private:
    // The host is declared first and so destroyed last. It owns the view as its child, which means
    // that the view outlives the model and the palette here.
    struct Fixture
    {
        Fixture()
        {
            palette.setLightColors(QColor(0x80, 0x80, 0x80));
            // This must come before the view is made: the view's constructor looks up the palette
            // for itself, connects to its changed signal and keeps to it from then on.
            palette.setInstanceOn(&host);
            view = new StyledTableView(&host);
            model.setRowCount(1);
            model.setColumnCount(1);
            view->setModel(&model);
        }
        QWidget host;
        MPalette palette;
        StyledTableView* view;
        QStandardItemModel model;
    };

    // One cell of 120 x 24 drawn on white by the delegate.
    static QImage paintCell(const QStyledItemDelegate& delegate, StyledTableView* view, const QModelIndex& index, bool selected)
    {
        QImage image(120, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.widget = view;
        option.rect = image.rect();
        // The focus flag is set on purpose, so that a focus rectangle would show up in the image
        // if the delegate let it through.
        option.state |= QStyle::State_Enabled | QStyle::State_HasFocus;
        if (selected)
            option.state |= QStyle::State_Selected;
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        return image;
    }

    // Compares channel by channel. The default tolerance of 3 absorbs rounding when colours are
    // blended, and alpha is ignored.
    static bool near(const QColor& a, const QColor& b, int tolerance = 3)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance && qAbs(a.blue() - b.blue()) <= tolerance;
    }

    // The pixel of the cell that stands out most from its background: the text's ink.
    static QColor mostContrastingInk(const QImage& image, const QColor& background)
    {
        // Starting from the background itself gives a contrast of 1, the lowest there is, so any
        // differing luminance wins. A cell without text returns the background, which then fails
        // the contrast checks.
        QColor ink = background;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (ColorUtil::contrastRatio(c, background) > ColorUtil::contrastRatio(ink, background))
                    ink = c;
            }
        }
        return ink;
    }

    // The first column that holds a pixel far from both background colours.
    static int firstInkColumn(const QImage& image, const QColor& background)
    {
        // Columns are the outer loop, so the first hit is the leftmost one. A pixel counts as ink
        // when one channel differs from the background by more than 60, which skips faint
        // antialiased edges.
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (!near(image.pixelColor(x, y), background, 60))
                    return x;
            }
        }
        // Without any ink the result lies below every minimum start, so an empty cell fails the
        // test.
        return -1;
    }
};

void tst_StyledTableView::followsPaletteChangesOfItsPalette()
{
    Fixture f;
    QCOMPARE(f.view->palette().color(QPalette::Base), f.palette.qpalette().color(QPalette::Base));
    // Nothing calls updateAppearance() here. The new colours have to reach the view and both
    // headers through the palette's changed signal.
    f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    const QPalette dark = f.palette.qpalette();
    for (const QWidget* widget : { static_cast<QWidget*>(f.view), static_cast<QWidget*>(f.view->horizontalHeader()),
             static_cast<QWidget*>(f.view->verticalHeader()) }) {
        QCOMPARE(widget->palette().color(QPalette::Base), dark.color(QPalette::Base));
        QCOMPARE(widget->palette().color(QPalette::Text), dark.color(QPalette::Text));
    }
}

void tst_StyledTableView::scrollBarsLieOverTheRows()
{
    // The platform's bars would take a column of their own, dark on a dark palette.
    Fixture f;
    // Far more rows and columns than 300 x 200 pixels can show, so that both scroll bars are
    // needed.
    f.model.setRowCount(200);
    f.model.setColumnCount(20);
    f.host.resize(300, 200);
    f.view->resize(300, 200);
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QVERIFY(qobject_cast<MScrollBar*>(f.view->verticalScrollBar()) != nullptr);
    QVERIFY(qobject_cast<MScrollBar*>(f.view->horizontalScrollBar()) != nullptr);
    // The full width beside the row numbers, the full height below the column titles.
    const int frames = 2 * f.view->frameWidth();
    // The layout may settle after the window is exposed, so the width is retried. A bar with a
    // strip of its own would make the viewport narrower than the view less its frames and row
    // numbers.
    QTRY_COMPARE(f.view->viewport()->width(), f.view->width() - frames - f.view->verticalHeader()->width());
    QCOMPARE(f.view->viewport()->height(), f.view->height() - frames - f.view->horizontalHeader()->height());
}

void tst_StyledTableView::styleOptionHasNoFocusNoWrapAndPaletteSelection_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_StyledTableView::styleOptionHasNoFocusNoWrapAndPaletteSelection()
{
    QFETCH(bool, dark);
    Fixture f;
    if (dark)
        f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    f.model.setData(f.model.index(0, 0), QStringLiteral("word"));
    f.model.setData(f.model.index(0, 0), QBrush(Qt::red), Qt::BackgroundRole);

    // The using declaration makes the protected initStyleOption() callable from the test, and the
    // second one inherits the constructor.
    struct Probe : StyledItemDelegate
    {
        using StyledItemDelegate::initStyleOption;
        using StyledItemDelegate::StyledItemDelegate;
    } probe(nullptr);
    QStyleOptionViewItem option;
    option.widget = f.view;
    // Focus and wrapping are switched on beforehand, so the checks below prove that the delegate
    // removes them and not just that they were never set.
    option.state = QStyle::State_HasFocus | QStyle::State_Enabled;
    option.features = QStyleOptionViewItem::WrapText;
    probe.initStyleOption(&option, f.model.index(0, 0));

    QVERIFY(!option.state.testFlag(QStyle::State_HasFocus));
    QVERIFY(!option.features.testFlag(QStyleOptionViewItem::WrapText));
    QVERIFY(option.showDecorationSelected);
    // The model's red must not reach the style through the option.
    // selectionCoversTheModelBackground() checks that the model's background still shows in the
    // painted cell.
    QCOMPARE(option.backgroundBrush.style(), Qt::NoBrush);
    // The palette's one selection, active or not, with its white text.
    QCOMPARE(option.palette.color(QPalette::Inactive, QPalette::Highlight), f.palette.highlight);
    // The inactive and the active group hold the same highlight, so a selected row keeps its
    // colour when the window loses focus.
    QCOMPARE(option.palette.color(QPalette::Active, QPalette::Highlight), f.palette.highlight);
    QCOMPARE(option.palette.color(QPalette::HighlightedText), QColor(Qt::white));
}

void tst_StyledTableView::selectionCoversTheModelBackground_data()
{
    QTest::addColumn<bool>("customDrawn");
    QTest::newRow("style-drawn column") << false;
    QTest::newRow("custom-drawn column") << true;
}

void tst_StyledTableView::selectionCoversTheModelBackground()
{
    QFETCH(bool, customDrawn);
    Fixture f;
    const QColor background(200, 40, 40);
    f.model.setData(f.model.index(0, 0), QBrush(background), Qt::BackgroundRole);
    StyledItemDelegate styled(nullptr);
    CustomDrawItemDelegate custom(nullptr);
    // The cast gives both branches the type of the base class, so the reference binds to the
    // chosen delegate itself. A copy would not be possible, as QObjects cannot be copied.
    const QStyledItemDelegate& delegate = customDrawn ? static_cast<const QStyledItemDelegate&>(custom) : styled;

    const QImage plain = paintCell(delegate, f.view, f.model.index(0, 0), false);
    // The middle of the 120 x 24 cell. The model has no text here, so the pixel is plain
    // background.
    QVERIFY(near(plain.pixelColor(60, 12), background));
    const QImage selected = paintCell(delegate, f.view, f.model.index(0, 0), true);
    // The highlight itself is expected, to within 3 per channel, and not a mixture with the red
    // beneath it.
    const QColor expected = f.palette.highlight;
    QVERIFY2(
        near(selected.pixelColor(60, 12), expected), qPrintable(selected.pixelColor(60, 12).name() + " instead of " + expected.name()));
}

void tst_StyledTableView::customDrawnTextStartsAfterTheDecoration_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<int>("minimumStart");
    QTest::addColumn<int>("maximumStart");
    // 72 dpi images: a dip is a pixel. Icon 1 + 16 wide, then 3 of spacing.
    QTest::newRow("no icon") << false << 0 << 3;
    // The text begins at 1 + 16 + 3 = 20 at the earliest. The 3 pixels above that leave room for
    // the first letter's side bearing and its faint edge.
    QTest::newRow("16 px icon") << true << 20 << 23;
}

void tst_StyledTableView::customDrawnTextStartsAfterTheDecoration()
{
    QFETCH(bool, withIcon);
    QFETCH(int, minimumStart);
    QFETCH(int, maximumStart);
    Fixture f;
    f.model.setData(f.model.index(0, 0), QStringLiteral("Wide text that never fits in the cell"));
    if (withIcon) {
        QPixmap icon(16, 16);
        // White is the colour the image starts with, so the icon is not taken for ink and the
        // first ink found is the text's.
        icon.fill(Qt::white);
        f.model.setData(f.model.index(0, 0), icon, Qt::DecorationRole);
    }
    CustomDrawItemDelegate delegate(nullptr);
    const QImage image = paintCell(delegate, f.view, f.model.index(0, 0), false);
    // The icon starts one pixel in from the left, so the corner pixel shows the background with or
    // without it.
    const QColor base = image.pixelColor(0, 0);
    const int start = firstInkColumn(image, base);
    QVERIFY2(start >= minimumStart && start <= maximumStart, qPrintable(QString::number(start)));
    // Elided to the cell: nothing is drawn in the last pixels, no wrapping onto a second line.
    const QFontMetrics metrics(f.view->font());
    // This secures the premise: the whole text is wider than the 120 pixels of the image, so it
    // cannot have been drawn uncut.
    QVERIFY(metrics.horizontalAdvance(f.model.index(0, 0).data().toString()) > image.width());
}

void tst_StyledTableView::longTextsAreCutButStillElided_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << QStringLiteral("short") << 200 << false;
    // Narrow and wide letters pull the cut in opposite directions. Many more of the letter i fit
    // in 120 pixels than of W, so a cut that suits the one could leave too few or needlessly many
    // of the other.
    QTest::newRow("narrow letters") << QString(400, QLatin1Char('i')) << 120 << true;
    QTest::newRow("wide letters") << QString(400, QLatin1Char('W')) << 120 << true;
    QTest::newRow("5000-letter word") << QString(5000, QLatin1Char('m')) << 300 << true;
    // With no width at all even three letters are shortened.
    QTest::newRow("zero width") << QStringLiteral("abc") << 0 << true;
}

void tst_StyledTableView::longTextsAreCutButStillElided()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, cut);
    // All measuring goes through this one metrics object, so the comparisons hold even when the
    // named font is missing and Qt substitutes another.
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
    const QString result = StyledItemDelegate::textCutToFit(text, metrics, width, Qt::ElideRight);
    QCOMPARE(result.size() < text.size(), cut);
    // The cut may take characters from the end but must not alter or add any, not even an
    // ellipsis: that is left to the eliding step.
    QVERIFY(text.startsWith(result));
    // Elided from the cut text, the cell shows what it would show of the whole text.
    QCOMPARE(metrics.elidedText(result, Qt::ElideRight, width), metrics.elidedText(text, Qt::ElideRight, width));
    // Middle elision also shows the end of the text, which a cut would lose, so the text comes
    // back whole.
    QCOMPARE(StyledItemDelegate::textCutToFit(text, metrics, width, Qt::ElideMiddle), text);
}

namespace {

// The ways a text gets into a cell: drawn by the styled delegate, by the same one beside an icon,
// and by the custom-drawing one. Each must contain outside text by itself.
enum class CellPath
{
    Styled,
    StyledWithIcon,
    CustomDrawn,
};

} // namespace

// Lets the test table carry the enum in a column. The macro specialises a Qt template and so has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CellPath)

void tst_StyledTableView::outsideTextStaysInItsCellOnOneLine_data()
{
    QTest::addColumn<CellPath>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sameAs");
    // All the accents (U+0301) belong to the one letter, so the text is a single character wide
    // but its marks can pile up far beyond the row.
    const QString stacked = QStringLiteral("a") + QString(10000, QChar(0x0301));
    const QString mark = QString(QChar(OutsideText::LineBreakMark));
    const QList<std::pair<const char*, CellPath>> paths { { "text", CellPath::Styled }, { "text with an icon", CellPath::StyledWithIcon },
        { "custom-drawn", CellPath::CustomDrawn } };
    for (const auto& [name, path] : paths) {
        QTest::addRow("%s: 10000 combining marks on one letter", name) << path << stacked << QString();
        // A carriage return with its line feed counts as one break, so the text shows two marks
        // and not three. The expected string goes through the same delegate, so the images can be
        // compared exactly.
        QTest::addRow("%s: line breaks", name) << path << QStringLiteral("Anna\nBerg\r\nSales") << "Anna" + mark + "Berg" + mark + "Sales";
        // The bell character and the unpaired surrogate have no glyph to show, so each is spelled
        // out as its code in angle brackets.
        QTest::addRow("%s: controls and a lone surrogate", name)
            << path << QStringLiteral("A\u0007B") + QChar(0xD800) << QStringLiteral("A<U+0007>B<U+D800>");
    }
}

void tst_StyledTableView::outsideTextStaysInItsCellOnOneLine()
{
    QFETCH(CellPath, path);
    QFETCH(QString, text);
    QFETCH(QString, sameAs);
    Fixture f;
    StyledItemDelegate styled(nullptr);
    CustomDrawItemDelegate custom(nullptr);
    const QStyledItemDelegate& delegate = path == CellPath::CustomDrawn ? static_cast<const QStyledItemDelegate&>(custom) : styled;
    // A cell of 120 x 24 amid its neighbours, all of them white.
    const QRect cell(40, 48, 120, 24);
    // Paints one text into a fresh image. The test runs it for the outside text and again for its
    // readable equivalent, with the same icon, cell and delegate, so that the text is the one
    // difference.
    const auto paint = [&](const QString& shown) {
        f.model.setData(f.model.index(0, 0), shown);
        if (path == CellPath::StyledWithIcon) {
            QPixmap icon(16, 16);
            icon.fill(Qt::darkGreen);
            f.model.setData(f.model.index(0, 0), icon, Qt::DecorationRole);
        }
        // Larger than the cell, which leaves 40 pixels free at the left and right and 48 above and
        // below. The painter has no clip set here, so keeping inside the cell is up to the
        // delegate.
        QImage image(200, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.initFrom(f.view);
        option.widget = f.view;
        option.rect = cell;
        option.state |= QStyle::State_Enabled;
        QPainter painter(&image);
        delegate.paint(&painter, option, f.model.index(0, 0));
        return image;
    };
    const QImage image = paint(text);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // An exact comparison without tolerance: even a faint trace of ink in a neighbouring
            // cell counts.
            if (!cell.contains(x, y))
                QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white), qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
        }
    }
    // The rows with combining marks have no readable equivalent and stop at the check above.
    if (!sameAs.isEmpty())
        QCOMPARE(image, paint(sameAs));
}

void tst_StyledTableView::foregroundBrushColoursSelectedAndPlainRows_data()
{
    QTest::addColumn<bool>("customDrawn");
    QTest::addColumn<bool>("selected");
    QTest::newRow("style-drawn, plain") << false << false;
    QTest::newRow("style-drawn, selected") << false << true;
    QTest::newRow("custom-drawn, plain") << true << false;
    QTest::newRow("custom-drawn, selected") << true << true;
}

void tst_StyledTableView::foregroundBrushColoursSelectedAndPlainRows()
{
    QFETCH(bool, customDrawn);
    QFETCH(bool, selected);
    Fixture f;
    QFont font = f.view->font();
    // Large bold letters have strokes several pixels thick, so some pixels carry the full text
    // colour and not a blend with the background.
    font.setPixelSize(20);
    font.setBold(true);
    f.view->setFont(font);
    f.model.setData(f.model.index(0, 0), QStringLiteral("MMMM"));
    f.model.setData(f.model.index(0, 0), QBrush(QColor(0, 0, 255)), Qt::ForegroundRole);
    f.model.setData(f.model.index(0, 0), font, Qt::FontRole);
    StyledItemDelegate styled(nullptr);
    CustomDrawItemDelegate custom(nullptr);
    const QStyledItemDelegate& delegate = customDrawn ? static_cast<const QStyledItemDelegate&>(custom) : styled;
    const QImage image = paintCell(delegate, f.view, f.model.index(0, 0), selected);
    // The model's colour on a plain row; the selection's white on a selected one.
    const QColor surface = image.pixelColor(image.width() - 1, 0);
    const QColor ink = mostContrastingInk(image, surface);
    // On a selected row the model's blue must give way to near white in all three channels. On a
    // plain row it must remain clearly blue, with limits loose enough for antialiasing.
    if (selected)
        QVERIFY2(ink.red() > 240 && ink.green() > 240 && ink.blue() > 240, qPrintable(ink.name()));
    else
        QVERIFY2(ink.blue() > 150 && ink.red() < 90 && ink.green() < 110, qPrintable(ink.name()));
}

void tst_StyledTableView::linkColourReadsOnTheSelection_data()
{
    QTest::addColumn<bool>("customDrawn");
    QTest::addColumn<bool>("dark");
    QTest::newRow("style-drawn, light") << false << false;
    QTest::newRow("style-drawn, dark") << false << true;
    QTest::newRow("custom-drawn, light") << true << false;
    QTest::newRow("custom-drawn, dark") << true << true;
}

void tst_StyledTableView::linkColourReadsOnTheSelection()
{
    QFETCH(bool, customDrawn);
    QFETCH(bool, dark);
    Fixture f;
    if (dark)
        f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    f.view->updateAppearance();
    QFont font = f.view->font();
    font.setPixelSize(20);
    font.setBold(true);
    const QColor link = f.palette.link;
    f.model.setData(f.model.index(0, 0), QStringLiteral("MMMM"));
    f.model.setData(f.model.index(0, 0), QBrush(link), Qt::ForegroundRole);
    f.model.setData(f.model.index(0, 0), font, Qt::FontRole);
    // The cell's own background: the view's.
    f.model.setData(f.model.index(0, 0), QBrush(f.view->palette().color(f.view->backgroundRole())), Qt::BackgroundRole);
    StyledItemDelegate styled(nullptr);
    CustomDrawItemDelegate custom(nullptr);
    const QStyledItemDelegate& delegate = customDrawn ? static_cast<const QStyledItemDelegate&>(custom) : styled;
    const QImage image = paintCell(delegate, f.view, f.model.index(0, 0), true);
    const QColor selection = image.pixelColor(image.width() - 1, 0);
    const QColor ink = mostContrastingInk(image, selection);
    const double best = ColorUtil::contrastRatio(ink, selection);
    // Measured on the painted pixels, so the requirement covers what is seen and not just the
    // colours that the delegate picked.
    QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(ink.name(), selection.name()).arg(best)));
    // The corner must be exactly the highlight, or the contrast above would have been measured
    // against another colour.
    QCOMPARE(selection, f.palette.highlight);
}

void tst_StyledTableView::linkColourReadsOnAColouredRow_data()
{
    QTest::addColumn<bool>("customDrawn");
    QTest::addColumn<QColor>("background");
    // A colour of the model's own, light and dark.
    QTest::newRow("style-drawn, light green") << false << QColor(186, 239, 186);
    // The same link colour is tried on a light and a dark green, so one fixed adjustment cannot
    // serve both: it has to be darkened on the one and lightened on the other.
    QTest::newRow("style-drawn, dark green") << false << QColor(27, 114, 27);
    QTest::newRow("custom-drawn, dark green") << true << QColor(27, 114, 27);
}

void tst_StyledTableView::linkColourReadsOnAColouredRow()
{
    QFETCH(bool, customDrawn);
    QFETCH(QColor, background);
    Fixture f;
    QFont font = f.view->font();
    font.setPixelSize(20);
    font.setBold(true);
    f.model.setData(f.model.index(0, 0), QStringLiteral("MMMM"));
    // Red is 0x41 = 65 and blue is 0xD9 = 217, a lead of 152 for blue. The last check wants more
    // than 40 of it left, which black or white, with equal channels, would fail.
    f.model.setData(f.model.index(0, 0), QBrush(QColor(0x41, 0x9F, 0xD9)), Qt::ForegroundRole);
    f.model.setData(f.model.index(0, 0), font, Qt::FontRole);
    f.model.setData(f.model.index(0, 0), QBrush(background), Qt::BackgroundRole);
    StyledItemDelegate styled(nullptr);
    CustomDrawItemDelegate custom(nullptr);
    const QStyledItemDelegate& delegate = customDrawn ? static_cast<const QStyledItemDelegate&>(custom) : styled;
    // The cell is not selected, as a selected one would take the selection's text colour and leave
    // the link colour untested.
    const QImage image = paintCell(delegate, f.view, f.model.index(0, 0), false);
    const QColor ink = mostContrastingInk(image, background);
    QVERIFY2(ColorUtil::contrastRatio(ink, background) >= 4.4, qPrintable(ink.name() + " on " + background.name()));
    // Still the link's hue: darkened or lightened, not replaced.
    QVERIFY2(ink.blue() > ink.red() + 40, qPrintable(ink.name()));
}

void tst_StyledTableView::linkColourReadsOnASelectedRowOfTheTable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The whole table paints the row under the cell: the selection the link must
// read on is the view's row and the delegate's over it.
void tst_StyledTableView::linkColourReadsOnASelectedRowOfTheTable()
{
    QFETCH(bool, dark);
    Fixture f;
    if (dark)
        f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    f.view->updateAppearance();
    QFont font = f.view->font();
    font.setPixelSize(20);
    font.setBold(true);
    f.model.setData(f.model.index(0, 0), QStringLiteral("MMMM"));
    f.model.setData(f.model.index(0, 0), QBrush(f.palette.link), Qt::ForegroundRole);
    f.model.setData(f.model.index(0, 0), font, Qt::FontRole);
    // The view is larger than the 200 x 30 cell and its headers, so the cell lies in full inside
    // the grabbed viewport.
    f.view->resize(300, 120);
    f.view->setColumnWidth(0, 200);
    f.view->setRowHeight(0, 30);
    // Selects through the view, which then sets the selected state itself when it paints, unlike
    // paintCell(), where the test sets it.
    f.view->selectRow(0);
    const QImage image = f.view->viewport()->grab().toImage();
    const QRect cell = f.view->visualRect(f.model.index(0, 0));
    // One pixel is trimmed from each side, so that grid lines and neighbouring cells cannot be
    // picked as ink.
    const QImage cellImage = image.copy(cell.adjusted(1, 1, -1, -1));
    // The four letters end well before the right edge of the 200 pixel column, so this pixel shows
    // the bare selection.
    const QColor selection = cellImage.pixelColor(cellImage.width() - 1, cellImage.height() / 2);
    const QColor ink = mostContrastingInk(cellImage, selection);
    QVERIFY2(ColorUtil::contrastRatio(ink, selection) >= 4.4, qPrintable(ink.name() + " on " + selection.name()));
}

TALVORA_TEST_CLASS(tst_StyledTableView)
#include "tst_styledtableview.moc"
