#pragma once

#include <QObject>

class ProfileManagerNeeds;
class QWidget;

/// The profile manager: lists the profiles, creates, renames and deletes
/// them and switches them on and off.
class ProfileManager : public QObject
{
public:
    /// The needs are not owned.
    ProfileManager(ProfileManagerNeeds* needs, QObject* parent);

    /// A new profile manager window; the caller shows it.
    QWidget* createProfilesDialog(QWidget* parent);
};
