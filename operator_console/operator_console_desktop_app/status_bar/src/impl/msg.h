/*
 * Declares static getters for the status bar's captions; they return references into tables that
 * live until the program ends, so no instance is needed.
 */
#pragma once

#include <QString>

namespace status_bar_impl {

/// The status bar's texts.
class Msg
{
public:
    static const QString& profile_colon();
    static const QString& my_chats_colon();
    static const QString& monitored_chats();
    static const QString& visitors_colon();
    static const QString& visitors_colon_loading();
    static const QString& online_operators_colon();
    static const QString& status_colon();
    static const QString& secure();
};

} // namespace status_bar_impl
