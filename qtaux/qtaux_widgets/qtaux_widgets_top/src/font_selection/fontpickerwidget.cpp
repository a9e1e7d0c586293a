#include "qtaux_widgets_top/src/font_selection/fontpickerwidget.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_top/src/font_selection/selectfontfamilydialog.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

FontPickerWidget::FontPickerWidget(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_fontFamily(QFontInfo(QApplication::font()).family())
{
    m_label->setObjectName(QStringLiteral("fontLabel"));
    // The family's name comes from a font file.
    m_label->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(4));
    layout->addWidget(m_label);
    auto* watcher = new MouseClickWatcher(this);
    watcher->setTargetBackgroundHighlightOnMouseHoverEnabled(true);
    watcher->setTargetBackgroundHighlightOnMouseLeftButtonPressEnabled(true);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &FontPickerWidget::onClicked);
    adjustControls();
}

void FontPickerWidget::setFontFamily(const QString& fontFamily)
{
    if (fontFamily == m_fontFamily)
        return;
    m_fontFamily = fontFamily;
    adjustControls();
    emit fontFamilyChanged();
}

void FontPickerWidget::setFontZoomPercent(int percent)
{
    if (percent == m_fontZoomPercent)
        return;
    m_fontZoomPercent = percent;
    adjustControls();
}

void FontPickerWidget::adjustControls()
{
    QFont font = QApplication::font();
    font.setFamily(m_fontFamily);
    FontUtil::scaleFontSize(m_fontZoomPercent / 100.0, &font);
    m_label->setFont(font);
    m_label->setText(QString::number(m_fontZoomPercent) + QStringLiteral("% ") + font.family());
}

void FontPickerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->frame(), &painter);
}

void FontPickerWidget::onClicked()
{
    // One dialog for every picker: the key names the class, not the picker.
    const ToolWidgetKey key(StringUtil::fullClassNameFromFullMethodName(QStringLiteral("void FontPickerWidget::onClicked()")));
    ToolWidget::popup(
        [this] {
            auto* dialog = new SelectFontFamilyDialog(false, this);
            connect(dialog, &SelectFontFamilyDialog::done, this, &FontPickerWidget::setFontFamily);
            return dialog;
        },
        window(), key);
}
