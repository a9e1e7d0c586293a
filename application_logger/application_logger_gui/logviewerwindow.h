#pragma once

#include <QMainWindow>

/// The one log viewer window of the process.
class LogViewerWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// Made on the first call and again after it was closed.
    static LogViewerWindow* global();

    void popup();

private:
    LogViewerWindow();
};
