/*
 * Builds the application object and its services, opens the main windows at start and ends the
 * process when the last one is gone. Under the web distribution channel a second instance only
 * sends a wake-up message to the first and quits. The main window registry and the single profile
 * manager window are the state that the slots share. A change of display language passes through
 * both, since open windows are rebuilt and not retranslated. The event loop runs inside the
 * execution monitor, whose result takes precedence over the loop's own exit code.
 */
#include "operator_console_app/src/impl/application.h"

#include "application_config_core/profile.h"
#include "config/config.h"
#include "config/generalconfig.h"
#include "country_info/countryinfo.h"
#include "execution_monitor/executionmonitor.h"
#include "live_update/liveupdate.h"
#include "main_window/mainwindow.h"
#include "network_core/network.h"
#include "operator_console_app/src/impl/commandlineargs.h"
#include "operator_console_app/src/impl/configurators.h"
#include "operator_console_app/src/impl/displaylanguagemanager.h"
#include "operator_console_app/src/impl/globalactionsimpl.h"
#include "operator_console_app/src/impl/liveupdateconfigurator.h"
#include "operator_console_app/src/impl/mainwindowregistry.h"
#include "operator_console_app/src/impl/msg.h"
#include "operator_console_app/src/impl/networkproblemalarm.h"
#include "operator_console_app/src/impl/profilemanagerneedsimpl.h"
#include "operator_console_app/src/impl/resources.h"
#include "operator_console_app/src/impl/showprofilemanagermessagebox.h"
#include "profile_manager/profilemanager.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_core_middle/distributionchannel.h"
#include "qtaux_core_top/singleapplicationinstanceguard.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_mstyle/mstyle.h"
#include "qtaux_network/cacertificateloader.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "referrer_http_header_parser/referrerhttpheaderparser.h"
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QDynamicPropertyChangeEvent>
#include <QLayout>
#include <QNetworkInformation>
#include <QTimer>

namespace operator_console_app_impl {

// Sent by a second instance and compared byte for byte by the first. If it changes, consoles of
// different builds can no longer wake each other.
const QByteArray WakeUpMsg = QByteArrayLiteral("wake_up!");

namespace {

// They name the settings store and the single-instance channel.
void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Talvora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("talvora.com"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
}

} // namespace

// Works before any application object exists: names and version are set through static calls, and
// the arguments are converted from argv because Qt's own list needs an instance. The parsed object
// is dropped at once, so any checking happens in its constructor.
void checkCommandLine(int argc, char** argv)
{
    setApplicationNames();
    QCoreApplication::setApplicationVersion(Config::consoleVersion().toMajorMinorPatchBuildString());
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLineArgs commandLineArgs(arguments);
}

// argc is a reference because Qt keeps it; it and argv must outlive the application. The order of
// construction matters below: the registry needs the global actions, and the profile manager's
// needs take the registry.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationNames();

    // Comes before the first Msg text, which depends on the display language.
    new DisplayLanguageManager(this);
    setApplicationDisplayName(Msg::talvora_live_chat_operator_console());
    setApplicationVersion(Config::global()->version().toMajorMinorPatchBuildString());

    if (DistributionChannel::isWeb()) {
        SingleApplicationInstanceGuard* guard = SingleApplicationInstanceGuard::global();
        if (guard->isSecondary()) {
            guard->sendMessage(WakeUpMsg);
            // quit() has no effect before the event loop runs, so it is queued and takes hold on
            // the loop's first turn.
            QTimer::singleShot(0, this, &QCoreApplication::quit);
            // A second instance gets no further: it has no registry, no profile manager and no
            // windows.
            return;
        }
        connect(guard, &SingleApplicationInstanceGuard::messageFromSecondary, this, &Application::handleSecondaryAppMsg);
    }

    setStyle(MStyle::createInstance(style()));
    CaCertificateLoader::loadExtraCaCertificates();
    // Not fatal: the console starts without this backend and only logs a warning.
    if (!QNetworkInformation::loadDefaultBackend())
        qWarning() << "Failure in QNetworkInformation::loadDefaultBackend()...";

    auto* globalActions = new GlobalActionsImpl(this);
    m_globalActions = globalActions;
    m_mainWindowRegistry = new MainWindowRegistry(m_globalActions, this);
    m_profileManager = new ProfileManager(new ProfileManagerNeedsImpl(m_mainWindowRegistry, this), this);
    new DiagnosticsConfigurator(this);
    new NetworkProxyConfigurator(m_mainWindowRegistry, this);
    new LiveUpdateConfigurator(this);
    Resources::global();

    CountryInfo::startPreloading();
    ReferrerHttpHeaderParser::startPreloading();
    UserAgentHttpHeaderParser::startPreloading();

    // The end of the console hangs on lastMainWindowDestroyed instead, so closing the last visible
    // window does not quit by itself.
    setQuitOnLastWindowClosed(false);
    // Before the first window, so that every window is watched.
    new NetworkProblemAlarmer(m_mainWindowRegistry, this);
    openMainWindowsAtStart(m_mainWindowRegistry);

    connect(LiveUpdate::globalInstance(), &LiveUpdate::criticalUpdateDetected, this, &Application::onCriticalUpdateDetected);
    connect(m_mainWindowRegistry, &MainWindowRegistry::lastMainWindowDestroyed, this, &Application::onLastMainWindowDestroyed);
}

Application::~Application()
{
    // The windows that outlived the event loop go while the application still exists.
    delete m_profileManagerWidget.data();
}

// Null when there is no application object or when it is of another class.
Application* Application::global()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

// Does not quit directly: once the last main window is destroyed, onLastMainWindowDestroyed()
// queues the quit.
void Application::quitOperatorConsole()
{
    m_mainWindowRegistry->deleteAllMainWindows();
}

// Keeps at most one window. It deletes itself when closed, after which the pointer is null and the
// next call builds a new one.
void Application::showProfileManager()
{
    if (m_profileManagerWidget.isNull())
        m_profileManagerWidget = createProfileManagerWindow(m_profileManager);
    WidgetUtil::showRaiseActivate(m_profileManagerWidget);
}

// The window has no parent and deletes itself on close, so a caller must not hold a plain pointer
// to it.
QWidget* Application::createProfileManagerWindow(ProfileManager* profileManager)
{
    QWidget* window = profileManager->createProfilesDialog(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Dark or light is chosen per profile: the application's own palette is
    // always light, which left the window white beside a dark console.
    if (MPaletteWatcher::forWindow(window) == nullptr)
        new MPaletteWatcher(MPalette::global(), window);
    // Stops the layout from imposing its own size limits on the window.
    if (window->layout() != nullptr)
        window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    new WidgetUiPrefsKeeper(QString(), QStringLiteral("ProfileManagerWidget"), QSize(405, 490), QSize(320, 280), window);
    // As the console's tool windows close: on a desktop without a window
    // manager, the window has no other way out.
    WidgetUtil::closeOnEscape(window);
    return window;
}

void Application::reopenProfileManager()
{
    if (m_profileManagerWidget.isNull())
        return;
    m_profileManagerWidget->deleteLater();
    // Cleared by hand because the old window lives until the event loop deletes it. Otherwise
    // showProfileManager() would find it and raise it again.
    m_profileManagerWidget.clear();
    showProfileManager();
}

void Application::onDisplayLanguageChanged()
{
    // The display name follows through event().
    setProperty("DisplayLanguage", int(Tr::displayLanguage()));
    // The actions change language before the windows are rebuilt, so the new windows do not start
    // with old texts.
    m_globalActions->onDisplayLanguageChanged();
    reopenProfileManager();
    m_mainWindowRegistry->reopenAllOpenMainWindows();
}

void Application::onLastMainWindowDestroyed()
{
    if (!m_profileManagerWidget.isNull())
        m_profileManagerWidget->close();
    // Queued, so that the code that reported the destroyed window can finish before the loop ends.
    QTimer::singleShot(0, this, &QCoreApplication::quit);
}

void Application::toggleOpenOrCloseProfile(QString profileName)
{
    // A null result means there is no profile to act on, and the call does nothing.
    Profile* profile = Config::global()->getOrCreateProfile(profileName);
    if (profile == nullptr)
        return;
    // An open window is asked to go; without one, a window is made.
    if (MainWindow* mainWindow = m_mainWindowRegistry->findMainWindowByProfile(profile))
        mainWindow->startGentleDeletion();
    else
        m_mainWindowRegistry->getOrCreateMainWindow(profile);
}

void Application::onCriticalUpdateDetected()
{
    // Iterates over its own copy, so a logout that changes the registry cannot disturb the loop.
    // The windows themselves are not closed here.
    const QList<MainWindow*> windows = m_mainWindowRegistry->mainWindows();
    for (MainWindow* mainWindow : windows)
        mainWindow->viewContext()->network->logout();
}

void Application::handleSecondaryAppMsg(QByteArray msg)
{
    // Any other message is ignored.
    if (msg != WakeUpMsg)
        return;
    m_mainWindowRegistry->raiseAllMainWindows();
    ShowProfileManagerMessageBox::createAndExec();
}

// The event still goes on to QApplication, so handling the language property here takes nothing
// away from the normal processing.
bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == QByteArrayLiteral("DisplayLanguage"))
        setApplicationDisplayName(Msg::talvora_live_chat_operator_console());
    return QApplication::event(event);
}

// Opens each profile marked for autostart. With three profiles and only the second marked, just
// that one opens; with none marked, the first opens and is marked for later starts; with no
// profiles, nothing opens.
void openMainWindowsAtStart(MainWindowRegistry* registry)
{
    const QList<Profile*> profiles = Config::global()->profiles();
    for (Profile* profile : profiles) {
        // No profile has a window yet, so an active mark left from an earlier run is reset, for
        // the profiles that stay closed too.
        profile->setActive(false);
        if (GeneralConfig::getFrom(profile).m_bAutostart)
            registry->getOrCreateMainWindow(profile);
    }
    if (!registry->mainWindows().isEmpty() || profiles.isEmpty())
        return;
    Profile* first = profiles.first();
    registry->getOrCreateMainWindow(first);
    // Loads the whole settings group, changes one value and saves it back, so the profile's other
    // general settings are kept.
    GeneralConfig general = GeneralConfig::getFrom(first);
    general.m_bAutostart = true;
    general.saveTo(first);
}

int runEventLoop(const std::function<int()>& exec)
{
    // Stays 0 if the loop is left by an exception, so on its own it would look like success.
    int exitCode = 0;
    // An exception that left the loop is a failure, not a normal end.
    const int monitorResult = ExecutionMonitor::execute([&] { exitCode = exec(); });
    // A loop that ends with 3 under a monitor result of 0 gives 3; a non-zero monitor result is
    // returned whatever the loop gave.
    return monitorResult != 0 ? monitorResult : exitCode;
}

} // namespace operator_console_app_impl
