#pragma once

#include <QEasingCurve>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QWidget>

class MCheckBoxesGroup;
class MouseClickWatcher;
class QVariantAnimation;

namespace mcheck_box_impl {
class AbstractSwitchFigure;
}

/// The toolkit's one two-state control: a check box, radio button, toggle
/// switch, rotary triangle or up-down chevron beside a buddy widget (a label
/// made from its text). A left click anywhere on it flips the state; radio
/// buttons are exclusive among their sibling radio buttons, and a
/// MCheckBoxesGroup makes any set of boxes exclusive.
class MCheckBox : public QWidget
{
    Q_OBJECT

public:
    enum Mode
    {
        CheckBox = 0,
        RadioButton = 1,
        ToggleSwitch = 2,
        RotarySwitch = 3,
        UpDownSwitch = 4,
    };
    Q_ENUM(Mode)

    explicit MCheckBox(QWidget* parent = nullptr);
    MCheckBox(Mode mode, QWidget* parent = nullptr);
    MCheckBox(const QString& text, QWidget* parent = nullptr);
    MCheckBox(Mode mode, const QString& text, QWidget* parent = nullptr);
    ~MCheckBox() override;

    Mode mode() const { return m_mode; }
    bool isChecked() const;
    QString text() const;
    QWidget* buddy() const { return m_buddy; }
    mcheck_box_impl::AbstractSwitchFigure* figure() const { return m_figure; }
    MCheckBoxesGroup* group() const { return m_group.data(); }

    /// Takes the buddy (not null), deleting the previous one.
    void setBuddy(QWidget* buddy);
    void setBuddyAlignment(Qt::Alignment alignment);
    /// The figure's alignment in the row; the layout adds the side the mode puts it on.
    void setFigureAlignment(Qt::Alignment alignment);
    void setMarginsInDip(const QMargins& margins);
    void setWordWrapEnabled(bool enabled);

public Q_SLOTS:
    void setText(const QString& text);
    void setChecked(bool isChecked);
    void toggle();
    void setMode(MCheckBox::Mode mode);
    virtual void onClicked();

Q_SIGNALS:
    void toggled(bool isChecked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class MCheckBoxesGroup;

    void recreateFigure();
    void layOut();
    void alignFigureWithFirstLine();
    /// Sets the figure's state and announces it.
    void changeState(bool isChecked, bool animated);
    void checkExclusively(bool isChecked, bool animated);

    Mode m_mode;
    mcheck_box_impl::AbstractSwitchFigure* m_figure = nullptr; // Owned through the parent chain.
    QWidget* m_buddy = nullptr; // Owned through the parent chain.
    Qt::Alignment m_buddyAlignment = Qt::AlignTop;
    Qt::Alignment m_figureAlignment = Qt::AlignTop;
    QPointer<MCheckBoxesGroup> m_group;
    QMargins m_margins;
    MouseClickWatcher* m_clickWatcher; // Owned through the parent chain.
};

/// Makes a set of check boxes exclusive: at most one is checked, and the
/// checked one cannot be unchecked through the group.
class MCheckBoxesGroup : public QObject
{
    Q_OBJECT

public:
    explicit MCheckBoxesGroup(QObject* parent = nullptr);

    /// Joins the box to this group (leaving any other); its state changes then
    /// go through the group.
    void addCheckBox(MCheckBox* box);
    const QList<MCheckBox*>& checkBoxes() const { return m_boxes; }

    void setChecked(MCheckBox* box, bool isChecked, bool isAnimationEnabled);
    void handleCheckBoxClicked(MCheckBox* box);

Q_SIGNALS:
    void checkBoxClicked(MCheckBox* checkBox);
    void checkBoxToggled(MCheckBox* checkBox, bool isChecked);

private:
    QList<MCheckBox*> m_boxes;
};

namespace mcheck_box_impl {

/// The figure beside the buddy; holds the checked state and paints an image
/// of MCheckBoxIconDrawer.
class AbstractSwitchFigure : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractSwitchFigure(QWidget* parent);

    bool isChecked() const { return m_checked; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setChecked(bool isChecked, bool isAnimationEnabled = false);

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void doStateTransition(bool isAnimationEnabled);
    virtual QImage createImage(const QSize& size) const = 0;

    /// The side of the square figures: the font's line height × 1.0625.
    int side() const;

private:
    bool m_checked = false;
};

class CheckBoxFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage createImage(const QSize& size) const override;
};

class RadioButtonFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage createImage(const QSize& size) const override;
};

class RotarySwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage createImage(const QSize& size) const override;
};

class UpDownSwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage createImage(const QSize& size) const override;
};

/// Twice as wide as high; the knob slides over 100 ms after a click.
class ToggleSwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    explicit ToggleSwitchFigure(QWidget* parent);

    QSize minimumSizeHint() const override;
    /// 0 off (knob left) to 1 on (knob right).
    double switchPosition() const;

public Q_SLOTS:
    void setSwitchAnimationDuration(int msecs);
    void setAnimationEasingCurve(const QEasingCurve& easingCurve);

protected:
    void doStateTransition(bool isAnimationEnabled) override;
    QImage createImage(const QSize& size) const override;

private:
    QVariantAnimation* m_animation; // Owned through the parent chain.
};

} // namespace mcheck_box_impl
