#pragma once

#include <QWidget>

class MButton;

namespace application_logger_gui_impl {

class LogViewerWidget;

/// The buttons above the log view: start/stop, clear, log files, crash
/// reports and copy.
class LogViewerToolBar : public QWidget
{
public:
    explicit LogViewerToolBar(LogViewerWidget* viewer);

    /// The start/stop button follows the view's running state.
    void adjustControls();

    MButton* startStopButton() const { return m_startStop; }
    MButton* clearButton() const { return m_clear; }
    MButton* logFilesButton() const { return m_logFiles; }
    MButton* crashReportsButton() const { return m_crashReports; }
    MButton* copyButton() const { return m_copy; }

private:
    LogViewerWidget* m_viewer; // Not owned: the parent.
    MButton* m_startStop; // Owned through the parent chain.
    MButton* m_clear;
    MButton* m_logFiles;
    MButton* m_crashReports;
    MButton* m_copy;
};

} // namespace application_logger_gui_impl
