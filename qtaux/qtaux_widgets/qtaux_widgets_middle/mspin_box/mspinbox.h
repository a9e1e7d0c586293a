#pragma once

#include <QWidget>

class MButton;
class MSpinBoxPrivate;

namespace mspinbox_impl {
class MSpinBoxTextView;
}

/// The toolkit's integer spin box: the value in a frameless, centred field
/// between two step buttons (minus and plus side by side, or up and down
/// stacked). It steps on clicks, with auto-repeat while a button or the Up
/// or Down key is held, and on the wheel; with setEditable(true) it takes
/// typed digits. A read-only spin box still steps but takes no typing.
class MSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit MSpinBox(QWidget* parent = nullptr);
    ~MSpinBox() override;

    /// The text shown for a value: its decimal form unless a subclass says otherwise.
    virtual QString textFromValue(int value) const;

    int value() const;
    int minimum() const;
    void setMinimum(int minimum);
    int maximum() const;
    void setMaximum(int maximum);
    /// An inverted range is refused with a warning.
    void setRange(int minimum, int maximum);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    bool isEditable() const;
    void setEditable(bool editable);
    bool useSpinLoop() const;
    void setUseSpinLoop(bool useSpinLoop);

    mspinbox_impl::MSpinBoxTextView* textView() const;
    MButton* plusButton() const;
    MButton* minusButton() const;

public Q_SLOTS:
    /// Out-of-range values are clamped with a warning; typing in progress is dropped.
    void setValue(int value);
    void stepUp();
    void stepDown();

Q_SIGNALS:
    void valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class MSpinBoxPrivate;

    bool isStepKeyRelease(const QKeyEvent* event) const;

    MSpinBoxPrivate* d; // Owned through the parent chain.
};
