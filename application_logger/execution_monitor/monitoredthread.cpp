#include "execution_monitor/monitoredthread.h"

#include "execution_monitor/executionmonitor.h"

MonitoredThread::MonitoredThread(QObject* parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("MonitoredThread"));
}

void MonitoredThread::run()
{
    // An escaped exception is already logged; the thread just finishes.
    ExecutionMonitor::execute([this] { QThread::run(); });
}
