// A second process for the single-instance tests.
//
//   single_instance_helper <organisation name> [message...]
//
// Prints its role and id; a secondary sends the messages to the first
// instance and quits on its first event-loop turn, as the console does.

#include "qtaux_core_top/singleapplicationinstanceguard.h"
#include "qtaux_core_top/singleapplicationinstanceguardimpl.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    QCoreApplication::setOrganizationName(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tests.talvora.invalid"));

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
