/*
 * Tests the choice of font family and zoom, from the sorted step list up to the dialog. The zoom
 * widget joins a slider, a default button and a picker; the picker opens a dialog of family tiles,
 * and each tile's preview image is drawn by a task that can also be run directly. The tests follow
 * a choice along that path, and check that a tile draws its name legibly and shows it exactly as
 * written. Much depends on the fonts installed, so expected families are worked out at run time
 * and some tests skip when only one exists.
 */
#include "qtaux_widgets_top/src/font_selection/drawfontfamilypreviewimagetask.h"
#include "qtaux_widgets_top/src/font_selection/flatset.h"
#include "qtaux_widgets_top/src/font_selection/fontfamilypreviewwidget.h"
#include "qtaux_widgets_top/src/font_selection/fontpickerwidget.h"
#include "qtaux_widgets_top/src/font_selection/selectfontfamilydialog.h"
#include "qtaux_widgets_top/src/font_selection/zoomandfontwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/htmlpayloads.h"
#include "test_support/resourcerequests.h"
#include "test_support/showntooltip.h"
#include "test_support/testrunner.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QThreadPool>

#include <cmath>

namespace {

// Scans all widgets, since the dialog sits inside a panel and is not a child of the picker that
// opened it.
QList<SelectFontFamilyDialog*> openDialogs()
{
    QList<SelectFontFamilyDialog*> dialogs;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dialog = qobject_cast<SelectFontFamilyDialog*>(widget))
            dialogs.append(dialog);
    }
    return dialogs;
}

QString defaultFamily()
{
    // QFontInfo gives the family really in use, which can differ from the one the application font
    // asks for.
    return QFontInfo(QApplication::font()).family();
}

/// A family the dialog offers other than the application font's. (The
/// database's own list names a family that several foundries make once for
/// each, "Nimbus Sans [urw]", which the dialog shows once by its name.)
QString otherFamily()
{
    for (const QString& family : SelectFontFamilyDialog::families(false)) {
        if (family != defaultFamily())
            return family;
    }
    // Empty when the default is the only family offered; callers then skip their test.
    return QString();
}

} // namespace

class tst_FontSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void flatSet();
    void zoomIsBounded_data();
    void zoomIsBounded();
    void zoomBetweenSteps();
    void sliderSetsTheZoom();
    void defaultButton();
    void pickerShowsZoomAndFamily();
    void previewGeometry_data();
    void previewGeometry();
    void previewTask();
    void theNameIsWrittenInTheInterfaceFont_data();
    void theNameIsWrittenInTheInterfaceFont();
    void namesKeepWhatTellsThemApart_data();
    void namesKeepWhatTellsThemApart();
    void longNameStaysInsideTheTile();
    void familyNamesShowAsWritten_data();
    void familyNamesShowAsWritten();
    void tileAsksOnce();
    void dialogListsFamilies_data();
    void dialogListsFamilies();
    void choosingAFamily();
    void oneDialogForAllPickers();
};

void tst_FontSelection::cleanup()
{
    // Dialogs go first, so that their tiles cannot start further previews. Waiting for the pool
    // then keeps a running task from reaching into the next test.
    qDeleteAll(openDialogs());
    QThreadPool::globalInstance()->waitForDone();
}

void tst_FontSelection::flatSet()
{
    // The duplicates and the disorder are deliberate: the set must come out sorted, with each
    // value once.
    const FlatSet<int> set { 5, 1, 3, 5, 1 };
    QCOMPARE(set.values(), (QList<int> { 1, 3, 5 }));
    QCOMPARE(set.indexOf(1), 0);
    QCOMPARE(set.indexOf(5), 2);
    // A missing value gives -1 and not the place where it would be inserted, whether it lies
    // between the values (4), below them (0) or above them (6).
    QCOMPARE(set.indexOf(4), -1);
    QCOMPARE(set.indexOf(0), -1);
    QCOMPARE(set.indexOf(6), -1);
    QCOMPARE(ZoomAndFontWidget::zoomSteps().values(), (QList<int> { 75, 80, 90, 100, 110, 125, 150, 175, 200, 225, 250 }));
}

void tst_FontSelection::zoomIsBounded_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("changes");
    // A request outside the steps is pulled to the nearest end: 60 becomes 75 at position 0, and
    // 300 becomes 250 at position 10, the last of the eleven steps.
    QTest::newRow("below the first step") << 60 << 75 << 0 << 1;
    QTest::newRow("above the last step") << 300 << 250 << 10 << 1;
    QTest::newRow("a step") << 150 << 150 << 6 << 1;
    // The widget starts at 100 percent, which is position 3, so this request changes nothing and
    // must not emit.
    QTest::newRow("the current value") << 100 << 100 << 3 << 0;
}

void tst_FontSelection::zoomIsBounded()
{
    QFETCH(int, requested);
    QFETCH(int, zoom);
    QFETCH(int, position);
    QFETCH(int, changes);
    ZoomAndFontWidget widget(nullptr);
    QCOMPARE(widget.zoomPercent(), 100);
    QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
    widget.setZoomPercent(requested);
    QCOMPARE(widget.zoomPercent(), zoom);
    QCOMPARE(widget.slider()->value(), position);
    // Slider and picker both have to follow the zoom, not only the widget's own value.
    QCOMPARE(widget.picker()->fontZoomPercent(), zoom);
    QCOMPARE(changed.count(), changes);
}

void tst_FontSelection::zoomBetweenSteps()
{
    // From 100 the slider moves to its first position and takes the zoom with it.
    ZoomAndFontWidget widget(nullptr);
    QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
    widget.setZoomPercent(95);
    QCOMPARE(widget.slider()->value(), 0);
    QCOMPARE(widget.zoomPercent(), 75);
    QCOMPARE(widget.picker()->fontZoomPercent(), 75);
    // Two changes are counted for one call: the request itself and the slider's move from position
    // 3 to 0.
    QCOMPARE(changed.count(), 2);

    // Already at the first position: the zoom stays between the steps.
    widget.setZoomPercent(95);
    QCOMPARE(widget.slider()->value(), 0);
    QCOMPARE(widget.zoomPercent(), 95);
    QVERIFY(widget.picker()->label()->text().startsWith(QStringLiteral("95% ")));
}

void tst_FontSelection::sliderSetsTheZoom()
{
    ZoomAndFontWidget widget(nullptr);
    QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
    widget.slider()->setValue(8);
    // Position 8 in the list 75, 80, 90, 100, 110, 125, 150, 175, 200 is 200 percent. A single
    // signal shows that the slider and the zoom do not set each other off again.
    QCOMPARE(widget.zoomPercent(), 200);
    QCOMPARE(changed.count(), 1);
}

void tst_FontSelection::defaultButton()
{
    const QString other = otherFamily();
    if (other.isEmpty())
        QSKIP("Only one font family installed");
    ZoomAndFontWidget widget(nullptr);
    QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
    widget.defaultButton()->click();
    // Everything is at its default already, so the click must be silent.
    QCOMPARE(changed.count(), 0);

    widget.setZoomPercent(175);
    widget.setFontFamily(other);
    QCOMPARE(widget.fontFamily(), other);
    // One signal for the zoom and one for the family. The default button then resets both values,
    // with one signal each, which brings the total to 4.
    QCOMPARE(changed.count(), 2);
    widget.defaultButton()->click();
    QCOMPARE(widget.zoomPercent(), 100);
    QCOMPARE(widget.fontFamily(), defaultFamily());
    QCOMPARE(changed.count(), 4);
}

void tst_FontSelection::pickerShowsZoomAndFamily()
{
    FontPickerWidget picker(nullptr);
    QCOMPARE(picker.fontFamily(), defaultFamily());
    QSignalSpy familyChanged(&picker, &FontPickerWidget::fontFamilyChanged);
    picker.setFontZoomPercent(150);
    QCOMPARE(picker.label()->text(), QStringLiteral("150% ") + defaultFamily());
    // A new zoom rewrites the label but is not a change of family.
    QCOMPARE(familyChanged.count(), 0);
    const double base = QApplication::font().pointSizeF();
    // The label is a sample too, drawn at the zoomed size: with a 10 point application font, 150
    // percent gives 15 points. The tolerance absorbs floating-point rounding.
    QVERIFY(std::abs(picker.label()->font().pointSizeF() - base * 1.5) < 0.01);
    picker.setFontFamily(defaultFamily());
    QCOMPARE(familyChanged.count(), 0);
}

void tst_FontSelection::previewGeometry_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("samplePixelSize");
    QTest::addColumn<QRect>("name");
    QTest::addColumn<QRect>("sample");
    // A 160 x 44 tile at ratios 1 and 2: the name above the sample.
    QTest::newRow("ratio 1") << QSize(160, 44) << 16 << QRect(5, 2, 150, 17) << QRect(5, 19, 150, 23);
    // The bands fill the image between equal margins: across, 11 + 298 + 11 = 320; down, the name
    // ends at 5 + 33 = 38, where the sample starts, and the sample ends at 38 + 45 = 83, 5 above
    // the bottom edge.
    QTest::newRow("ratio 2") << QSize(320, 88) << 32 << QRect(11, 5, 298, 33) << QRect(11, 38, 298, 45);
}

void tst_FontSelection::previewGeometry()
{
    QFETCH(QSize, imageSize);
    QFETCH(int, samplePixelSize);
    QFETCH(QRect, name);
    QFETCH(QRect, sample);
    QCOMPARE(DrawFontFamilyPreviewImageTask::samplePixelSize(imageSize), samplePixelSize);
    QCOMPARE(DrawFontFamilyPreviewImageTask::nameRect(imageSize), name);
    QCOMPARE(DrawFontFamilyPreviewImageTask::sampleRect(imageSize), sample);
}

namespace {

QImage drawTile(const QString& family, const QSize& size, const QFont& nameFont = QApplication::font())
{
    auto* task = new DrawFontFamilyPreviewImageTask(family, size, QColor(Qt::red), nameFont);
    QSignalSpy done(task, &DrawFontFamilyPreviewImageTask::done);
    task->setAutoDelete(false);
    // Run directly on the test's thread and not through the pool, so the image has arrived in the
    // spy when the call returns and the task can be deleted here.
    task->run();
    delete task;
    // The spy keeps its own copy of the signal's arguments, so the image outlives the task. A null
    // image stands for a missing or repeated signal and fails the callers' checks.
    return done.size() == 1 ? done.at(0).at(0).value<QImage>() : QImage();
}

} // namespace

void tst_FontSelection::previewTask()
{
    const QImage image = drawTile(defaultFamily(), QSize(160, 44));
    QCOMPARE(image.size(), QSize(160, 44));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Red ink on transparency, in both bands.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // pixelColor() undoes the premultiplication, so the half-transparent edge of a red
            // stroke still has a green part of 0.
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++inked;
            QCOMPARE(pixel.green(), 0);
        }
    }
    // Without this check an entirely blank image would pass the loop above.
    QVERIFY(inked > 0);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void tst_FontSelection::theNameIsWrittenInTheInterfaceFont_data()
{
    QTest::addColumn<QString>("family");
    // One row for each family offered, so the number of rows depends on the machine.
    for (const QString& family : SelectFontFamilyDialog::families(false))
        QTest::newRow(qPrintable(family)) << family;
}

void tst_FontSelection::theNameIsWrittenInTheInterfaceFont()
{
    // Whatever the family draws (symbols, a script of its own), its name reads.
    QFETCH(QString, family);
    const QSize size(160, 44);
    QFont nameFont = QApplication::font();
    // A fixed pixel size makes the result independent of the application font's own size.
    nameFont.setPixelSize(13);
    const QImage tile = drawTile(family, size, nameFont);
    const QRect band = DrawFontFamilyPreviewImageTask::nameRect(size);
    // The expected name is painted by hand with the task's format, colour and alignment. These
    // must stay equal to what the task uses, because the comparison is pixel by pixel.
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(0);
    QPainter painter(&expected);
    painter.setPen(Qt::red);
    QFont fitted = nameFont;
    // fittedName() may also shrink the font through the pointer, so the painter gets the font only
    // after this call.
    const QString name = DrawFontFamilyPreviewImageTask::fittedName(family, band.width(), &fitted);
    painter.setFont(fitted);
    painter.drawText(band, int(Qt::AlignLeft | Qt::AlignVCenter), name);
    painter.end();
    // Only the name's band is compared; the sample below it is not part of this check.
    QCOMPARE(tile.copy(band), expected.copy(band));
}

void tst_FontSelection::namesKeepWhatTellsThemApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << "C059" << true;
    QTest::newRow("a condensed face") << "DejaVu Serif Condensed" << true;
    QTest::newRow("a narrow face") << "Nimbus Sans Narrow" << true;
    QTest::newRow("a regional face") << "Noto Sans Mono CJK HK" << true;
    // The one name that cannot be shown whole even at the smallest font size allowed, so it has to
    // be shortened.
    QTest::newRow("longer than any tile") << "Some Foundry Display Grotesque Extra Condensed Italic" << false;
}

void tst_FontSelection::namesKeepWhatTellsThemApart()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    QFont font = QApplication::font();
    font.setPixelSize(13);
    const int width = DrawFontFamilyPreviewImageTask::nameRect(QSize(160, 44)).width();
    const QString fitted = DrawFontFamilyPreviewImageTask::fittedName(name, width, &font);
    // Measured with the font as fittedName() left it, because the name may fit only at the reduced
    // size.
    QVERIFY(QFontMetrics(font).horizontalAdvance(fitted) <= width);
    // Shrinking stops at 10 pixels, from the 13 set above; a name still too wide then is cut.
    QVERIFY(font.pixelSize() >= 10);
    if (whole) {
        QCOMPARE(fitted, name);
    } else {
        // Cut in the middle: the collection's first word and the face's last stay.
        QVERIFY2(fitted.contains(QChar(0x2026)), qPrintable(fitted));
        // For the long row this means that "Some" is kept at the front and "alic" at the end,
        // around the ellipsis.
        QVERIFY(fitted.startsWith(name.left(4)));
        QVERIFY(fitted.endsWith(name.right(4)));
    }
}

void tst_FontSelection::longNameStaysInsideTheTile()
{
    const QString family = defaultFamily() + QStringLiteral(" With A Name Far Longer Than Any Tile");
    const QSize size(160, 44);
    const QImage image = drawTile(family, size);
    const int margin = DrawFontFamilyPreviewImageTask::nameRect(size).x();
    // The rightmost column with ink. It stays at -1 for a blank tile, which then fails the first
    // check below.
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0)
                right = std::max(right, x);
        }
    }
    QVERIFY(right > size.width() / 2);
    // The ink has to pass column 80, so the name makes use of the tile, yet end before column 158:
    // the margin is 5, and its half is 2 in whole numbers.
    QVERIFY2(right < size.width() - margin / 2, qPrintable(QString::number(right)));
    // The tip gives the full name that the tile had to cut.
    QCOMPARE(shownToolTip(FontFamilyPreviewWidget(family, nullptr).toolTip()), family);
}

void tst_FontSelection::familyNamesShowAsWritten_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("plain") << defaultFamily();
    QTest::newRow("tag") << QStringLiteral("<b>Bob</b>");
    QTest::newRow("local image") << QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(html_payloads::fifoPath()).toString());
    // Read as HTML this name would turn into a single "<", so it shows whether the text is
    // interpreted at all.
    QTest::newRow("escaped less-than") << QStringLiteral("&lt;");
}

// A font file names its family: the tile's tip and the picker show the name
// as it is written.
void tst_FontSelection::familyNamesShowAsWritten()
{
    QFETCH(QString, family);
    ResourceRequests requests;
    QCOMPARE(shownToolTip(FontFamilyPreviewWidget(family, nullptr).toolTip()), family);
    FontPickerWidget picker(nullptr);
    picker.setFontFamily(family);
    const QLabel* label = picker.label();
    QCOMPARE(label->text(), QStringLiteral("100% ") + family);
    // Plain text format passes directly. Automatic format passes only if Qt's own test would not
    // take this very text for rich text.
    QVERIFY(label->textFormat() == Qt::PlainText || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())));
    // Renders the picker, so anything that would be loaded only while painting is requested before
    // the list is checked.
    picker.grab();
    QCOMPARE(requests.all(), QStringList());
}

void tst_FontSelection::tileAsksOnce()
{
    QWidget window;
    auto* tile = new FontFamilyPreviewWidget(defaultFamily(), &window);
    QCOMPARE(tile->sizeHint(), DpiInfo(tile).dipToLogical(QSize(160, 44)));
    // Constructing a tile does not yet produce a preview; that waits until the tile is shown.
    QVERIFY(tile->previewImage().isNull());
    tile->resize(tile->sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Until the preview arrives the tile holds a transparent pixel.
    QTRY_VERIFY(!tile->previewImage().isNull());
    const double ratio = tile->devicePixelRatioF();
    // The preview is made in device pixels: at a ratio of 1.5, a tile of 160 x 44 needs an image
    // of 240 x 66.
    const QSize expected(int(std::lround(tile->sizeHint().width() * ratio)), int(std::lround(tile->sizeHint().height() * ratio)));
    // The first wait can be satisfied by the placeholder pixel, so the real preview is recognised
    // by its size.
    QTRY_COMPARE(tile->previewImage().size(), expected);
    QCOMPARE(tile->previewImage().devicePixelRatio(), ratio);

    // A replaced image gets another cache key. The pool is drained first and the events processed
    // after, so a second preview, if one had been requested, would have been delivered before the
    // comparison.
    const qint64 key = tile->previewImage().cacheKey();
    tile->repaint();
    tile->repaint();
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
    QCOMPARE(tile->previewImage().cacheKey(), key);
}

void tst_FontSelection::dialogListsFamilies_data()
{
    QTest::addColumn<bool>("fixedPitchOnly");
    QTest::newRow("all") << false;
    QTest::newRow("fixed pitch") << true;
}

void tst_FontSelection::dialogListsFamilies()
{
    QFETCH(bool, fixedPitchOnly);
    // Set before the dialog is built, because its title ends with the application's name.
    QCoreApplication::setApplicationName(QStringLiteral("Talvora Console"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Talvora Console"));
    SelectFontFamilyDialog dialog(fixedPitchOnly, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Font Family - Talvora Console"));
    QStringList shown;
    for (FontFamilyPreviewWidget* tile : dialog.findChildren<FontFamilyPreviewWidget*>())
        shown.append(tile->fontFamily());
    QCOMPARE(shown, SelectFontFamilyDialog::families(fixedPitchOnly));
    // Every family of the database once, by its name alone, in the database's order.
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    QStringList names;
    for (QString family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || (fixedPitchOnly && !QFontDatabase::isFixedPitch(family)))
            continue;
        // Removes a foundry suffix, so "Nimbus Sans [urw]" counts as "Nimbus Sans" and several
        // foundries of one family merge into one entry.
        family.remove(foundry);
        if (!names.contains(family, Qt::CaseInsensitive))
            names.append(family);
    }
    QStringList expected;
    for (const QString& family : std::as_const(names)) {
        const QString resolved = QFontInfo(QFont(family)).family();
        // A name is dropped when it resolves to a different family that is itself in the list, as
        // it is then only an alias. One that resolves to an unlisted family stays, or that font
        // could not be chosen.
        if (resolved == family || !names.contains(resolved, Qt::CaseInsensitive))
            expected.append(family);
    }
    QCOMPARE(shown, expected);
    for (const QString& family : shown)
        QVERIFY2(!family.contains(QLatin1Char('[')), qPrintable(family));
    // "Monospace", "Serif" and "Sans Serif" are other names of families shown.
    for (const char* generic : { "Monospace", "Serif", "Sans Serif" }) {
        // The check applies only where the generic name exists and its real family is listed;
        // otherwise the generic name may rightly be shown.
        if (names.contains(QLatin1String(generic)) && names.contains(QFontInfo(QFont(QLatin1String(generic))).family()))
            QVERIFY2(!shown.contains(QLatin1String(generic)), generic);
    }
}

void tst_FontSelection::choosingAFamily()
{
    const QString other = otherFamily();
    if (other.isEmpty())
        QSKIP("Only one font family installed");
    QWidget window;
    window.resize(900, 600);
    auto* widget = new ZoomAndFontWidget(&window);
    window.show();
    QSignalSpy changed(widget, &ZoomAndFontWidget::changed);
    QSignalSpy familyChanged(widget->picker(), &FontPickerWidget::fontFamilyChanged);
    widget->picker()->onClicked();
    QCOMPARE(openDialogs().size(), 1);
    QPointer<SelectFontFamilyDialog> dialog = openDialogs().first();
    FontFamilyPreviewWidget* tile = nullptr;
    for (FontFamilyPreviewWidget* candidate : dialog->findChildren<FontFamilyPreviewWidget*>()) {
        if (candidate->fontFamily() == other)
            tile = candidate;
    }
    QVERIFY(tile != nullptr);
    // The signal is emitted in place of a mouse click. The choice must pass from the tile through
    // the dialog and the picker to the zoom widget, with one signal at each of the last two.
    emit tile->clicked();
    QCOMPARE(widget->fontFamily(), other);
    QCOMPARE(familyChanged.count(), 1);
    QCOMPARE(changed.count(), 1);
    // The dialog closes and deletes itself after a choice, but only once the event loop runs.
    QTRY_VERIFY(dialog.isNull());
}

void tst_FontSelection::oneDialogForAllPickers()
{
    QWidget window;
    window.resize(900, 600);
    auto* first = new FontPickerWidget(&window);
    auto* second = new FontPickerWidget(&window);
    window.show();
    // Clicking in the order first, second, first covers both a change of picker and a return to
    // the earlier one.
    first->onClicked();
    second->onClicked();
    first->onClicked();
    QCOMPARE(openDialogs().size(), 1);
    // The key names no particular picker, which is why all of them end up sharing one panel and
    // the dialog inside it.
    ToolWidget* panel = ToolWidget::find(ToolWidgetKey(QStringLiteral("void FontPickerWidget")));
    QVERIFY(panel != nullptr);
    QVERIFY(panel->isAncestorOf(openDialogs().first()));
}

TALVORA_TEST_CLASS(tst_FontSelection)
#include "tst_fontselection.moc"
