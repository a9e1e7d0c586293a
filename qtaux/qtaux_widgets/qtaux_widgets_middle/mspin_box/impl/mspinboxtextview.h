#pragma once

#include "qtaux_widgets_base/mlabel.h"

#include <QSize>

class MSpinBox;

namespace mspinbox_impl {

/// The spin box's value field: read-only while showing the value; typing
/// digits (when the spin box is editable) starts editing, Return, Enter or
/// leaving the field applies the typed number, Escape drops it. It widens
/// to its text and never shrinks; the focused value is drawn in the accent
/// colour.
class MSpinBoxTextView : public MLineEdit
{
public:
    explicit MSpinBoxTextView(MSpinBox* spinBox);

    bool isEditing() const { return m_editing; }

    /// Shows the spin box's value, not editing.
    void refresh();
    void startEditing();
    /// Applies the typed text, clamped; empty or no number keeps the value of
    /// the start of editing. Nothing when not editing.
    void finishEditing();
    /// Shows the value of the start of editing again. Nothing when not editing.
    void cancelEditing();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool canType() const;
    int maximumLength() const;
    void updateColors();
    void updateSize();

    MSpinBox* m_spinBox; // Not owned: the view is its child.
    QSize m_largestSize { 1, 1 };
    int m_valueAtStart = 0;
    bool m_editing = false;
};

} // namespace mspinbox_impl
