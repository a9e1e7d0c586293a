/*
 * Checks the translations of this module's texts by handing one table of names and text functions
 * to the shared translation check, once to create the data rows and once to verify them.
 */
#include "core_actions/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using core_actions_impl::Msg;

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both slots build their table from texts(), so the rows and the verification can't drift
    // apart, and a new text needs a single entry there.
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    // Static, since it needs no test object, and it builds a fresh list on each call. The entries
    // hold functions and not strings, so no text is fetched while the table is being built.
    static QList<translation_check::Entry> texts()
    {
        // The name in each entry repeats the name of its function; keep the two in step when one
        // is renamed. The first entry also carries a list with German in it, which the others
        // leave out.
        return {
            { "online", &Msg::online, { Tr::German } },
            { "away", &Msg::away },
            { "send_error_report_to_talvora", &Msg::send_error_report_to_talvora },
            { "check_for_new_version", &Msg::check_for_new_version },
            { "dark_mode", &Msg::dark_mode },
            { "logout_on_all_devices", &Msg::logout_on_all_devices },
            { "this_version_or_operator_console_is_obsolete", &Msg::this_version_or_operator_console_is_obsolete },
            { "please_download_and_install_latest_version", &Msg::please_download_and_install_latest_version },
            { "use_help_check_for_a_new_version_menu", &Msg::use_help_check_for_a_new_version_menu },
            { "use_check_for_a_new_version_button_on_the_main_tool_bar", &Msg::use_check_for_a_new_version_button_on_the_main_tool_bar },
            { "visit_downloads_page_on_our_website_colon", &Msg::visit_downloads_page_on_our_website_colon },
            { "login_to_the_chat_server", &Msg::login_to_the_chat_server },
            { "account_name_colon", &Msg::account_name_colon },
            { "operator_login_colon", &Msg::operator_login_colon },
            { "operator_password_colon", &Msg::operator_password_colon },
            { "show_password", &Msg::show_password },
            { "remember_my_operator_password_on_this_computer", &Msg::remember_my_operator_password_on_this_computer },
            { "dont_have_an_account_yet", &Msg::dont_have_an_account_yet },
            { "forgot_your_password", &Msg::forgot_your_password },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
