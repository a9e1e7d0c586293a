#pragma once

#include <QWidget>

class MButton;
class ProfileManagerNeeds;

namespace profile_manager_impl {

class ProfileNameField;

/// A tool panel over the profile manager in which a new profile is named and
/// created. One at a time.
class CreateProfileDialog : public QWidget
{
    Q_OBJECT

public:
    static void popup(ProfileManagerNeeds* needs, QWidget* parent);
    static const QString& actionText();

    CreateProfileDialog(ProfileManagerNeeds* needs, QWidget* parent);

    ProfileNameField* nameField() const { return m_nameField; }
    MButton* createButton() const { return m_createButton; }

    QSize sizeHint() const override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void layoutControls();
    void adjustControls();
    void onCreateProfileButtonClicked();

    ProfileNameField* m_nameField; // Owned through the parent chain.
    MButton* m_createButton; // Owned through the parent chain.
};

/// A tool panel in which a profile gets a new name. One per profile; closing
/// it after an edit asks whether to save.
class RenameProfileDialog : public QWidget
{
    Q_OBJECT

public:
    static void popup(const QString& profileName, ProfileManagerNeeds* needs, QWidget* parent);
    static const QString& actionText();

    RenameProfileDialog(const QString& profileName, ProfileManagerNeeds* needs);

    ProfileNameField* nameField() const { return m_nameField; }
    MButton* renameButton() const { return m_renameButton; }

    QSize sizeHint() const override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void adjustControls();
    void saveAndClose();

    const QString m_oldName;
    ProfileNameField* m_nameField; // Owned through the parent chain.
    MButton* m_renameButton; // Owned through the parent chain.
};

} // namespace profile_manager_impl
