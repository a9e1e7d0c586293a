#pragma once

#include "controller/controllerneeds.h"

class Profile;
class ProfileUpdatedEvent;

namespace view_context_impl {

/// The profile's controller asks the profile's settings, anew at every call,
/// and hears of changes to the logins and the away options.
class ControllerNeedsImpl : public ControllerNeeds
{
public:
    ControllerNeedsImpl(Profile* profile, Model* model, Network* network, QObject* parent);

    QString companyLogin() const override;
    QString operatorLogin() const override;
    QString operatorPassword() const override;
    bool showAwayWhenInactive() const override;
    int showAwayWhenInactiveMin() const override;
    bool showAwayWhenLogin() const override;
    bool showAwayWhenScreenSaverIsActive() const override;
    bool showAwayWhenSystemIsLocked() const override;
    QString deviceToken() const override;

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    Profile* m_profile; // Not owned.
};

} // namespace view_context_impl
