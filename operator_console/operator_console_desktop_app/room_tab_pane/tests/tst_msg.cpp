/*
 * Checks through translation_check that the pane's texts have their own wording in every language;
 * the data slot and the test slot use the same table.
 */
#include "room_tab_pane/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using room_tab_pane_impl::Msg;

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts()
    {
        // Only the texts entered here are checked, so a new text of Msg needs its own line.
        return {
            { "my_chats", &Msg::my_chats },
            { "monitored_chats", &Msg::monitored_chats },
            { "accept_call", &Msg::accept_call },
            { "accept_this_call", &Msg::accept_this_call },
            { "join_chat", &Msg::join_chat },
            { "join_this_chat", &Msg::join_this_chat },
            { "you_colon", &Msg::you_colon },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
