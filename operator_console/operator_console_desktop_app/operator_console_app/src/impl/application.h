#pragma once

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QString>

class GlobalActions;
class ProfileManager;

namespace operator_console_app_impl {

class MainWindowRegistry;

/// The message one console sends another that was started second.
extern const QByteArray WakeUpMsg;

/// Checks the command line (CommandLineArgs) before the application object
/// exists, so that the version and a bad option are answered, and the process
/// ended, on a machine without a display and without touching the settings
/// or the keyring.
void checkCommandLine(int argc, char** argv);

/// The application object: its constructor is the start-up of the whole
/// console, and it quits once the last main window has gone.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    /// Null when the process runs another application object (tests).
    static Application* global();

    /// Null in a second instance, which quits at once.
    MainWindowRegistry* mainWindowRegistry() const { return m_mainWindowRegistry; }

    /// A new profile manager window, deleted when closed (also by Escape), in
    /// the colours of the console window it opens over (the application's own
    /// without one), its size and place kept application-wide.
    static QWidget* createProfileManagerWindow(ProfileManager* profileManager);

public Q_SLOTS:
    void quitOperatorConsole();
    void showProfileManager();
    void reopenProfileManager();
    void onDisplayLanguageChanged();
    void onLastMainWindowDestroyed();
    void toggleOpenOrCloseProfile(QString profileName);
    void onCriticalUpdateDetected();
    void handleSecondaryAppMsg(QByteArray msg);

protected:
    bool event(QEvent* event) override;

private:
    GlobalActions* m_globalActions = nullptr; // Owned (child).
    MainWindowRegistry* m_mainWindowRegistry = nullptr; // Owned (child).
    ProfileManager* m_profileManager = nullptr; // Owned (child).
    QPointer<QWidget> m_profileManagerWidget; // Owned: a window of its own, deleted when closed.
};

/// Opens the windows of the profiles marked to open at start (every profile
/// inactive until its own window opens); when none opens, the first profile's,
/// which is marked from then on.
void openMainWindowsAtStart(MainWindowRegistry* registry);

/// Runs the event loop under the crash trap: the loop's exit code, or 1 when
/// an exception left it.
int runEventLoop(const std::function<int()>& exec);

} // namespace operator_console_app_impl
