// The console's entry point.

#include "execution_monitor/executionmonitor.h"
#include "live_update/liveupdate.h"
#include "operator_console_app/src/impl/application.h"

#include <QMessageBox>

namespace {

// Stands in for the crash report dialog until it is built: the report in a box.
void showCrashReport(const QString& crashReport)
{
    QMessageBox::critical(nullptr, QStringLiteral("Operator Console"), crashReport);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    ExecutionMonitor::setCrashReportCallbackFunction(&showCrashReport);
    int result = 0;
    LiveUpdate* liveUpdate = nullptr;
    {
        operator_console_app_impl::Application application(argc, argv);
        result = operator_console_app_impl::runEventLoop([&application] { return application.exec(); });
        // Made while the application exists: it connects to it.
        liveUpdate = LiveUpdate::globalInstance();
    }
    // Now that this console and its single-instance guard are gone, an
    // installed update can start without finding it running.
    liveUpdate->startInstalledUpdate();
    return result;
}
