#include "application_logger_core/globalmutex.h"

namespace application_logger_impl {

QRecursiveMutex* GlobalMutex::instance()
{
    // Never destroyed: messages may still arrive while static objects are
    // torn down at process exit.
    static QRecursiveMutex* const mutex = new QRecursiveMutex;
    return mutex;
}

} // namespace application_logger_impl
