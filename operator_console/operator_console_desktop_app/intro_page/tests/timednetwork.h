#pragma once

#include "test_support/fakenetwork.h"

namespace intro_page_test {

/// A recording network that tells how long its current state lasts.
class TimedNetwork : public FakeNetwork
{
public:
    using FakeNetwork::FakeNetwork;
    int remainingNetworkStateTimeMillis() const override { return remainingMillis; }
    int remainingMillis = -1;
};

} // namespace intro_page_test
