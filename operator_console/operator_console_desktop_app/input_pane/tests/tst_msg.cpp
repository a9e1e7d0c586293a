/*
 * Checks the input pane's messages against the display languages by way of one shared table, which
 * pairs a row name with a pointer to a Msg member. The data slot turns the table into rows and the
 * test slot verifies from the same table.
 */
#include "input_pane/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

// The input pane's own texts exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts()
    {
        using input_pane_impl::Msg;
        // A message left out of this list goes unchecked.
        return { { "send", &Msg::send }, { "send_the_message", &Msg::send_the_message }, { "invite", &Msg::invite },
            { "waiting_for_server", &Msg::waiting_for_server }, { "select_smiley", &Msg::select_smiley },
            { "more_actions", &Msg::more_actions }, { "cancel_edit", &Msg::cancel_edit },
            { "you_are_monitoring_this_chat", &Msg::you_are_monitoring_this_chat } };
    }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
