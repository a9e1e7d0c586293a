#include "options_gui_kit/optionsaction.h"

#include "application_config_core/applicationconfig.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_widgets_base/glyphs.h"

OptionsAction::OptionsAction(const QString& profileName, QObject* parent)
    : MAction(Glyphs::settings(), TrCommon::options() + QChar(0x2026), parent)
    , m_profileName(profileName)
{
    setMenuRole(QAction::PreferencesRole);
    setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    connect(this, &QAction::triggered, this, &OptionsAction::onTriggered);
}

void OptionsAction::onTriggered()
{
    // Looked up, not created: an action left over from a renamed or deleted
    // profile must not bring a new profile into being.
    if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName))
        profile->showOptionsWidget(QString());
}
