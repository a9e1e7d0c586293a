/*
 * Builds the two small dialogs in which a profile is named, one for creating and one for renaming.
 * Each static popup() hands ToolWidget a factory and a key, and the constructor wires the name
 * field so that an edit re-evaluates the button. The Return key and the button lead to the same
 * slot, which checks the name once more, changes the profile through ApplicationConfig and
 * schedules the dialog's deletion. What counts as valid is decided by ProfileNameField; the
 * dialogs only ask.
 */
#include "profile_manager/impl/profiledialogs.h"

#include "application_config_core/applicationconfig.h"
#include "profile_manager/impl/msg.h"
#include "profile_manager/impl/profilenamefield.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesguard.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace profile_manager_impl {

namespace {

/// Tab and Backtab go round inside the dialog and never leave it.
bool moveFocusWithin(QWidget* dialog, bool next)
{
    if (QWidget* target = WidgetUtil::nextFocusWidget(dialog, nullptr, next, true))
        target->setFocus(Qt::TabFocusReason);
    // True even if no target was found, which tells Qt that the key was handled. With false, the
    // key press could travel on to the parent and move the focus out of the dialog.
    return true;
}

// The zero timer fires once control is back in the event loop, after the constructor has finished.
// The field is also the context object, so the lambda is dropped if the field is destroyed first.
void focusLater(ProfileNameField* field)
{
    QTimer::singleShot(0, field, [field] { field->editor()->setFocus(Qt::OtherFocusReason); });
}

} // namespace

void CreateProfileDialog::popup(ProfileManagerNeeds* needs, QWidget* parent)
{
    ToolWidget::popup([needs] { return new CreateProfileDialog(needs, nullptr); }, parent,
        ToolWidgetKey(QString::fromLatin1(staticMetaObject.className())));
}

const QString& CreateProfileDialog::actionText()
{
    return Msg::create_a_new_profile();
}

CreateProfileDialog::CreateProfileDialog(ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent)
    , m_nameField(new ProfileNameField(ProfileNameField::Create, needs, this))
    , m_createButton(new MButton(TrCommon::create(), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(actionText());
    layoutControls();
    connect(m_nameField, &MTextField::textChanged, this, &CreateProfileDialog::adjustControls);
    connect(m_nameField, &MTextField::returnPressed, this, &CreateProfileDialog::onCreateProfileButtonClicked);
    connect(m_createButton, &QAbstractButton::clicked, this, &CreateProfileDialog::onCreateProfileButtonClicked);
    // The signals above report later edits only, so the button's first state has to be set here.
    adjustControls();
    focusLater(m_nameField);
}

void CreateProfileDialog::layoutControls()
{
    auto* layout = new QGridLayout(this);
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(m_nameField, 0, 0, 1, 2);
    // Row 1 holds no widget; its minimum height is the gap between field and button.
    layout->setRowMinimumHeight(1, DpiInfo(this).dipToLogicalY(16));
    layout->addWidget(m_createButton, 2, 0, 1, 2, Qt::AlignHCenter);
}

void CreateProfileDialog::adjustControls()
{
    m_createButton->setEnabled(m_nameField->isTextValid());
}

void CreateProfileDialog::onCreateProfileButtonClicked()
{
    // Return arrives here without going through the button, so the button's disabled state does
    // not hold back an invalid name; this check does.
    if (!m_nameField->isTextValid())
        return;
    ApplicationConfig::global()->getOrCreateProfile(m_nameField->text());
    // The slot is running inside a signal from a child widget. Deleting the dialog at once would
    // destroy that sender while its code is still on the stack.
    deleteLater();
}

QSize CreateProfileDialog::sizeHint() const
{
    // Only the width is fixed; the height follows from the layout.
    return QSize(DpiInfo(this).dipToLogicalX(240), QWidget::sizeHint().height());
}

bool CreateProfileDialog::focusNextPrevChild(bool next)
{
    return moveFocusWithin(this, next);
}

void RenameProfileDialog::popup(const QString& profileName, ProfileManagerNeeds* needs, QWidget* parent)
{
    // The key includes the profile's name, so the dialogs for work and home have different keys
    // and do not replace each other. The name is captured by value, so the factory does not depend
    // on the caller's string.
    ToolWidget::popup([profileName, needs] { return new RenameProfileDialog(profileName, needs); }, parent,
        ToolWidgetKey(QString::fromLatin1(staticMetaObject.className()), profileName));
}

const QString& RenameProfileDialog::actionText()
{
    return Msg::rename_profile();
}

RenameProfileDialog::RenameProfileDialog(const QString& profileName, ProfileManagerNeeds* needs)
    : m_oldName(profileName)
    , m_nameField(new ProfileNameField(ProfileNameField::Rename, needs, this))
    , m_renameButton(new MButton(TrCommon::rename(), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_oldName + QStringLiteral(" - ") + actionText());
    // Done before textChanged is connected, so a change of text made here does not reach
    // adjustControls(); the call at the end of the constructor covers it.
    m_nameField->setUnchangedName(m_oldName);
    m_nameField->selectAll();
    connect(m_nameField, &MTextField::textChanged, this, &RenameProfileDialog::adjustControls);
    connect(m_nameField, &MTextField::returnPressed, this, &RenameProfileDialog::saveAndClose);
    connect(m_renameButton, &QAbstractButton::clicked, this, &RenameProfileDialog::saveAndClose);

    // A save requested through the guard runs the same slot as the button, so it passes the same
    // check: with an invalid name nothing is renamed.
    auto* guard = new UnsavedChangesGuard(this);
    guard->watch(m_nameField->lineEdit());
    connect(guard, &UnsavedChangesGuard::saveRequested, this, &RenameProfileDialog::saveAndClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_nameField);
    layout->addWidget(m_renameButton, 0, Qt::AlignHCenter);

    adjustControls();
    focusLater(m_nameField);
}

void RenameProfileDialog::adjustControls()
{
    m_renameButton->setEnabled(m_nameField->isTextValid());
}

void RenameProfileDialog::saveAndClose()
{
    if (!m_nameField->isTextValid())
        return;
    // The old name was taken when the dialog was built and never changes, so the profile is
    // addressed by the name it had then.
    ApplicationConfig::global()->renameProfile(m_oldName, m_nameField->text());
    deleteLater();
}

QSize RenameProfileDialog::sizeHint() const
{
    return DpiInfo(this).dipToLogicalSize(295, 130);
}

bool RenameProfileDialog::focusNextPrevChild(bool next)
{
    return moveFocusWithin(this, next);
}

} // namespace profile_manager_impl
