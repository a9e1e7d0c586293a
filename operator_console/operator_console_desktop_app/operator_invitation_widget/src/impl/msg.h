#pragma once

#include <QString>

namespace operator_invitation_widget_impl {

/// The invitation popup's own texts; its column headers are the operator list's.
class Msg
{
public:
    static const QString& inviteOperatorToCurrentRoom();
};

} // namespace operator_invitation_widget_impl
