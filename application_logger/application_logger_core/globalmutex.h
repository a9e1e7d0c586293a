#pragma once

#include <QRecursiveMutex>

namespace application_logger_impl {

/// The one process-wide lock of the application log. Recursive because
/// setConfig logs while holding it and receivers of logEvent run inside it.
class GlobalMutex
{
public:
    static QRecursiveMutex* instance();
};

} // namespace application_logger_impl
