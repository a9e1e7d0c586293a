#include "profile_manager/profilemanager.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QVBoxLayout>
#include <QWidget>

ProfileManager::ProfileManager(ProfileManagerNeeds*, QObject* parent)
    : QObject(parent)
{ }

QWidget* ProfileManager::createProfilesDialog(QWidget* parent)
{
    // Stands in until the window is built.
    auto* window = new QWidget(parent);
    window->setWindowTitle(TrCommon::profiles());
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new MLabel(TrCommon::profiles(), window), 0, Qt::AlignCenter);
    return window;
}
