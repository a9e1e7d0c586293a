#pragma once

#include <QDialog>

/// The "Fatal Error" window of the crash trap: shows the crash description
/// with the technical report, editable, to be saved or copied, after the
/// report has been handed to the crash logger.
class CrashReportDialog : public QDialog
{
public:
    explicit CrashReportDialog(QWidget* parent);

    /// The crash trap's callback: logs the crash report, shows the window and
    /// returns when it is closed. From another thread it waits for the GUI
    /// thread to do that; should the GUI thread not take the call up within
    /// guiThreadWaitMs (it may itself be waiting for the faulting thread), the
    /// error text alone is logged as the crash report and the call returns.
    static void show(const QString& errorText);

    /// Shortened by tests.
    static int guiThreadWaitMs;
};
