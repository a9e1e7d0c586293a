// The console's entry point.

#include "error_report/crashreportdialog.h"
#include "execution_monitor/executionmonitor.h"
#include "live_update/liveupdate.h"
#include "operator_console_app/src/impl/application.h"

int main(int argc, char** argv)
{
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Before the application object: a crash while it starts is reported too.
    ExecutionMonitor::setCrashReportCallbackFunction(&CrashReportDialog::show);
    operator_console_app_impl::checkCommandLine(argc, argv);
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
