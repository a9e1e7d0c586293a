/*
 * Checks the main window's texts in the program's languages. One table pairs a row name with the
 * function that yields the text; the data slots turn it into test rows, and the test slots check
 * whichever row Qt Test is running. The link test shares that table and picks its entry by
 * position, so the order of the table matters.
 */
#include "main_window/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using main_window_impl::Msg;

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }
    // Passes a list holding just the last entry, so the rows cover that one text.
    void theTermsLinkKeepsItsPlace_data() { translation_check::addRows({ texts().last() }); }
    void theTermsLinkKeepsItsPlace();

private:
    static QList<translation_check::Entry> texts()
    {
        // The text with the placeholder has to stay last, because the link test finds it with
        // texts().last(). Add new entries above it.
        return {
            { "close", &Msg::close },
            { "about_live_chat", &Msg::about_live_chat },
            { "main_menu", &Msg::main_menu },
            { "canned_responses", &Msg::canned_responses },
            { "blocked_ips", &Msg::blocked_ips },
            { "files_transfer_manager", &Msg::files_transfer_manager },
            { "show_operator_console", &Msg::show_operator_console },
            { "hide_to", &Msg::hide_to },
            { "tray", &Msg::tray },
            { "menu_bar", &Msg::menu_bar },
            { "status_bar", &Msg::status_bar },
            { "side_bar", &Msg::side_bar },
            { "split_mode", &Msg::split_mode },
            { "cannot_transfer_file", &Msg::cannot_transfer_file },
            { "send_screenshot_to_current_chat_room", &Msg::send_screenshot_to_current_chat_room },
            { "send", &Msg::send },
            { "copy_to_clipboard", &Msg::copy_to_clipboard },
            { "cannot_transfer_file_invite_a_visitor_first", &Msg::cannot_transfer_file_invite_a_visitor_first },
            { "about_live_chat_operator_console", &Msg::about_live_chat_operator_console },
            { "ok", &Msg::ok, { Tr::Russian, Tr::German, Tr::French } },
            { "live_chat_version", &Msg::live_chat_version },
            { "build_number", &Msg::build_number },
            { "platform", &Msg::platform },
            { "distribution_channel", &Msg::distribution_channel },
            { "terms_of_service", &Msg::terms_of_service },
            { "all_rights_reserved", &Msg::all_rights_reserved },
            { "use_of_the_service_is_subject_to_placeholder", &Msg::use_of_the_service_is_subject_to_placeholder },
        };
    }
};

void tst_Msg::theTermsLinkKeepsItsPlace()
{
    // The column comes from addRows() and holds a plain int, which is cast back to a language id
    // below.
    QFETCH(int, language);
    const QString text = translation_check::textIn(Tr::LanguageId(language), &Msg::use_of_the_service_is_subject_to_placeholder);
    // A translation that drops the marker gives 0 and one that repeats it gives 2; both fail.
    QCOMPARE(text.count(QStringLiteral("%1")), 1);
}

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
