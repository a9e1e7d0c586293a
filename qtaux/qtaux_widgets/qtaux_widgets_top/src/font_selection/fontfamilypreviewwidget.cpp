#include "qtaux_widgets_top/src/font_selection/fontfamilypreviewwidget.h"

#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"
#include "qtaux_widgets_base/tooltiptext.h"
#include "qtaux_widgets_top/src/font_selection/drawfontfamilypreviewimagetask.h"

#include <QFontInfo>
#include <QPainter>
#include <QThreadPool>

#include <cmath>

FontFamilyPreviewWidget::FontFamilyPreviewWidget(const QString& fontFamily, QWidget* parent)
    : QWidget(parent)
    , m_fontFamily(fontFamily)
{
    auto* watcher = new MouseClickWatcher(this);
    watcher->setTargetBackgroundHighlightOnMouseHoverEnabled(true);
    watcher->setTargetBackgroundHighlightOnMouseLeftButtonPressEnabled(true);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &FontFamilyPreviewWidget::clicked);
    setCursor(Qt::PointingHandCursor);
    // The whole name, when the preview had to shorten it. A font file names
    // its family: a tag in it is no markup.
    setToolTip(ToolTipText::plain(fontFamily, OutsideText::LongestLine));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize FontFamilyPreviewWidget::sizeHint() const
{
    return DpiInfo(this).dipToLogical(QSize(160, 44));
}

void FontFamilyPreviewWidget::onDrawFontPreviewImageTaskDone(const QImage& fontFamilyPreviewImage)
{
    m_previewImage = fontFamilyPreviewImage;
    m_previewImage.setDevicePixelRatio(devicePixelRatioF());
    update();
}

void FontFamilyPreviewWidget::paintEvent(QPaintEvent*)
{
    if (m_previewImage.isNull()) {
        // A placeholder first, so later paints ask no second time.
        m_previewImage = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        m_previewImage.fill(0);
        const double ratio = devicePixelRatioF();
        const QSize hint = sizeHint();
        const QSize imageSize(int(std::lround(hint.width() * ratio)), int(std::lround(hint.height() * ratio)));
        // The interface font, in the image's device pixels.
        QFont nameFont = font();
        nameFont.setPixelSize(std::max(1, int(std::lround(QFontInfo(font()).pixelSize() * ratio))));
        auto* task = new DrawFontFamilyPreviewImageTask(m_fontFamily, imageSize, MPalette::instance(this)->text(0), nameFont);
        connect(task, &DrawFontFamilyPreviewImageTask::done, this, &FontFamilyPreviewWidget::onDrawFontPreviewImageTaskDone);
        QThreadPool::globalInstance()->start(task, 0);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_previewImage);
}
