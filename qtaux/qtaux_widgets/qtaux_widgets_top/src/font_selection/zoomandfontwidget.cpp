#include "qtaux_widgets_top/src/font_selection/zoomandfontwidget.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_top/src/font_selection/fontpickerwidget.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

const FlatSet<int>& ZoomAndFontWidget::zoomSteps()
{
    static const FlatSet<int> steps { 75, 80, 90, 100, 110, 125, 150, 175, 200, 225, 250 };
    return steps;
}

ZoomAndFontWidget::ZoomAndFontWidget(QWidget* parent)
    : QWidget(parent)
    , m_defaultFontFamily(QFontInfo(QApplication::font()).family())
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_defaultButton(new MButton(TrCommon::Default(), this))
    , m_picker(new FontPickerWidget(this))
{
    m_slider->setObjectName(QStringLiteral("zoomSlider"));
    m_defaultButton->setObjectName(QStringLiteral("defaultButton"));
    m_picker->setObjectName(QStringLiteral("fontPicker"));
    m_slider->setRange(0, zoomSteps().size() - 1);
    m_defaultButton->setStyle(MButtonStyleBase::global());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).dipToLogicalY(4));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_slider);
    row->addWidget(m_defaultButton);
    layout->addLayout(row);
    layout->addWidget(m_picker);

    connect(m_slider, &QSlider::valueChanged, this, &ZoomAndFontWidget::onZoomSliderValueChanged);
    connect(m_defaultButton, &QAbstractButton::clicked, this, &ZoomAndFontWidget::onDefaultButtonClicked);
    connect(m_picker, &FontPickerWidget::fontFamilyChanged, this, &ZoomAndFontWidget::onFontComboBoxCurrentFontChanged);
    adjustControls();
}

void ZoomAndFontWidget::setZoomPercent(int percent)
{
    const int bounded = std::clamp(percent, zoomSteps().first(), zoomSteps().last());
    if (bounded == m_zoomPercent)
        return;
    m_zoomPercent = bounded;
    adjustControls();
    emit changed();
}

QString ZoomAndFontWidget::fontFamily() const
{
    return m_picker->fontFamily();
}

void ZoomAndFontWidget::setFontFamily(const QString& fontFamily)
{
    m_picker->setFontFamily(fontFamily);
}

void ZoomAndFontWidget::onZoomSliderValueChanged()
{
    setZoomPercent(zoomSteps().at(m_slider->value()));
}

void ZoomAndFontWidget::onDefaultButtonClicked()
{
    setZoomPercent(100);
    m_picker->setFontFamily(m_defaultFontFamily);
}

void ZoomAndFontWidget::onFontComboBoxCurrentFontChanged()
{
    adjustControls();
    emit changed();
}

void ZoomAndFontWidget::adjustControls()
{
    // A zoom between steps asks for position -1, which the slider turns into
    // its first position; if that moves it, the zoom follows the slider.
    m_slider->setValue(zoomSteps().indexOf(m_zoomPercent));
    m_picker->setFontZoomPercent(m_zoomPercent);
}
