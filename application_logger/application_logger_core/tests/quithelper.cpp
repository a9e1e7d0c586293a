// A console in miniature that floods its log from one place and quits at
// once, within the budget's window:
//
//   application_logger_quit_helper <logs folder> <lines>
//
// The log files in the folder tell what it wrote before it ended.

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/applicationloggerimpl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

using namespace application_logger_impl;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    ApplicationLogger::global()->setConfig(
        ApplicationLoggerConfig(false, true, LogSeverity::Debug, 1024 * 1024, 10, false, QString(), arguments.at(1)));
    // A window far longer than the helper lives.
    ApplicationLoggerImpl::instance()->setPlaceBudget(3, 3600 * 1000);
    const int lines = arguments.at(2).toInt();
    for (int i = 0; i < lines; ++i)
        qWarning().noquote() << "flood" << i;
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
