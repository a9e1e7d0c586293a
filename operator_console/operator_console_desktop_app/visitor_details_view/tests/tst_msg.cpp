/*
 * Checks the visitor details' texts through the addresses of Msg members, so that one list can
 * drive the checks. The list from texts() feeds both the rows and the check of
 * everyLanguageHasItsOwnText(), while mendedTranslations() compares a few texts with their exact
 * wording in one language.
 */
#include "visitor_details_view/src/impl/msg.h"

#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using visitor_details_view_impl::Msg;

// The visitor details' texts, with the translations that used to be wrong.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }
    void mendedTranslations_data();
    void mendedTranslations();

private:
    // An entry pairs a row name with the address of a Msg member. Some entries add a list of
    // languages, such as French for population, a word that French and English spell alike.
    static QList<translation_check::Entry> texts()
    {
        return {
            { "location", &Msg::location },
            { "country", &Msg::country },
            { "region", &Msg::region },
            { "city", &Msg::city },
            { "zip_code", &Msg::zip_code },
            { "ip_address", &Msg::ip_address, { Tr::Vietnamese } },
            { "host_name", &Msg::host_name },
            { "country_info", &Msg::country_info },
            { "country_flag", &Msg::country_flag },
            { "capital", &Msg::capital },
            { "subcontinent", &Msg::subcontinent },
            { "currency", &Msg::currency },
            { "population", &Msg::population, { Tr::French } },
            { "custom_fields", &Msg::custom_fields },
            { "other_details", &Msg::other_details },
            { "current_page", &Msg::current_page },
            { "referrer", &Msg::referrer, { Tr::German, Tr::Vietnamese } },
            { "browser", &Msg::browser, { Tr::German } },
            { "os", &Msg::os, { Tr::French } },
            { "user_agent", &Msg::user_agent, { Tr::German } },
            { "general_info", &Msg::general_info },
            { "navigations", &Msg::navigations },
            { "room_details", &Msg::room_details },
            { "visitor_details", &Msg::visitor_details },
        };
    }
};

// The text column is an index into the texts array of mendedTranslations(), so both must keep the
// same order: 2 means subcontinent there. QTest reads the literals as UTF-8, so the file has to
// stay in that encoding.
void tst_Msg::mendedTranslations_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de country_flag") << int(Tr::German) << 0 << "Landesflagge";
    QTest::newRow("ru currency") << int(Tr::Russian) << 1 << "Валюта";
    QTest::newRow("vi subcontinent") << int(Tr::Vietnamese) << 2 << "Tiểu lục địa";
    QTest::newRow("vi os") << int(Tr::Vietnamese) << 3 << "Hệ điều hành";
    QTest::newRow("vi navigations") << int(Tr::Vietnamese) << 4 << "Lịch sử duyệt";
}

void tst_Msg::mendedTranslations()
{
    QFETCH(int, language);
    QFETCH(int, text);
    QFETCH(QString, expected);
    const translation_check::Text texts[] = { &Msg::country_flag, &Msg::currency, &Msg::subcontinent, &Msg::os, &Msg::navigations };
    // The row "ru currency" carries 1, so texts[1], the currency, is looked up in Russian.
    QCOMPARE(translation_check::textIn(Tr::LanguageId(language), texts[text]), expected);
}

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
