#pragma once

#include <QString>

namespace intro_page_impl {

/// The intro page's own texts. Those with a link take its address, which the
/// caller gives HTML-safe.
class Msg
{
public:
    static QString live_support_chat_is_cost_effective_tool(const QString& homePageUrl);
    static const QString& if_you_are_registered_user();
    static QString if_you_dont_have_account_yet(const QString& signUpPageUrl);
    static const QString& app_store_if_you_dont_have_account_yet();

    static const QString& cannot_connect_to_server();
    static const QString& you_are_away();
    static const QString& to_resolve_connection_problem_try_following();
    static const QString& ensure_your_internet_connection_is_working();
    static QString check_for_new_version();
    static QString if_you_connect_via_proxy();
    static QString try_browser_based_operator_console(const QString& consoleUrl);
    static const QString& if_you_are_using_firewall_or_antivirus();
    static const QString& if_cannot_connect_submit_error_report();

    /// A failed request in words: the server and one of the reasons below,
    /// both given HTML-safe.
    static QString request_to_server_failed(const QString& server, const QString& reason);
    static const QString& the_server_refused_the_connection();
    static const QString& the_server_closed_the_connection();
    static const QString& the_server_address_was_not_found();
    static const QString& the_server_did_not_answer_in_time();
    static const QString& the_request_was_cancelled();
    static const QString& no_secure_connection_could_be_made();
    static const QString& the_proxy_server_could_not_be_reached();
    static const QString& the_proxy_server_asks_for_a_valid_login();
    static const QString& the_network_is_not_available();
    static QString the_server_answered_with_error(int httpStatus);
    /// With the network library's own words.
    static QString the_connection_failed(const QString& details);
};

} // namespace intro_page_impl
