/*
 * Runs the shared translation check over the side bar's texts. One private table names each text
 * and points at its Msg member; the data function turns the table into test rows, and the test
 * body passes the same table to the verification. Both build it from texts(), so the rows and the
 * check cannot drift apart.
 */
#include "side_bar/src/impl/msg.h"

#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using side_bar_impl::Msg;

// The side bar's texts: every language has its own.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts()
    {
        // The string names the entry and should match the member beside it. Some entries also
        // carry a list of languages, as "ip" does with Chinese and Vietnamese; most leave it out.
        return {
            { "visitor_details", &Msg::visitor_details },
            { "technology", &Msg::technology },
            { "copy", &Msg::copy },
            { "copy_link", &Msg::copy_link },
            { "select_all", &Msg::select_all },
            { "active_chats_details", &Msg::active_chats_details },
            { "location", &Msg::location },
            { "called_from_page", &Msg::called_from_page },
            { "current_page", &Msg::current_page },
            { "ip", &Msg::ip, { Tr::Chinese, Tr::Vietnamese } },
            { "host", &Msg::host, { Tr::German, Tr::Vietnamese } },
            { "referrer", &Msg::referrer, { Tr::German, Tr::Vietnamese } },
            { "local_time", &Msg::local_time },
            { "browser", &Msg::browser, { Tr::German } },
            { "user_agent", &Msg::user_agent, { Tr::Vietnamese } },
            { "os", &Msg::os, { Tr::French } },
            { "copy_room_details", &Msg::copy_room_details },
            { "navigations", &Msg::navigations },
            { "automatic_translations", &Msg::automatic_translations },
            { "visitor_language", &Msg::visitor_language },
            { "translation", &Msg::translation },
            { "not_detected", &Msg::not_detected },
            { "canned_responses", &Msg::canned_responses },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
