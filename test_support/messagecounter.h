#pragma once

#include "test_support/logcapture.h"

// Older name of the log capture; counting is LogCapture::count().
using MessageCounter = LogCapture;
