#pragma once

#include <QObject>
#include <QPointer>

namespace main_window_impl {

class MainWindowImpl;

/// Ends a main window without leaving its operator signed in: the window
/// vanishes and stops hearing its connection at once, the connection is
/// signed out or dropped, and the window goes once that had time to leave.
class MainWindowDeleter : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* InProgressProperty = "IsGentleDeletionInProgress";

    /// A second request for the same window is logged and ignored.
    static void startGentleDeletion(MainWindowImpl* mainWindow);

private Q_SLOTS:
    void finalizeDeletion();

private:
    explicit MainWindowDeleter(MainWindowImpl* mainWindow);
    void start();

    QPointer<MainWindowImpl> m_mainWindow;
};

} // namespace main_window_impl
