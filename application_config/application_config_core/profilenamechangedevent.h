#pragma once

#include <QString>

class Profile;

/// A profile has been renamed; it carries its new name already.
class ProfileNameChangedEvent
{
public:
    ProfileNameChangedEvent() = default;
    ProfileNameChangedEvent(Profile* profile, const QString& oldProfileName)
        : m_profile(profile)
        , m_oldProfileName(oldProfileName)
    { }

    Profile* profile() const { return m_profile; }
    const QString& oldProfileName() const { return m_oldProfileName; }

private:
    Profile* m_profile = nullptr; // Not owned.
    QString m_oldProfileName;
};
