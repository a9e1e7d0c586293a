#pragma once

#include "profile_manager/profilemanagerneeds.h"

namespace operator_console_app_impl {

class MainWindowRegistry;

/// What the profile manager asks of the application, answered through the
/// main-window registry and the profiles' login settings.
class ProfileManagerNeedsImpl : public ProfileManagerNeeds
{
public:
    ProfileManagerNeedsImpl(MainWindowRegistry* registry, QObject* parent);

    void showMainWindow(Profile* profile) const override;
    /// The entry under the pointer opens its own context menu.
    void clicked(Profile* profile) const override;
    /// "account - operator"; empty when the profile has neither login.
    QString infoText(Profile* profile) const override;
    QString createProfileDescription() const override;

private:
    MainWindowRegistry* m_mainWindowRegistry; // Not owned.
};

} // namespace operator_console_app_impl
