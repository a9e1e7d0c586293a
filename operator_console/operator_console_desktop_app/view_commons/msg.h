#pragma once

#include <QString>

/// The texts several views share: the names of the main views, the login and
/// logout captions and the names of the connection and presence states.
class Msg
{
public:
    static const QString& dateTime();
    static const QString& details();
    static const QString& visitors();
    static const QString& events();
    static const QString& cancel();
    static const QString& login();
    static const QString& logout();
    static const QString& cancel_login();
    static const QString& team();
    static const QString& chats();
    static const QString& location();
    static const QString& options();
    static const QString& options_ellipsized();
    static const QString& information();
    static const QString& offline();
    static const QString& choosing_server();
    static const QString& connecting();
    static const QString& reconnecting();
    static const QString& authenticating();
    static const QString& online();
    static const QString& away();
};
