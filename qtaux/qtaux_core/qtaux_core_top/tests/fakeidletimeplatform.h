/*
 * Stands in for the idle-time platform with two public fields that a test changes between calls.
 */
#pragma once

#include "idle_time/idletimeplatform.h"

/// Answers what the test sets.
class FakeIdleTimePlatform : public IdleTimePlatform
{
public:
    qint64 millisSinceLastUserInput() override { return m_millis; }
    bool isScreenSaverActive() override { return m_screenSaverActive; }

    qint64 m_millis = 0;
    bool m_screenSaverActive = false;
};
