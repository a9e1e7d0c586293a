/*
 * Declares one static getter per text, so a misspelt name fails to compile instead of showing up
 * as a missing text.
 */
#pragma once

#include <QString>

namespace corner_notifications_impl {

/// The texts of the corner notifications.
class Msg
{
public:
    static const QString& incoming_call();
    static const QString& accept();
    static const QString& deny();
    static const QString& room();
    // Contains %1 for the room's name; the caller fills it with arg(), which returns a new string
    // and leaves the shared one unchanged.
    static const QString& visitor_is_calling();
    static const QString& operator_call_from_room();
    static const QString& system_message();
    static const QString& message_from();
    static const QString& new_visitor();
    static const QString& show();
    static const QString& ip_address();
    static const QString& new_visitors_enter_the_site();
    static const QString& operator_is_now();
};

} // namespace corner_notifications_impl
