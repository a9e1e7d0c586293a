#pragma once

#include "qtaux_widgets_middle/mgroupbox.h"

#include <QColor>
#include <QList>

class ColorPickerButton;
class QSlider;

namespace palette_settings_impl {

/// The tint, saturation and lightness of one display mode: a row of the
/// predefined tints as swatches and two sliders whose shifts the swatches
/// preview.
class DisplayModeSettingsGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    DisplayModeSettingsGroupBox(bool dark, QWidget* parent);

    static QString titleText(bool dark);

    /// The checked swatch's colour; with none checked, the tint last set when
    /// it is none of the swatches, else the first swatch's colour.
    QColor tintColor() const;
    /// Checks the swatch of that colour; a colour of no swatch unchecks them
    /// all and is kept as the box's tint.
    void setTintColor(const QColor& color);
    int saturation() const;
    void setSaturation(int saturation);
    int lightness() const;
    void setLightness(int lightness);

    const QList<ColorPickerButton*>& swatches() const { return m_swatches; }
    QSlider* saturationSlider() const { return m_saturationSlider; }
    QSlider* lightnessSlider() const { return m_lightnessSlider; }

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void onChanged();

private:
    void layoutControls();

    QList<ColorPickerButton*> m_swatches; // Owned (children), all of them.
    QSlider* m_saturationSlider;
    QSlider* m_lightnessSlider;
    /// A tint that none of the swatches shows, kept until a swatch is checked.
    QColor m_customTint;
};

} // namespace palette_settings_impl
