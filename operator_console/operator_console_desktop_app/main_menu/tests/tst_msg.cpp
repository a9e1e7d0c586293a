/*
 * Checks the menu texts with one data-driven test. The _data slot and the check slot both take
 * their entries from texts(), so the two cannot drift apart.
 */
#include "main_menu/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

// The menu titles exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    // Pairs a name with a pointer to the accessor. A new text in Msg is not picked up by itself;
    // it needs a line here.
    static QList<translation_check::Entry> texts()
    {
        using main_menu_impl::Msg;
        return {
            { "file", &Msg::file },
            { "view", &Msg::view },
            { "room", &Msg::room },
            { "tools", &Msg::tools },
            { "help", &Msg::help },
            { "diagnostics", &Msg::diagnostics },
            { "my_status", &Msg::my_status },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
