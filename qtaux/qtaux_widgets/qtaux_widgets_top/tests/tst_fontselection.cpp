#include "qtaux_widgets_top/src/font_selection/drawfontfamilypreviewimagetask.h"
#include "qtaux_widgets_top/src/font_selection/flatset.h"
#include "qtaux_widgets_top/src/font_selection/fontfamilypreviewwidget.h"
#include "qtaux_widgets_top/src/font_selection/fontpickerwidget.h"
#include "qtaux_widgets_top/src/font_selection/selectfontfamilydialog.h"
#include "qtaux_widgets_top/src/font_selection/zoomandfontwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/testrunner.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QThreadPool>

#include <cmath>

namespace {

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
    return QFontInfo(QApplication::font()).family();
}

/// An installed family other than the application font's.
QString otherFamily()
{
    for (const QString& family : QFontDatabase::families()) {
        if (family != defaultFamily())
            return family;
    }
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
    void longNameStaysInsideTheTile();
    void tileAsksOnce();
    void dialogListsFamilies_data();
    void dialogListsFamilies();
    void choosingAFamily();
    void oneDialogForAllPickers();
};

void tst_FontSelection::cleanup()
{
    qDeleteAll(openDialogs());
    QThreadPool::globalInstance()->waitForDone();
}

void tst_FontSelection::flatSet()
{
    const FlatSet<int> set { 5, 1, 3, 5, 1 };
    QCOMPARE(set.values(), (QList<int> { 1, 3, 5 }));
    QCOMPARE(set.indexOf(1), 0);
    QCOMPARE(set.indexOf(5), 2);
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
    QTest::newRow("below the first step") << 60 << 75 << 0 << 1;
    QTest::newRow("above the last step") << 300 << 250 << 10 << 1;
    QTest::newRow("a step") << 150 << 150 << 6 << 1;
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
    QCOMPARE(changed.count(), 0);

    widget.setZoomPercent(175);
    widget.setFontFamily(other);
    QCOMPARE(widget.fontFamily(), other);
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
    QCOMPARE(familyChanged.count(), 0);
    const double base = QApplication::font().pointSizeF();
    QVERIFY(std::abs(picker.label()->font().pointSizeF() - base * 1.5) < 0.01);
    picker.setFontFamily(defaultFamily());
    QCOMPARE(familyChanged.count(), 0);
}

void tst_FontSelection::previewGeometry_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QPoint>("origin");
    // A 160 x 32 tile at ratios 1 and 2.
    QTest::newRow("ratio 1") << QSize(160, 32) << 16 << QPoint(9, 23);
    QTest::newRow("ratio 2") << QSize(320, 64) << 32 << QPoint(18, 46);
}

void tst_FontSelection::previewGeometry()
{
    QFETCH(QSize, imageSize);
    QFETCH(int, pixelSize);
    QFETCH(QPoint, origin);
    QCOMPARE(DrawFontFamilyPreviewImageTask::pixelSize(imageSize), pixelSize);
    QCOMPARE(DrawFontFamilyPreviewImageTask::textOrigin(imageSize), origin);
}

void tst_FontSelection::previewTask()
{
    auto* task = new DrawFontFamilyPreviewImageTask(defaultFamily(), QSize(160, 32), QColor(Qt::red));
    QSignalSpy done(task, &DrawFontFamilyPreviewImageTask::done);
    task->setAutoDelete(false);
    task->run();
    QCOMPARE(done.count(), 1);
    const QImage image = done.at(0).at(0).value<QImage>();
    QCOMPARE(image.size(), QSize(160, 32));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Red ink on transparency, all of it above the baseline's row plus descenders.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++inked;
            QCOMPARE(pixel.green(), 0);
        }
    }
    QVERIFY(inked > 0);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    delete task;
}

void tst_FontSelection::longNameStaysInsideTheTile()
{
    // Cut at the tile's edge, the name lost its last words mid-glyph.
    const QString family = defaultFamily() + QStringLiteral(" With A Name Far Longer Than Any Tile");
    const QSize size(160, 32);
    auto* task = new DrawFontFamilyPreviewImageTask(family, size, QColor(Qt::red));
    QSignalSpy done(task, &DrawFontFamilyPreviewImageTask::done);
    task->setAutoDelete(false);
    task->run();
    delete task;
    QCOMPARE(done.count(), 1);
    const QImage image = done.at(0).at(0).value<QImage>();
    const int margin = DrawFontFamilyPreviewImageTask::textOrigin(size).x();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0)
                right = std::max(right, x);
        }
    }
    QVERIFY(right > size.width() / 2);
    QVERIFY2(right < size.width() - margin / 2, qPrintable(QString::number(right)));
    QCOMPARE(FontFamilyPreviewWidget(family, nullptr).toolTip(), family);
}

void tst_FontSelection::tileAsksOnce()
{
    QWidget window;
    auto* tile = new FontFamilyPreviewWidget(defaultFamily(), &window);
    QCOMPARE(tile->sizeHint(), DpiInfo(tile).dipToLogical(QSize(160, 32)));
    QVERIFY(tile->previewImage().isNull());
    tile->resize(tile->sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Until the preview arrives the tile holds a transparent pixel.
    QTRY_VERIFY(!tile->previewImage().isNull());
    const double ratio = tile->devicePixelRatioF();
    const QSize expected(int(std::lround(tile->sizeHint().width() * ratio)), int(std::lround(tile->sizeHint().height() * ratio)));
    QTRY_COMPARE(tile->previewImage().size(), expected);
    QCOMPARE(tile->previewImage().devicePixelRatio(), ratio);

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
    QCoreApplication::setApplicationName(QStringLiteral("Talvora Console"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Talvora Console"));
    SelectFontFamilyDialog dialog(fixedPitchOnly, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Font Family - Talvora Console"));
    QStringList expected;
    for (const QString& family : QFontDatabase::families()) {
        if (!fixedPitchOnly || QFontDatabase::isFixedPitch(family))
            expected.append(family);
    }
    QStringList shown;
    for (FontFamilyPreviewWidget* tile : dialog.findChildren<FontFamilyPreviewWidget*>())
        shown.append(tile->fontFamily());
    QCOMPARE(shown, expected);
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
    emit tile->clicked();
    QCOMPARE(widget->fontFamily(), other);
    QCOMPARE(familyChanged.count(), 1);
    QCOMPARE(changed.count(), 1);
    QTRY_VERIFY(dialog.isNull());
}

void tst_FontSelection::oneDialogForAllPickers()
{
    QWidget window;
    window.resize(900, 600);
    auto* first = new FontPickerWidget(&window);
    auto* second = new FontPickerWidget(&window);
    window.show();
    first->onClicked();
    second->onClicked();
    first->onClicked();
    QCOMPARE(openDialogs().size(), 1);
    ToolWidget* panel = ToolWidget::find(ToolWidgetKey(QStringLiteral("void FontPickerWidget")));
    QVERIFY(panel != nullptr);
    QVERIFY(panel->isAncestorOf(openDialogs().first()));
}

TALVORA_TEST_CLASS(tst_FontSelection)
#include "tst_fontselection.moc"
