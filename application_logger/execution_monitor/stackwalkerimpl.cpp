/*
 * Joins the display texts of the walked frames with line breaks, none after the last, and creates
 * the Unix walker behind the general interface; the caller owns the walker it gets.
 */
#include "execution_monitor/stackwalkerimpl.h"

#include "execution_monitor/stackwalkerimplunix.h"

#include <QStringList>

namespace execution_monitor_impl {

StackWalkerImpl::~StackWalkerImpl() = default;

QString StackWalkerImpl::dumpStack(int skip, int max)
{
    QStringList lines;
    const QList<StackFrame> frames = walk(skip, max);
    for (const StackFrame& frame : frames)
        lines.append(frame.displayText());
    return lines.join(QLatin1Char('\n'));
}

std::unique_ptr<StackWalkerImpl> StackWalkerImpl::createStackWalker(void* context)
{
    return std::make_unique<StackWalkerImplUnix>(context);
}

} // namespace execution_monitor_impl
