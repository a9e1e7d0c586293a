/*
 * Answers with the system time unless a replacement function is installed, which then applies to
 * the whole process.
 */
#include "controller/impl/controllerclock.h"

#include <QDateTime>

namespace controller_impl {

namespace {

// Null means the system clock.
ControllerClock::NowFunction g_nowFunction = nullptr;

} // namespace

qint64 ControllerClock::nowMillis()
{
    return g_nowFunction != nullptr ? g_nowFunction() : QDateTime::currentMSecsSinceEpoch();
}

void ControllerClock::setNowFunction(NowFunction nowFunction)
{
    g_nowFunction = nowFunction;
}

} // namespace controller_impl
