#pragma once

#include <QStringList>

namespace operator_console_app_impl {

/// Checks the command line: the version option prints the version and ends
/// the process with 0; an option it does not know ("--help" too) ends it
/// with Qt's error text and 1. "autostart" and "diagnostics" are accepted.
class CommandLineArgs
{
public:
    explicit CommandLineArgs(const QStringList& arguments);
};

} // namespace operator_console_app_impl
