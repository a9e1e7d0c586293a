/*
 * Keeps the pointer to the application's needs and passes it to each profiles window it creates.
 */
#include "profile_manager/profilemanager.h"

#include "profile_manager/impl/profilesdialog.h"

ProfileManager::ProfileManager(ProfileManagerNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
{ }

QWidget* ProfileManager::createProfilesDialog(QWidget* parent)
{
    return new profile_manager_impl::ProfilesDialog(m_needs, parent);
}
