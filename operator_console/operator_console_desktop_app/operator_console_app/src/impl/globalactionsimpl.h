#pragma once

#include "config/diagnosticsconfig.h"
#include "view_context/globalactions.h"

#include <array>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

class Application;

/// The application-wide actions: quit, the profile manager, the display
/// language, the diagnostic tools and the service's web pages.
class GlobalActionsImpl : public GlobalActions
{
public:
    /// `application` may be null where no console runs (tests): quit and the
    /// profile manager then do nothing.
    explicit GlobalActionsImpl(Application* application, bool isFullDiagnosticsEnabled = DiagnosticsConfig::isFullDiagnosticsEnabled());

    QAction* exitAction() const override { return m_actions[0]; }
    QAction* showProfileManagerAction() const override { return m_actions[1]; }
    QAction* switchDisplayLanguageAction() const override { return m_actions[2]; }
    QAction* simulateDivisionByZeroAction() const override { return m_actions[3]; }
    QAction* simulateAssertFailureAction() const override { return m_actions[4]; }
    QAction* simulateFatalErrorAction() const override { return m_actions[5]; }
    QAction* showLogViewerAction() const override { return m_actions[6]; }
    QAction* openOnlineHelpAction() const override { return m_actions[7]; }
    QAction* openFaqPageAction() const override { return m_actions[8]; }
    QAction* openShortcutsFaqPageAction() const override { return m_actions[9]; }
    QAction* openHomePageAction() const override { return m_actions[10]; }
    QAction* openPricesPageAction() const override { return m_actions[11]; }
    QMenu* createSwitchDisplayLanguageMenu(QWidget* parent) const override;
    void onDisplayLanguageChanged() override;

private:
    void updateActionsText();
    void onActionTriggered(QAction* action);
    void onConfigUpdated(const ConfigUpdatedEvent& event);

    Application* m_application; // Not owned: the parent.
    const bool m_isFullDiagnosticsEnabled;
    std::array<QAction*, 12> m_actions {}; // Owned (children).
};

} // namespace operator_console_app_impl
