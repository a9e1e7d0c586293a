#pragma once

#include "view_context/globalactions.h"

#include <array>

namespace operator_console_app_impl {

class Application;

/// The application-wide actions. Quit (Ctrl+Q) and the profile manager
/// (Ctrl+P) work; the others are there, hidden, until their components come.
class GlobalActionsImpl : public GlobalActions
{
public:
    explicit GlobalActionsImpl(Application* application);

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

    std::array<QAction*, 12> m_actions {}; // Owned (children).
};

} // namespace operator_console_app_impl
