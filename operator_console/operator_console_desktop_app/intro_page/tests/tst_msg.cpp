/*
 * Checks the intro page's texts by handing one table to the translation helper twice, first to add
 * the data rows and then to verify the texts. Each entry pairs a name with a function that returns
 * a text by const reference. Messages that can be called that way are listed by address. The
 * others are wrapped in a lambda that supplies fixed arguments or keeps the result in a static
 * string.
 */
#include "intro_page/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

// The intro page's texts exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot before the test of the same name because of its _data suffix, so the
    // rows and the check have to come from the same table.
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    // The table is written by hand, so a new message is only checked once it has an entry here. No
    // lambda captures anything, so every call builds an equal list.
    static QList<translation_check::Entry> texts()
    {
        using intro_page_impl::Msg;
        // The texts that take an address are checked with a fixed one.
        return {
            { "live_support_chat_is_cost_effective_tool",
                []() -> const QString& {
                    // The static keeps the returned reference valid after the lambda ends. It is
                    // assigned on its own line because an initialiser would run only once and keep
                    // the text of the first call for all later languages.
                    static QString s;
                    s = Msg::live_support_chat_is_cost_effective_tool(QStringLiteral("https://h"));
                    return s;
                } },
            { "if_you_are_registered_user", &Msg::if_you_are_registered_user },
            { "if_you_dont_have_account_yet",
                []() -> const QString& {
                    static QString s;
                    s = Msg::if_you_dont_have_account_yet(QStringLiteral("https://s"));
                    return s;
                } },
            { "app_store_if_you_dont_have_account_yet", &Msg::app_store_if_you_dont_have_account_yet },
            { "cannot_connect_to_server", &Msg::cannot_connect_to_server },
            { "you_are_away", &Msg::you_are_away },
            { "to_resolve_connection_problem_try_following", &Msg::to_resolve_connection_problem_try_following },
            { "ensure_your_internet_connection_is_working", &Msg::ensure_your_internet_connection_is_working },
            { "check_for_new_version",
                []() -> const QString& {
                    // There is no argument to fix here, but the text is still copied into a string
                    // that outlives the call.
                    static QString s;
                    s = Msg::check_for_new_version();
                    return s;
                } },
            { "if_you_connect_via_proxy",
                []() -> const QString& {
                    static QString s;
                    s = Msg::if_you_connect_via_proxy();
                    return s;
                } },
            { "try_browser_based_operator_console",
                []() -> const QString& {
                    static QString s;
                    s = Msg::try_browser_based_operator_console(QStringLiteral("https://c"));
                    return s;
                } },
            { "if_you_are_using_firewall_or_antivirus", &Msg::if_you_are_using_firewall_or_antivirus },
            { "if_cannot_connect_submit_error_report", &Msg::if_cannot_connect_submit_error_report },
            { "request_to_server_failed",
                []() -> const QString& {
                    static QString s;
                    // Both arguments stay the same in every language, so a difference between two
                    // results can only come from the text itself.
                    s = Msg::request_to_server_failed(QStringLiteral("chat.test"), QStringLiteral("x"));
                    return s;
                } },
            { "the_server_refused_the_connection", &Msg::the_server_refused_the_connection },
            { "the_server_closed_the_connection", &Msg::the_server_closed_the_connection },
            { "the_server_address_was_not_found", &Msg::the_server_address_was_not_found },
            { "the_server_did_not_answer_in_time", &Msg::the_server_did_not_answer_in_time },
            { "the_request_was_cancelled", &Msg::the_request_was_cancelled },
            { "no_secure_connection_could_be_made", &Msg::no_secure_connection_could_be_made },
            { "the_proxy_server_could_not_be_reached", &Msg::the_proxy_server_could_not_be_reached },
            { "the_proxy_server_asks_for_a_valid_login", &Msg::the_proxy_server_asks_for_a_valid_login },
            { "the_network_is_not_available", &Msg::the_network_is_not_available },
            { "the_server_answered_with_error",
                []() -> const QString& {
                    static QString s;
                    s = Msg::the_server_answered_with_error(503);
                    return s;
                } },
            { "the_connection_failed",
                []() -> const QString& {
                    static QString s;
                    s = Msg::the_connection_failed(QStringLiteral("x"));
                    return s;
                } },
        };
    }
};

// The class is declared in a .cpp file, so the moc output for it is included after its definition.
TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
