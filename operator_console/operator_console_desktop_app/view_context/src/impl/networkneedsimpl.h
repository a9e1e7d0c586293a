#pragma once

#include "network_core/networkneeds.h"

class Profile;

namespace view_context_impl {

/// The profile's connection asks the profile's settings, anew at every call.
class NetworkNeedsImpl : public NetworkNeeds
{
public:
    NetworkNeedsImpl(Profile* profile, QObject* parent);

    QString accountName() const override;
    bool isReadyForAuthentication() const override;
    Version applicationVersion() const override;
    QString applicationTargetPlatformId() const override;

private:
    Profile* m_profile; // Not owned.
};

} // namespace view_context_impl
