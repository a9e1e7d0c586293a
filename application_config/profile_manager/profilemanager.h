#pragma once

#include <QObject>

class ProfileManagerNeeds;
class QWidget;

/// The profile manager: lists the profiles, creates, renames and deletes
/// them and opens and closes them.
class ProfileManager : public QObject
{
public:
    /// The needs are not owned.
    ProfileManager(ProfileManagerNeeds* needs, QObject* parent);

    /// A new profile manager window each call; the caller owns and shows it.
    QWidget* createProfilesDialog(QWidget* parent);

private:
    ProfileManagerNeeds* m_needs; // Not owned.
};
