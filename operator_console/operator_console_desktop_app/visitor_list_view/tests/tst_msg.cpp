/*
 * Checks the texts of the visitor list in two ways. One table of entries, built by texts(), feeds
 * both the data rows and the check that runs once per row, with the comparison itself left to the
 * translation_check helpers. A separate test looks at the column_name text alone, since it is a
 * pattern with a place for an argument and has to keep that place in six languages.
 */
#include "visitor_list_view/src/impl/msg.h"

#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using visitor_list_view_impl::Msg;

// The visitor list's texts: every one in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls the _data slot first and then runs the check below once for each row it added.
    // Both take their list from texts(), so a row made here has its entry when the check needs it.
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }
    void columnNameTakesTheColumn();

private:
    // Each entry pairs a row name with the address of the Msg function of the same name, so a
    // failing row names its function. An address lets the text be produced after a language is
    // chosen, which a ready string could not do. Nothing here compares the table with Msg, so a
    // text added there is covered once it gets an entry here.
    static QList<translation_check::Entry> texts()
    {
        // These lists are the optional third value of an entry: browser and host carry German,
        // chat carries German and French, and the other entries leave it out. German, and for chat
        // French too, commonly writes these words just as English does, so an equal text is no
        // sign of a missing translation there.
        const QList<Tr::LanguageId> de { Tr::German };
        const QList<Tr::LanguageId> deFr { Tr::German, Tr::French };
        return {
            { "ip_address", &Msg::ip_address },
            { "custom_fields", &Msg::custom_fields },
            { "current_page", &Msg::current_page },
            { "referrer", &Msg::referrer },
            { "browser", &Msg::browser, de },
            { "os", &Msg::os },
            { "user_agent", &Msg::user_agent },
            { "general_info", &Msg::general_info },
            { "navigations", &Msg::navigations },
            { "show_tool_bar", &Msg::show_tool_bar },
            { "show_only_visitors_who_are_currently_in_chat", &Msg::show_only_visitors_who_are_currently_in_chat },
            { "show_visitors_general_info_in_tooltip", &Msg::show_visitors_general_info_in_tooltip },
            { "show_location_column", &Msg::show_location_column },
            { "show_country_flag", &Msg::show_country_flag },
            { "show_country_name", &Msg::show_country_name },
            { "show_region", &Msg::show_region },
            { "show_city", &Msg::show_city },
            { "show_zip_code", &Msg::show_zip_code },
            { "visitors", &Msg::visitors },
            { "show_local_time_column", &Msg::show_local_time_column },
            { "show_ip_address_column", &Msg::show_ip_address_column },
            { "show_host_column", &Msg::show_host_column },
            { "show_isp_column", &Msg::show_isp_column },
            { "show_chat_status_column", &Msg::show_chat_status_column },
            { "show_chat_status_icon", &Msg::show_chat_status_icon },
            { "show_chat_status_text", &Msg::show_chat_status_text },
            { "show_hits_column", &Msg::show_hits_column },
            { "show_duration_column", &Msg::show_duration_column },
            { "show_current_page_column", &Msg::show_current_page_column },
            { "show_full_page_url", &Msg::show_full_page_url },
            { "remove_protocol_from_page_url", &Msg::remove_protocol_from_page_url },
            { "remove_protocol_and_host_from_page_url", &Msg::remove_protocol_and_host_from_page_url },
            { "show_custom_fields_column", &Msg::show_custom_fields_column },
            { "show_referrer_column", &Msg::show_referrer_column },
            { "show_referrer_icon", &Msg::show_referrer_icon },
            { "extract_search_phrase", &Msg::extract_search_phrase },
            { "show_browser_column", &Msg::show_browser_column },
            { "show_browser_icon", &Msg::show_browser_icon },
            { "show_browser_name", &Msg::show_browser_name },
            { "show_os_column", &Msg::show_os_column },
            { "show_os_icon", &Msg::show_os_icon },
            { "show_os_name", &Msg::show_os_name },
            { "show_user_agent_column", &Msg::show_user_agent_column },
            { "general", &Msg::general },
            { "local_time", &Msg::local_time },
            { "host", &Msg::host, de },
            { "isp", &Msg::isp },
            { "chat", &Msg::chat, deFr },
            { "hits", &Msg::hits },
            { "duration", &Msg::duration },
            { "visitor_list_columns_options_and_visibility", &Msg::visitor_list_columns_options_and_visibility },
            { "column_name", &Msg::column_name },
            { "tool_bar", &Msg::tool_bar },
            { "copy_text", &Msg::copy_text },
            { "copy_link_location", &Msg::copy_link_location },
            { "open_link_in_default_browser", &Msg::open_link_in_default_browser },
            { "proactive_chat", &Msg::proactive_chat },
            { "find_ellipsis", &Msg::find_ellipsis },
            { "ascending_order", &Msg::ascending_order },
            { "descending_order", &Msg::descending_order },
            { "resize_column_to_contents", &Msg::resize_column_to_contents },
            { "hide_column", &Msg::hide_column },
            { "other_operators", &Msg::other_operators },
            { "my_room", &Msg::my_room },
            { "home_page", &Msg::home_page },
            { "current_page_colon", &Msg::current_page_colon },
            { "recent_pages_colon", &Msg::recent_pages_colon },
            { "visitor_general_info", &Msg::visitor_general_info },
            { "proactive_chat_invitation", &Msg::proactive_chat_invitation },
            { "find", &Msg::find },
            { "freeze_the_list", &Msg::freeze_the_list },
            { "unfreeze_the_list", &Msg::unfreeze_the_list },
            { "case_sensitive", &Msg::case_sensitive },
            { "find_what_colon", &Msg::find_what_colon },
            { "cancel", &Msg::cancel },
            { "go_to_chat", &Msg::go_to_chat },
        };
    }
};

void tst_Msg::columnNameTakesTheColumn()
{
    // The languages are spelled out, so one added to Tr must be added here too to be covered.
    for (Tr::LanguageId language : { Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French, Tr::Vietnamese }) {
        const QString text = translation_check::textIn(language, &Msg::column_name);
        // Without %1 there is no place for the column's name, and with it twice QString::arg would
        // fill both. For example "Column %1" counts one and passes, while "Column" counts none and
        // fails.
        QCOMPARE(text.count(QStringLiteral("%1")), 1);
        // A blank at either end fails, since trimmed() would shorten the text.
        QCOMPARE(text, text.trimmed());
    }
}

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
