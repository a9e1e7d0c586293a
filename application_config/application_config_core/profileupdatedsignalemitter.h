#pragma once

#include "application_config_core/configsections.h"

#include <QObject>
#include <QPointer>

class Profile;

namespace application_config_core_impl {

/// Announces one change of a profile's sections on the next event-loop turn,
/// then goes. Several changes in one turn give several announcements, in order.
class ProfileUpdatedSignalEmitter : public QObject
{
    Q_OBJECT

public:
    static void start(Profile* profile, const ConfigSections& oldConfigSections);

private:
    ProfileUpdatedSignalEmitter(Profile* profile, const ConfigSections& oldConfigSections);
    void announce();

    QPointer<Profile> m_profile; // Not owned; a destroyed profile announces nothing.
    ConfigSections m_oldConfigSections;
};

} // namespace application_config_core_impl
