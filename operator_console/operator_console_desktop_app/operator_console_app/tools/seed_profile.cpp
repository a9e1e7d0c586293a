// Stores a profile that signs in by itself, for the demo: its account name and
// operator login from the command line, the password from standard input (so it
// never shows in a process list), kept in the Secret Service. With
// --without-password the profile keeps only the logins and waits for the operator.
// With --log-to-console the console writes its warnings and errors to the
// terminal, with --log-to-console=debug everything down to its debug lines (a
// fresh store logs nowhere but its own memory). Every other profile of the
// store is deleted.
// Usage: talvora_seed_profile [--without-password] [--log-to-console[=debug]] <profile> <account> <login> [< password]

#include "application_logger_core/applicationloggerconfig.h"
#include "config/config.h"
#include "config/diagnosticsconfig.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

bool g_storeFailed = false;

// The credential store only warns when it cannot keep a password; here that is a failure.
void noteWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (message.contains(QLatin1String("Secret Service")) || message.contains(QLatin1String("session only"))) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        g_storeFailed = true;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The settings sections hold fonts and colours: they need a GUI application, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The console's names: they place the settings store.
    QCoreApplication::setOrganizationName(QStringLiteral("Talvora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("talvora.com"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));

    QStringList arguments = application.arguments();
    const bool withPassword = !arguments.removeOne(QStringLiteral("--without-password"));
    const bool logDebugToConsole = arguments.removeOne(QStringLiteral("--log-to-console=debug"));
    const bool logToConsole = arguments.removeOne(QStringLiteral("--log-to-console")) || logDebugToConsole;
    if (arguments.size() != 4) {
        std::fprintf(
            stderr, "usage: %s [--without-password] [--log-to-console[=debug]] <profile> <account> <login> [< password]\n", argv[0]);
        return 2;
    }
    const QString password = withPassword ? QTextStream(stdin).readLine() : QString();
    if (withPassword && password.isEmpty()) {
        std::fprintf(stderr, "no password on standard input\n");
        return 2;
    }

    if (withPassword)
        qInstallMessageHandler(&noteWarnings);
    Profile* profile = Config::global()->getOrCreateProfile(arguments.at(1));
    if (profile == nullptr)
        return 1;
    // The only profile, so that only its window opens (the store made a default one).
    for (Profile* other : Config::global()->profiles()) {
        if (other != profile)
            Config::global()->deleteProfile(other->profileName());
    }
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(arguments.at(2));
    login.setOperatorLogin(arguments.at(3));
    login.setOperatorPassword(password);
    login.m_bRememberPassword = withPassword;
    login.saveTo(profile);
    GeneralConfig general = GeneralConfig::getFrom(profile);
    general.m_bAutostart = true;
    general.m_bAutologin = withPassword;
    general.saveTo(profile);
    if (logToConsole) {
        DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(Config::global());
        diagnostics.m_applicationLoggerConfig = ApplicationLoggerConfig(
            true, false, logDebugToConsole ? LogSeverity::Debug : LogSeverity::Warning, 1048576, 10, false, QString(), QString())
                                                    .toHex();
        diagnostics.saveTo(Config::global());
    }
    // Without a password nothing had to reach the store.
    return withPassword && g_storeFailed ? 1 : 0;
}
