#pragma once

#include <QString>

namespace controller_impl {

/// The translated texts of the controller.
class Msg
{
public:
    static const QString& chatInviteBlocked();
    /// %1 is the company login.
    static const QString& chatInviteBlockedForAccount();
    /// %1 is the visitor's nickname.
    static const QString& visitorCallIgnored();
    /// %1 is the invitation's first message.
    static const QString& chatInvitationNotDelivered();
};

} // namespace controller_impl
