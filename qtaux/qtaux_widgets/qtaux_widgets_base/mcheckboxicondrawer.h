#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class MPalette;

/// Draws the two-state figures of the toolkit (check box, radio button,
/// toggle switch, rotary triangle, up-down chevron) afresh from its fields.
class MCheckBoxIconDrawer
{
public:
    MCheckBoxIconDrawer();

    QImage drawCheckBox() const;
    QImage drawRadioButton() const;
    QImage drawToggleSwitch() const;
    QImage drawRotarySwitch() const;
    QImage drawUpDownSwitch() const;

    static QColor colorForTransition(const QColor& from, const QColor& to, double progress);

    QSize size { 16, 16 };
    double devicePixelRatio = 1.0;
    MPalette* palette; // Not owned.
    bool enabled = true;
    bool checked = false;
    /// Toggle switch only: 0 knob left (off) to 1 knob right (on).
    double switchPosition = 0.0;
};
