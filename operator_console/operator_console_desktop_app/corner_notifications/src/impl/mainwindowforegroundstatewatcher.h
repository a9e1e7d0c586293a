#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPointer>

class QTimer;

namespace corner_notifications_impl {

/// Tells once when the main window is the active window, checking every
/// second, then ends itself; it also ends when the window goes.
class MainWindowForegroundStateWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultServiceIntervalMillis = 1000;

    MainWindowForegroundStateWatcher(QMainWindow* mainWindow, QObject* parent);

    /// For tests: the interval of watchers made from now on.
    static void setServiceIntervalMillis(int millis);

Q_SIGNALS:
    void mainWindowRaisedToForeground();

public Q_SLOTS:
    void onService();

private:
    QPointer<QMainWindow> m_mainWindow;
    QTimer* m_timer; // Owned (child).
};

} // namespace corner_notifications_impl
