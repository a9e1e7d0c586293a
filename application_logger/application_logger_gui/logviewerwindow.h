#pragma once

#include <QMainWindow>

namespace application_logger_gui_impl {
class LogViewerWidget;
}

/// The one log viewer window of the process: the live application log, the
/// log files and the newest crash report. Its geometry is kept for the whole
/// application, not per profile.
class LogViewerWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// Made on the first call and again after it was closed.
    static LogViewerWindow* global();

    /// Shows the window in its normal state and activates it.
    void popup();

    application_logger_gui_impl::LogViewerWidget* viewerWidget() const { return m_widget; }

    /// Where the geometry is kept: group "Logger", sub-group "LogViewer".
    static const QString& geometryKey();
    static QRect defaultGeometry();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    LogViewerWindow();

    void loadUserPrefs();
    void saveUserPrefs() const;

    application_logger_gui_impl::LogViewerWidget* m_widget; // Owned through the parent chain.
};
