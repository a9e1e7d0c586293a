/*
 * Composes the window title from the login settings, the diagnostics flag and the presence status.
 * Changes of status or profile both lead to refresh(), which builds the whole text anew.
 */
#include "main_window/src/impl/mainwindowtitle.h"

#include "application_config_core/profile.h"
#include "config/diagnosticsconfig.h"
#include "config/loginconfig.h"
#include "view_commons/mydisplaypresencestatuswatcher.h"
#include "view_context/viewcontext.h"

#include <QMainWindow>

namespace main_window_impl {

MainWindowTitle::MainWindowTitle(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this, &MainWindowTitle::refresh);
    connect(viewContext->profile, &Profile::profileUpdated, this, &MainWindowTitle::refresh);
    // The signals report just later changes, so the first title is set here. The view context must
    // know its main window by now.
    refresh();
}

void MainWindowTitle::refresh()
{
    static const QString separator = QStringLiteral(" - ");
    const LoginConfig& login = LoginConfig::getFrom(m_viewContext->profile);
    QString title;
    // Each part brings its own separator and empty parts are skipped: "op1" and "shop" give "op1 -
    // shop - " and then the status.
    if (!login.operatorLogin().isEmpty())
        title += login.operatorLogin() + separator;
    if (!login.companyLogin().isEmpty())
        title += login.companyLogin() + separator;
    if (DiagnosticsConfig::isFullDiagnosticsEnabled())
        title += QStringLiteral("FULL DIAGNOSTICS") + separator;
    title += MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus.displayName();
    m_viewContext->mainWindow()->setWindowTitle(title);
}

} // namespace main_window_impl
