#pragma once

#include "application_logger_core/logseverity.h"

#include <QByteArray>

namespace application_logger_impl {

class SystemConsoleUtil
{
public:
    /// Fatal, Critical and Warning go to standard error, the rest to
    /// standard output.
    static void write(const LogSeverity& severity, const QByteArray& line);
};

} // namespace application_logger_impl
