/*
 * Compares shared view texts across the languages, reaching each one through a pointer to its Msg
 * function. One test hands a table of names and functions to translation_check, the other pins
 * three of the texts in six languages to literal wording. A text added to the table is covered by
 * the first test alone, until it also gets a column in the second.
 */
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"
#include "view_commons/msg.h"

// The shared texts of the views: names of views, captions, states.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs a test with its rows by the _data suffix. Rows and check both call texts(), so
    // they work from the same table.
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }
    void givenTranslations_data();
    void givenTranslations();

private:
    // An entry can end in a list of languages. For offline it names German, whose text in
    // givenTranslations_data is "Offline", the same as the English one.
    static QList<translation_check::Entry> texts()
    {
        return {
            { "dateTime", &Msg::dateTime },
            { "details", &Msg::details, { Tr::German } },
            { "visitors", &Msg::visitors },
            { "events", &Msg::events },
            { "cancel", &Msg::cancel },
            { "login", &Msg::login },
            { "logout", &Msg::logout },
            { "cancel_login", &Msg::cancel_login },
            { "team", &Msg::team, { Tr::German } },
            { "chats", &Msg::chats, { Tr::German } },
            { "location", &Msg::location },
            { "options", &Msg::options, { Tr::French } },
            { "options_ellipsized", &Msg::options_ellipsized, { Tr::French } },
            { "information", &Msg::information, { Tr::German, Tr::French } },
            { "offline", &Msg::offline, { Tr::German } },
            { "choosing_server", &Msg::choosing_server },
            { "connecting", &Msg::connecting },
            { "reconnecting", &Msg::reconnecting },
            { "authenticating", &Msg::authenticating },
            { "online", &Msg::online, { Tr::German } },
            { "away", &Msg::away },
        };
    }
};

void tst_Msg::givenTranslations_data()
{
    // The language travels as int and is cast back to Tr::LanguageId in the test. Column names
    // must match the QFETCH variables.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("choosingServer");
    QTest::addColumn<QString>("offline");
    QTest::newRow("en") << int(Tr::English) << "Login"
                        << "Choosing server"
                        << "Offline";
    QTest::newRow("ru") << int(Tr::Russian) << "Войти"
                        << "Выбор сервера"
                        << "Не в сети";
    QTest::newRow("zh") << int(Tr::Chinese) << "登录"
                        << "选择服务器"
                        << "离线";
    QTest::newRow("de") << int(Tr::German) << "Anmelden"
                        << "Server auswählen"
                        << "Offline";
    QTest::newRow("fr") << int(Tr::French) << "Se connecter"
                        << "Choix du serveur"
                        << "Hors ligne";
    QTest::newRow("vi") << int(Tr::Vietnamese) << "Đăng nhập"
                        << "Đang chọn máy chủ"
                        << "Ngoại tuyến";
}

void tst_Msg::givenTranslations()
{
    QFETCH(int, language);
    QFETCH(QString, login);
    QFETCH(QString, choosingServer);
    QFETCH(QString, offline);
    // A failing QCOMPARE returns from the function, so a wrong login text hides the two checks
    // below it for that row.
    QCOMPARE(translation_check::textIn(Tr::LanguageId(language), &Msg::login), login);
    QCOMPARE(translation_check::textIn(Tr::LanguageId(language), &Msg::choosing_server), choosingServer);
    QCOMPARE(translation_check::textIn(Tr::LanguageId(language), &Msg::offline), offline);
}

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
