#pragma once

#include "application_logger_core/logseverity.h"

#include <QString>

namespace application_logger_gui_impl {

/// The texts of the logger's windows, shared by the log viewer and the logger
/// settings.
class Msg
{
public:
    static const QString& log_severity();
    static const QString& write_logs_to_system_console();
    static const QString& write_logs_to_log_file();
    static const QString& max_size_of_log_file();
    static const QString& max_number_of_log_files();
    static const QString& open_log_folder();
    static const QString& enable_log_event_filter();
    static const QString& fatal();
    static const QString& critical();
    static const QString& warning();
    static const QString& info();
    static const QString& debug();
    static const QString& log_viewer();
    /// The severity's name; a null string for a value out of range.
    static const QString& log_severity_helper(LogSeverity severity);
};

} // namespace application_logger_gui_impl
