/*
 * Puts each listed status bar text through the shared translation check. The same table feeds the
 * data function and the test itself, so both work from identical entries.
 */
#include "status_bar/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

// The status bar's texts exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts()
    {
        using status_bar_impl::Msg;
        // A text is checked only when it is listed here, so a new one in Msg needs its own entry,
        // given as its name and the function's address.
        return {
            { "profile_colon", &Msg::profile_colon },
            { "my_chats_colon", &Msg::my_chats_colon },
            { "monitored_chats", &Msg::monitored_chats },
            { "visitors_colon", &Msg::visitors_colon },
            { "visitors_colon_loading", &Msg::visitors_colon_loading },
            { "online_operators_colon", &Msg::online_operators_colon },
            { "status_colon", &Msg::status_colon, { Tr::German } },
            { "secure", &Msg::secure },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
