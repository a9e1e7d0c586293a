#pragma once

#include <QThread>

/// A worker thread whose event loop runs under the crash trap.
class MonitoredThread : public QThread
{
    Q_OBJECT

public:
    explicit MonitoredThread(QObject* parent = nullptr);

protected:
    void run() override;
};
