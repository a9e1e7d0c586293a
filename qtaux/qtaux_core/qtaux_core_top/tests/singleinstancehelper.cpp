// A second process for the single-instance tests.
//
//   single_instance_helper <organisation name> [message...]
//
// Prints its role and id; a secondary sends the messages to the first
// instance and quits on its first event-loop turn, as the console does.
//
//   single_instance_helper --hold <listen|crash|quit|wait> <milliseconds>
//
// A first instance of the tests' own names caught in its start: it makes the
// segment, prints "holding", and after the delay either listens (printing
// each line it reads as "message <line>" and quitting after the first),
// dies by SIGKILL, quits, or waits to be killed.

#include "qtaux_core_top/singleapplicationinstanceguard.h"
#include "qtaux_core_top/singleapplicationinstanceguardimpl.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void print(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

int hold(QCoreApplication& application, const QByteArray& action, int delayMs)
{
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraTests"));
    const QString id = SingleApplicationInstanceGuardImpl::uniqueApplicationId();
    QSharedMemory segment(id);
    if (!segment.create(1)) {
        print("cannot hold: " + segment.errorString().toUtf8());
        return 1;
    }
    QLocalServer server;
    QObject::connect(&server, &QLocalServer::newConnection, &application, [&server] {
        QLocalSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (!socket->canReadLine())
                return;
            print("message " + socket->readLine().chopped(2));
            QCoreApplication::quit();
        });
    });
    QTimer::singleShot(delayMs, &application, [&] {
        if (action == "listen") {
            QLocalServer::removeServer(id);
            if (!server.listen(id)) {
                print("cannot listen: " + server.errorString().toUtf8());
                QCoreApplication::exit(1);
            }
        } else if (action == "crash") {
            std::raise(SIGKILL);
        } else if (action == "quit") {
            QCoreApplication::quit();
        }
    });
    print("holding");
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tests.talvora.invalid"));
    if (argc == 4 && std::strcmp(argv[1], "--hold") == 0)
        return hold(application, QByteArray(argv[2]), std::atoi(argv[3]));

    QCoreApplication::setOrganizationName(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    SingleApplicationInstanceGuard* guard = SingleApplicationInstanceGuard::global();
    std::printf("%s id=%s\n", guard->isSecondary() ? "secondary" : "primary",
        qPrintable(SingleApplicationInstanceGuardImpl::uniqueApplicationId()));
    std::fflush(stdout);
    if (guard->isSecondary()) {
        for (int i = 2; i < argc; ++i)
            guard->sendMessage(QByteArray(argv[i]));
    }
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
