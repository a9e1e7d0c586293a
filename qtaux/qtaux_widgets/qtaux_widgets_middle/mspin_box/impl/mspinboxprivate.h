#pragma once

#include "qtaux_widgets_base/mbuttonstyle.h"

#include <QObject>

class MButton;
class MSpinBox;
class QTimer;

namespace mspinbox_impl {
class MSpinBoxTextView;
}

/// The state of an MSpinBox: value, range, modes, its children and the
/// auto-repeat of a held button or key.
class MSpinBoxPrivate : public QObject
{
public:
    static constexpr int AutoRepeatDelayMillis = 500;
    static constexpr int AutoRepeatIntervalMillis = 80;

    explicit MSpinBoxPrivate(MSpinBox* spinBox);

    void init();
    void layOut();
    void step(bool up);
    /// Starts holding: a step after the delay, then one every interval.
    void startAutoRepeat(bool up);
    void resetAutoStepping();

    MSpinBox* q; // Not owned: the private is its child.
    int value = 0;
    int minimum = 0;
    int maximum = 99;
    const int singleStep = 1;
    Qt::Orientation orientation = Qt::Horizontal;
    bool readOnly = false;
    bool editable = false;
    bool useSpinLoop = false;
    mspinbox_impl::MSpinBoxTextView* textView = nullptr; // Owned through the parent chain.
    MButton* plusButton = nullptr; // Owned through the parent chain.
    MButton* minusButton = nullptr; // Owned through the parent chain.
    QTimer* autoRepeatDelayTimer = nullptr; // Owned through the parent chain.
    QTimer* autoRepeatTimer = nullptr; // Owned through the parent chain.
    bool steppingUp = true;
    bool autoStepped = false;

private:
    void onPressed(bool up);
    void onReleased();
    void onClicked(bool up);
};

/// The spin box's step buttons: light, square, 20 dip icons with 4 dip padding.
class SpinBoxStepButtonStyle : public MButtonStyleLight
{
    Q_OBJECT

public:
    static SpinBoxStepButtonStyle* global();

    QSize iconSizeInDip() const override;
    QMargins paddingInDip() const override;
    double borderRadiusInDip() const override;
};
