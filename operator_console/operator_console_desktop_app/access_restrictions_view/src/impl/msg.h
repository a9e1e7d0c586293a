/*
 * Gives the window's code its texts through static methods, so no Msg object is needed. They
 * return references to strings that outlive the call, which callers can use without copying.
 */
#pragma once

#include <QString>

namespace access_restrictions_view_impl {

/// The texts of the Blocked IPs window.
class Msg
{
public:
    static const QString& cancel();
    static const QString& error_xxx();
    static const QString& close();
    static const QString& search();
    static const QString& blocked_ips();
    static const QString& unblock_this_ip();
    static const QString& unblock_this_ip_address();
    static const QString& ip_address();
    static const QString& unblocking_ip();
    static const QString& blocked_ips_window_placeholder();
    static const QString& unblock();
    static const QString& you_have_no_permission_to_unblock();
};

} // namespace access_restrictions_view_impl
