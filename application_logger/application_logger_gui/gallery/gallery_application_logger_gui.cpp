// The log viewer in the screenshot gallery: live lines of every severity, the
// list of log files and a crash report.

#include "screenshot_gallery/gallery.h"

#include "application_logger_core/applicationlogger.h"
#include "application_logger_gui/applicationloggersettingswidget.h"
#include "application_logger_gui/impl/logseveritylabel.h"
#include "application_logger_gui/impl/logviewerwidget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>

using application_logger_gui_impl::LogViewerWidget;

namespace {

// A fixed moment in local time, 12:00:05.250, from which the event and file times are counted, so
// they come out the same in every run.
const QDateTime Noon = QDateTime(QDate(2026, 3, 14), QTime(12, 0, 5, 250));

// Emits the logger's signal directly instead of logging a message, so the line can carry a chosen
// function, line number and time. Only a viewer that is already connected gets it. An offset of 3
// stamps the event 12:00:08.250.
void emitLine(LogSeverity severity, const QString& function, int line, const QString& message, int secondsLater)
{
    Q_EMIT ApplicationLogger::global()->logEvent(LogEvent(severity, QStringLiteral("default"), QStringLiteral("gallery.cpp"), function, line,
        message, Noon.addSecs(secondsLater).toMSecsSinceEpoch()));
}

// Creates or overwrites the file, then sets its modification time for the lists that go by time. A
// file that cannot be opened is skipped silently, and the folder must exist, since QFile creates
// none.
void writeFile(const QString& path, const QByteArray& content, int secondsLater)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(content);
    // Writes out what is still buffered before the time is set. The second opening uses ReadWrite
    // because WriteOnly would truncate the file again.
    file.close();
    // After the writing, which moves the time again.
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(Noon.addSecs(secondsLater), QFileDevice::FileModificationTime);
}

// The host must come with a layout. As its child, the viewer is deleted with it.
LogViewerWidget* addViewer(QWidget* host)
{
    auto* viewer = new LogViewerWidget(host);
    host->layout()->addWidget(viewer);
    host->resize(640, 360);
    return viewer;
}

// The state is registered while static objects are initialised; the variable only gives the call a
// place at namespace scope. The other states work the same way.
[[maybe_unused]] const bool runningState = gallery::registerState("application_logger_gui", "log-viewer-running", [](QWidget* host) {
    // The viewer comes first: its constructor connects to the logger, and lines emitted before
    // that would not be shown.
    LogViewerWidget* viewer = addViewer(host);
    emitLine(LogSeverity::Info, QStringLiteral("void Application::start()"), 88, QStringLiteral("Operator console started"), 0);
    emitLine(LogSeverity::Debug, QStringLiteral("void HttpChannel::poll()"), 214, QStringLiteral("Polling the service, 3 visitors online"), 1);
    emitLine(LogSeverity::Warning, QStringLiteral("void HttpChannel::onReply()"), 301, QStringLiteral("Slow reply: 2400 ms"), 2);
    emitLine(LogSeverity::Critical, QStringLiteral("void SoundPlayer::play()"), 57, QStringLiteral("Cannot open output device <default>"), 3);
    emitLine(LogSeverity::Fatal, QStringLiteral("void Store::open()"), 19, QStringLiteral("Settings store is read-only"), 4);
    Q_UNUSED(viewer);
    return host;
});

[[maybe_unused]] const bool logFilesState = gallery::registerState("application_logger_gui", "log-viewer-log-files", [](QWidget* host) {
    // Static, so that the folder outlives this function: the logger's configuration still names it
    // after the return.
    static QTemporaryDir folder;
    // Days 11 to 14, with modification times one minute apart, from 12:01:05.250 to 12:04:05.250.
    for (int i = 1; i <= 4; ++i)
        writeFile(folder.filePath(QStringLiteral("operator-console-2026-03-1%1.log").arg(i)), "x", i * 60);
    ApplicationLoggerConfig config = ApplicationLogger::global()->config();
    ApplicationLogger::global()->setConfig(ApplicationLoggerConfig(false, false, LogSeverity::Debug, config.maxFileSize(),
        config.maxFileCount(), false, QString(), folder.path()));
    addViewer(host)->showLogFiles();
    return host;
});

// The viewer shows one report, the last by time. By name crash-newest.log would sort before
// crash-older.log, so the 60 seconds between the two decide.
[[maybe_unused]] const bool crashReportState = gallery::registerState("application_logger_gui", "log-viewer-crash-report", [](QWidget* host) {
    const QDir dir = ApplicationLogger::global()->crashReportsDir();
    writeFile(dir.filePath(QStringLiteral("crash-older.log")), "older report", 0);
    writeFile(dir.filePath(QStringLiteral("crash-newest.log")),
        "Crash report\n"
        "Signal: SIGSEGV (11)\n"
        "Thread: main\n"
        "  #0  0x00005581a2c4  Room::messageAt(int) const\n"
        "  #1  0x00005581a311  TranscriptView::paintEvent(QPaintEvent*)\n"
        "  #2  0x7f0c9e2a1b40  QWidget::event(QEvent*)\n",
        60);
    addViewer(host)->showCrashReports();
    return host;
});

} // namespace

// The logger settings: the logger's defaults; the filter on with its text and
// the log files off, which greys their limits; and the severity menu open.
namespace {

ApplicationLoggerSettingsWidget* addSettings(QWidget* host, const ApplicationLoggerConfig& config)
{
    auto* settings = new ApplicationLoggerSettingsWidget(host);
    settings->loadFromConfig(config);
    host->layout()->addWidget(settings);
    host->resize(560, 420);
    return settings;
}

[[maybe_unused]] const bool settingsDefaultState = gallery::registerState("application_logger_gui", "settings", [](QWidget* host) {
    addSettings(host, ApplicationLoggerConfig::defaultConfiguration());
    return host;
});

// The size limit is given in bytes, 64 * 1048576 = 67108864, and the filter text holds one pattern
// per line.
[[maybe_unused]] const bool settingsFilterState = gallery::registerState("application_logger_gui", "settings-filter", [](QWidget* host) {
    addSettings(host,
        ApplicationLoggerConfig(true, false, LogSeverity::Warning, 64 * ApplicationLoggerSettingsWidget::BytesPerMegabyte, 30, true,
            QStringLiteral("*HttpChannel*\n*SoundPlayer::play*"), QString()));
    return host;
});

[[maybe_unused]] const bool severityMenuState = gallery::registerState("application_logger_gui", "settings-severity-menu", [](QWidget* host) {
    ApplicationLoggerSettingsWidget* settings = addSettings(host, ApplicationLoggerConfig::defaultConfiguration());
    // Runs the same slot as a click on the label, so the menu opens without a mouse event.
    settings->severityLabel()->onClicked();
    return host;
});

} // namespace
