/*
 * Pairs the name of each checked transcript text with a pointer to its Msg member and hands that
 * one list to translation_check, first to make the data rows and then to verify them.
 */
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"
#include "text_message_pane/src/impl/msg.h"

// The transcript's own texts exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot with the _data suffix first and then the test once per row, so both
    // must pass the same texts().
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    // The names are typed by hand beside the pointers: a text added to Msg is checked only once it
    // has an entry here, and a renamed one needs both halves changed.
    static QList<translation_check::Entry> texts()
    {
        using text_message_pane_impl::Msg;
        return {
            { "copy_nickname", &Msg::copy_nickname },
            { "copy_message_text", &Msg::copy_message_text },
            { "copy_selection", &Msg::copy_selection },
            { "save_this_message_as_canned_response", &Msg::save_this_message_as_canned_response },
            { "copy_image", &Msg::copy_image },
            { "save_image_as", &Msg::save_image_as },
            { "copy_link_address", &Msg::copy_link_address },
            { "open_link", &Msg::open_link },
            { "copy_chat_text", &Msg::copy_chat_text },
            { "edit_message", &Msg::edit_message },
            { "delete_this_message", &Msg::delete_this_message },
            { "this_option_is_currently_disabled_for_you", &Msg::this_option_is_currently_disabled_for_you },
            { "message_deletion_confirmation", &Msg::message_deletion_confirmation },
            { "message_will_be_permanently_deleted", &Msg::message_will_be_permanently_deleted },
            { "proceed", &Msg::proceed },
            { "yes", &Msg::yes },
            { "no", &Msg::no },
            { "is_typing", &Msg::is_typing },
            { "are_typing", &Msg::are_typing },
            { "not_delivered", &Msg::not_delivered },
            { "send_again", &Msg::send_again },
            { "discard", &Msg::discard },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
