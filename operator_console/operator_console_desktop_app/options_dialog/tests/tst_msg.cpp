/*
 * Checks the texts of the options dialog in its different languages. The table in entries() pairs
 * a name with a pointer to a Msg function, and translation_check::addRows turns it into test rows
 * that carry an index into the table and a language. Three tests use these rows to look at a
 * translation by itself, against the English text, or for words that do not belong in it. The last
 * test compares a few English texts with literals, because code depends on their exact wording and
 * blanks.
 */
#include "options_dialog/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

#include <QRegularExpression>
#include <QTest>

using options_dialog_impl::Msg;
using translation_check::textIn;

namespace {

// Built on the first call and then returned by reference, so the index in a row leads back to the
// entry that the row was made from. A Msg function missing from this table is not covered by the
// three tests that use it, so a new text needs an entry here.
const QList<translation_check::Entry>& entries()
{
    // The first field repeats the function's name as text, since a pointer cannot supply it. Four
    // entries, minutes, notifications, volume_value and volume, also carry French in a third
    // field; French spells these words as English does.
    static const QList<translation_check::Entry> list {
        { "general", &Msg::general },
        { "common_settings_for_all_profiles", &Msg::common_settings_for_all_profiles },
        { "startup", &Msg::startup },
        { "my_status", &Msg::my_status },
        { "menu_bar_term", &Msg::menu_bar_term },
        { "menu_bar_title", &Msg::menu_bar_title },
        { "launch_operator_console_when_placeholder_starts", &Msg::launch_operator_console_when_placeholder_starts },
        { "open_profile_placeholder_when_operator_console_starts", &Msg::open_profile_placeholder_when_operator_console_starts },
        { "automatically_login_when_main_window_is_opening", &Msg::automatically_login_when_main_window_is_opening },
        { "hide_main_window_into_placeholder_when_operator_console_starts",
            &Msg::hide_main_window_into_placeholder_when_operator_console_starts },
        { "show_me_as_away_when_im_inactive_for", &Msg::show_me_as_away_when_im_inactive_for },
        { "minutes", &Msg::minutes, { Tr::French } },
        { "show_me_as_away_when_i_login", &Msg::show_me_as_away_when_i_login },
        { "show_me_as_away_when_screensaver_is_active", &Msg::show_me_as_away_when_screensaver_is_active },
        { "show_me_as_away_when_my_computer_is_locked", &Msg::show_me_as_away_when_my_computer_is_locked },
        { "show_number_of_visitors_in_placeholder_icon_when_the_visitor_monitoring_is_enabled",
            &Msg::show_number_of_visitors_in_placeholder_icon_when_the_visitor_monitoring_is_enabled },
        { "hide_operator_console_to_placeholder_when_i_minimize_it", &Msg::hide_operator_console_to_placeholder_when_i_minimize_it },
        { "hide_operator_console_to_placeholder_when_i_try_to_close_it",
            &Msg::hide_operator_console_to_placeholder_when_i_try_to_close_it },
        { "login", &Msg::login },
        { "login_fields", &Msg::login_fields },
        { "account_name_colon", &Msg::account_name_colon },
        { "operator_login_colon", &Msg::operator_login_colon },
        { "operator_password_colon", &Msg::operator_password_colon },
        { "show_password", &Msg::show_password },
        { "remember_my_operator_password_on_this_computer", &Msg::remember_my_operator_password_on_this_computer },
        { "view", &Msg::view },
        { "show_menu_bar", &Msg::show_menu_bar },
        { "show_status_bar", &Msg::show_status_bar },
        { "show_side_bar", &Msg::show_side_bar },
        { "split_mode", &Msg::split_mode },
        { "proxy_settings", &Msg::proxy_settings },
        { "these_proxy_settings_are_common_to_all_profiles", &Msg::these_proxy_settings_are_common_to_all_profiles },
        { "use_system_proxy_settings", &Msg::use_system_proxy_settings },
        { "direct_connection_to_internet", &Msg::direct_connection_to_internet },
        { "use_custom_proxy_server_for_plain_connections", &Msg::use_custom_proxy_server_for_plain_connections },
        { "custom_proxy_server_settings", &Msg::custom_proxy_server_settings },
        { "proxy_address_colon", &Msg::proxy_address_colon },
        { "proxy_port_colon", &Msg::proxy_port_colon },
        { "proxy_user_name_colon", &Msg::proxy_user_name_colon },
        { "proxy_password_colon", &Msg::proxy_password_colon },
        { "no_proxy", &Msg::no_proxy },
        { "same_for_http_and_https", &Msg::same_for_http_and_https },
        { "notifications", &Msg::notifications, { Tr::French } },
        { "common_options", &Msg::common_options },
        { "per_event_options", &Msg::per_event_options },
        { "notifications_corner_colon", &Msg::notifications_corner_colon },
        { "default_option", &Msg::default_option },
        { "top_left", &Msg::top_left },
        { "top_right", &Msg::top_right },
        { "bottom_left", &Msg::bottom_left },
        { "bottom_right", &Msg::bottom_right },
        { "on_number", &Msg::on_number },
        { "play_a_sound_alert", &Msg::play_a_sound_alert },
        { "test", &Msg::test },
        { "volume_value", &Msg::volume_value, { Tr::French } },
        { "volume", &Msg::volume, { Tr::French } },
        { "custom_sound", &Msg::custom_sound },
        { "choose_sound_file", &Msg::choose_sound_file },
        { "file_not_found", &Msg::file_not_found },
        { "raise_operator_consoles_main_window", &Msg::raise_operator_consoles_main_window },
        { "bounce_in_the_dock_number", &Msg::bounce_in_the_dock_number },
        { "except_if_main_window_is_active", &Msg::except_if_main_window_is_active },
        { "display_a_notification_in_the_system_tray", &Msg::display_a_notification_in_the_system_tray },
        { "during", &Msg::during },
        { "seconds", &Msg::seconds },
        { "audio_output_device", &Msg::audio_output_device },
        { "output_devices", &Msg::output_devices },
        { "message_pane", &Msg::message_pane },
        { "zoom_and_font", &Msg::zoom_and_font },
        { "chat_layout", &Msg::chat_layout },
        { "left_aligned_chat_layout", &Msg::left_aligned_chat_layout },
        { "left_right_aligned_chat_layout", &Msg::left_right_aligned_chat_layout },
        { "image_previews", &Msg::image_previews },
        { "show_image_previews_by_default", &Msg::show_image_previews_by_default },
        { "hide_image_previews_by_default", &Msg::hide_image_previews_by_default },
        { "image_previews_description", &Msg::image_previews_description },
        { "inputArea", &Msg::inputArea },
        { "the_enter_key_behavior", &Msg::the_enter_key_behavior },
        { "chat_rooms", &Msg::chat_rooms },
        { "accept_visitor_calls_automatically", &Msg::accept_visitor_calls_automatically },
        { "this_option_is_currently_disabled_for_you", &Msg::this_option_is_currently_disabled_for_you },
        { "ask_before_closing_a_room", &Msg::ask_before_closing_a_room },
        { "show_chat_rooms_with_new_incoming_messages_at_the_top", &Msg::show_chat_rooms_with_new_incoming_messages_at_the_top },
        { "room_tab_notification", &Msg::room_tab_notification },
        { "show_has_new_message_icon", &Msg::show_has_new_message_icon },
        { "show_party_is_typing_icon", &Msg::show_party_is_typing_icon },
        { "regional", &Msg::regional },
        { "console_language", &Msg::console_language },
        { "text_layout", &Msg::text_layout },
        { "left_to_right", &Msg::left_to_right },
        { "right_to_left", &Msg::right_to_left },
        { "diagnostics", &Msg::diagnostics },
        { "settings_on_this_option_page_are_common", &Msg::settings_on_this_option_page_are_common },
        { "enable_diagnostics_tools", &Msg::enable_diagnostics_tools },
        { "diagnostics_tools_enabled_by", &Msg::diagnostics_tools_enabled_by },
    };
    return list;
}

} // namespace

// Three tests share the rows made from entries(). The last has rows of its own, because some of
// its texts are completed with arg() before they are compared.
class tst_OptionsDialogMsg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownTextInEachLanguage_data() { translation_check::addRows(entries()); }
    void ownTextInEachLanguage();
    void placeholdersAndMarkupSurvive_data() { translation_check::addRows(entries()); }
    void placeholdersAndMarkupSurvive();
    void noPlaceOfAnotherDesktop_data() { translation_check::addRows(entries()); }
    void noPlaceOfAnotherDesktop();
    void englishTextsThatCodeRelyOn_data();
    void englishTextsThatCodeRelyOn();
};

// Fetches no column here: the whole table is passed on, and the comparison is left to
// verifyOwnText.
void tst_OptionsDialogMsg::ownTextInEachLanguage()
{
    translation_check::verifyOwnText(entries());
}

void tst_OptionsDialogMsg::placeholdersAndMarkupSurvive()
{
    // A row holds plain integers. The index picks the entry, and the language is cast back to
    // Tr::LanguageId before the text is looked up.
    QFETCH(int, index);
    QFETCH(int, language);
    const translation_check::Entry& entry = entries().at(index);
    const QString english = textIn(Tr::English, entry.text);
    const QString translated = textIn(Tr::LanguageId(language), entry.text);
    // A mark has to be in both texts or in neither. If a translation lost its %1, arg() would have
    // nowhere to put the profile name; if it gained one that the code does not fill, the user
    // would see a bare %1. The option between the code tags is searched as a whole, so it has to
    // stay untranslated.
    for (const QString& mark : { QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("<code>--diagnostics</code>") })
        QCOMPARE(translated.contains(mark), english.contains(mark));
    // Texts that are joined to others keep their blanks at the edges.
    QCOMPARE(translated.startsWith(QLatin1Char(' ')), english.startsWith(QLatin1Char(' ')));
    // English "Volume 00% " ends with a blank and " minutes" starts with one, so their
    // translations must do the same or they would run into the text beside them.
    QCOMPARE(translated.endsWith(QLatin1Char(' ')), english.endsWith(QLatin1Char(' ')));
}

// The wording counts, not the function's name: bounce_in_the_dock_number passes as long as its
// text avoids the word Dock.
void tst_OptionsDialogMsg::noPlaceOfAnotherDesktop()
{
    QFETCH(int, index);
    QFETCH(int, language);
    const translation_check::Entry& entry = entries().at(index);
    // English is checked along with the translation in each row, so it is covered whatever
    // language the row names.
    for (Tr::LanguageId shown : { Tr::English, Tr::LanguageId(language) }) {
        const QString text = textIn(shown, entry.text);
        // The main window's own menu bar ("Show menu bar") is no such place.
        static const QRegularExpression otherDesktop(QStringLiteral("Mac ?OS|\\bDock\\b|Menu Bar"));
        // The pattern is case-sensitive, so "Menu Bar" is caught while "Show menu bar" passes, and
        // the word boundaries keep Dock from matching inside a longer word. Being static, the
        // expression is built once for all rows. The text itself serves as the failure message.
        QVERIFY2(!otherDesktop.match(text).hasMatch(), qPrintable(text));
    }
}

// The Msg functions are called while the rows are built, in the language current at that moment,
// so it has to be English for the literals to match.
void tst_OptionsDialogMsg::englishTextsThatCodeRelyOn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("volume") << Msg::volume_value() << QStringLiteral("Volume 00% ");
    QTest::newRow("minutes") << Msg::minutes() << QStringLiteral(" minutes");
    QTest::newRow("quoted") << Msg::show_has_new_message_icon() << QStringLiteral("Show \"Has New Message\" icon");
    // Filling in a name shows that the placeholder sits between the quotation marks.
    QTest::newRow("profile") << Msg::open_profile_placeholder_when_operator_console_starts().arg(QStringLiteral("Sales"))
                             << QStringLiteral("Open profile \"Sales\" when Operator Console starts");
    // One text is put into another: menu_bar_term() gives "Tray", which takes the place of %1. A
    // change to either text makes this row fail.
    QTest::newRow("tray") << Msg::hide_operator_console_to_placeholder_when_i_try_to_close_it().arg(Msg::menu_bar_term())
                          << QStringLiteral("Hide Operator Console to Tray when I try to close it");
}

// Whole strings are compared, so a changed blank or quotation mark fails just as a changed word
// does. When a text is changed on purpose, check the code that relies on it before adjusting the
// literal.
void tst_OptionsDialogMsg::englishTextsThatCodeRelyOn()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

TALVORA_TEST_CLASS(tst_OptionsDialogMsg)

#include "tst_msg.moc"
