#pragma once

#include "execution_monitor/stackframe.h"

#include <QList>
#include <QString>

#include <memory>

namespace execution_monitor_impl {

class StackWalkerImpl
{
public:
    virtual ~StackWalkerImpl();

    /// Skips the innermost frames and returns at most max - skip further ones.
    virtual QList<StackFrame> walk(int skip, int max) = 0;
    /// The display texts of walk(skip, max), one per line.
    QString dumpStack(int skip, int max);

    /// The platform's walker; the context is a signal's machine context or null.
    static std::unique_ptr<StackWalkerImpl> createStackWalker(void* context);
};

} // namespace execution_monitor_impl
