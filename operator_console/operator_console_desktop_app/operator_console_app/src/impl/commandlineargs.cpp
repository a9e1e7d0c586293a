#include "operator_console_app/src/impl/commandlineargs.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace operator_console_app_impl {

CommandLineArgs::CommandLineArgs(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addVersionOption();
    QCommandLineOption autostart(QStringLiteral("autostart"));
    autostart.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(autostart);
    parser.addOption(QCommandLineOption(QStringLiteral("diagnostics"), QStringLiteral("Enable additional diagnostics options")));
    // The result is not kept: "diagnostics" is read from the raw arguments where it matters.
    parser.process(arguments);
}

} // namespace operator_console_app_impl
