#include "operator_console_app/src/impl/globalactionsimpl.h"

#include "application_logger_gui/impl/msg.h"
#include "application_logger_gui/logviewerwindow.h"
#include "live_update/liveupdate.h"
#include "operator_console_app/src/impl/application.h"
#include "operator_console_app/src/impl/msg.h"

#include <QAction>
#include <QMenu>

namespace operator_console_app_impl {

GlobalActionsImpl::GlobalActionsImpl(Application* application)
    : GlobalActions(application)
{
    for (QAction*& action : m_actions)
        action = new QAction(this);
    for (size_t i = 2; i < m_actions.size(); ++i)
        m_actions[i]->setVisible(false);
    updateActionsText();
    exitAction()->setShortcut(QKeySequence::Quit);
    exitAction()->setMenuRole(QAction::QuitRole);
    showProfileManagerAction()->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    // An update that needs the console to quit goes the way of the user's quit.
    connect(LiveUpdate::globalInstance(), &LiveUpdate::applicationQuitRequired, exitAction(), &QAction::trigger);
    connect(exitAction(), &QAction::triggered, application, &Application::quitOperatorConsole);
    connect(showProfileManagerAction(), &QAction::triggered, application, &Application::showProfileManager);
    showLogViewerAction()->setVisible(true);
    connect(showLogViewerAction(), &QAction::triggered, this, [] { LogViewerWindow::global()->popup(); });
}

QMenu* GlobalActionsImpl::createSwitchDisplayLanguageMenu(QWidget* parent) const
{
    return new QMenu(parent);
}

void GlobalActionsImpl::onDisplayLanguageChanged()
{
    updateActionsText();
}

void GlobalActionsImpl::updateActionsText()
{
    exitAction()->setText(Msg::exit());
    showProfileManagerAction()->setText(Msg::profile_manager());
    showLogViewerAction()->setText(application_logger_gui_impl::Msg::log_viewer());
}

} // namespace operator_console_app_impl
