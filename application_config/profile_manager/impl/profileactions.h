#pragma once

#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"

class ProfileManagerNeeds;

namespace profile_manager_impl {

/// Opens the create dialog over the window of its first widget ancestor.
class CreateProfileAction : public MAction
{
    Q_OBJECT

public:
    CreateProfileAction(ProfileManagerNeeds* needs, QObject* parent);

private Q_SLOTS:
    void onTriggered();

private:
    ProfileManagerNeeds* m_needs; // Not owned.
};

/// Opens the rename dialog of one profile.
class RenameProfileAction : public MAction
{
    Q_OBJECT

public:
    RenameProfileAction(const QString& profileName, ProfileManagerNeeds* needs, QObject* parent);

private Q_SLOTS:
    void onTriggered();

private:
    const QString m_profileName;
    ProfileManagerNeeds* m_needs; // Not owned.
};

/// Asks before deleting one profile; its parent must be a widget.
class DeleteProfileAction : public MAction
{
    Q_OBJECT

public:
    DeleteProfileAction(const QString& profileName, QObject* parent);

private Q_SLOTS:
    void onTriggered();

private:
    const QString m_profileName;
};

/// The centred confirmation before a profile and its settings go. Delete is
/// offered only when another profile exists and this is not the only active one.
class DeleteProfileConfirmationBox : public MMenu
{
    Q_OBJECT

public:
    DeleteProfileConfirmationBox(const QString& profileName, QWidget* parent);

    MAction* deleteAction() const { return m_deleteAction; }
    /// Whether the profile may be deleted now.
    static bool isDeletable(const QString& profileName);
    /// The question, with the name escaped.
    QString createHtml() const;

private:
    const QString m_profileName;
    MAction* m_deleteAction; // Owned through the parent chain.
};

} // namespace profile_manager_impl
