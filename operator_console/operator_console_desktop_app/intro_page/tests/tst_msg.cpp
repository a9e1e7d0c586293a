#include "intro_page/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

// The intro page's texts exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts()
    {
        using intro_page_impl::Msg;
        // The texts that take an address are checked with a fixed one.
        return {
            { "live_support_chat_is_cost_effective_tool",
                []() -> const QString& {
                    static QString s;
                    s = Msg::live_support_chat_is_cost_effective_tool(QStringLiteral("https://h"));
                    return s;
                } },
            { "if_you_are_registered_user", &Msg::if_you_are_registered_user },
            { "if_you_dont_have_account_yet",
                []() -> const QString& {
                    static QString s;
                    s = Msg::if_you_dont_have_account_yet(QStringLiteral("https://s"));
                    return s;
                } },
            { "app_store_if_you_dont_have_account_yet", &Msg::app_store_if_you_dont_have_account_yet },
            { "cannot_connect_to_server", &Msg::cannot_connect_to_server },
            { "you_are_away", &Msg::you_are_away },
            { "to_resolve_connection_problem_try_following", &Msg::to_resolve_connection_problem_try_following },
            { "ensure_your_internet_connection_is_working", &Msg::ensure_your_internet_connection_is_working },
            { "check_for_new_version",
                []() -> const QString& {
                    static QString s;
                    s = Msg::check_for_new_version();
                    return s;
                } },
            { "if_you_connect_via_proxy",
                []() -> const QString& {
                    static QString s;
                    s = Msg::if_you_connect_via_proxy();
                    return s;
                } },
            { "try_browser_based_operator_console",
                []() -> const QString& {
                    static QString s;
                    s = Msg::try_browser_based_operator_console(QStringLiteral("https://c"));
                    return s;
                } },
            { "if_you_are_using_firewall_or_antivirus", &Msg::if_you_are_using_firewall_or_antivirus },
            { "if_cannot_connect_submit_error_report", &Msg::if_cannot_connect_submit_error_report },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
