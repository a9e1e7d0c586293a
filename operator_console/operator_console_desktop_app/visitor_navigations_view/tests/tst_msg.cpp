/*
 * Checks the navigation texts in two ways. One table of names and accessors goes to the shared
 * translation check, first to make the data rows and then to verify them. Separately, two
 * translations of entered_at are compared with fixed wording.
 */
#include "visitor_navigations_view/src/impl/msg.h"

#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using visitor_navigations_view_impl::Msg;

// The navigation texts, with the translations that used to be wrong.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }
    void mendedTranslations_data();
    void mendedTranslations();

private:
    // Both the data slot and the test slot call this, so rows and verification work from the same
    // entries. A text missing here is not checked for its own translation.
    static QList<translation_check::Entry> texts()
    {
        return {
            { "location", &Msg::location },
            { "enter_time", &Msg::enter_time },
            { "duration", &Msg::duration },
            { "visited_pages", &Msg::visited_pages },
            { "current_page", &Msg::current_page },
            { "entered_at", &Msg::entered_at },
            { "visited", &Msg::visited },
            { "pages_in", &Msg::pages_in },
        };
    }
};

void tst_Msg::mendedTranslations_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    // "Entered at " is followed by a time of day: not "typed in at", not "minute".
    QTest::newRow("de entered_at") << int(Tr::German) << "Betreten um ";
    QTest::newRow("zh entered_at") << int(Tr::Chinese) << "进入于 ";
}

void tst_Msg::mendedTranslations()
{
    QFETCH(int, language);
    QFETCH(QString, expected);
    // The column holds the language as an int, so it is cast back to the enum here.
    QCOMPARE(translation_check::textIn(Tr::LanguageId(language), &Msg::entered_at), expected);
}

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
