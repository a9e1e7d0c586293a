#include "room_actions/src/impl/blockvisitorbyipprocesswidget.h"

#include "room_actions/src/impl/msg.h"

namespace room_actions_impl {

BlockVisitorByIPProcessWidget::BlockVisitorByIPProcessWidget(ControllerAsyncJob* job, QWidget* parent)
    : JobProgressBox(job, parent)
{
    setObjectName(QStringLiteral("BlockVisitorByIPProcessWidget"));
    // The error text comes from the service: followJob shows it escaped.
    followJob(Msg::blocking_visitor_by_ip(), Msg::error_prefix());
}

} // namespace room_actions_impl
