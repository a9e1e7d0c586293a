/*
 * Funnels the change signals of many kinds of input control into the single changed member of one
 * watcher. The kind is found at run time by trying casts in turn, and the first match decides
 * which signal is connected. Nothing is stored about a control: the connection is all there is,
 * and Qt drops it when either the control or the watcher is destroyed.
 */
#include "qtaux_widgets_top/src/unsaved_changes/uicontrolchangewatcher.h"

#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mtextfield.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"
#include "qtaux_widgets_top/src/date_input/mdateedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

UiControlChangeWatcher::UiControlChangeWatcher(QObject* parent)
    : QObject(parent)
{ }

// A subclass is served by the first base that matches, so a new type must be tested before any of
// its bases. A QPushButton, for example, fails every cast down to QAbstractButton and is then
// watched through toggled, which fires only if the button is checkable. These signals also fire
// when code sets a value, so filling in a form after this call counts as a change. Watching a
// control twice connects it twice. A type without a branch, such as QDoubleSpinBox, is only logged
// and stays unwatched.
void UiControlChangeWatcher::watch(QWidget* control)
{
    if (control == nullptr) {
        // Logged and skipped, so a missing control does not stop the rest of a list from being
        // watched.
        qCritical() << "nullptr encountered";
        return;
    }
    // The order matters: a QCheckBox and a QRadioButton are QAbstractButtons too.
    // QCheckBox::checkStateChanged is newer than our Qt; stateChanged carries the same change.
    if (auto* checkBox = qobject_cast<QCheckBox*>(control))
        connect(checkBox, &QCheckBox::stateChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* groupBox = qobject_cast<QGroupBox*>(control))
        connect(groupBox, &QGroupBox::toggled, this, &UiControlChangeWatcher::changed);
    else if (auto* mCheckBox = qobject_cast<MCheckBox*>(control))
        connect(mCheckBox, &MCheckBox::toggled, this, &UiControlChangeWatcher::changed);
    else if (auto* lineEdit = qobject_cast<QLineEdit*>(control))
        connect(lineEdit, &QLineEdit::textChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* textEdit = qobject_cast<QTextEdit*>(control))
        connect(textEdit, &QTextEdit::textChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* radioButton = qobject_cast<QRadioButton*>(control))
        connect(radioButton, &QRadioButton::toggled, this, &UiControlChangeWatcher::changed);
    else if (auto* spinBox = qobject_cast<QSpinBox*>(control))
        connect(spinBox, &QSpinBox::valueChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* mSpinBox = qobject_cast<MSpinBox*>(control))
        connect(mSpinBox, &MSpinBox::valueChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* comboBox = qobject_cast<QComboBox*>(control))
        connect(comboBox, &QComboBox::currentIndexChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* listWidget = qobject_cast<QListWidget*>(control))
        connect(listWidget, &QListWidget::currentRowChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* slider = qobject_cast<QSlider*>(control))
        connect(slider, &QSlider::valueChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::toggled, this, &UiControlChangeWatcher::changed);
    else if (auto* dateEdit = qobject_cast<MDateEdit*>(control))
        connect(dateEdit, &MDateEdit::dateChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* textField = qobject_cast<MTextField*>(control))
        connect(textField, &MTextField::textChanged, this, &UiControlChangeWatcher::changed);
    else
        qCritical().noquote() << QStringLiteral("Unhandled type: ") + QString::fromLatin1(control->metaObject()->className());
}

// Each entry is handled on its own by the overload above; an empty list does nothing.
void UiControlChangeWatcher::watch(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        watch(control);
}
