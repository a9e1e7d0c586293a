/*
 * Checks the translated texts of the room details page. The table from texts() serves both the
 * data function, which makes the rows, and the test that runs on them, so a new text needs one new
 * entry here. A separate test pins the wording of a single German sentence.
 */
#include "room_details_view/src/impl/msg.h"

#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using room_details_dialog::Msg;

// The room details texts, with the translation that used to be wrong.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs this function with the test by the _data ending of its name.
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }
    void mendedTranslation();

private:
    static QList<translation_check::Entry> texts()
    {
        // The compiler checks only the function pointer, so after a rename the string beside it
        // has to be changed by hand. The third member is optional and names languages for that
        // text alone, such as German and Vietnamese for host.
        return {
            { "visitor", &Msg::visitor },
            { "location", &Msg::location },
            { "ip", &Msg::ip, { Tr::Chinese, Tr::Vietnamese } },
            { "host", &Msg::host, { Tr::German, Tr::Vietnamese } },
            { "current_page", &Msg::current_page },
            { "referrer", &Msg::referrer, { Tr::German, Tr::Vietnamese } },
            { "browser", &Msg::browser, { Tr::German } },
            { "os", &Msg::os, { Tr::French } },
            { "user_agent", &Msg::user_agent, { Tr::Vietnamese } },
            { "console_operator", &Msg::console_operator },
            { "full_name", &Msg::full_name },
            { "email", &Msg::email, { Tr::Vietnamese } },
            { "departments", &Msg::departments },
            { "room", &Msg::room },
            { "presence", &Msg::presence },
            { "local_time_colon", &Msg::local_time_colon },
            { "save_as_ellipsis", &Msg::save_as_ellipsis },
            { "copy_to_clipboard", &Msg::copy_to_clipboard },
            { "copy_room_details_to_clipboard", &Msg::copy_room_details_to_clipboard },
            { "save_room_details_as_ellipsis", &Msg::save_room_details_as_ellipsis },
            { "select_all", &Msg::select_all },
            { "copy_selected_text_to_clipboard", &Msg::copy_selected_text_to_clipboard },
            { "save_file", &Msg::save_file },
            { "text_files_extensions", &Msg::text_files_extensions },
            { "file_cannot_be_saved", &Msg::file_cannot_be_saved },
            { "room_details_of", &Msg::room_details_of },
            { "visitor_number", &Msg::visitor_number },
            { "operator_number", &Msg::operator_number },
        };
    }
};

void tst_Msg::mendedTranslation()
{
    // Compared whole, down to the exclamation mark, so a rewording of the German text has to be
    // made here too.
    QCOMPARE(translation_check::textIn(Tr::German, &Msg::file_cannot_be_saved), QStringLiteral("Die Datei kann nicht gespeichert werden!"));
}

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
