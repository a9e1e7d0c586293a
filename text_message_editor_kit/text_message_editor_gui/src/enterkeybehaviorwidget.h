#pragma once

#include "text_message_editor_core/src/enterkeybehavior.h"

#include <QWidget>

class MCheckBox;

/// Six check boxes that edit an EnterKeyBehavior: two radio buttons choose
/// whether Enter sends or breaks the line, and the boxes under the chosen one
/// say what Ctrl+Enter and Shift+Enter do. The last remaining way to break the
/// line cannot be unchecked.
class EnterKeyBehaviorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EnterKeyBehaviorWidget(QWidget* parent);

    EnterKeyBehavior value() const;
    /// Sets the boxes one after another; each change announces itself.
    void setValue(const EnterKeyBehavior& value);

Q_SIGNALS:
    /// After every change of a box, by the operator or by setValue.
    void changed();

public Q_SLOTS:
    void onModified();
    void adjustControls();

private:
    MCheckBox* m_sendByEnter; // Owned through the parent chain (radio button).
    MCheckBox* m_newLineByCtrlEnter; // Owned through the parent chain.
    MCheckBox* m_newLineByShiftEnter; // Owned through the parent chain.
    MCheckBox* m_newLineByEnter; // Owned through the parent chain (radio button).
    MCheckBox* m_sendByCtrlEnter; // Owned through the parent chain.
    MCheckBox* m_sendByShiftEnter; // Owned through the parent chain.
};
