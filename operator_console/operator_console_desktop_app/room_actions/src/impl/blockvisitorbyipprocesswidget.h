#pragma once

#include "canned_responses_view/jobprogressbox.h"

namespace room_actions_impl {

/// Follows the request that blocks a visitor's address: a running text, then
/// nothing (it goes) or the service's error with "Close". Owns the request.
class BlockVisitorByIPProcessWidget : public JobProgressBox
{
public:
    /// Takes `job` as its child.
    BlockVisitorByIPProcessWidget(ControllerAsyncJob* job, QWidget* parent);
};

} // namespace room_actions_impl
