#include "error_report/crashreportdialog.h"

#include "error_report/errorreport.h"
#include "error_report/src/impl/crashreportdialogimpl.h"
#include "error_report/src/impl/errorreportwriter.h"
#include "execution_monitor/corecrashreporter.h"

#include <QApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Where a faulting worker and the GUI thread meet.
struct Handover
{
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool finished = false;
    bool abandoned = false;
};

QString composeCrashReport(const QString& errorText)
{
    error_report_impl::ErrorReportWriter writer;
    writer.append(errorText);
    writer.endSection();
    writer.append(ErrorReport::text());
    return writer.text();
}

void showOnGuiThread(const QString& errorText)
{
    const QString report = composeCrashReport(errorText);
    // Before the window: the file is written even if the window cannot be shown.
    CoreCrashReporter::onCrashReport(report);
    auto* dialog = new error_report_impl::CrashReportDialogImpl(report, nullptr);
    dialog->exec();
}

void showFromWorkerThread(QCoreApplication* application, const QString& errorText)
{
    auto handover = std::make_shared<Handover>();
    QMetaObject::invokeMethod(
        application,
        [handover, errorText] {
            {
                const std::lock_guard<std::mutex> lock(handover->mutex);
                if (handover->abandoned)
                    return;
                handover->started = true;
            }
            handover->changed.notify_all();
            showOnGuiThread(errorText);
            {
                const std::lock_guard<std::mutex> lock(handover->mutex);
                handover->finished = true;
            }
            handover->changed.notify_all();
        },
        Qt::QueuedConnection);

    std::unique_lock<std::mutex> lock(handover->mutex);
    if (!handover->changed.wait_for(
            lock, std::chrono::milliseconds(CrashReportDialog::guiThreadWaitMs), [&handover] { return handover->started; })) {
        // The GUI thread is stuck, perhaps waiting for this very thread: log
        // what is known here and let the trap end the process.
        handover->abandoned = true;
        lock.unlock();
        CoreCrashReporter::onCrashReport(errorText);
        return;
    }
    handover->changed.wait(lock, [&handover] { return handover->finished; });
}

} // namespace

int CrashReportDialog::guiThreadWaitMs = 10000;

CrashReportDialog::CrashReportDialog(QWidget* parent)
    : QDialog(parent)
{ }

void CrashReportDialog::show(const QString& errorText)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<QApplication*>(application) == nullptr) {
        // Before the application object exists (or without widgets) no window
        // can open; the report is still kept.
        CoreCrashReporter::onCrashReport(composeCrashReport(errorText));
        return;
    }
    if (QThread::currentThread() != application->thread()) {
        showFromWorkerThread(application, errorText);
        return;
    }
    showOnGuiThread(errorText);
}
