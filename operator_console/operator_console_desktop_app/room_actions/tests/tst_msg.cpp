/*
 * Checks the getters of Msg with the shared translation helpers. The table in texts() pairs a row
 * name with a getter's address; the _data slot turns the pairs into test rows and the slot of the
 * same name passes the same table to the verifier. Qt Test runs the _data slot first, so rows and
 * check can't drift apart.
 */
#include "room_actions/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using room_actions_impl::Msg;

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds this one by name: the part before _data must equal the test slot's name, or
    // that slot gets no rows.
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    // Kept out of the slots section, because Qt Test would take a private slot for a test.
    static QList<translation_check::Entry> texts()
    {
        // Filled by hand: a getter removed from Msg stops the build here, but a new one stays
        // unchecked until it gets a row.
        return {
            { "copy_nickname", &Msg::copy_nickname },
            { "copy_last_message", &Msg::copy_last_message },
            { "leave_this_room", &Msg::leave_this_room },
            { "send_file", &Msg::send_file },
            { "send_image_from_clipboard", &Msg::send_image_from_clipboard },
            { "invite_operator_to_current_room", &Msg::invite_operator_to_current_room },
            { "take_a_screenshot", &Msg::take_a_screenshot },
            { "hide_image_previews", &Msg::hide_image_previews },
            { "show_image_previews", &Msg::show_image_previews },
            { "block_this_visitor_by_ip", &Msg::block_this_visitor_by_ip },
            { "invite", &Msg::invite },
            { "are_you_sure_you_want_to_close_this_room", &Msg::are_you_sure_you_want_to_close_this_room },
            { "yes", &Msg::yes },
            { "no", &Msg::no },
            { "block_option_disabled_by_admin", &Msg::block_option_disabled_by_admin },
            { "block_this_visitors_ip_address", &Msg::block_this_visitors_ip_address },
            { "ip_address", &Msg::ip_address },
            { "comment", &Msg::comment },
            { "block", &Msg::block },
            { "blocking_visitor_by_ip", &Msg::blocking_visitor_by_ip },
            { "error_prefix", &Msg::error_prefix },
            { "cannot_invite_because_is_you", &Msg::cannot_invite_because_is_you },
            { "cannot_invite_because_is_offline", &Msg::cannot_invite_because_is_offline },
            { "cannot_invite_because_is_already_in_room", &Msg::cannot_invite_because_is_already_in_room },
            { "invite_operator_n_to_current_room", &Msg::invite_operator_n_to_current_room },
            { "choose_file_to_send", &Msg::choose_file_to_send },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
