/*
 * Checks the texts of the console in its languages: the listed ones through the shared translation
 * check, and the product name letter by letter in six languages. The list from texts() feeds both
 * the function that adds the rows and the one that verifies them, so the two can't drift apart.
 */
#include "operator_console_app/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using operator_console_app_impl::Msg;

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this before the test of the same name and then calls that test once for each row
    // added.
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }
    void displayNames_data();
    void displayNames();

private:
    // Pairs a row name with the function that returns the text. A new text in Msg is covered only
    // once it is added here; the list is built anew on each call.
    static QList<translation_check::Entry> texts()
    {
        return {
            { "talvora_live_chat_operator_console", &Msg::talvora_live_chat_operator_console },
            { "operator_console_already_running", &Msg::operator_console_already_running },
            { "you_cant_run_more_than_one_instance", &Msg::you_cant_run_more_than_one_instance },
            { "to_login_to_several_operator_profiles", &Msg::to_login_to_several_operator_profiles },
            { "openProfileManager", &Msg::openProfileManager },
            { "close", &Msg::close },
            { "profileManagerFAQ", &Msg::profileManagerFAQ },
            { "exit", &Msg::exit },
            { "profile_manager", &Msg::profile_manager },
            { "application_restart_required", &Msg::application_restart_required },
            { "language_settings_will_be_applied_after_restart", &Msg::language_settings_will_be_applied_after_restart },
            { "restart_now", &Msg::restart_now },
            { "restart_later", &Msg::restart_later },
            { "open_log_viewer", &Msg::open_log_viewer },
            { "online_help", &Msg::online_help },
            { "faq", &Msg::faq, { Tr::German } },
            { "faq_shortcuts", &Msg::faq_shortcuts },
            { "home_page", &Msg::home_page },
            { "prices", &Msg::prices },
        };
    }
};

void tst_Msg::displayNames_data()
{
    // The language travels as an int, a type QTest already knows, and is turned back into a
    // LanguageId in the test.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("en") << int(Tr::English) << "Talvora Live Chat Operator Console";
    QTest::newRow("ru") << int(Tr::Russian) << "Консоль Оператора Talvora Live Chat";
    QTest::newRow("zh") << int(Tr::Chinese) << "Talvora 实时聊天操作员控制台";
    QTest::newRow("de") << int(Tr::German) << "Talvora Live Chat Operator-Konsole";
    QTest::newRow("fr") << int(Tr::French) << "Talvora Live Chat App d'Agent";
    QTest::newRow("vi") << int(Tr::Vietnamese) << "Bảng điều khiển tổng đài viên Talvora Live Chat";
}

void tst_Msg::displayNames()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    // The language is passed along with the function, so the test does not set the shown language
    // itself.
    QCOMPARE(translation_check::textIn(Tr::LanguageId(language), &Msg::talvora_live_chat_operator_console), name);
}

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
