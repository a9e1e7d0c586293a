/*
 * Walks the list front to back, so the earliest match wins and the active profiles keep their
 * order; the returned list does not follow later flag changes.
 */
#include "application_config_core/profilelist.h"

#include "application_config_core/profile.h"

Profile* ProfileList::findFirstByProfileName(const QString& name) const
{
    for (Profile* profile : *this) {
        if (profile->profileName().compare(name, Qt::CaseInsensitive) == 0)
            return profile;
    }
    return nullptr;
}

QList<Profile*> ProfileList::activeProfiles() const
{
    QList<Profile*> result;
    for (Profile* profile : *this) {
        if (profile->isActive())
            result.append(profile);
    }
    return result;
}
