/*
 * Writes a finished line to the standard stream that its severity selects.
 */
#include "application_logger_core/systemconsoleutil.h"

#include <cstdio>

namespace application_logger_impl {

void SystemConsoleUtil::write(const LogSeverity& severity, const QByteArray& line)
{
    switch (severity.value()) {
    case LogSeverity::Fatal:
    case LogSeverity::Critical:
    case LogSeverity::Warning:
        std::fputs(line.constData(), stderr);
        return;
    case LogSeverity::Info:
    case LogSeverity::Debug:
        break;
    }
    // Standard output may be buffered, hence the flush; fputs() also ends at the first zero byte.
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

} // namespace application_logger_impl
