#pragma once

#include <QObject>
#include <QString>

class Profile;

/// What the profile manager needs of the application.
class ProfileManagerNeeds : public QObject
{
public:
    explicit ProfileManagerNeeds(QObject* parent)
        : QObject(parent)
    { }

    /// Opens the profile's window when it has none, and brings it to the front.
    virtual void showMainWindow(Profile* profile) const = 0;
    /// The entry of an active profile was clicked.
    virtual void clicked(Profile* profile) const = 0;
    /// The short account text shown for a profile.
    virtual QString infoText(Profile* profile) const = 0;
    /// Shown when a profile is created.
    virtual QString createProfileDescription() const = 0;
};
