#include "application_logger_core/applicationlogger.h"

#include "application_logger_core/applicationloggerimpl.h"

ApplicationLogger* ApplicationLogger::global()
{
    return application_logger_impl::ApplicationLoggerImpl::instance();
}
