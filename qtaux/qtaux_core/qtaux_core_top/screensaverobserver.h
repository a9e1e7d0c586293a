#pragma once

#include <QObject>

class QTimer;

/// Whether the screen saver runs, checked once a second; a change is announced.
class ScreenSaverObserver : public QObject
{
    Q_OBJECT

public:
    static constexpr int CheckIntervalMs = 1000;

    /// Created on first use, released with the application object.
    static ScreenSaverObserver* instance();

    bool isScreenSaverRunning() const { return m_isScreenSaverRunning; }

Q_SIGNALS:
    void screenSaverStarted();
    void screenSaverStopped();

public Q_SLOTS:
    void checkScreenSaverRunning();

private:
    ScreenSaverObserver();

    bool m_isScreenSaverRunning = false;
    QTimer* m_timer = nullptr; // Owned (child).
};
