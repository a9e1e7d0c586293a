#pragma once

#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"

#include <QPointer>
#include <QWidget>

class MCheckBox;
class Profile;
class ProfileManagerNeeds;

namespace profile_manager_impl {

/// The second line of a row: what the application says about the profile's
/// logins. Follows its profile object, also across a rename.
class LoginInfoLabel : public MLabel
{
    Q_OBJECT

public:
    LoginInfoLabel(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);

    void adjust();

private:
    ProfileManagerNeeds* m_needs; // Not owned.
    QPointer<Profile> m_profile;
};

/// The menu of one profile: options, open or close, show its window, rename
/// and delete. Built anew for every popup.
class ProfileItemContextMenu : public MMenu
{
    Q_OBJECT

public:
    ProfileItemContextMenu(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);

    QAction* toggleActiveAction() const { return m_toggleActive; }
    QAction* showMainWindowAction() const { return m_showMainWindow; }

private:
    void createMenu();
    void onToggleActiveActionTriggered();
    void onShowMainWindowTriggered();

    ProfileManagerNeeds* m_needs; // Not owned.
    const QString m_profileName;
    QAction* m_toggleActive = nullptr; // Owned by the menu.
    QAction* m_showMainWindow = nullptr; // Owned by the menu.
};

/// One profile in the list: its name, its login line and the switch that
/// opens or closes it. The last open profile cannot be switched off.
class ProfileItemWidget : public QWidget
{
    Q_OBJECT

public:
    ProfileItemWidget(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);

    const QString& profileName() const { return m_profileName; }
    MCheckBox* activeSwitch() const { return m_switch; }
    MLabel* nameLabel() const { return m_nameLabel; }
    LoginInfoLabel* loginInfoLabel() const { return m_loginInfo; }

public Q_SLOTS:
    /// A new menu at the pointer.
    void showContextMenu();
    void adjust();
    void updateToolTips();
    void toggleActive();
    void onClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createLayout();
    Profile* findProfile() const;

    ProfileManagerNeeds* m_needs; // Not owned.
    const QString m_profileName;
    MCheckBox* m_switch; // Owned through the parent chain.
    MLabel* m_nameLabel; // Owned through the parent chain.
    LoginInfoLabel* m_loginInfo; // Owned through the parent chain.
};

} // namespace profile_manager_impl
