#pragma once

#include <QList>
#include <QString>

class Profile;

/// The profiles in creation and load order; does not own them.
class ProfileList : public QList<Profile*>
{
public:
    /// The first profile whose name equals `name` ignoring letter case, or null.
    Profile* findFirstByProfileName(const QString& name) const;
    QList<Profile*> activeProfiles() const;
};
