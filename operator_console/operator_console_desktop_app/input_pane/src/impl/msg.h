/*
 * Declares one static accessor per text; none needs an instance, and each returns a reference to a
 * string kept beyond the call, so callers need not copy it for immediate use.
 */
#pragma once

#include <QString>

namespace input_pane_impl {

/// The input pane's own texts.
class Msg
{
public:
    static const QString& send();
    static const QString& send_the_message();
    static const QString& invite();
    static const QString& waiting_for_server();
    static const QString& select_smiley();
    static const QString& more_actions();
    static const QString& cancel_edit();
    static const QString& you_are_monitoring_this_chat();
};

} // namespace input_pane_impl
