#pragma once

#include <QColor>
#include <QPushButton>

/// A round colour swatch, one of an exclusive row of choices: checking one
/// unchecks its siblings, and the checked one shows a white centre dot.
class ColorPickerButton : public QPushButton
{
    Q_OBJECT

public:
    ColorPickerButton(const QColor& color, QWidget* parent);

    const QColor& color() const { return m_color; }
    /// Shifts applied to the shown colour.
    void setSaturation(int saturation);
    void setLightness(int lightness);
    /// The colour painted now: shifted, darker under the mouse and more so pressed.
    QColor shownColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QColor m_color;
    int m_saturation = 0;
    int m_lightness = 0;
};
