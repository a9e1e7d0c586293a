/*
 * Maps an EnterKeyBehavior onto check boxes and back. The boxes themselves hold the state: value()
 * works it out from them on each call. Every toggle runs onModified(), which first lets
 * adjustControls() repair and show the right boxes and then emits changed(). Since
 * adjustControls() may itself toggle boxes, these calls can nest, and one click can emit changed()
 * several times.
 */
#include "text_message_editor_gui/src/enterkeybehaviorwidget.h"

#include "text_message_editor_gui/src/impl/msg.h"

#include "qtaux_widgets_base/mcheckbox.h"

#include <QDebug>
#include <QVBoxLayout>

using text_message_editor_gui_impl::Msg;

namespace {

MCheckBox* makeBox(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new MCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

EnterKeyBehaviorWidget::EnterKeyBehaviorWidget(QWidget* parent)
    : QWidget(parent)
    , m_sendByEnter(makeBox(Msg::sendByEnter(), "sendByEnter", this))
    , m_newLineByCtrlEnter(makeBox(Msg::newLineByCtrlEnter(), "newLineByCtrlEnter", this))
    , m_newLineByShiftEnter(makeBox(Msg::newLineByShiftEnter(), "newLineByShiftEnter", this))
    , m_newLineByEnter(makeBox(Msg::newLineByEnter(), "newLineByEnter", this))
    , m_sendByCtrlEnter(makeBox(Msg::sendByCtrlEnter(), "sendByCtrlEnter", this))
    , m_sendByShiftEnter(makeBox(Msg::sendByShiftEnter(), "sendByShiftEnter", this))
{
    m_sendByEnter->setMode(MCheckBox::RadioButton);
    m_newLineByEnter->setMode(MCheckBox::RadioButton);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    for (MCheckBox* box :
        { m_sendByEnter, m_newLineByEnter, m_newLineByCtrlEnter, m_newLineByShiftEnter, m_sendByCtrlEnter, m_sendByShiftEnter })
        layout->addWidget(box);

    // Before the connections: the first adjustment announces nothing.
    adjustControls();
    for (MCheckBox* box :
        { m_sendByEnter, m_newLineByCtrlEnter, m_newLineByShiftEnter, m_newLineByEnter, m_sendByCtrlEnter, m_sendByShiftEnter })
        connect(box, &MCheckBox::toggled, this, &EnterKeyBehaviorWidget::onModified);
}

EnterKeyBehavior EnterKeyBehaviorWidget::value() const
{
    // Only the pair under the chosen radio button counts; a check left in the hidden pair has no
    // effect.
    const bool ctrl = m_sendByEnter->isChecked() ? m_newLineByCtrlEnter->isChecked() : m_sendByCtrlEnter->isChecked();
    const bool shift = m_sendByEnter->isChecked() ? m_newLineByShiftEnter->isChecked() : m_sendByShiftEnter->isChecked();
    if (m_sendByEnter->isChecked()) {
        if (ctrl && shift)
            return EnterKeyBehavior::SendByEnterNewLineByCtrlOrShiftEnter;
        if (shift)
            return EnterKeyBehavior::SendByEnterNewLineByShiftEnter;
        // adjustControls() rechecks both new-line boxes when they are clear, so this is not
        // expected; the Ctrl+Enter variant is the fallback.
        if (!ctrl)
            qCritical() << "Unexpected condition";
        return EnterKeyBehavior::SendByEnterNewLineByCtrlEnter;
    }
    if (ctrl && shift)
        return EnterKeyBehavior::NewLineByEnterSendByCtrlOrShiftEnter;
    if (ctrl)
        return EnterKeyBehavior::NewLineByEnterSendByCtrlEnter;
    if (shift)
        return EnterKeyBehavior::NewLineByEnterSendByShiftEnter;
    // Both send boxes may be clear, as adjustControls() guards only the new-line pair.
    return EnterKeyBehavior::NewLineByEnterOnly;
}

void EnterKeyBehaviorWidget::setValue(const EnterKeyBehavior& value)
{
    using V = EnterKeyBehavior;
    const V::Value v = value.value;
    // Relies on the enumerators' order: the SendByEnter values must come before the NewLineByEnter
    // ones.
    const bool sendByEnter = v <= V::SendByEnterNewLineByShiftEnter;
    m_sendByEnter->setChecked(sendByEnter);
    m_newLineByCtrlEnter->setChecked(v == V::SendByEnterNewLineByCtrlOrShiftEnter || v == V::SendByEnterNewLineByCtrlEnter);
    m_newLineByShiftEnter->setChecked(v == V::SendByEnterNewLineByCtrlOrShiftEnter || v == V::SendByEnterNewLineByShiftEnter);
    m_newLineByEnter->setChecked(!sendByEnter);
    m_sendByCtrlEnter->setChecked(v == V::NewLineByEnterSendByCtrlOrShiftEnter || v == V::NewLineByEnterSendByCtrlEnter);
    m_sendByShiftEnter->setChecked(v == V::NewLineByEnterSendByCtrlOrShiftEnter || v == V::NewLineByEnterSendByShiftEnter);
}

void EnterKeyBehaviorWidget::onModified()
{
    // Runs before the signal, so a slot that calls value() does not meet a sending Enter with both
    // new-line boxes clear.
    adjustControls();
    Q_EMIT changed();
}

void EnterKeyBehaviorWidget::adjustControls()
{
    // With no radio button checked, Enter sends. If the new-line boxes are clear too, the result
    // is SendByEnterNewLineByCtrlOrShiftEnter.
    if (!m_sendByEnter->isChecked() && !m_newLineByEnter->isChecked())
        m_sendByEnter->setChecked(true);
    const bool sendByEnter = m_sendByEnter->isChecked();
    m_newLineByCtrlEnter->setVisible(sendByEnter);
    m_newLineByShiftEnter->setVisible(sendByEnter);
    m_sendByCtrlEnter->setVisible(!sendByEnter);
    m_sendByShiftEnter->setVisible(!sendByEnter);
    // Lifts an earlier lock first, so that checking the second box frees the one that was held.
    m_newLineByCtrlEnter->setEnabled(true);
    m_newLineByShiftEnter->setEnabled(true);
    const bool ctrl = m_newLineByCtrlEnter->isChecked();
    const bool shift = m_newLineByShiftEnter->isChecked();
    if (!ctrl && !shift) {
        // Once connected, this re-enters the method, which locks the Ctrl box as the only one
        // checked. Checking the Shift box re-enters it again and unlocks both, so the nesting ends
        // there.
        m_newLineByCtrlEnter->setChecked(true);
        m_newLineByShiftEnter->setChecked(true);
    } else if (ctrl != shift) {
        (ctrl ? m_newLineByCtrlEnter : m_newLineByShiftEnter)->setEnabled(false);
    }
}
