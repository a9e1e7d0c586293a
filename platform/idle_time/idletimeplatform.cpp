/*
 * Hands out the process-wide source of idle times: an X11 one, built on the first instance() call,
 * unless setInstance() has put another in front.
 */
#include "idle_time/idletimeplatform.h"

#include "idle_time/x11idletimeplatform.h"

namespace {

IdleTimePlatform* installed = nullptr;

} // namespace

IdleTimePlatform::~IdleTimePlatform() = default;

IdleTimePlatform* IdleTimePlatform::instance()
{
    static X11IdleTimePlatform x11Platform;
    return installed != nullptr ? installed : &x11Platform;
}

void IdleTimePlatform::setInstance(IdleTimePlatform* platform)
{
    installed = platform;
}
