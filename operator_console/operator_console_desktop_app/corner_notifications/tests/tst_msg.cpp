/*
 * Runs shared translation checks over two tables that pair a name with a Msg function. A data slot
 * adds the rows for a table and its test slot reads the same table again, so both must see the
 * same entries in the same order. One table is checked for a text of its own in each language, the
 * other for keeping its placeholder.
 */
#include "corner_notifications/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using corner_notifications_impl::Msg;

// The notifications' texts, in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }
    void placeholdersSurviveTranslation_data() { translation_check::addRows(placeholderTexts()); }
    void placeholdersSurviveTranslation();

private:
    static QList<translation_check::Entry> texts()
    {
        return {
            { "incoming_call", &Msg::incoming_call },
            { "accept", &Msg::accept },
            { "deny", &Msg::deny },
            { "room", &Msg::room },
            { "visitor_is_calling", &Msg::visitor_is_calling },
            { "operator_call_from_room", &Msg::operator_call_from_room },
            { "system_message", &Msg::system_message },
            { "message_from", &Msg::message_from },
            { "new_visitor", &Msg::new_visitor },
            { "show", &Msg::show },
            { "ip_address", &Msg::ip_address },
            { "new_visitors_enter_the_site", &Msg::new_visitors_enter_the_site },
            { "operator_is_now", &Msg::operator_is_now },
        };
    }
    // These entries repeat those in texts() that take an argument. The check demands a
    // placeholder, so a text without one, such as "accept", would fail here.
    static QList<translation_check::Entry> placeholderTexts()
    {
        return {
            { "visitor_is_calling", &Msg::visitor_is_calling },
            { "operator_call_from_room", &Msg::operator_call_from_room },
            { "message_from", &Msg::message_from },
            { "new_visitors_enter_the_site", &Msg::new_visitors_enter_the_site },
            { "operator_is_now", &Msg::operator_is_now },
        };
    }
};

void tst_Msg::placeholdersSurviveTranslation()
{
    QFETCH(int, index);
    QFETCH(int, language);
    // The row carries just an index, which is looked up in a freshly built list.
    const QString text = translation_check::textIn(Tr::LanguageId(language), placeholderTexts().at(index).text);
    // With no %1 the argument would have nowhere to go, and with two QString::arg would put it in
    // twice.
    QCOMPARE(text.count(QStringLiteral("%1")), 1);
}

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
